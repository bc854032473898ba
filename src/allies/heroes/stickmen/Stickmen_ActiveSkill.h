#pragma once
// Stickmen's active skill: a series of invisible dashes around a chosen
// point, each ending with a strike on every enemy near that point.
//
// Contract
// - range 2. CanAction: alive and the motor's speed factor above 0 (no cast
//   while stunned, frozen, roped or already dashing).
// - Action raises actionStart; a use the base step refuses (CanAction false,
//   the fixed-area rule) plays nothing and spends nothing. An accepted use
//   turns Stickmen to the point, plays `stateSkill` once on track 2 and sets
//   skillAction.
// - Exactly one dash sequence runs per cast: it starts at the first event of
//   `stateSkill`, or at the clip's completion when the clip raised none.
//   countAttackMainSkill times: a dash (40 units/s, ended within 0.2) to a
//   random point on the unit circle around the cast point, the strike
//   effect there, and damageMainSkill to every target within 2 of the cast
//   point (a new hit record each). Then, off the walkable area, a dash back
//   onto its nearest edge point; the stand point becomes where Stickmen
//   stands, track 2 ends, onMoveTo is raised there (pet and companion
//   follow), and 0.5 s later the trail hides and skillAction clears.
// - While skillAction is set Stickmen is invisible (IsVisible false: no
//   finder takes him, hits take no hp), neither attacks nor walks. The hp bar
//   and the burn mark hide from the first dash until the settle.
// - A despawn ends the sequence and leaves Stickmen visible.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "battle/core/IObjectDestroy.h"
#include "battle/core/IVisible.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class Ally_Attack;
class Ally_Motor;
class Body;
class Hero_Data;
class Stickmen_ActiveSkill_FindTarget;

class Stickmen_ActiveSkill : public Hero_ActiveSkill, public IVisible, public IObjectDestroy {
public:
    static constexpr float kRange = 2;
    static constexpr float kDashSpeed = 40;
    static constexpr float kDashReach = 0.2f;
    static constexpr float kSettleTime = 0.5f;

    std::string stateSkill;
    ObjectHandle trail;
    ObjectHandle bloodObj;
    ObjectHandle burnObj;
    std::string skillEffSource;
    Handle<Ally_Motor> ally_Motor;
    Handle<Ally_Attack> ally_Attack;
    Handle<Hero_Data> hero_Data;
    Handle<Body> body;
    Handle<Stickmen_ActiveSkill_FindTarget> findTarget;
    Vector3 posSkill{};
    bool skillAction = false;

    float range() const override { return kRange; }
    bool action() const override { return skillAction; }
    void Action(Vector3 position, UsedCallback callBack) override;
    bool CanAction() const override;
    bool IsVisible() const override { return !skillAction; }
    void ForceSkill(Vector3 position);
    // The damage of one strike: the current stats' damageMainSkill.
    float damageStrike() const;
    void OnDestroyObject() override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Stickmen_ActiveSkill>& f) {
        f.Field("stateSkill", &Stickmen_ActiveSkill::stateSkill)
            .Field("trail", &Stickmen_ActiveSkill::trail)
            .Field("bloodObj", &Stickmen_ActiveSkill::bloodObj)
            .Field("burnObj", &Stickmen_ActiveSkill::burnObj)
            .Field("skillEffSource", &Stickmen_ActiveSkill::skillEffSource);
    }

private:
    void OnClip(std::string_view animation);
    void ShowBars(bool show);
    Routine IEDash();
    // One frame of a dash towards `goal`; true once it started within reach.
    bool DashStep(Vector3 goal);

    bool m_dashStarted = false;
    std::vector<GameObject*> m_targets;
};

} // namespace lw
