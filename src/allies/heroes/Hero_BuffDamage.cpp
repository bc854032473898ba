/*
 * Keeps one end time per running buff and a count that decides the doubling and the shown object.
 */
#include "allies/heroes/Hero_BuffDamage.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace lw {

void Hero_BuffDamage::Buff(float time) {
    if (!gameObject()->activeInHierarchy())
        return;
    m_ends.push_back(Time::time() + double(time));
    SetCount(m_count + 1);
}

// Drops the expired ends by moving the others forward: with ends 5, 8 and 12 at time 8, only 12
// stays and the count goes from 3 to 1.
void Hero_BuffDamage::Update() {
    double now = Time::time();
    size_t kept = 0;
    int32_t ended = 0;
    for (double end : m_ends) {
        if (now + 1e-4 >= end)
            ++ended;
        else
            m_ends[kept++] = end;
    }
    m_ends.resize(kept);
    if (ended)
        SetCount(m_count - ended);
}

void Hero_BuffDamage::SetCount(int32_t value) {
    m_count = value < 0 ? 0 : value;
    if (m_count == 0)
        m_ends.clear();
    if (GameObject* o = buffObj.Get())
        o->SetActive(m_count > 0);
}

} // namespace lw
