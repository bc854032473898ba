#include "battle/fighters/Ally_AutoHeal.h"

#include "battle/core/Base_Healthy.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace lw {
namespace {

// Scaled time advances in float frame steps; a tick due within this is due now.
constexpr double kSlack = 1e-4;

} // namespace

void Ally_AutoHeal::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
}

void Ally_AutoHeal::Action() {
    m_scheduled = true;
    m_next = Time::time() + double(timeDelay());
}

void Ally_AutoHeal::Update() {
    if (!m_scheduled || Time::time() + kSlack < m_next)
        return;
    m_next += 1.0;
    Base_Healthy* h = base_Healthy.Get();
    if (h && h->CanHeal() && h->currentHp() < h->maxHp())
        h->Heal(kRatioHeal * h->maxHp());
}

} // namespace lw
