/*
 * Turns Cowboy's chosen attack animation into damage. Attack picks a state and forces it, and the
 * hit comes later, when the animation raises its event and OnEvent reads the animation's name to
 * tell a blow from a shot. The choice itself is stored nowhere, so the state names in the template
 * must match the animation names. The target is read again at the event, and without one nothing
 * is dealt. Shots pass through Bullet, which arms the projectile before either FireTarget aims it.
 */
#include "allies/heroes/cowboy/Cowboy_Attack.h"

#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/cowboy/CowboyShot.h"
#include "battle/core/Body.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/BulletCowboy.h"

#include <algorithm>
#include <array>

namespace lw {
namespace {

const std::array<const char*, 3> kCowboyMeleeSounds = {"sword1", "sword2", "sword3"};
const std::array<const char*, 2> kCowboyShotSounds = {"cowboy_attack1", "cowboy_attack2"};
const std::string kCowboyAttackNone;

} // namespace

void Cowboy_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Cowboy_Attack::Start() {
    Hero_Attack::Start();
    if (BaseAnimate* a = animate.Get()) {
        // The listener holds a handle, not `this`, so an event raised after this component is gone
        // finds null and does nothing.
        Handle<Cowboy_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Cowboy_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

void Cowboy_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    if (BaseAnimate* a = animate.Get())
        a->ClearTrack(1);
}

// Returns a reference, so each path must yield a member or the file constant, never a temporary. A
// target at exactly 1.2 is shot, not struck.
const std::string& Cowboy_Attack::ChooseAttack(GameObject* t) const {
    if (t && Vector3::Distance(t->transform().position(), posStand) < kMeleeDistance)
        return stateAttackMelee;
    if (stateAttacks.empty())
        return kCowboyAttackNone;
    return stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
}

void Cowboy_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    const std::string& state = ChooseAttack(t);
    ForceAttack(animate.Get(), state);
}

void Cowboy_Attack::OnEvent(std::string_view animation, std::string_view event) {
    if (event != eventAttack)
        return;
    GameObject* t = target();
    if (!t)
        return;
    if (!stateAttackMelee.empty() && animation == stateAttackMelee) {
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
        if (hasStunAbility())
            if (IStun* stun = t->GetComponent<IStun>())
                stun->Stun(timeStunAbility());
        BattleServices().PlaySound(kCowboyMeleeSounds[size_t(Random::Cosmetic().Range(0, 3))]);
    }
    if (std::find(stateAttacks.begin(), stateAttacks.end(), animation) != stateAttacks.end()) {
        const Hero_Data* d = hero_Data.Get();
        // Read once, so the main and both side bullets of one shot agree on the ricochet.
        bool i1 = d && d->IsUnlockedIntrinsic(1);
        FireTarget(t, i1);
        if (d && d->IsUnlockedIntrinsic(2)) {
            FireTarget(t, -1, i1);
            FireTarget(t, 1, i1);
        }
        BattleServices().PlaySound(kCowboyShotSounds[size_t(Random::Cosmetic().Range(0, 2))]);
    }
}

BulletCowboy* Cowboy_Attack::Bullet(Vector3 towards, bool hasIntrinsic1) {
    BulletCowboy* bullet = CowboyShotSpawn(bulletSource, posAttack.Get() ? posAttack.Get() : gameObject(), towards);
    if (!bullet)
        return nullptr;
    bullet->taker(this);
    bullet->damager = damager();
    bullet->spread = hasIntrinsic1 ? 1 : 0;
    bullet->layerOpponent = LayerOpponent();
    // With a range of 5 the ricochet looks 4 units around; without the intrinsic both spread and
    // Range are written as 0, because a reused bullet may still hold older values.
    bullet->Range = hasIntrinsic1 ? kRicochetRange * range() : 0;
    if (const std::vector<MovementType>* kinds = typeTargets())
        bullet->TypeTargets = *kinds;
    else
        bullet->TypeTargets.clear();
    // Cleared for the main bullet. The side overload writes its stun roll after this call; written
    // earlier, it would be wiped here.
    bullet->stunData = {};
    return bullet;
}

void Cowboy_Attack::FireTarget(GameObject* t, bool hasIntrinsic1) {
    if (BulletCowboy* bullet = Bullet(CowboyShotCentre(t), hasIntrinsic1))
        bullet->Fire(t);
}

void Cowboy_Attack::FireTarget(GameObject* t, int sign, bool hasIntrinsic1) {
    Vector3 c = CowboyShotCentre(t);
    BulletCowboy* bullet = Bullet(c, hasIntrinsic1);
    if (!bullet)
        return;
    bullet->stunData = {hasStunAbility(), timeStunAbility()};
    Vector3 s = bullet->transform().position();
    Vector3 v = c - s;
    float length = v.Magnitude();
    // A target on the muzzle gives no direction; the zero vector avoids dividing by zero and
    // leaves the aim at the centre itself.
    v = length <= 0.00001f ? Vector3{} : v * (1 / length);
    float k = kSideOffset;
    // (-v.y, v.x) is v turned a quarter left. With c = (4, 0, 0) and v = (1, 0, 0), sign 1 aims at
    // (4.5, 0.5, 0) and sign -1 at (4.5, -0.5, 0).
    bullet->Fire(Vector3{c.x + k * v.x - k * float(sign) * v.y, c.y + k * v.y + k * float(sign) * v.x, c.z + k * v.z});
}

} // namespace lw
