#pragma once
// A boss's laser beam: a sprite stretched from a moving start to an end
// point, its texture scrolling one texture width per second of game time
// (so it stops while the game is paused).
//
// - Connect(start, end): keeps both, takes the sprite's size now as
//   laserSize and draws at once; then it draws after every frame's movement
//   while `start` exists. Connect(p1, p2) draws once between two points.
// - Drawing from p1 to p2: the beam at (p1, z 0) with its +x turned toward
//   p2, endObj at (p2, z 0), the sprite as wide as the distance (its height
//   kept), its texture's x offset lowered by the frame's game time.
// Its user ends it.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/render/SpriteRenderer.h"

namespace lw {

class Laser final : public Component {
public:
    Handle<SpriteRenderer> laser;
    ObjectHandle endObj;
    ObjectHandle start;
    Vector2 end{};
    Vector2 laserSize{};

    void Connect(GameObject* start, Vector2 end);
    void Connect(Vector2 p1, Vector2 p2);

    void LateUpdate() override;

    static void Reflect(Fields<Laser>& f) { f.Field("laser", &Laser::laser).Field("endObj", &Laser::endObj); }

private:
    void Draw(Vector2 p1, Vector2 p2);
};

} // namespace lw
