/*
 * Teaches the player about one kind of enemy and then an item. A caller hands Hint a position and
 * a condition; IEHint points the hand there until the condition holds, waits for a later wave and
 * a tagged enemy, makes sure a tower stands on the chosen point, and awaits IEItem for the item
 * drag. Each frozen stretch waits for the player, so its hint and freeze are undone together
 * afterwards.
 */
#include "scripts/GamePlay_Tutorials_Map6Guide.h"

#include "battle/camera/Camera_View.h"
#include "battle/camera/PositionChanger.h"
#include "battle/core/Base_Healthy.h"
#include "battle/items/ItemTable.h"
#include "battle/items/ItemTableItem.h"
#include "battle/state/GamePlay_Data.h"
#include "data/ResourcesData.h"
#include "enemies/Enemy_Tag.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/TutorialBattle.h"
#include "scripts/TutorialLog.h"
#include "scripts/TutorialPieces.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"

namespace lw {

namespace {
constexpr const char* kMap6Script = "map6";

void Map6HandOff(const Handle<Hand>& hand) {
    if (Hand* h = hand.Get())
        h->TurnOff();
}

// A destroyed, inactive or dead enemy counts as gone, as does one without health. A false result
// therefore means the handle still gives an object, which IEHint relies on when it measures the
// distance.
bool Map6TaggedGone(const ObjectHandle& enemy) {
    const GameObject* e = enemy.Get();
    const Base_Healthy* hp = e && e->activeInHierarchy() ? e->GetComponent<Base_Healthy>() : nullptr;
    return !hp || !hp->IsLife();
}
} // namespace

void GamePlay_Tutorials_Map6Guide::Awake() {
    Install(this);
}

// Another guide installed in the meantime is left in place.
void GamePlay_Tutorials_Map6Guide::OnDestroy() {
    if (Instance() == this)
        Install(nullptr);
}

void GamePlay_Tutorials_Map6Guide::Hint(Vector3 position, std::function<bool()> until) {
    if (m_started) {
        LW_LOG_INFO("the ghost lesson has already run in this battle; this ghost gets no hint");
        return;
    }
    // Set before the routine starts, so a second call is turned away even while the first hint is
    // still running.
    m_started = true;
    if (!hand.Get())
        if (GameObject* tutorial = BattleTutorial())
            hand = Handle<Hand>(tutorial->GetComponentInChildren<Hand>(true));
    StartCoroutine(IEHint(position, std::move(until)));
}

Routine GamePlay_Tutorials_Map6Guide::IEHint(Vector3 position, std::function<bool()> until) {
    co_await WaitForSeconds{1};
    LogTutorialStep(kMap6Script, 1);
    if (Camera_View::Instance()) {
        Camera_View::ViewIn(position, 1, 0.8f);
        co_await WaitWhile(&CameraViewMoving);
    }
    FreezeBattle(true);
    if (Hand* h = hand.Get())
        h->Hint("main", position);
    // An empty condition counts as met, because calling an empty std::function would throw.
    co_await WaitUntil([&until] { return !until || until(); });
    Map6HandOff(hand);
    FreezeBattle(false);
    if (Camera_View::Instance()) {
        Camera_View::ViewOut(Vector3{0, 0, 0}, 1);
        co_await WaitWhile(&CameraViewMoving);
    }

    co_await WaitUntil([] { return GamePlay_Data::WaveCurrent() > kWave; });
    // Copied so that the waiting lambda does not have to reach into the component.
    const EnemyID tagged = enemyTagged;
    co_await WaitUntil([tagged] { return Enemy_Tag::enemyID == tagged; });
    LogTutorialStep(kMap6Script, 2);
    // A copy of the handle, so a later change of the tag does not switch the enemy being followed.
    const ObjectHandle enemy = Enemy_Tag::enemy;
    TowerPointManager* manager = TowerPointManager::Instance();
    Handle<TowerPoint> point(manager ? manager->GetTowerPoint(pointName) : nullptr);
    if (!point.Get()) {
        LW_LOG_WARN("the ghost lesson has no point \"" + pointName + "\"; the item part is skipped");
        LogTutorialDone(kMap6Script);
        co_return;
    }
    // The order of the tests matters: the point and the enemy are known to exist before their
    // positions are read. The wait also ends when the enemy dies before coming near.
    co_await WaitUntil([&enemy, &point] {
        const TowerPoint* p = point.Get();
        const GameObject* e = enemy.Get();
        return !p || Map6TaggedGone(enemy) ||
               Vector3::Distance(e->transform().position(), p->transform().position()) < kNear;
    });
    // A point that already carries a tower is left as it is. Otherwise the turret is built and its
    // construction awaited, so the item part does not freeze the battle halfway through it.
    if (TowerPoint* p = point.Get(); p && p->countTowers() == 0) {
        if (const TowerDatabase* turret = ResourcesData::GetTowerDatabase(TowerID::turret)) {
            (void)p->Build(*turret);
            co_await WaitUntil([&point] { return !point.Get() || !point.Get()->building(); });
        }
    }
    co_await IEItem();
    LogTutorialDone(kMap6Script);
}

Routine GamePlay_Tutorials_Map6Guide::IEItem() {
    ItemTable* bar = ItemTable::Instance();
    ItemTableItem* entry = bar ? bar->GetItemTableItem(ItemID::hellfire) : nullptr;
    TowerPointManager* manager = TowerPointManager::Instance();
    TowerPoint* point = manager ? manager->GetTowerPoint(pointName) : nullptr;
    if (!entry || !point) {
        LW_LOG_WARN("the ghost lesson has no hell-fire entry on the item bar; the item part is skipped");
        co_return;
    }
    LogTutorialStep(kMap6Script, 3);
    FreezeBattle(true);
    bar->lockSwap = true;
    bar->Show(true);
    // Real time is needed here: game time is frozen, so a wait in game time would not end.
    co_await WaitForSecondsRealtime{2};
    ItemTable* shown = ItemTable::Instance();
    Handle<ItemTableItem> item(shown ? shown->GetItemTableItem(ItemID::hellfire) : nullptr);
    // Item and point are fetched again after the pause. The old manager pointer is used only if it
    // is still the current instance.
    point = manager && TowerPointManager::Instance() == manager ? manager->GetTowerPoint(pointName) : nullptr;
    if (!item.Get() || !point) {
        LW_LOG_WARN("the ghost lesson lost its item entry or point; the freeze is released");
        FreezeBattle(false);
        co_return;
    }
    if (Hand* h = hand.Get())
        h->Hint("ui", item.Get()->transform().position(),
                PositionChanger::Change(point->transform().position(), "main", "ui"), item.Get()->gameObject()->Path());
    // The stock is read after the gift, so using a single item ends the wait: with 2 held, before
    // becomes 3 and the wait ends at 2. Read earlier, it would take two uses. The gift also means
    // there is one to use when the stock was 0.
    item.Get()->PlusQuantity(1);
    const int before = item.Get()->Quantity();
    co_await WaitUntil([&item, before] { return !item.Get() || item.Get()->Quantity() < before; });
    Map6HandOff(hand);
    FreezeBattle(false);
}

} // namespace lw
