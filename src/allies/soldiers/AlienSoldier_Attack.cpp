/*
 * Drives the alien soldiers' attacks and works their tower's abilities into each hit. Attack
 * starts a random attack clip, and an event of such a clip calls DamageTarget, which is a direct
 * blow in the melee class and a bullet in the laser class. Both take their record from damager(),
 * which adds the damage bonuses and attaches OnDamaged for the rope chance. Abilities are read
 * from the tower at each use, so a change there counts from the next hit.
 */
#include "allies/soldiers/AlienSoldier_Attack.h"

#include "allies/soldiers/AlienSoldier_Data.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IRope.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/CharacterAnimate.h"
#include "towers/projectiles/Bullet.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>
#include <array>

namespace lw {

namespace {
const std::array<const char*, 2> kAlienSwordSounds = {"sword2", "sword3"};

// Without data or a tower the result is a default record, so callers need no null checks.
AlienAbilities AlienAbilitiesOf(const AlienSoldier_Data* data) {
    const IAlienTower* tower = data ? data->alienTower.Get() : nullptr;
    return tower ? tower->alienAbilities() : AlienAbilities{};
}
} // namespace

void AlienSoldier_Attack::Awake() {
    Soldier_Attack::Awake();
    alienSoldier_Data = Handle<AlienSoldier_Data>(gameObject()->GetComponent<AlienSoldier_Data>());
}

void AlienSoldier_Attack::Start() {
    // Not the barracks soldier's subscription: an alien hits on any event of
    // its attack animations, not on one named event.
    Ally_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        Handle<AlienSoldier_Attack> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
            if (AlienSoldier_Attack* s = self.Get())
                s->OnAnimationEvent(entry);
        });
    }
}

// Not a plain getter: each call rolls again. The draw is 0 to 99, so a percentage of 30 succeeds
// on 0 to 29; at 0 or below nothing is drawn.
float AlienSoldier_Attack::xDamageAbility1() const {
    AlienAbilities a = AlienAbilitiesOf(alienSoldier_Data.Get());
    if (a.percentageAbility1 <= 0)
        return 0;
    return Random::Game().Range(0, 100) < a.percentageAbility1 ? a.xDamageAbility1 : 0;
}

float AlienSoldier_Attack::xDamageAbility4() const {
    return AlienAbilitiesOf(alienSoldier_Data.Get()).ratioDamageAbility4;
}

// Call it once per hit, since the roll inside can make two records in a row differ.
Damager AlienSoldier_Attack::damager() const {
    Damager d = Soldier_Attack::damager();
    // The bonuses are added together before multiplying: damage 20 with 0.5 and 0.25 becomes 20 x
    // 1.75 = 35.
    d.damage *= 1.0f + xDamageAbility1() + xDamageAbility4();
    d.onDamaged = Damager::Callback::Bind<&AlienSoldier_Attack::OnDamaged>(const_cast<AlienSoldier_Attack*>(this));
    return d;
}

void AlienSoldier_Attack::OnDamaged(GameObject* victim) {
    AlienAbilities a = AlienAbilitiesOf(alienSoldier_Data.Get());
    // The roll stands last, so a null victim or a zero percentage uses up no game draw.
    if (!victim || a.percentageAbility2 <= 0 || Random::Game().Range(0, 100) >= a.percentageAbility2)
        return;
    if (IRope* rope = victim->GetComponent<IRope>())
        rope->Rope(a.timeRopeAbility2, "Rope");
}

void AlienSoldier_Attack::Attack(GameObject* t) {
    Ally_Attack::Attack(t);
    if (stateAttacks.empty())
        return;
    const std::string& state = stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
    float period = timeAttack();
    // A period of 0.5 s doubles the speed, one of 2 s stays at 1 instead of slowing to 0.5, and 0
    // is kept out of the division.
    float speed = period > 0 ? std::max(1.0f, 1.0f / period) : 1.0f;
    if (CharacterAnimate* a = animate.Get())
        if (!state.empty())
            a->ForceAnimation(state, 1, speed);
}

void AlienSoldier_Attack::OnAnimationEvent(const TrackEntry& entry) {
    std::string_view playing = entry.animationName();
    // Compared with the whole list, because Attack does not keep the name it picked.
    if (std::find(stateAttacks.begin(), stateAttacks.end(), playing) != stateAttacks.end())
        DamageTarget();
}

void AlienSoldier_Attack_Melee::DamageTarget() {
    // The target is read at the event, not at the start of the swing; if it is gone by then, there
    // is neither hit nor sound.
    GameObject* t = target();
    if (!t)
        return;
    if (IDamageable* d = t->GetComponent<IDamageable>())
        d->TakeDamage(this, damager());
    BattleServices().PlaySound(kAlienSwordSounds[size_t(Random::Cosmetic().Range(0, 2))]);
}

void AlienSoldier_Attack_Laser::DamageTarget() {
    GameObject* t = target();
    if (!t)
        return;
    const GameObject* muzzle = posAttack.Get();
    Vector3 from = muzzle ? muzzle->transform().position() : transform().position();
    GameObject* shot = ProjectileSources::Spawn(bulletSource, from);
    if (!shot)
        return;
    if (Bullet* bullet = shot->GetComponent<Bullet>()) {
        // The record is made as the shot leaves, so the damage roll is settled before the bullet
        // lands, while the rope roll waits for OnDamaged.
        bullet->damager = damager();
        bullet->Fire(t, Vector3{});
    }
    BattleServices().PlaySound("shoot");
}

} // namespace lw
