#include "allies/pets/Servant_Attack.h"

#include "allies/pets/Servant_Action.h"
#include "platform/GameObject.h"

namespace lw {

void Servant_Attack::Awake() {
    Pet_Attack::Awake();
    servant_Action = Handle<Servant_Action>(gameObject()->GetComponent<Servant_Action>());
}

bool Servant_Attack::canAttack() const {
    const Servant_Action* s = servant_Action.Get();
    return Pet_Attack::canAttack() && !(s && s->action());
}

void Servant_Attack::Hit(GameObject* t) {
    StartCoroutine(IEShoot(ObjectHandle(t)));
}

Routine Servant_Attack::IEShoot(ObjectHandle target) {
    for (int i = 0; i < kBullets; ++i) {
        if (i > 0)
            co_await WaitForSeconds{kBulletGap};
        // A target gone from the scene reads null; a fallen pooled one still flies its bullets.
        if (GameObject* t = target.Get())
            ShootBullet(weaponSource, posAttack, t);
    }
}

} // namespace lw
