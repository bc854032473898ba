#pragma once
// The walk-in skills of the kits: dropped on a point, the hero walks there
// at walkMultiply() times his speed (a move order: it drops his target and
// moves his stand point); on arrival the use counts (one charge) and
// `stateSkill` plays once on track 2; at its event `eventSkill` the kit
// strikes (Strike).
//
// Contract
// - CanAction: alive and the motor's speed factor above 0 (a stunned,
//   frozen, roped or shocked hero cannot walk in).
// - Action raises actionStart, then does nothing more when CanAction is
//   false. A walk that does not arrive (no path, death on the way, a later
//   order) and a use the base step refuses spend nothing and play nothing.
// - action(): track 2 plays `stateSkill`.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class Ally_Motor;
class Hero_Data;

class Hero_WalkInSkill : public Hero_ActiveSkill {
public:
    std::string stateSkill;
    std::string eventSkill;
    Handle<Ally_Motor> ally_Motor;
    Handle<Hero_Data> hero_Data;

    bool action() const override;
    void Action(Vector3 position, UsedCallback callBack) override;
    bool CanAction() const override;
    void ForceSkill(Vector3 position);

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("stateSkill", &T::stateSkill).Field("eventSkill", &T::eventSkill);
    }

protected:
    virtual float walkMultiply() const = 0;
    // The blow at `eventSkill` of `stateSkill`.
    virtual void Strike() = 0;

private:
    void Arrive(bool ok);
    void OnEvent(std::string_view animation, std::string_view event);

    Vector3 m_point{};
    UsedCallback m_callBack;
};

} // namespace lw
