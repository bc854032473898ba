/*
 * Walks the player through building or upgrading a tower, and can also place one without guidance.
 * The guided routines share a pattern: zoom in, credit the price, point the hand at the next thing
 * to press, lock the rings so that other presses don't count, and wait for the battle to show the
 * result. The rings' lock flags are shared state that also holds the camera's pan and zoom through
 * the conditions added in Start. Objects can vanish during a wait, so the routines keep handles,
 * resolve them again after waiting, and undo the locks when a target is lost.
 */
#include "scripts/GamePlay_Tutorials_TowerHandle.h"

#include "battle/camera/Camera_View.h"
#include "battle/state/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/TutorialBattle.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"
#include "towers/Tower.h"
#include "towers/TowerBuilderItem.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/TowerUpgraderItem.h"
#include "towers/TowerUpgraderTable.h"
#include "towers/Tower_Data.h"

#include <algorithm>
#include <utility>

namespace lw {

namespace {
bool TowerHandleUsed(TowerID id) {
    const std::vector<TowerID> used = GameSetup::towersUsed();
    return std::find(used.begin(), used.end(), id) != used.end();
}

// No table counts as free, so a battle without the ring doesn't block the camera for good.
bool TowerHandleUpgraderFree() {
    const TowerUpgraderTable* t = TowerUpgraderTable::Instance();
    return !t || !t->lockPoint;
}

bool TowerHandleBuilderFree() {
    const TowerBuilderTable* t = TowerBuilderTable::Instance();
    return !t || !t->lockPoint;
}

// Null leaves lockItem set with no button named; the steps use this to hold the ring during their
// one-second pauses, then call again with the button to press.
void TowerHandleLockUpgrader(GameObject* only) {
    if (TowerUpgraderTable* t = TowerUpgraderTable::Instance()) {
        t->upgraderItemLocked = ObjectHandle(only);
        t->lockPoint = true;
        t->lockItem = true;
    }
}

void TowerHandleUnlockUpgrader() {
    if (TowerUpgraderTable* t = TowerUpgraderTable::Instance()) {
        t->upgraderItemLocked = {};
        t->lockPoint = false;
        t->lockItem = false;
    }
    // This stands outside the null check because it is a static call that also closes the ring,
    // after the locks are gone.
    TowerUpgraderTable::SetTowerPoint(nullptr);
}

void TowerHandleUnlockBuilder() {
    if (TowerBuilderTable* t = TowerBuilderTable::Instance()) {
        t->builderItemLocked = {};
        t->lockPoint = false;
        t->lockItem = false;
    }
    TowerBuilderTable::SetTowerPoint(nullptr);
}

// What a step that lost its target leaves: nothing held.
void TowerHandleRelease(Hand* hand, const char* why) {
    LW_LOG_WARN(std::string("tutorial tower step skipped: ") + why);
    // Callers pass hand.Get() directly, so a null hand is expected here; the rings and points must
    // be released even then.
    if (hand)
        hand->TurnOff();
    TowerHandleUnlockUpgrader();
    TowerHandleUnlockBuilder();
    if (TowerPointManager* m = TowerPointManager::Instance())
        m->OpenAll();
}

} // namespace

void GamePlay_Tutorials_TowerHandle::Start() {
    Camera_Movement* movement = Camera_Movement::Instance();
    Camera_Zoom* zoom = Camera_Zoom::Instance();
    if (!movement || !zoom)
        return;
    movement->conditions.emplace_back(&TowerHandleUpgraderFree);
    zoom->conditions.emplace_back(&TowerHandleUpgraderFree);
    movement->conditions.emplace_back(&TowerHandleBuilderFree);
    zoom->conditions.emplace_back(&TowerHandleBuilderFree);
    // The capture moves the old callback out before the new one is assigned, so the earlier rule
    // is kept and asked first. An empty earlier callback counts as permission: with none set, the
    // two ring checks alone decide.
    movement->canSlide = [earlier = std::move(movement->canSlide)] {
        return (!earlier || earlier()) && TowerHandleUpgraderFree() && TowerHandleBuilderFree();
    };
}

// The raw point becomes a handle at once, and the static routine holds its own copies of its
// arguments, so neither the caller's pointer nor this component is needed during the waits.
Routine GamePlay_Tutorials_TowerHandle::Build(TowerID towerID, TowerPoint* towerPoint) {
    if (!TowerHandleUsed(towerID))
        return {};
    return IEBuild(hand, towerID, Handle<TowerPoint>(towerPoint));
}

Routine GamePlay_Tutorials_TowerHandle::BuildImediate(TowerID towerID, TowerPoint* towerPoint, int level) {
    if (!TowerHandleUsed(towerID))
        return {};
    return IEBuildImediate(towerID, Handle<TowerPoint>(towerPoint), level);
}

Routine GamePlay_Tutorials_TowerHandle::Upgrade(int towerIndex, int branch, TowerPoint* towerPoint) {
    return IEUpgrade(hand, towerIndex, branch, Handle<TowerPoint>(towerPoint));
}

// Every wait below also ends when the point is gone, and a check after it decides whether to go
// on. Once LockAll has run, an exit must therefore pass through TowerHandleRelease or the closing
// lines, or the points would stay locked.
Routine GamePlay_Tutorials_TowerHandle::IEBuild(Handle<Hand> hand, TowerID towerID, Handle<TowerPoint> point) {
    TowerPoint* p = point.Get();
    const TowerDatabase* database = ResourcesData::GetTowerDatabase(towerID);
    TowerPointManager* manager = TowerPointManager::Instance();
    if (!LW_CHECK(p && database && manager && hand.Get()) || p->countTowers() >= 2)
        co_return;
    manager->LockAll();
    Camera_View::ViewIn(p->transform().position(), 1, kZoom);
    co_await WaitWhile(&CameraViewMoving);

    p = point.Get();
    if (!p || !hand.Get()) {
        TowerHandleRelease(hand.Get(), "no tower point");
        co_return;
    }
    // The credit covers the purchase that the player is about to make. With 30 gold and a price of
    // 70, the player holds 100 now and 30 again after buying.
    GamePlay_Data::ChangeMoney(database->price());
    manager->Open(p);
    hand.Get()->Hint("main", p->transform().position(), p->gameObject()->Path());
    // Comparing the ring's point matters, because a ring open on another point must not satisfy
    // the wait. A lost point also returns true, so that the routine can't hang.
    const auto builderOpen = [&point] {
        const TowerBuilderTable* t = TowerBuilderTable::Instance();
        return !point.Get() || (t && t->opening() && t->towerPoint() == point.Get());
    };
    // An empty point opens the build ring directly. A point with one tower opens the upgrade ring
    // first, and its add button leads to the build ring.
    if (p->countTowers() == 0) {
        co_await WaitUntil(builderOpen);
    } else {
        co_await WaitUntil([&point] {
            const TowerUpgraderTable* t = TowerUpgraderTable::Instance();
            return !point.Get() || (t && t->opening() && t->towerPoint() == point.Get());
        });
        if (Hand* h = hand.Get())
            h->TurnOff();
        TowerHandleLockUpgrader(nullptr);
        co_await WaitForSeconds{1};
        const TowerUpgraderTable* ring = TowerUpgraderTable::Instance();
        GameObject* add = ring ? ring->ButtonAdd() : nullptr;
        if (!add || !point.Get() || !hand.Get()) {
            TowerHandleRelease(hand.Get(), "no add-tower button");
            co_return;
        }
        // The lock moves from no button to the add button just before the hand points at it, so
        // the player can't press ahead during the pause.
        TowerHandleLockUpgrader(add);
        hand.Get()->Hint("ui", add->transform().position(), add->Path());
        co_await WaitUntil(builderOpen);
        TowerHandleUnlockUpgrader();
    }
    if (Hand* h = hand.Get())
        h->TurnOff();

    TowerBuilderTable* builder = TowerBuilderTable::Instance();
    TowerBuilderItem* item = builder ? builder->GetTowerBuilderItem(towerID) : nullptr;
    if (!point.Get() || !item || !hand.Get()) {
        TowerHandleRelease(hand.Get(), "no build button");
        co_return;
    }
    // The unlock above cleared this flag, so it is set again to keep the upgrade ring held while
    // the build goes on. Pan and zoom stay held with it.
    if (TowerUpgraderTable* ring = TowerUpgraderTable::Instance())
        ring->lockPoint = true;
    builder->builderItemLocked = {};
    builder->lockPoint = true;
    builder->lockItem = true;
    Handle<TowerBuilderItem> button(item);
    co_await WaitForSeconds{1};

    builder = TowerBuilderTable::Instance();
    if (!builder || !button.Get() || !point.Get() || !hand.Get()) {
        TowerHandleRelease(hand.Get(), "the build button went");
        co_return;
    }
    builder->builderItemLocked = button;
    hand.Get()->Hint("ui", button.Get()->transform().position(), button.Get()->gameObject()->Path());
    // The count is taken before the wait because the point may already hold a tower: from 0 the
    // wait ends at 1, from 1 it ends at 2.
    const int before = point.Get()->countTowers();
    co_await WaitUntil([&point, before] { return !point.Get() || point.Get()->countTowers() > before; });
    TowerHandleUnlockBuilder();
    if (Hand* h = hand.Get())
        h->TurnOff();
    co_await WaitForSeconds{1.5f};
    // Only lockPoint was set on this ring for the build, so only that is cleared. It outlasts the
    // build ring's locks by the 1.5 seconds above.
    if (TowerUpgraderTable* ring = TowerUpgraderTable::Instance())
        ring->lockPoint = false;
    if (TowerPointManager* m = TowerPointManager::Instance())
        m->OpenAll();
}

Routine GamePlay_Tutorials_TowerHandle::IEBuildImediate(TowerID towerID, Handle<TowerPoint> point, int level) {
    TowerPoint* p = point.Get();
    const TowerDatabase* database = ResourcesData::GetTowerDatabase(towerID);
    if (!LW_CHECK(p && database) || p->countTowers() >= 2)
        co_return;
    Handle<Tower> tower(p->Build(*database));
    if (!tower) {
        LW_LOG_WARN("tutorial free tower refused by its point");
        co_return;
    }
    // The level is set only after the building state ends and the frame closes. A point lost
    // meanwhile ends the wait too, and the tower's handle is then checked on its own.
    co_await WaitWhile([&point] {
        const TowerPoint* at = point.Get();
        return at && at->building();
    });
    co_await WaitEndOfFrame{};
    Tower* t = tower.Get();
    Tower_Data* data = t ? t->gameObject()->GetComponent<Tower_Data>() : nullptr;
    if (!data || !data->SetLevel({level, 0, 0}))
        LW_LOG_WARN("tutorial free tower: no level (" + std::to_string(level) + ",0,0)");
}

// Here the points are locked after the zoom, so the two exits before LockAll have less to undo.
// The routine buys exactly one level and works out that level before the player can press.
Routine GamePlay_Tutorials_TowerHandle::IEUpgrade(Handle<Hand> hand, int towerIndex, int branch,
                                                  Handle<TowerPoint> point) {
    TowerPoint* p = point.Get();
    if (!LW_CHECK(p && hand.Get()))
        co_return;
    Camera_View::ViewIn(p->transform().position(), 1, kZoom);
    co_await WaitWhile(&CameraViewMoving);

    p = point.Get();
    TowerPointManager* manager = TowerPointManager::Instance();
    if (!p || !manager || !hand.Get()) {
        TowerHandleRelease(hand.Get(), "no tower point");
        co_return;
    }
    manager->LockAll();
    manager->Open(p);
    hand.Get()->Hint("main", p->transform().position(), p->gameObject()->Path());
    if (p->countTowers() == 0) {
        TowerHandleRelease(hand.Get(), "the point holds no tower");
        co_return;
    }
    co_await WaitUntil([&point] {
        const TowerUpgraderTable* t = TowerUpgraderTable::Instance();
        return !point.Get() || (t && t->opening() && t->towerPoint() == point.Get());
    });

    p = point.Get();
    TowerUpgraderTable* ring = TowerUpgraderTable::Instance();
    // towerIndex counts from 1 for the ring's buttons but from 0 in the point's stack, so index 2
    // asks for button 2 and GetTower(1).
    Tower* t = p ? p->GetTower(towerIndex - 1) : nullptr;
    TowerUpgraderItem* item = ring ? ring->GetTowerUpgraderItem(towerIndex) : nullptr;
    // An empty price means that this branch has no step to sell, and the routine ends before any
    // gold is credited.
    const std::optional<int> price = t ? t->GetPriceUpgrade(branch) : std::nullopt;
    if (!t || !item || !price || !hand.Get()) {
        TowerHandleRelease(hand.Get(), "no tower or button to upgrade");
        co_return;
    }
    hand.Get()->TurnOff();
    TowerHandleLockUpgrader(nullptr);
    // The goal is fixed now, since asking for the next level after the purchase would name a later
    // one. The wait then compares the tower's level with this stored value.
    const TowerLevel target = t->GetNextLevel(branch);
    GamePlay_Data::ChangeMoney(*price);
    Handle<Tower> tower(t);
    Handle<TowerUpgraderItem> button(item);
    co_await WaitForSeconds{1};

    // A lost tower counts as reached so that the loop can end; the check after the loop tells the
    // two cases apart.
    const auto reached = [&tower, &target] {
        const Tower* at = tower.Get();
        return !at || at->Level() == target;
    };
    // A second tap on the tower's button closes its branches again (and
    // calls its plain action, which at level 3 does nothing), so the hand
    // goes back to the tower's button whenever the branch buttons are
    // hidden, until the tower reaches the step's level.
    const auto branchesClosed = [&button, &tower] {
        // A lost button reads as closed, which ends the wait; the next pass then finds nothing to
        // press and releases everything.
        const TowerUpgraderItem* b = button.Get();
        return !b || !tower.Get() || !b->branchActivate();
    };
    bool first = true;
    // For branch 2 the first pass points at the tower's button until the choices open, and the
    // second points at the branch button. If the choices close before the level is reached, the
    // next pass starts over at the tower's button. Branch 0 skips the opening pass.
    while (!reached()) {
        if (branch != 0 && button.Get() && hand.Get() && !button.Get()->branchActivate()) {
            TowerHandleLockUpgrader(button.Get()->gameObject());
            hand.Get()->Hint("ui", button.Get()->transform().position(), button.Get()->gameObject()->Path());
            co_await WaitUntil([&button, &tower, &reached] {
                const TowerUpgraderItem* b = button.Get();
                return !b || !tower.Get() || b->branchActivate() || reached();
            });
            if (Hand* h = hand.Get())
                h->TurnOff();
            // The pause comes only after the first opening; when the player has closed the choices
            // and opened them again, the hand moves on at once.
            if (first)
                co_await WaitForSeconds{1};
            first = false;
            continue;
        }
        first = false;
        GameObject* pressed = nullptr;
        if (TowerUpgraderItem* b = button.Get())
            pressed = branch == 0 ? b->gameObject() : b->GetItemBranchUpgrader(branch);
        if (!pressed || !tower.Get() || !hand.Get()) {
            TowerHandleRelease(hand.Get(), "the upgrade button went");
            co_return;
        }
        TowerHandleLockUpgrader(pressed);
        hand.Get()->Hint("ui", pressed->transform().position(), pressed->Path());
        // A plain upgrade has no choices that could close, so only the level or a lost tower ends
        // this wait.
        if (branch == 0)
            co_await WaitUntil(reached);
        else
            co_await WaitUntil([&reached, &branchesClosed] { return reached() || branchesClosed(); });
        if (Hand* h = hand.Get())
            h->TurnOff();
    }
    if (!tower.Get()) {
        TowerHandleRelease(hand.Get(), "the tower went");
        co_return;
    }
    if (Hand* h = hand.Get())
        h->TurnOff();
    TowerHandleUnlockUpgrader();
}

} // namespace lw
