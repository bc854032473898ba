/*
 * Gives a status at once, then keeps a line drawn between two objects that may vanish.
 */
#include "towers/projectiles/StatusBeam.h"

#include "platform/GameObject.h"
#include "towers/projectiles/ProjectileAim.h"

namespace lw {

void StatusBeam::Awake() {
    if (!line)
        line = Handle<Line>(gameObject()->GetComponent<Line>());
}

void StatusBeam::Fire(GameObject* root, GameObject* target) {
    if (!root || root->IsDestroyed() || !target || target->IsDestroyed()) {
        gameObject()->SetActive(false);
        return;
    }
    // Applied before the Line is looked up, so a beam without one still gives its status.
    Apply(target);
    GameObject* aim = ProjectileAim::AimOf(target);
    m_root = ObjectHandle(root);
    m_aim = ObjectHandle(aim);
    // Both ends are filled in now, so the callbacks have a place to return even if an object is
    // gone before their first call.
    m_from = root->transform().position();
    m_to = aim->transform().position();
    Line* beam = line.Get();
    if (!beam)
        return;
    beam->Connect(
        [this] {
            if (GameObject* r = m_root.Get())
                m_from = r->transform().position();
            return m_from;
        },
        [this] {
            if (GameObject* a = m_aim.Get())
                m_to = a->transform().position();
            return m_to;
        });
}

} // namespace lw
