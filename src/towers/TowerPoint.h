#pragma once
// A building site on the stage map: a stack of at most two towers (bottom
// first), the multipliers the upper tower grants the bottom one, the timed
// build, the preview of a tower about to be bought, the range shown to the
// range displays, the sell value, clearing, deactivation and hell fire.
//
// Contract
// - The object's name is its key in the TowerPointManager, and the path
//   by which scripts and tests tap it.
// - Build(database) takes a pooled tower of the kind's template under
//   `towerParent`, adds it to the stack at once and starts its build; it
//   takes no gold. It refuses (none, nothing changed) when the stack holds
//   2 towers already, the point is switched off, or no tower object can be
//   made. A build started while
//   another runs first finishes the running one at once (the earlier tower
//   gets its bonus and its attack), so no tower is left half built.
// - Build time: 0 in normal mode on stage 1, else 1 s of game time.
// - A build ends: effects and sound handed back, construction model hidden,
//   the upper tower's Tower_Ability applied to `ability`, the tower's spawn
//   fan-out, the range ring grown, the state `builded`.
// - range is the largest tower range × ability.xRange (0 when empty);
//   cost the towers' costs summed; costSell half of cost rounded down.
// - The stack's tower i rests at local (0, height × i, −0.001 × i) of
//   `towerParent` (RestPosition).
// - Deactivate(time, effect) on a point with towers: closes a ring open on
//   it, shows the pooled effect and stops taps and attacks for `time`
//   seconds of game time. Overlapping deactivations run side by side and
//   the first to end clears `deactivate`. Each one is logged as
//   "point_deactivated" {point (the object's name), time, effect}.
// - Clear despawns every tower, stops a running build, frees the point,
//   reports range 0, resets `ability` and ends hell fire. The preview and
//   an open ring are the caller's. TearDown(by) is Clear that also closes the
//   upgrade ring open on the point and records "point_cleared" {point,
//   by} (a boss's roots or recovery).
// - Every deactivation that takes is recorded as "point_deactivated"
//   {point, time, effect}.
// - Shut(true) sets lockPoint and shows the deactivated picture (a hole);
//   Shut(false) clears lockPoint and shows the free picture.
// - Tap (the collider's click): nothing while locked or deactivated; on a
//   disabled point the "disabled" notice; else closes both rings and,
//   unless a build runs, opens the upgrade ring (towers) or the build ring.
// - In developer builds the space key deactivates every point for 5 s.
// Frame loop only.

#include "battle/core/ITowerPointLock.h"
#include "data/TowerDatabase.h"
#include "data/TowerID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/Templates.h"
#include "towers/TowerPointAbility.h"
#include "towers/TowerState.h"

#include <functional>
#include <string>
#include <vector>

namespace lw {

class AudioSource;
class BuildProcess;
class RangeDrawer;
class Tower;
class TowerPointRange;
class TowerPointRangeScaler;
class TowerPointState;
class TowerPoint_HellFire;

class TowerPoint : public Component, public IPointerClickHandler, public ITowerPointLock {
public:
    static constexpr int kMaxTowers = 2;
    static constexpr float kDeveloperDeactivateTime = 5;

    ObjectHandle towerParent;
    Handle<BuildProcess> buildProcess;
    Handle<TowerPointRange> towerPointRange;
    Handle<RangeDrawer> nextRangeDrawer;
    Handle<TowerPointRangeScaler> rangeScaler;
    ObjectHandle upgradeHint;
    ObjectHandle hellFireHint;
    bool disableOnHellMode = false;
    bool lockSell = false;
    std::vector<TowerID> towersLocked;
    Signal<float> onRangeChanged;
    // One listener, replaced by whoever sets it (the sell button).
    std::function<void()> onTowerUpgraded;
    bool lockPoint = false;
    bool deactivate = false;
    TowerPointAbility ability;
    Handle<TowerPointState> towerPointState;
    Handle<TowerPoint_HellFire> towerPoint_HellFire;
    float height = 0.6f;

    // The built or building tower, or none when refused.
    [[nodiscard]] Tower* Build(const TowerDatabase& database);
    void BuildTower(Tower* tower, float time);
    void StopBuild();
    void Clear();
    // Shows the preview of a kind at the next stack height; none removes it.
    void TryTower(const TowerDatabase* database);
    Tower* towerTry() const;
    void SetState(TowerState state);
    TowerState state() const { return m_state; }
    void Deactivate(float time, std::string effectName) override;
    std::optional<Vector3> TopTowerPosition() const override;
    bool IsDeactivated() const override { return deactivate; }
    void TearDown(std::string_view by) override;
    void Shut(bool value) override;
    void HellFire(float timeAction);
    bool IsHellFire() const;
    void HintHellFire(bool value);
    void ActiveRange(bool value);
    void ActiveNextRange(float value);
    void ActiveRangeScaler(float origin);
    void UpdateRange();
    void ForceHintUpgrade();

    // The player's tap.
    void Tap();
    void OnPointerClick(PointerEventData& e) override;

    bool building() const { return m_building; }
    int countTowers() const { return int(m_towers.size()); }
    // The tower at stack index i (0 the bottom), or null.
    Tower* GetTower(int index) const;
    // True when `tower` is in the stack.
    bool Holds(const Tower* tower) const;
    Vector3 RestPosition(int index) const;
    Vector3 center() const;
    float range() const;
    int cost() const;
    int costSell() const;
    static float timeBuild();
    bool disable() const;
    // The world position of the holder of the towers.
    GameObject* parentOfTowers() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(Fields<TowerPoint>& f);

private:
    Routine IEBuild(Handle<Tower> tower, float time);
    Routine IEDeactivate(float time, ObjectHandle effect);
    // Steps 7 to 11 of a build: the tower is finished.
    void CompleteBuild(Tower* tower);
    void OnMoneyChanged(int money);

    std::vector<Handle<Tower>> m_towers;
    Handle<Tower> m_towerTry;
    Handle<Tower> m_buildingTower;
    RoutineHandle m_build;
    ObjectHandle m_buildingEff;
    Handle<AudioSource> m_buildSound;
    Vector3 m_buildPosition{};
    TowerState m_state = TowerState::free;
    bool m_building = false;
};

} // namespace lw
