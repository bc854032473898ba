/*
 * Counts down its own life in Update while trigger contacts keep renewing a short slow.
 */
#include "enemies/Mire.h"

#include "battle/core/ISlow.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace lw {

void Mire::Update() {
    m_left -= Time::deltaTime();
    if (m_left <= 0)
        gameObject()->SetActive(false);
}

void Mire::OnTriggerStay2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    // One shared layer bit is enough; a layerTarget of 0 matches nobody.
    if (!o || !(o->layerMask() & layerTarget))
        return;
    if (ISlow* slow = o->GetComponent<ISlow>())
        slow->Slow(kIntensity, kTime);
}

} // namespace lw
