#pragma once
// The element of an electric tower level object: each attack plays the
// attack animation once on track 1 at speed max(1, 1 / the tower's period)
// and, at the animation's eventAttack (at once without the animation),
// takes a pooled shot of the template named weaponSource at posAttack,
// arms it and fires it at the stored target.
//
// Arming, read fresh for every shot: the tower attack's opponent layers,
// kinds of target (every kind) and hit (damager), the strikes of the shot
// (spread) and the electric shock (hasAbility, timeElectricShock,
// intensityElectricShock). This element fires the chain lightning
// (LightningElectric), credited to the element, from posAttack; the branch-2
// element throws an electric ball instead.
//
// - spread: the level (1, 2, 3) on the normal levels; node + 3 on branch 1;
//   3 on branch 2.
// - hasAbility: skill 1 bought and a fresh game-random roll under
//   percentageAbility1.
// - timeElectricShock: timeElectricShockAbility1 with skill 1, plus
//   timeElectricShockAbility2 with skill 2 (0 with neither).
// - intensityElectricShock: intensityElectricShockAbility3 with skill 3, else 0.
// A target gone by the event gets no shot. Frame loop only.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "towers/TowerElement_Attack.h"
#include "towers/projectiles/ElectricShockData.h"

#include <string>

namespace lw {

class BaseAnimate;
class ElectricDatabase;
class Tower;
class Tower_Data;
struct SkeletonEvent;
class TrackEntry;

class TowerElectric_Attack : public TowerElement_Attack {
public:
    std::string stateAttack;
    std::string eventAttack;
    // Template name of the shot.
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<BaseAnimate> animate;
    Handle<Tower_Data> tower_Data;
    ObjectHandle target;

    void Attack(GameObject* target) override;
    void Fire();

    int spread() const;
    bool hasAbility() const;
    float timeElectricShock() const;
    float intensityElectricShock() const;
    // The shock of one shot (one roll of hasAbility).
    ElectricShockData electricShockData() const;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerElectric_Attack>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("stateAttack", &T::stateAttack)
            .Field("eventAttack", &T::eventAttack)
            .Field("weaponSource", &T::weaponSource)
            .Field("posAttack", &T::posAttack);
    }

protected:
    // Arms the pooled shot and fires it at the target; false when the
    // object carries no shot of this element's kind.
    virtual bool Launch(GameObject* shot, GameObject* victim);
    const ElectricDatabase* electricDatabase() const;
    bool SkillBought(int skill) const;
    GameObject* AttackPoint() const;

private:
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);
    Handle<Tower> m_tower;
    bool m_subscribed = false;
};

} // namespace lw
