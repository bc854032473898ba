#pragma once
// The world chooser board ("BoardSelectWorldMap") and its entries.
//
// BoardSelectWorldMap contract
// - Awake subscribes to the snapping list's centre callback: an item newly
//   centred plays "show", the one before "hide".
// - OnBegin: View(GameDatas::WorldMapIndex). OnClose: the hint flight to
//   `posHint`.
// - View(w): each active entry at 1-based position i: Active(i == w); the
//   entry at w is brought to the list's anchor.
// - Select(index): stores the world (GameDatas::SetWorldMapIndex, which
//   posts WorldMapChanged) and reloads the scene through the loading screen.
//
// SelectWorldItem contract
// - open: GameDatas::StageCurrent >= stageRequire.
// - Start: the select button grey ("_EffectAmount" 1) while the world is
//   not open, 0 otherwise; `starRequireText` "{0}/{1} {2}" with the stars
//   won (GameDatas::GetStars), starRequire and the star icon; the select
//   button shown iff the stars reach starRequire, the require-star button
//   otherwise.
// - Select: an open world is chosen (BoardSelectWorldMap::Select); a closed
//   one answers "notice_requireCompleteStage" with stageRequire - 1.
// - NoticeRequireStar: the popup "NoticeStarForWorldPopup" with
//   "notice_requireStarForWorld" and the requirement at size 80.
// Frame loop only.

#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "shell/ImageMaterial.h"
#include "shell/ScrollRectSnap.h"

#include <string>

namespace lw {

class SelectWorldItem;

class BoardSelectWorldMap final : public MenuBoard {
public:
    ObjectHandle posHint;
    // The menu button the closing hint flies to, by name (posHint when unset).
    std::string posHintName;
    Handle<ScrollRectSnap> snap;
    Handle<SelectWorldItem> item;

    void OnBegin() override;
    void OnClose() override;
    void View(int worldIndex);
    void Select(int index);

    void Awake() override;

    static void Reflect(Fields<BoardSelectWorldMap>& f) {
        f.Field("posHint", &BoardSelectWorldMap::posHint)
            .Field("posHintName", &BoardSelectWorldMap::posHintName)
            .Field("snap", &BoardSelectWorldMap::snap);
    }

private:
    std::vector<SelectWorldItem*> Items() const;
    void OnCenter(GameObject* centred);
};

class SelectWorldItem final : public Component {
public:
    Handle<ImageMaterial> buttonSelectUI;
    ObjectHandle buttonRequireStar;
    ObjectHandle buttonSelect;
    Handle<Text> starRequireText;
    int worldIndex = 1;
    int stageRequire = 1;
    int starRequire = 0;
    Handle<Animator> anim;
    Handle<BoardSelectWorldMap> board;

    bool open() const;
    void Active(bool on);
    void Select();
    void NoticeRequireStar();

    void Awake() override { FindParts(); }
    void Start() override;

    static void Reflect(Fields<SelectWorldItem>& f) {
        f.Field("buttonSelectUI", &SelectWorldItem::buttonSelectUI)
            .Field("buttonRequireStar", &SelectWorldItem::buttonRequireStar)
            .Field("buttonSelect", &SelectWorldItem::buttonSelect)
            .Field("starRequireText", &SelectWorldItem::starRequireText)
            .Field("worldIndex", &SelectWorldItem::worldIndex)
            .Field("stageRequire", &SelectWorldItem::stageRequire)
            .Field("starRequire", &SelectWorldItem::starRequire);
    }

private:
    void FindParts();
};

} // namespace lw
