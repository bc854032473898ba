/*
 * Stretches, turns and scrolls a beam sprite between two points. Both Connect overloads record the
 * sprite's size and draw; the one given an object also leaves start set, which makes LateUpdate
 * redraw to the stored end.
 */
#include "towers/projectiles/Laser.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/Extensions.h"

namespace lw {

void Laser::Connect(GameObject* from, Vector2 to) {
    start = ObjectHandle(from);
    end = to;
    if (SpriteRenderer* sprite = laser.Get())
        laserSize = sprite->size();
    if (from)
        Draw(from->transform().position().XY(), end);
}

void Laser::Connect(Vector2 p1, Vector2 p2) {
    // With start empty LateUpdate draws nothing, so an object followed earlier cannot pull this
    // beam away.
    start.Reset();
    if (SpriteRenderer* sprite = laser.Get())
        laserSize = sprite->size();
    Draw(p1, p2);
}

void Laser::LateUpdate() {
    if (GameObject* from = start.Get())
        Draw(from->transform().position().XY(), end);
}

void Laser::Draw(Vector2 p1, Vector2 p2) {
    SpriteRenderer* sprite = laser.Get();
    if (!sprite)
        return;
    GameObject* beam = sprite->gameObject();
    beam->transform().SetPosition({p1.x, p1.y, 0});
    Extensions::LookAt(beam, {1, 0}, {p2.x, p2.y, 0});
    if (GameObject* e = endObj.Get())
        e->transform().SetPosition({p2.x, p2.y, 0});
    // From (0, 0) to (3, 4) the width becomes 5; only the height comes from laserSize.
    sprite->SetSize({(p2 - p1).Magnitude(), laserSize.y});
    sprite->textureOffset.x -= Time::deltaTime();
}

} // namespace lw
