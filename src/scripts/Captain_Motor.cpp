/*
 * Hands goals to a PointerMove and supplies its speed factor through a callback. The factor is
 * worked out afresh on each call from the clips of Captain and Captain_Attack, so a walk pauses
 * during a clip and goes on to the same goal afterwards.
 */
#include "scripts/Captain_Motor.h"

#include "platform/GameObject.h"
#include "scripts/Captain.h"
#include "scripts/Captain_Attack.h"
#include "shell/PointerMove.h"

namespace lw {

void Captain_Motor::Awake() {
    GameObject* o = gameObject();
    m_pointerMove = Handle<PointerMove>(o->GetComponent<PointerMove>());
    m_captain = Handle<Captain>(o->GetComponent<Captain>());
    m_attack = Handle<Captain_Attack>(o->GetComponent<Captain_Attack>());
    if (PointerMove* p = m_pointerMove.Get()) {
        Handle<Captain_Motor> self(this);
        p->speedMultiply = [self] {
            const Captain_Motor* m = self.Get();
            return m ? m->speed() : 0.0f;
        };
    }
}

void Captain_Motor::SetDestination(Vector3 goal) {
    if (PointerMove* p = m_pointerMove.Get())
        p->SetPoint(goal);
}

float Captain_Motor::speed() const {
    Captain* c = m_captain.Get();
    Captain_Attack* a = m_attack.Get();
    // A missing Captain or attack component does not hold him back; he then walks at kSpeed.
    return (c && c->IsAction()) || (a && a->IsAttack()) ? 0.0f : kSpeed;
}

bool Captain_Motor::isMove() const {
    const PointerMove* p = m_pointerMove.Get();
    return p && p->currentSpeed() != 0;
}

} // namespace lw
