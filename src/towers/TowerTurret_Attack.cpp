/*
 * Turns an attack order into shells timed by the attack animation. Attack() stores the target and
 * starts the animation, the animator's events come back through OnEvent(), and FireBarrel() builds
 * and launches the shell for the matching barrel. The stored target links these steps, so a new
 * order given in mid-animation redirects the barrels that have yet to fire. Skills and ratios are
 * read from the tower at each shot. Awake() has to find the animator before Start() can subscribe
 * to it; without that subscription no shell is fired.
 */
#include "towers/TowerTurret_Attack.h"

#include "data/TurretDatabase.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/Tower.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

bool FieldCodec<CannonData>::Read(const nlohmann::json& j, CannonData& out, const RefMap& refs) {
    if (!j.is_object())
        return false;
    // Fields are read into a local first, so a bad entry returns false and leaves out untouched. A
    // missing key is no error: that field keeps its default.
    CannonData read;
    if (auto p = j.find("posAttack"); p != j.end() && !FieldCodec<ObjectHandle>::Read(*p, read.posAttack, refs))
        return false;
    if (auto e = j.find("eventAttack"); e != j.end() && !FieldCodec<std::string>::Read(*e, read.eventAttack, refs))
        return false;
    out = std::move(read);
    return true;
}

void FieldCodec<CannonData>::Copy(CannonData& d, const CannonData& s, const RefMap& refs) {
    // The muzzle handle is copied through refs, unlike the plain string below.
    FieldCodec<ObjectHandle>::Copy(d.posAttack, s.posAttack, refs);
    d.eventAttack = s.eventAttack;
}

void TowerTurret_Attack::Awake() {
    TowerElement_Attack::Awake();
    // A handle that is already set is kept; the search runs only for an empty one, upwards for the
    // tower data and downwards for the animator.
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void TowerTurret_Attack::Start() {
    BaseAnimate* a = animate.Get();
    // The flag keeps a second Start() from adding the listener twice, which would fire each barrel
    // twice per event.
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    // The listener holds a handle, not this, so an event that comes after the turret is gone does
    // nothing.
    Handle<TowerTurret_Attack> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
        if (TowerTurret_Attack* element = self.Get())
            element->OnEvent(entry, event);
    });
}

Tower* TowerTurret_Attack::tower() const {
    const Tower_Attack* attack = tower_Attack.Get();
    return attack ? attack->tower.Get() : nullptr;
}

const TurretDatabase* TowerTurret_Attack::turretDatabase() const {
    const Tower* t = tower();
    return t ? dynamic_cast<const TurretDatabase*>(t->database()) : nullptr;
}

bool TowerTurret_Attack::SkillBought(int skill) const {
    const Tower* t = tower();
    return t && t->skillLevel() >= skill;
}

bool TowerTurret_Attack::hasAbility1() const {
    const TurretDatabase* d = turretDatabase();
    // The roll comes last, so no random number is drawn until skill 1 is bought. Each call rolls
    // again: a caller that needs the answer twice must keep it.
    return d && SkillBought(1) && Extensions::GetRandomPercent(d->percentageAbility1);
}

float TowerTurret_Attack::ratioDamageAbility1() const {
    const TurretDatabase* d = turretDatabase();
    return d ? d->ratioDamageAbility1 : 1;
}

bool TowerTurret_Attack::hasAbility2() const {
    return turretDatabase() && SkillBought(2);
}

float TowerTurret_Attack::ratioRangeExplosiveAbility2() const {
    const TurretDatabase* d = turretDatabase();
    return d ? d->ratioRangeExplosiveAbility2 : 1;
}

bool TowerTurret_Attack::hasAbility3() const {
    const TurretDatabase* d = turretDatabase();
    return d && SkillBought(3) && Extensions::GetRandomPercent(d->percentageStunAbility3);
}

float TowerTurret_Attack::timeStunAbility3() const {
    const TurretDatabase* d = turretDatabase();
    return d ? d->timeStunAbility3 : 0;
}

void TowerTurret_Attack::Attack(GameObject* newTarget) {
    // Stored before the null test, so Attack(nullptr) clears the old target and events still to
    // come fire nothing.
    target = ObjectHandle(newTarget);
    if (!newTarget)
        return;
    const float period = timeAttack();
    // Speeds the animation up for short periods but never slows it: a period of 0.5 plays at 2,
    // while a period of 4 would give 0.25 and is raised to 1. A period of 0 or less plays at 1,
    // which avoids the division.
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateAttack, 1, period > 0 ? std::max(1.0f, 1 / period) : 1.0f);
}

void TowerTurret_Attack::OnEvent(TrackEntry&, const SkeletonEvent& event) {
    for (const CannonData& barrel : cannonDatas)
        if (barrel.eventAttack == event.name) {
            FireBarrel(barrel);
            return;
        }
}

void TowerTurret_Attack::FireBarrel(const CannonData& barrel) {
    GameObject* victim = target.Get();
    if (!victim || !gameObject()->activeInHierarchy())
        return;
    // Rolled once and kept, because the shell's source and its damage must agree.
    const bool heavy = hasAbility1();
    const GameObject* muzzle = barrel.posAttack.Get();
    const Vector3 from = muzzle ? muzzle->transform().position() : transform().position();
    GameObject* o = ProjectileSources::Spawn(heavy ? weaponSourceAbility1 : weaponSource, from);
    Cannon* shell = o ? o->GetComponent<Cannon>() : nullptr;
    if (!shell) {
        // An object without a Cannon cannot be armed, so it is switched off again and not left
        // standing at the muzzle.
        if (o)
            o->SetActive(false);
        return;
    }
    Damager hit = damager();
    if (heavy)
        hit.damage *= ratioDamageAbility1();
    shell->damager = hit;
    shell->layerOpponent = layerTarget();
    // With a ratio of 1.5, for instance, the radius becomes 0.8 × 1.5 = 1.2.
    shell->Range = hasAbility2() ? kExplosiveRange * ratioRangeExplosiveAbility2() : kExplosiveRange;
    const bool stun = hasAbility3();
    shell->stunData = {stun, timeStunAbility3()};
    // Launched last, once damage, layers, radius and stun are all in place.
    shell->Fire(victim);
}

} // namespace lw
