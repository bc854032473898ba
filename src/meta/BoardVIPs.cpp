/*
 * Shows the VIP levels as pages and hands out each level's reward. BoardVIPs keeps the level on
 * show in levelSelected; buttons and swipes both end in Setup, which passes the level on to the
 * dots and to VIPsTable. The table fills the page and handles the claim, reading the claimed flag
 * and the player's level afresh each time. VipNotification reuses the same table for the level
 * just reached, opened by VIPsCatcher.
 */
#include "meta/BoardVIPs.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GiftPack.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "data/VIPDatabase.h"
#include "meta/SaleBoardShow.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "shell/EffectManager.h"
#include "shell/GiftGrant.h"
#include "shell/LanguageManager.h"
#include "shell/PhaseInput.h"
#include "shell/PoolingObject.h"
#include "shell/PopupManager.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

int BoardVIPsClamp(int level) {
    // The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when the
    // bounds cross. With a top level of 10, 12 becomes 10 and -1 becomes 0.
    return std::clamp(level, 0, std::max(0, GameDatas::maxVIPLevel()));
}

void BoardVIPsEmblem(const Handle<GameObjectRenderer>& holder, int level) {
    GameObjectRenderer* r = holder.Get();
    if (!r)
        return;
    const VIPDatabase* vip = ResourcesData::GetVIPDatabase(level);
    r->SetTemplate(vip ? std::string_view(vip->preview) : std::string_view());
}

} // namespace

void PageNodes::SetCountNode(int count) {
    for (const ObjectHandle& h : nodeObjs)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    nodeActivate.clear();
    for (int i = 0; i < count; ++i) {
        GameObject* node = PoolingObject::LookUpFromPool(nodeObjs, nodeSource.Get());
        if (!node)
            return;
        node->SetParent(gameObject(), false);
        node->transform().SetLocalPosition({0, 0, 0});
        node->transform().SetLocalScale({1, 1, 1});
        // A node's first child is its highlight mark. A node without children still adds a null
        // entry, so that index i in nodeActivate stays page i.
        nodeActivate.emplace_back(node->childCount() > 0 ? node->GetChild(0) : nullptr);
    }
}

void PageNodes::SetPage(int page) {
    // A page outside the list turns every mark off.
    for (size_t i = 0; i < nodeActivate.size(); ++i)
        if (GameObject* mark = nodeActivate[i].Get())
            mark->SetActive(int(i) == page);
}

const VIPDatabase* VIPsTable::database() const {
    return ResourcesData::GetVIPDatabase(level);
}

void VIPsTable::Setup(int vipLevel) {
    level = BoardVIPsClamp(vipLevel);
    const VIPDatabase* vip = database();
    BoardVIPsEmblem(preview, level);
    if (GameObjectRenderer* r = nextPreview.Get()) {
        if (level < GameDatas::maxVIPLevel())
            BoardVIPsEmblem(nextPreview, level + 1);
        else
            r->SetTemplate({});
    }
    const int player = GameDatas::playerLevel();
    const int needed = GameDatas::ExpPlayerForLevel(level);
    // For a player at level 3 with 40 points, where level 2 needs 100 and level 3 needs 200: page
    // 2 reads 100/100, page 3 reads 40/200 with the bar at 0.2, and page 4 starts from 0.
    const int have = level < player ? needed : level == player ? GameDatas::playerExpCurrent() : 0;
    // A level that needs no points shows a full bar, which also avoids dividing by zero.
    if (Slider* s = progressSlider.Get())
        s->SetValueWithoutNotify(needed > 0 ? std::clamp(float(have) / float(needed), 0.0f, 1.0f) : 1.0f);
    if (Text* t = progressText.Get())
        t->text = std::to_string(have) + "/" + std::to_string(needed) + " " + TextIcon::vipPoint;
    if (Text* t = noticeText.Get())
        t->text = LanguageManager::GetTextFormat("notice_rewardVip", {std::to_string(level)});
    if (Text* t = describeText.Get()) {
        std::string lines;
        if (vip)
            for (const std::string& line : vip->describes())
                lines += TextIcon::vipPoint + " " + line + " \n";
        t->text = lines;
    }
    static const std::vector<GiftPack> none;
    ShowGiftCells(vip ? vip->giftPacks : none, giftObjs, giftSource.Get(), giftParent.Get());
    ClaimSetup();
}

void VIPsTable::ClaimSetup() {
    const VIPDatabase* vip = database();
    const bool claimed = vip && vip->claimedReward();
    const bool reached = GameDatas::playerLevel() >= level;
    // At most one of the three objects is switched on: claimed wins over reached, so a claimed
    // level above the player's current one still shows its claimed mark.
    if (GameObject* o = claimedObj.Get())
        o->SetActive(claimed);
    if (GameObject* o = buttonClaim.Get())
        o->SetActive(!claimed && reached);
    if (GameObject* o = buttonClaimDeactivate.Get())
        o->SetActive(!claimed && !reached);
}

void VIPsTable::Claim() {
    const VIPDatabase* vip = database();
    if (!vip || vip->claimedReward() || GameDatas::playerLevel() < level)
        return;
    // The flag first: a second tap or a late event finds the level claimed.
    vip->SetClaimedReward(true);
    GiftGrant::Use(GiftPack::GetGifts(vip->giftPacks), "vip_reward", gameObject(), {true, true, true, false});
    // Reads the flag again, which swaps the claim button for the claimed mark.
    ClaimSetup();
}

void BoardVIPs::OnBegin() {
    // Level 0 has a page too, so a top level of 10 needs 11 dots. They must exist before Setup
    // marks one of them.
    if (PageNodes* nodes = pageNodes.Get())
        nodes->SetCountNode(GameDatas::maxVIPLevel() + 1);
    Setup(GameDatas::playerLevel());
}

void BoardVIPs::OnClose() {
    EffectManager::BoardHint(gameObject(), posHint.Get());
}

bool BoardVIPs::NoticeActivate() {
    const int player = GameDatas::playerLevel();
    for (const VIPDatabase& vip : ResourcesData::GetVIPDatabases())
        if (vip.level <= player && !vip.claimedReward())
            return true;
    return false;
}

void BoardVIPs::Setup(int vipLevel) {
    const int clamped = BoardVIPsClamp(vipLevel);
    if (clamped != vipLevel)
        LW_LOG_WARN("VIP level " + std::to_string(vipLevel) + " has no page; the board shows level " +
                    std::to_string(clamped));
    // The clamped level is stored, so Next and Previos step from the page really shown.
    levelSelected = clamped;
    if (PageNodes* nodes = pageNodes.Get())
        nodes->SetPage(levelSelected);
    if (VIPsTable* t = table.Get())
        t->Setup(levelSelected);
    if (GameObject* o = buttonNext.Get())
        o->SetActive(levelSelected < GameDatas::maxVIPLevel());
    if (GameObject* o = buttonPrevios.Get())
        o->SetActive(levelSelected > 0);
}

void BoardVIPs::Next() {
    if (levelSelected < GameDatas::maxVIPLevel())
        Setup(levelSelected + 1);
}

void BoardVIPs::Previos() {
    if (levelSelected > 0)
        Setup(levelSelected - 1);
}

Vector3 BoardVIPs::PointerWorld() const {
    const Vector2 screen = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    const Camera* cam = camView.Get();
    if (!cam)
        cam = Camera::Find("ui");
    return cam ? cam->ScreenToWorldPoint(screen) : Vector3{screen.x, screen.y, 0};
}

int BoardVIPs::Slide() {
    GameObject* next = buttonNext.Get();
    GameObject* previos = buttonPrevios.Get();
    // A press on either paging button doesn't start a hold, so its release can't turn the page a
    // second time on top of the button's own action.
    if (PhaseInput::IsTouchDown() && !(next && PhaseInput::IsPointerOverGameObject(next)) &&
        !(previos && PhaseInput::IsPointerOverGameObject(previos))) {
        hold = true;
        posDown = PointerWorld();
    }
    if (!hold || !PhaseInput::IsTouchUp())
        return 0;
    hold = false;
    // Pressed at x 1.0 and released at 0.3, dx is -0.7 and the result is -1, which Update turns
    // into Next. Released at 0.8, the drag is under kSwipe and counts as no swipe.
    const float dx = PointerWorld().x - posDown.x;
    if (std::fabs(dx) < kSwipe)
        return 0;
    return dx >= 0 ? 1 : -1;
}

void BoardVIPs::Update() {
    const int slide = Slide();
    // No range check is needed here: Next and Previos do nothing at the last and first page.
    if (slide < 0)
        Next();
    else if (slide > 0)
        Previos();
}

void VipNotification::InitPopup() {
    const int player = GameDatas::playerLevel();
    if (VIPsTable* t = table.Get())
        t->Setup(player);
    BoardVIPsEmblem(ren, player);
    // At level 0 there is no level below, so both emblems show level 0.
    BoardVIPsEmblem(oldRen, std::max(0, player - 1));
}

void VipNotification::Close() {
    gameObject()->SetActive(false);
}

void VIPsCatcher::Start() {
    // The event's argument is ignored, because InitPopup reads the player's level itself.
    EventDispatcher::AddEvent(
        EventID::VIPLevelChanged,
        [self = Handle<VIPsCatcher>(this)](const std::any&) {
            if (!self.Get())
                return;
            if (VipNotification* popup = PopupManager::OpenPopup<VipNotification>(kPopup))
                popup->InitPopup();
        },
        this);
}

} // namespace lw
