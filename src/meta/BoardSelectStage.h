#pragma once
// The stage board ("BoardSelectStage"), the menu's door into a normal
// battle: the stage's preview, name, difficulty buttons, description with
// the star rule, rewards, and the team and items pages.
//
// BoardSelectStage contract
// - SelectStage(stage): GameSetup::stageSelect = stage, gameMode normal,
//   then MapInfomation::Setup(stage). The world map calls it right after
//   opening the board.
// - OnBegin: a board opened before any stage was chosen (the menu's Play
//   button) shows the current stage, or the last stage with a definition
//   below it. OnClose does nothing.
// - Play: with the selected difficulty locked, falls back to the first open
//   one (SelectLevelHighest) and stops; otherwise writes gameMode normal and
//   loads "GamePlay". The team and items are already stored ("HeroesUsed",
//   "ItemsUsed") and stage and difficulty in GameSetup.
// - ShowTab(tab): the team page iff tab = 1, the reward page iff tab = 2.
//
// MapInfomation contract
// - Setup(stage): every difficulty button is set up and each open one
//   selected in child order (the last open one stays selected); the
//   preview shows the stage's backgroundPreview and the name its mapName.
// - SelectLevel(button): the reward page; "click_ui", or for a locked
//   button "click_lock" and a ping of the first open one; the description
//   (normal: the stage's, hard "describe_hell_level", very hard
//   "describe_nightmare_level", locked "notice_lockLevelStage"), then the
//   star rule "rules_normal_star" with the lives that may be lost for two
//   stars, coloured 9F0004; the open or requires-previous marker; the
//   rewards of a three-star win, with the one-time gifts appended (each with
//   the star marker) while the stored stars are 2 or fewer; the selection
//   frame; and for an open button only GameSetup::gameLevel and the stars.
// - SelectLevelHighest: pings and selects the first open button.
//
// MapLevelItem: open iff normal, or 3 stars on the difficulty below; the
// lock mark iff not open; the notice mark iff open with fewer than 3 stars;
// the unlock mark iff open and never won.
//
// RewardTable::Setup(gifts, gift3Star): every cell hidden, then one cell
// (reused or made) per gift in order, the star marker on exactly the gifts
// that are in gift3Star.
// Frame loop only.

#include "data/GameLevel.h"
#include "data/Gift.h"
#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"
#include "shell/ScrollRectPhase.h"
#include "shell/Stars.h"

#include <memory>
#include <vector>

namespace lw {

class MapDatabase;
class MapInfomation;
class HeroEquipInventory;
class HeroEquipTable;

class MapLevelItem final : public Component {
public:
    ObjectHandle selectObj;
    ObjectHandle lockObj;
    ObjectHandle unLockObj;
    ObjectHandle noticeObj;
    Handle<Animator> animNotice;
    GameLevel gameLevel = GameLevel::normal;
    bool open = false;
    Handle<Animator> anim;

    void Setup(int stage);
    void Ping();
    void PingNotice();
    void Select(bool on);

    static void Reflect(Fields<MapLevelItem>& f) {
        f.Field("selectObj", &MapLevelItem::selectObj)
            .Field("lockObj", &MapLevelItem::lockObj)
            .Field("unLockObj", &MapLevelItem::unLockObj)
            .Field("noticeObj", &MapLevelItem::noticeObj)
            .Field("animNotice", &MapLevelItem::animNotice)
            .Field("gameLevel", &MapLevelItem::gameLevel)
            .Field("anim", &MapLevelItem::anim);
    }
};

class RewardTable final : public Component {
public:
    ObjectHandle rewardItemSource;
    ObjectHandle rewardItemParent;
    std::vector<ObjectHandle> pools;

    void Setup(const std::vector<std::unique_ptr<Gift>>& gifts, const std::vector<const Gift*>& gift3Star);
    // The cells shown, in order.
    std::vector<GameObject*> shownCells() const;

    static void Reflect(Fields<RewardTable>& f) {
        f.Field("rewardItemSource", &RewardTable::rewardItemSource)
            .Field("rewardItemParent", &RewardTable::rewardItemParent);
    }

private:
    // The gifts shown live as long as the cells show them.
    std::vector<std::unique_ptr<Gift>> m_gifts;
};

class BoardSelectStage final : public MenuBoard {
public:
    ObjectHandle heroObj;
    ObjectHandle rewardObj;
    ObjectHandle buttonPlay;
    Handle<HeroEquipInventory> heroEquipInventory;
    Handle<HeroEquipTable> heroEquipTable;
    Handle<MapInfomation> mapInfomation;

    void SelectStage(int stage);
    void Play();
    void ShowTab(int tab);
    void GoToGroup();

    void Awake() override;
    void OnBegin() override;

    static void Reflect(Fields<BoardSelectStage>& f) {
        f.Field("heroObj", &BoardSelectStage::heroObj)
            .Field("rewardObj", &BoardSelectStage::rewardObj)
            .Field("buttonPlay", &BoardSelectStage::buttonPlay);
    }
};

class MapInfomation final : public Component {
public:
    Handle<GameObjectRenderer> mapPreview;
    Handle<Text> mapNameText;
    Handle<Text> mapDescribeText;
    ObjectHandle noticeRewardObj;
    ObjectHandle noticeRequirePreviosLevelObj;
    Handle<RewardTable> rewardTable;
    Handle<MapLevelItem> levelItem;
    Handle<BoardSelectStage> boardSelectStage;
    std::vector<Handle<MapLevelItem>> levelItems;
    Handle<ScrollRectPhase> phase;
    const MapDatabase* mapDatabase = nullptr;
    Handle<Stars> stars;
    int stage = 0;

    void Setup(int stage);
    void SelectLevel(MapLevelItem* button);
    void SelectLevelHighest();
    MapLevelItem* GetLevelHighest() const;
    // The button of a difficulty (the template's, bound to its button).
    void SelectLevelOf(int level);

    void Awake() override;

    static void Reflect(Fields<MapInfomation>& f) {
        f.Field("mapPreview", &MapInfomation::mapPreview)
            .Field("mapNameText", &MapInfomation::mapNameText)
            .Field("mapDescribeText", &MapInfomation::mapDescribeText)
            .Field("noticeRewardObj", &MapInfomation::noticeRewardObj)
            .Field("noticeRequirePreviosLevelObj", &MapInfomation::noticeRequirePreviosLevelObj)
            .Field("rewardTable", &MapInfomation::rewardTable);
    }

private:
    void FindParts();
};

} // namespace lw
