/*
 * Gives a unit a limited life: each update shrinks the bar and takes off the frame's time, and the
 * first update with none left knocks the unit down.
 */
#include "enemies/Verman_Life.h"

#include "battle/core/Base_Healthy.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

#include <algorithm>

namespace lw {

void Verman_Life::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
}

void Verman_Life::Update() {
    Base_Healthy* h = base_Healthy.Get();
    if (!h || !h->IsLife())
        return;
    if (m_left <= 0) {
        h->KnockedDown();
        return;
    }
    if (GameObject* bar = load.Get()) {
        Transform& t = bar->transform();
        // With timeLife 20 and 5 left, the x scale is 0.25; a timeLife of 0 gives 0 instead of
        // dividing by it.
        t.SetLocalScale(
            {timeLife > 0 ? std::clamp(m_left / timeLife, 0.f, 1.f) : 0.f, t.localScale().y, t.localScale().z});
    }
    m_left -= Time::deltaTime();
}

} // namespace lw
