/*
 * Switches a fire zone by its collider and its depth together, and passes each entry on to
 * whichever of two interfaces the entering object has.
 */
#include "scripts/GhidoradBurn.h"

#include "battle/core/IDamageable.h"
#include "battle/core/ITowerPointLock.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"

namespace lw {

void GhidoradBurn::Awake() {
    m_col = Handle<Collider2D>(gameObject()->GetComponent<Collider2D>());
    // Read before Active(false) can overwrite the depth; taken later, it could store kOffDepth as
    // the zone's own.
    m_z = transform().localPosition().z;
}

bool GhidoradBurn::active() const {
    const Collider2D* col = m_col.Get();
    return col && col->enabled();
}

void GhidoradBurn::Active(bool on) {
    if (Collider2D* col = m_col.Get())
        col->SetEnabled(on);
    Transform& t = transform();
    t.SetLocalPosition({t.localPosition().x, t.localPosition().y, on ? m_z : kOffDepth});
}

void GhidoradBurn::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    if (!o || !(o->layerMask() & layerTarget))
        return;
    // The two lookups are independent, so neither result ends the method early.
    if (ITowerPointLock* point = o->GetComponent<ITowerPointLock>())
        point->Deactivate(kDeactivateTime, kDeactivateEffect);
    if (IDamageable* damageable = o->GetComponent<IDamageable>())
        damageable->TakeDamage(this, damager());
}

} // namespace lw
