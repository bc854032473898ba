/*
 * Alternates between a close area blow and ice fields, chosen by distance when the clip starts and
 * carried out at its event. Fields live in a fixed array in which spikesLeft of 0 marks a free
 * slot. StartIceField fills a slot and raises the first spike, and Update raises the others, so
 * fields go on independently of the attack that started them.
 */
#include "enemies/Cryolite_Attack.h"

#include "battle/state/IBattleServices.h"
#include "enemies/EnemyAreaHit.h"
#include "enemies/EnemyCloseFindTarget.h"
#include "enemies/EnemyDeath.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonData.h"
#include "towers/projectiles/IceDamager.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void Cryolite_Attack::Awake() {
    Enemy_ClipAttack::Awake();
    findTarget = Handle<EnemyCloseFindTarget>(gameObject()->GetComponent<EnemyCloseFindTarget>());
}

void Cryolite_Attack::Attack(GameObject* t) {
    const bool melee = Vector3::Distance(transform().position(), t->transform().position()) < kMeleeDistance;
    // The point is stored now because the event comes later, when the target may have moved or
    // died.
    if (!melee)
        posAttackIce = t->transform().position();
    if (!canAttack() || !PlayAttack(melee ? EnemyDeath::OneOf(stateAttacks) : &stateAttackSkill))
        EndAttack();
}

void Cryolite_Attack::OnAttackEvent(std::string_view clip, const SkeletonEvent& e) {
    if (e.name != eventAttack)
        return;
    // No living target is asked for here: the stored point is enough to raise the ice.
    if (clip == stateAttackSkill) {
        StartIceField(posAttackIce);
        StartIceField(transform().position());
        return;
    }
    if (std::find(stateAttacks.begin(), stateAttacks.end(), clip) == stateAttacks.end())
        return;
    EnemyAreaHit::Hit(findTarget.Get(), this, damager().damage);
    if (!sound.empty())
        BattleServices().PlaySound(sound);
}

void Cryolite_Attack::StartIceField(Vector3 point) {
    // With all slots busy the new field is dropped and the running ones are left untouched.
    auto free = std::find_if(m_fields.begin(), m_fields.end(), [](const IceField& f) { return f.spikesLeft == 0; });
    if (free == m_fields.end())
        return;
    free->point = point;
    free->spikesLeft = kSpikesPerField;
    free->wait = 0;
    free->sizes = kSizes;
    RaiseSpike(*free);
}

void Cryolite_Attack::RaiseSpike(IceField& field) {
    RandomSource& random = Random::Game();
    const float u = random.Range(-kSpread, kSpread);
    const float v = random.Range(-kSpread, kSpread);
    const bool left = random.Range(0, 2) == 1;
    // The sizes not yet used sit in sizes[0, spikesLeft).
    const int pick = random.Range(0, field.spikesLeft);
    const float size = field.sizes[size_t(pick)];
    // The last unused size fills the gap: picking index 0 of 0.5, 0.7, 1 leaves 1, 0.7 in the
    // first two places, and the next draw covers only those.
    field.sizes[size_t(pick)] = field.sizes[size_t(field.spikesLeft - 1)];
    // The spike is spent before the spawn is tried, so a failing `iceSource` still lets the field
    // run out and free its slot.
    --field.spikesLeft;
    field.wait = kSpikeInterval;

    GameObject* o = ProjectileSources::Spawn(iceSource, field.point + Vector3{u, v, v});
    IceDamager* spike = o ? o->GetComponent<IceDamager>() : nullptr;
    if (!spike) {
        // An object without an IceDamager is switched off, or it would stay in the scene with
        // nothing to drive it.
        if (o)
            o->SetActive(false);
        return;
    }
    o->transform().SetLocalFlipY(left);
    o->transform().SetLocalScale({size, size, size});
    // Damage and opponent layers are set before Fire, so the spike never starts with those of an
    // earlier use.
    spike->damager = damager();
    spike->layerOpponent = LayerOpponent();
    spike->Fire();
}

void Cryolite_Attack::Update() {
    Enemy_ClipAttack::Update();
    for (IceField& field : m_fields) {
        if (field.spikesLeft == 0)
            continue;
        // A field raises at most one spike a frame, and the full interval starts anew from there,
        // so long frames stretch the spacing.
        field.wait -= Time::deltaTime();
        if (field.wait <= 0)
            RaiseSpike(field);
    }
}

void Cryolite_Attack::Init() {
    // Clearing the slots keeps a respawned caster from finishing the fields of its previous life.
    m_fields = {};
    Enemy_ClipAttack::Init();
}

void Cryolite_Attack::OnDestroyObject() {
    m_fields = {};
    Enemy_ClipAttack::OnDestroyObject();
}

} // namespace lw
