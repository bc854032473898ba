/*
 * Lets the player choose a stage and difficulty and start the battle. SelectStage stores the stage
 * in GameSetup and passes it to MapInfomation::Setup, which works out which difficulties are open
 * and runs SelectLevel on them; that fills in the texts, rewards and stars and stores the
 * difficulty. The selected levelItem links the two classes: Play starts a battle only if it is
 * open. GameSetup carries the choices over to the loaded scene.
 */
#include "meta/BoardSelectStage.h"

#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/MapDatabase.h"
#include "data/ResourcesData.h"
#include "data/RewardsVictory.h"
#include "data/TextIcon.h"
#include "meta/HeroEquip.h"
#include "meta/ShowObject.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Links.h"
#include "shell/AudioManager.h"
#include "shell/Extensions.h"
#include "shell/GiftPreviewNormal.h"
#include "shell/LanguageManager.h"
#include "shell/Link.h"
#include "shell/LoadingManager.h"
#include "shell/PoolingObject.h"

#include <algorithm>

namespace lw {
namespace {

// Null means the difficulty has no text of its own, and SelectLevel then uses the stage's
// description.
const char* LevelDescribeKey(GameLevel level) {
    switch (level) {
    case GameLevel::hard:
        return "describe_hell_level";
    case GameLevel::veryHard:
        return "describe_nightmare_level";
    default:
        return nullptr;
    }
}

} // namespace

void MapLevelItem::Setup(int stage) {
    const bool normal = gameLevel == GameLevel::normal;
    // Subtracting one relies on the GameLevel values being consecutive from easy to hard. With 2
    // stars on normal, hard stays locked; with 3 it opens.
    const int prev = normal ? 0 : GameDatas::GetStarsStage(stage, GameLevel(int(gameLevel) - 1));
    const int own = GameDatas::GetStarsStage(stage, gameLevel);
    open = normal || prev >= 3;
    ShowObject(lockObj, !open);
    // An open level with 0 stars shows both the notice and the unlock mark, one with 1 or 2 only
    // the notice, and one with 3 neither.
    ShowObject(noticeObj, open && own < 3);
    ShowObject(unLockObj, open && own == 0);
}

void MapLevelItem::Ping() {
    if (Animator* a = anim.Get())
        a->Play("action");
}

void MapLevelItem::PingNotice() {
    if (Animator* a = animNotice.Get())
        a->Play("ping");
}

void MapLevelItem::Select(bool on) {
    ShowObject(selectObj, on);
}

void RewardTable::Setup(const std::vector<std::unique_ptr<Gift>>& gifts, const std::vector<const Gift*>& gift3Star) {
    // Hiding comes before the source check, so a table without a source ends up empty instead of
    // showing old rewards.
    for (const ObjectHandle& h : pools)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    GameObject* source = rewardItemSource.Get();
    if (!source)
        return;
    std::vector<std::unique_ptr<Gift>> shown;
    for (const auto& gift : gifts) {
        if (!gift)
            continue;
        GameObject* cell = PoolingObject::LookUpFromPool(pools, source);
        if (!cell)
            continue;
        cell->SetParent(rewardItemParent.Get(), false);
        cell->transform().SetLocalScale({1, 1, 1});
        cell->transform().SetLocalPosition({0, 0, 0});
        // The match is by address, not by content: gift3Star must point at the very objects held
        // in gifts, and an equal gift elsewhere gets no marker.
        const bool requireStar = std::find(gift3Star.begin(), gift3Star.end(), gift.get()) != gift3Star.end();
        if (GiftPreviewNormal* g = cell->GetComponent<GiftPreviewNormal>())
            g->Setup(*gift, requireStar);
        shown.push_back(gift->CloneGift());
    }
    m_gifts = std::move(shown);
}

std::vector<GameObject*> RewardTable::shownCells() const {
    std::vector<GameObject*> cells;
    // The pool may hold more cells than the last Setup used; the hidden ones are left out here.
    for (const ObjectHandle& h : pools)
        if (GameObject* o = h.Get(); o && o->activeSelf())
            cells.push_back(o);
    return cells;
}

void BoardSelectStage::Awake() {
    heroEquipInventory = Handle<HeroEquipInventory>(gameObject()->GetComponentInChildren<HeroEquipInventory>(true));
    heroEquipTable = Handle<HeroEquipTable>(gameObject()->GetComponentInChildren<HeroEquipTable>(true));
    mapInfomation = Handle<MapInfomation>(gameObject()->GetComponentInChildren<MapInfomation>(true));
}

void BoardSelectStage::OnBegin() {
    const MapInfomation* info = mapInfomation.Get();
    // The stage is 0 until the first Setup, so a board that has already shown a stage keeps it.
    if (!info || info->stage != 0)
        return;
    // The lower bound of 1 keeps 0 free to mean that no stage was chosen. If the current stage is
    // 12 and definitions end at 10, the loop steps through 11 to 10; with none at all it stops at
    // 1.
    int stage = std::max(1, GameDatas::StageCurrent());
    while (stage > 1 && !ResourcesData::GetMapDatabases(stage))
        --stage;
    SelectStage(stage);
}

void BoardSelectStage::SelectStage(int stage) {
    GameSetup::stageSelect = stage;
    GameSetup::gameMode = GameMode::normal;
    if (MapInfomation* info = mapInfomation.Get())
        info->Setup(stage);
}

void BoardSelectStage::Play() {
    MapInfomation* info = mapInfomation.Get();
    const MapLevelItem* level = info ? info->levelItem.Get() : nullptr;
    // Covers both no selection and a locked one. This press only moves the selection to an open
    // level; it takes another press to start the battle.
    if (!level || !level->open) {
        if (info)
            info->SelectLevelHighest();
        return;
    }
    GameSetup::gameMode = GameMode::normal;
    LoadingManager::LoadScene("GamePlay");
}

void BoardSelectStage::ShowTab(int tab) {
    // Any tab other than 1 or 2 hides both pages.
    ShowObject(heroObj, tab == 1);
    ShowObject(rewardObj, tab == 2);
}

void BoardSelectStage::GoToGroup() {
    OpenUrl(Link::groupSocial());
}

void MapInfomation::Awake() {
    FindParts();
}

// Called from Awake and again from Setup, so Setup does not depend on Awake having run. Each part
// is searched for only while it is missing, which also keeps levelItems from getting duplicates.
void MapInfomation::FindParts() {
    if (!boardSelectStage)
        boardSelectStage = Handle<BoardSelectStage>(gameObject()->GetComponentInParent<BoardSelectStage>(true));
    if (levelItems.empty()) {
        std::vector<MapLevelItem*> items;
        gameObject()->GetComponentsInChildren<MapLevelItem>(items, true);
        for (MapLevelItem* i : items)
            levelItems.push_back(Handle<MapLevelItem>(i));
    }
    if (!phase)
        phase = Handle<ScrollRectPhase>(gameObject()->GetComponentInChildren<ScrollRectPhase>(true));
    if (!stars)
        stars = Handle<Stars>(gameObject()->GetComponentInChildren<Stars>(true));
}

void MapInfomation::Setup(int value) {
    FindParts();
    // The stage and its definition must be set before the loop, because SelectLevel reads both.
    stage = value;
    mapDatabase = ResourcesData::GetMapDatabases(stage);
    if (!mapDatabase)
        LW_LOG_WARN("the stage board has no stage " + std::to_string(stage));
    for (const Handle<MapLevelItem>& h : levelItems)
        if (MapLevelItem* item = h.Get()) {
            item->Setup(stage);
            if (item->open)
                SelectLevel(item);
        }
    // A stage without a definition gets an empty preview template, and its number stands in for
    // the name.
    if (GameObjectRenderer* p = mapPreview.Get())
        p->SetTemplate(mapDatabase ? mapDatabase->backgroundPreview : std::string());
    if (Text* t = mapNameText.Get())
        t->text = mapDatabase ? mapDatabase->mapName() : std::to_string(stage);
}

// Returns the first open item in list order without comparing difficulties, whereas Setup leaves
// the last open one selected. Null if none is open.
MapLevelItem* MapInfomation::GetLevelHighest() const {
    for (const Handle<MapLevelItem>& h : levelItems)
        if (MapLevelItem* item = h.Get(); item && item->open)
            return item;
    return nullptr;
}

void MapInfomation::SelectLevelHighest() {
    if (MapLevelItem* item = GetLevelHighest()) {
        item->Ping();
        SelectLevel(item);
    }
}

void MapInfomation::SelectLevelOf(int level) {
    for (const Handle<MapLevelItem>& h : levelItems)
        if (MapLevelItem* item = h.Get(); item && int(item->gameLevel) == level) {
            SelectLevel(item);
            return;
        }
}

void MapInfomation::SelectLevel(MapLevelItem* button) {
    // The reward page is shown even when button is null; the rest needs a button.
    if (BoardSelectStage* b = boardSelectStage.Get())
        b->ShowTab(2);
    if (!button)
        return;
    const GameLevel level = button->gameLevel;
    if (button->open) {
        AudioManager::PlaySoundStatic("click_ui");
    } else {
        if (MapLevelItem* first = GetLevelHighest())
            first->PingNotice();
        AudioManager::PlaySoundStatic("click_lock");
    }
    std::string describe;
    // The lock is tested first, so a locked hard level shows the lock notice rather than its own
    // description. With no stage definition a normal level has no description, and only the star
    // rule appears.
    if (!button->open)
        describe = LanguageManager::GetText("notice_lockLevelStage");
    else if (const char* key = LevelDescribeKey(level))
        describe = LanguageManager::GetText(key);
    else if (mapDatabase)
        describe = mapDatabase->describe();
    // The lives at the start minus those needed for two stars: with 20 and 10, for example, the
    // rule would say 10 may be lost.
    const int canLose = GameSetup::GetHealthy(level) - GameSetup::GetHealthyFor2Star(level);
    const std::string rule = Extensions::ForceColorText(
        LanguageManager::GetTextFormat("rules_normal_star", {TextIcon::star, std::to_string(canLose)}), "9F0004");
    if (Text* t = mapDescribeText.Get())
        t->text = describe + "\n\n" + rule + "\n\n";
    ShowObject(noticeRewardObj, button->open);
    ShowObject(noticeRequirePreviosLevelObj, !button->open);
    if (ScrollRectPhase* p = phase.Get())
        p->Action();

    const int stored = GameDatas::GetStarsStage(stage, level);
    if (RewardTable* table = rewardTable.Get()) {
        std::vector<std::unique_ptr<Gift>> gifts;
        std::vector<const Gift*> oneTime;
        if (const RewardsVictory* victory = ResourcesData::GetRewardsVictory(stage)) {
            gifts = victory->GetGifts(level, 3, false);
            if (stored <= 2)
                for (auto& g : victory->GetGiftsVictoriesOneTime(level)) {
                    // The raw pointer must be taken before the move, which leaves g null. Moving a
                    // unique_ptr does not move the gift itself, so the address stays valid for the
                    // table's comparison.
                    oneTime.push_back(g.get());
                    gifts.push_back(std::move(g));
                }
        }
        table->Setup(gifts, oneTime);
    }
    // The old frame goes off before the new one goes on; in the reverse order, selecting the same
    // button again would leave it without a frame.
    if (MapLevelItem* old = levelItem.Get())
        old->Select(false);
    button->Select(true);
    // A locked button becomes levelItem too, which is how Play notices it. The stored difficulty
    // and the stars shown stay those of the last open button.
    levelItem = Handle<MapLevelItem>(button);
    if (button->open) {
        GameSetup::gameLevel = level;
        if (Stars* s = stars.Get())
            s->Setup(stored);
    }
    // Locked picks are recorded as well, told apart by the open field.
    if (EventLog::Enabled())
        EventLog::Record("stage_level_selected",
                         {{"stage", stage}, {"level", std::string(EnumName(level))}, {"open", button->open}});
}

} // namespace lw
