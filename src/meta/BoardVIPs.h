#pragma once
// The VIP board: one page per VIP level (levels 0 to maxVIPLevel), paged
// with the next and previous buttons or a horizontal swipe, with a dot per
// page; and the popup that celebrates each level gained.
//
// BoardVIPs contract
// - OnBegin: one dot per level and the player's level shown (Setup).
// - Setup(level): clamps to 0..maxVIPLevel (a stored level beyond the
//   definitions is shown as the top page, logged), marks its dot, fills the
//   page; next shown below the top level, previous above 0.
// - Next / Previos: the level after / before, within the levels.
// - Swipe (each frame while shown): a press that does not start on the
//   next or previous button, released at least 0.5 world units (through
//   camView, the UI camera when unset) left of where it began shows the
//   next level, right of it the previous one; a shorter drag does nothing.
// - NoticeActivate: some level at or below the player's has its reward
//   unclaimed. OnClose flies the hint to posHint.
//
// VIPsTable contract
// - Setup(level): the level's emblem and the next level's (none at the
//   top), the bar of points toward the level (full below the player's
//   level, the player's points at it, 0 above), the benefit lines, one
//   reward cell per pack, then ClaimSetup.
// - ClaimSetup: claimed, only the claimed mark; reached and unclaimed, the
//   claim button; not reached, only the grey claim button.
// - Claim: only for a level reached and unclaimed, checked when it runs;
//   the claimed flag is stored first, then every pack is granted in one
//   commit and flies from the page.
//
// VipNotification: InitPopup sets its table up for the player's level, the
// emblem of that level in `ren` and of the one below in `oldRen`.
// VIPsCatcher opens "VipNotification" on every VIPLevelChanged and inits it.
// Frame loop only.

#include "meta/MenuBoard.h"
#include "platform/Camera.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"
#include "shell/INotice.h"
#include "shell/IPopup.h"

#include <vector>

namespace lw {

class VIPDatabase;

class PageNodes final : public Component {
public:
    ObjectHandle nodeSource;
    std::vector<ObjectHandle> nodeObjs;
    std::vector<ObjectHandle> nodeActivate;

    void SetCountNode(int count);
    void SetPage(int page);

    static void Reflect(Fields<PageNodes>& f) { f.Field("nodeSource", &PageNodes::nodeSource); }
};

class VIPsTable final : public Component {
public:
    Handle<GameObjectRenderer> preview;
    Handle<GameObjectRenderer> nextPreview;
    Handle<Slider> progressSlider;
    Handle<Text> progressText;
    Handle<Text> describeText;
    Handle<Text> noticeText;
    ObjectHandle giftSource;
    ObjectHandle giftParent;
    std::vector<ObjectHandle> giftObjs;
    ObjectHandle buttonClaim;
    ObjectHandle buttonClaimDeactivate;
    ObjectHandle claimedObj;
    int level = 0;

    const VIPDatabase* database() const;
    void Setup(int vipLevel);
    void ClaimSetup();
    void Claim();

    static void Reflect(Fields<VIPsTable>& f) {
        f.Field("preview", &VIPsTable::preview)
            .Field("nextPreview", &VIPsTable::nextPreview)
            .Field("progressSlider", &VIPsTable::progressSlider)
            .Field("progressText", &VIPsTable::progressText)
            .Field("describeText", &VIPsTable::describeText)
            .Field("noticeText", &VIPsTable::noticeText)
            .Field("giftSource", &VIPsTable::giftSource)
            .Field("giftParent", &VIPsTable::giftParent)
            .Field("buttonClaim", &VIPsTable::buttonClaim)
            .Field("buttonClaimDeactivate", &VIPsTable::buttonClaimDeactivate)
            .Field("claimedObj", &VIPsTable::claimedObj);
    }
};

class BoardVIPs final : public MenuBoard, public INotice {
public:
    static constexpr float kSwipe = 0.5f;

    Handle<PageNodes> pageNodes;
    ObjectHandle posHint;
    ObjectHandle buttonNext;
    ObjectHandle buttonPrevios;
    Handle<VIPsTable> table;
    Handle<Camera> camView;
    int levelSelected = 0;
    Vector3 posDown{};
    bool hold = false;

    void OnBegin() override;
    void OnClose() override;
    bool NoticeActivate() override;
    void Setup(int vipLevel);
    void Next();
    void Previos();
    // -1 (left), 1 (right) or 0 for the press released this frame.
    int Slide();
    void Update() override;

    static void Reflect(Fields<BoardVIPs>& f) {
        f.Field("pageNodes", &BoardVIPs::pageNodes)
            .Field("posHint", &BoardVIPs::posHint)
            .Field("buttonNext", &BoardVIPs::buttonNext)
            .Field("buttonPrevios", &BoardVIPs::buttonPrevios)
            .Field("table", &BoardVIPs::table);
    }

private:
    Vector3 PointerWorld() const;
};

class VipNotification final : public Component, public IPopup {
public:
    Handle<GameObjectRenderer> oldRen;
    Handle<GameObjectRenderer> ren;
    Handle<VIPsTable> table;

    void InitPopup() override;
    void Close();

    static void Reflect(Fields<VipNotification>& f) {
        f.Field("oldRen", &VipNotification::oldRen)
            .Field("ren", &VipNotification::ren)
            .Field("table", &VipNotification::table);
    }
};

class VIPsCatcher final : public Component {
public:
    static constexpr const char* kPopup = "VipNotification";
    void Start() override;
};

} // namespace lw
