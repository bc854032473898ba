/*
 * Places the object from its target's x and z: a target at (2, 5, 3) with no offset puts it at (2,
 * 3, 3). A missing target leaves it where it was.
 */
#include "shell/Shadow.h"

#include "platform/GameObject.h"

namespace lw {

void Shadow::LateUpdate() {
    GameObject* t = target.Get();
    if (!t)
        return;
    Vector3 p = t->transform().position();
    transform().SetPosition({p.x + offset.x, p.z + offset.y, p.z + offset.z});
    transform().SetEulerAngles({0, 0, 0});
}

} // namespace lw
