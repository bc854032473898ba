#pragma once
// Spiderman's changes of form: the Spiderman form's Spiderman_Evolution
// turns into the Vernom form (intrinsic 1), the Vernom form's
// Spiderman_Devolution turns back after its time.
//
// Contract
// - Spiderman_Evolution::Action(time): `stateTransform` plays on track 1 and
//   the form's hp drops to 0 without a knock-down (from then on it counts as
//   dead: no targeting, attack or skill); after the clip the slot swaps in
//   `vernomSource` (HeroUI::ReplaceHero, which despawns this form), the
//   Vernom form starts its Spiderman_Devolution with `time` and takes this
//   form's stand point and target; the pooled "SmokePoc" shows at the body
//   centre (z - 0.1).
// - Spiderman_Devolution::Action(time): waits `time`, then while the motor
//   moves; a fallen Vernom form stops there (the slot's revival brings back
//   the Spiderman form); else the same change back to `spidermanSource`.
// - Without a slot link nothing is handed over (the form stays as it is).
// - A despawn ends a change in progress.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Ally_Attack;
class Ally_Motor;
class Base_Healthy;
class BaseAnimate;
class Hero_Data;

// What both changes share: the parts they read on their own form.
class Spiderman_Change : public Component {
public:
    std::string stateTransform;
    Handle<Hero_Data> hero_Data;
    Handle<Base_Healthy> base_Healthy;
    Handle<Ally_Motor> ally_Motor;
    Handle<Ally_Attack> ally_Attack;
    Handle<BaseAnimate> animate;

    void Action(float time);

    void Awake() override;

protected:
    // The template this change hands over to.
    virtual const std::string& source() const = 0;
    // Waits before the change (the Vernom form's time); none by default.
    virtual bool waits() const { return false; }
    // Started on the new form after the hand-over.
    virtual void OnHandedOver(GameObject* next, float time) = 0;

private:
    Routine IEChange(float time);

    RoutineHandle m_change{};
};

class Spiderman_Evolution final : public Spiderman_Change {
public:
    std::string vernomSource;

    static void Reflect(Fields<Spiderman_Evolution>& f) {
        f.Field("vernomSource", &Spiderman_Evolution::vernomSource)
            .Field("stateTransform", &Spiderman_Evolution::stateTransform);
    }

protected:
    const std::string& source() const override { return vernomSource; }
    void OnHandedOver(GameObject* next, float time) override;
};

class Spiderman_Devolution final : public Spiderman_Change {
public:
    std::string spidermanSource;

    static void Reflect(Fields<Spiderman_Devolution>& f) {
        f.Field("spidermanSource", &Spiderman_Devolution::spidermanSource)
            .Field("stateTransform", &Spiderman_Devolution::stateTransform);
    }

protected:
    const std::string& source() const override { return spidermanSource; }
    bool waits() const override { return true; }
    void OnHandedOver(GameObject*, float) override {}
};

} // namespace lw
