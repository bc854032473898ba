#pragma once
// Pinett's three attacks. Each searches the whole battlefield (15 around the
// map's origin, every movement kind, no margin; the opponent layer and
// order are the template's), plays its stateAttack once on track 1 and
// waits its length (Attack), and reacts to every event raised while its
// own clip plays.
//
// Contract
// - Pinett_GhostAttack: at the event `snow` switches on, "pinett_ghostAttack"
//   plays and a volley of kGhosts ghosts leaves posAttack (each shifted by up
//   to 0.2 in x and y) kVolleyStep s apart, armed with the finder's current
//   opponent layer, kDamage and kFreeze s of freeze: ghost i flies to target
//   i of the sorted list taken once (its Body centre), or, past the list's
//   end, to a random point with x in [-4, 9] and y in [-6, 6]. `snow` goes
//   off at Start, when another clip starts on any track and when the clip
//   completes.
// - Pinett_RootsAttack: Attack takes the first tower point with a tower in
//   the sorted list as `target` and puts a pooled hintSource marker under
//   it (local (0, 0, 0.3)). At the event: a 0.5 s shake; with a target that
//   still holds a tower, pooled roots start on it with the marker; a target
//   that lost its towers gets its marker back (switched off); the target
//   clears in any case; every unit of the list that takes damage is hit
//   with kDamage; "pinett_rootsAttack".
// - Pinett_SkullAttack: at the event, with a best target, a pooled skull
//   from posAttack armed with kDamage flies at it; "pinett_skullAttack" in
//   any case.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "enemies/bosses/IPinettAction.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/ParticleInteract.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class TrackEntry;
struct SkeletonEvent;

// What the three attacks share: the whole-field search, the clip and the
// event subscription.
class Pinett_AttackBase : public Base_FindTarget, public IPinettAction {
public:
    static constexpr float kRange = 15;

    std::string stateAttack;
    Handle<BaseAnimate> animate;

    float range() const override { return kRange; }
    Vector3 posCheck() const override { return Vector3{}; }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }
    RoutineHandle Attack() override;

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectAttack(Fields<T>& f) {
        ReflectBase(f);
        f.Field("stateAttack", &T::stateAttack);
    }

protected:
    virtual void OnAttackEvent() = 0;
    virtual void BeforeAttack() {}
    virtual void OnTrackStart(TrackEntry&) {}
    virtual void OnTrackComplete(TrackEntry&) {}
    bool IsAttack(const TrackEntry& entry) const;
    std::vector<GameObject*> m_found;

private:
    Routine IEAttack();
    bool m_subscribed = false;
};

class Pinett_GhostAttack final : public Pinett_AttackBase {
public:
    std::string_view actionName() const override { return "ghost"; }
    static constexpr int kGhosts = 4;
    static constexpr float kDamage = 5000;
    static constexpr float kFreeze = 5;
    static constexpr float kVolleyStep = 0.05f;
    static constexpr float kSpread = 0.2f;

    std::string ghostSource;
    ObjectHandle posAttack;
    Handle<ParticleInteract> snow;

    void Start() override;

    static void Reflect(Fields<Pinett_GhostAttack>& f) {
        ReflectAttack(f);
        f.Field("ghostSource", &Pinett_GhostAttack::ghostSource)
            .Field("posAttack", &Pinett_GhostAttack::posAttack)
            .Field("snow", &Pinett_GhostAttack::snow);
    }

protected:
    void OnAttackEvent() override;
    void OnTrackStart(TrackEntry& entry) override;
    void OnTrackComplete(TrackEntry& entry) override;

private:
    Routine IEVolley();
    void Snow(bool on);
};

class Pinett_RootsAttack final : public Pinett_AttackBase {
public:
    std::string_view actionName() const override { return "roots"; }
    static constexpr float kDamage = 5000;
    static constexpr float kShake = 0.5f;

    std::string rootsSource;
    std::string hintSource;
    ObjectHandle target;
    ObjectHandle hintObj;

    static void Reflect(Fields<Pinett_RootsAttack>& f) {
        ReflectAttack(f);
        f.Field("rootsSource", &Pinett_RootsAttack::rootsSource).Field("hintSource", &Pinett_RootsAttack::hintSource);
    }

protected:
    void BeforeAttack() override;
    void OnAttackEvent() override;
};

class Pinett_SkullAttack final : public Pinett_AttackBase {
public:
    std::string_view actionName() const override { return "skull"; }
    static constexpr float kDamage = 25000;

    std::string skullSource;
    ObjectHandle posAttack;

    static void Reflect(Fields<Pinett_SkullAttack>& f) {
        ReflectAttack(f);
        f.Field("skullSource", &Pinett_SkullAttack::skullSource).Field("posAttack", &Pinett_SkullAttack::posAttack);
    }

protected:
    void OnAttackEvent() override;
};

} // namespace lw
