/*
 * Moves a box along a path and blows it up once per life, at the road's end or on a tap. SetPath
 * begins a life by clearing the flags and starting the walk; Explosive ends it by stopping the
 * walk, damaging what its search finds, calling onDestroyed and scheduling the switch-off. Apart
 * from this, OnTriggerStay2D notes contacts with other boxes and Update publishes them as
 * isCollision.
 */
#include "gimmicks/DynamiteBox.h"

#include "battle/core/IDamageable.h"
#include "battle/map/PathMovement.h"
#include "battle/state/IBattleServices.h"
#include "platform/Collider2D.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void DynamiteBox::Awake() {
    if (!pathMovement.Get())
        pathMovement = Handle<PathMovement>(gameObject()->GetComponent<PathMovement>());
    if (PathMovement* walk = pathMovement.Get()) {
        Handle<DynamiteBox> self(this);
        // The speed is a callback, so the walk can read speed() as it stands at that moment; once
        // the box is gone the answer is 0.
        walk->Speed = [self] {
            const DynamiteBox* box = self.Get();
            return box ? box->speed() : 0.0f;
        };
    }
    m_targets.reserve(kReservedFound);
    Extensions::PrepareSetOff(gameObject());
}

void DynamiteBox::Start() {
    if (GameObject* circle = rangeObj.Get())
        circle->transform().SetLocalScale(Vector3{kRange, kRange, kRange});
}

void DynamiteBox::SetPath(const std::vector<Vector3>& points, bool hold) {
    // A box used again needs this cleared, or Explosive would return at once and the box could
    // never blow.
    explosive = false;
    isCollision = false;
    m_touched = false;
    if (GameObject* circle = rangeObj.Get())
        circle->SetActive(false);
    if (GameObject* look = boxObj.Get())
        look->SetActive(true);
    Vector3 scale = transform().localScale();
    // The x scale becomes exactly -1 or 1, which mirrors the box about half the time; y and z keep
    // their values.
    scale.x = Random::Cosmetic().Chance(50) ? -1.0f : 1.0f;
    transform().SetLocalScale(scale);
    PathMovement* walk = pathMovement.Get();
    if (!walk)
        return;
    walk->Stop();
    Handle<DynamiteBox> self(this);
    walk->SetPath(points, 0, [self, hold] {
        if (DynamiteBox* box = self.Get())
            box->ReachEnd(hold);
    });
}

void DynamiteBox::ReachEnd(bool hold) {
    // With hold the box stays at the road's end until something else calls Explosive, as a tap
    // does.
    if (!hold)
        Explosive();
}

void DynamiteBox::OnPointerClick(PointerEventData&) {
    Tap();
}

void DynamiteBox::Tap() {
    Explosive();
}

void DynamiteBox::Explosive() {
    // Once per life: the road's end and a tap within the 2 s that follow
    // would otherwise both count the box as gone.
    if (explosive)
        return;
    explosive = true;
    if (PathMovement* walk = pathMovement.Get())
        walk->Stop();
    const Vector3 at = transform().position();
    if (!explosiveSource.empty())
        if (GameObject* blast = ProjectileSources::Spawn(explosiveSource, at))
            blast->transform().SetLocalScale(Vector3{kExplosionScale, kExplosionScale, kExplosionScale});
    FindTargets(m_targets);
    const Damager hit = damager();
    for (GameObject* target : m_targets)
        if (IDamageable* victim = target ? target->GetComponent<IDamageable>() : nullptr)
            victim->TakeDamage(this, hit);
    if (EventLog::Enabled())
        EventLog::Record("dynamite_blown", {{"x", at.x}, {"y", at.y}, {"hits", m_targets.size()}});
    // Cleared after the log has read the size, so no raw pointers are kept until the next blast.
    m_targets.clear();
    BattleServices().PlaySound("explosive_type2");
    if (onDestroyed)
        onDestroyed();
    if (GameObject* circle = rangeObj.Get())
        circle->SetActive(true);
    // Only the look is hidden now; the object itself is left to SetOff with kOffTime, so the
    // circle can still be seen.
    if (GameObject* look = boxObj.Get())
        look->SetActive(false);
    Extensions::SetOff(gameObject(), kOffTime);
}

void DynamiteBox::OnTriggerStay2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    if (o && o != gameObject() && o->GetComponent<DynamiteBox>())
        m_touched = true;
}

void DynamiteBox::Update() {
    // The contacts of this frame were reported before the updates.
    isCollision = m_touched;
    // Reset after the copy, so isCollision falls back to false at the first update without a new
    // contact.
    m_touched = false;
}

} // namespace lw
