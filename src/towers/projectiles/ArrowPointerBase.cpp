/*
 * Counts down a shot in Update without a coroutine, then hands over to the subclass's mover. Fire
 * only records the point, the deadline and the frame; Update launches once both have passed, and
 * the mover reports back through OnArrived.
 */
#include "towers/projectiles/ArrowPointerBase.h"

#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/Extensions.h"

namespace lw {

Vector3 ArrowPointerBase::posCheck() const {
    return transform().position();
}

void ArrowPointerBase::SetBody(bool visible) {
    if (GameObject* b = body.Get())
        b->SetActive(visible);
}

void ArrowPointerBase::Broken(bool value) {
    if (GameObject* broken = brokenObj.Get())
        broken->SetActive(value);
    if (GameObject* normal = normalObj.Get())
        normal->SetActive(!value);
}

void ArrowPointerBase::Fire(Vector3 point, float delay) {
    SetBody(false);
    m_point = point;
    m_until = Time::time() + double(delay);
    // With a delay of 0 the deadline has already passed, so this frame number alone holds the shot
    // back: fired in frame 100, it starts in 101 at the earliest.
    m_frameFired = Time::frameCount();
    m_waiting = true;
}

void ArrowPointerBase::Update() {
    if (!m_waiting || Time::frameCount() <= m_frameFired || Time::time() < m_until)
        return;
    // Cleared before Fly, so the launch happens once per Fire.
    m_waiting = false;
    SetBody(true);
    Broken(false);
    Fly(m_point);
    BattleServices().PlaySound("arrow");
}

void ArrowPointerBase::OnArrived() {
    if (GameObject* victim = FindTarget()) {
        if (IDamageable* damageable = victim->GetComponent<IDamageable>())
            damageable->TakeDamage(this, damager);
        gameObject()->SetActive(false);
        return;
    }
    Broken(true);
    Extensions::SetOff(gameObject(), kBrokenTime);
}

} // namespace lw
