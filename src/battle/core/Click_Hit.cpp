/*
 * Passes a tap on as an ordinary hit, naming this component as the taker.
 */
#include "battle/core/Click_Hit.h"

#include "battle/core/Damager.h"
#include "battle/core/IDamageable.h"
#include "platform/GameObject.h"

namespace lw {

void Click_Hit::OnPointerClick(PointerEventData&) {
    if (IDamageable* d = gameObject()->GetComponent<IDamageable>())
        d->TakeDamage(this, Damager(damage));
}

} // namespace lw
