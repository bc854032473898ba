/*
 * Animates a sprite's size and alpha over a short life, then switches the object off. Awake
 * records the authored look, OnEnable restarts the countdown, Update advances it and OnDisable
 * restores the look.
 */
#include "towers/projectiles/ShotEffect.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace lw {

void ShotEffect::Awake() {
    SpriteRenderer* s = gameObject()->GetComponent<SpriteRenderer>();
    m_sprite = Handle<SpriteRenderer>(s);
    if (s) {
        m_drawSize = s->drawSize;
        m_size = s->size();
        m_color = s->color;
    }
}

void ShotEffect::OnEnable() {
    m_left = life;
    Look(0);
}

void ShotEffect::OnDisable() {
    if (SpriteRenderer* s = m_sprite.Get()) {
        s->drawSize = m_drawSize;
        s->color = m_color;
    }
}

void ShotEffect::Update() {
    m_left -= Time::deltaTime();
    if (m_left <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    Look(life > 0 ? 1 - m_left / life : 1);
}

// Works from the recorded size and colour, so repeated calls do not compound. At age 0.175, open
// goes from 0.5 to 0.75; at age 0.75 half the alpha is left.
void ShotEffect::Look(float age) {
    SpriteRenderer* s = m_sprite.Get();
    if (!s)
        return;
    float open = Mathf::Clamp01(age / kOpenShare);
    open = 1 - (1 - open) * (1 - open); // quick at first, settling into the full size
    s->SetSize(m_size * Mathf::Lerp(grow, 1.f, open));
    Color c = m_color;
    c.a *= Mathf::Clamp01((1 - age) / kFadeShare);
    s->color = c;
}

} // namespace lw
