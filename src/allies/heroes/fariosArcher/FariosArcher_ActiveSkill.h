#pragma once
// FariosArcher's active skill: a volley of skill arrows on the point it is
// dropped on; every target hit is roped for kTimeRope seconds.
//
// Contract
// - range 1.25; timeAction: the current stats' timeMainSkill; action():
//   `stateSkill` plays on track 2. CanAction: alive.
// - Action raises actionStart; when the hero cannot act or the base step
//   refuses the use, nothing more happens. Otherwise the use counts (one
//   charge) and ForceSkill: the body turns to the point (z = y), which
//   becomes the finder's centre, and `stateSkill` plays once on track 2.
// - The volley, at the event `eventSkill` of `stateSkill` (or Fire): the
//   targets within 1.25 of the point are taken once; max(15, their number)
//   skill arrows (`arrowSource`) leave posAttack 0.02 s apart, the first at
//   once, each with a new hit record of damageMainSkill and a rope of 15 s
//   on its victim: target i gets arrow i, the rest fall harmlessly at
//   random points of the ellipse 1.25 x (1, 0.7) around the point. The
//   sound "fariosArcher_arrowCollision" plays once, 0.2 s after the start.
// - The taker of every hit is this component. The arrows' pool gets room
//   for kArrowRoom at the first volley; a warm volley allocates nothing.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class Body;
class FariosArcher_ActiveSkill_FindTarget;
class GameObject;
class Hero_Data;

class FariosArcher_ActiveSkill final : public Hero_ActiveSkill {
public:
    static constexpr float kRange = 1.25f;
    static constexpr float kTimeRope = 15;
    static constexpr int kMinArrows = 15;
    static constexpr float kArrowInterval = 0.02f;
    static constexpr float kSoundDelay = 0.2f;
    // Skill arrows in the air at once at most, the room their pool gets at
    // the first volley: one every 0.02 s over a flight of up to about
    // 0.35 s (the hero's reach and the circle, at 14 a second).
    static constexpr int kArrowRoom = 20;

    std::string stateSkill;
    std::string eventSkill;
    std::string arrowSource;
    ObjectHandle posAttack;
    Handle<Hero_Data> hero_Data;
    Handle<Body> body;
    Handle<FariosArcher_ActiveSkill_FindTarget> findTarget;

    float range() const override { return kRange; }
    bool action() const override;
    void Action(Vector3 position, UsedCallback callBack) override;
    void ForceSkill(Vector3 position);
    void Fire();
    void CallSoundCollision();
    Damager damager() const;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<FariosArcher_ActiveSkill>& f) {
        f.Field("stateSkill", &FariosArcher_ActiveSkill::stateSkill)
            .Field("eventSkill", &FariosArcher_ActiveSkill::eventSkill)
            .Field("arrowSource", &FariosArcher_ActiveSkill::arrowSource)
            .Field("posAttack", &FariosArcher_ActiveSkill::posAttack);
    }

private:
    static void RopeVictim(GameObject* victim);
    Routine IEVolley();

    std::vector<GameObject*> m_targets;
    std::vector<ObjectHandle> m_volley;
};

} // namespace lw
