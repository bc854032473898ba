/*
 * Throws in two stages: Action stores a target and starts the clip, and the clip's events later
 * read that stored handle to fire.
 */
#include "scripts/VermanMap5_ThrowSkull.h"

#include "battle/core/Body.h"
#include "platform/GameObject.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void VermanMap5_ThrowSkull::Awake() {
    VermanMap5_Skill::Awake();
    body = Handle<Body>(gameObject()->GetComponent<Body>());
}

bool VermanMap5_ThrowSkull::Action() {
    GameObject* found = FindTarget();
    // Stored even when the search fails, so a null result also clears the target of the previous
    // use.
    target = ObjectHandle(found);
    if (!found)
        return false;
    PlaySkill();
    if (Body* b = body.Get())
        b->RotateTo(found->transform().position());
    return true;
}

void VermanMap5_ThrowSkull::OnSkillEvent() {
    GameObject* victim = target.Get();
    if (!victim || !victim->activeInHierarchy())
        return;
    const GameObject* from = posAttack.Get();
    GameObject* shot = ProjectileSources::Spawn(weaponSource, (from ? from : gameObject())->transform().position());
    if (Cannon* shell = shot ? shot->GetComponent<Cannon>() : nullptr) {
        // The whole damager is reset before its damage is set, and both it and the layer are in
        // place before Fire launches the shell.
        shell->damager = Damager{};
        shell->damager.damage = kDamage;
        shell->layerOpponent = layerOpponent;
        shell->Fire(victim->transform().position());
    }
}

void VermanMap5_ThrowSkull::OnSkillEnd() {
    if (Body* b = body.Get())
        b->RotateTo(transform().position() - Vector3{1, 0, 0});
}

} // namespace lw
