#pragma once
// Bloon's motor: the hero's, but a way longer than 4 (path length) or
// without a path is flown on an arc, during which he cannot be targeted or
// lose hp.
//
// Contract
// - SetPoint (move orders, approaches and returns alike): (L, E) =
//   GetDistance(point); the body turns to the point; when L > kFlyDistance
//   or there is no path, the walk stops and he flies there (Fly); otherwise
//   the ally's SetPoint. Returns E.
// - Fly: a point off the walkable area becomes the nearest point of its
//   edge; `fly` is set, `stateFly` loops on track 1 and the ParabolMove arcs
//   him there. On landing track 1 is cleared, `fly` clears and the
//   ally's SetPoint finishes the move where he stands, so the move's
//   callback (and an order's bookkeeping) reports an arrival at once. A
//   flight always ends in an arrival.
// - While flying: isMoving is true (no attack), IsVisible false, and move
//   orders (SetDestination) are ignored, their callbacks never called.
// - The despawn stops every move and clears `fly`.

#include "allies/heroes/Hero_Motor.h"
#include "battle/core/IVisible.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class ParabolMove;

class Bloon_Motor : public Hero_Motor, public IVisible {
public:
    static constexpr float kFlyDistance = 4;

    std::string stateFly;
    Handle<BaseAnimate> animate;
    Handle<ParabolMove> parabolMove;
    bool fly = false;

    bool isMoving() override;
    void SetDestination(Vector3 point, MoveCallback callback, float multiply) override;
    Vector3 SetPoint(Vector3 point, MoveCallback callback, float multiply) override;
    void Fly(Vector3 point, MoveCallback callback, float multiply);
    bool IsVisible() const override { return !fly; }
    void OnDestroyObject() override;

    void Awake() override;

    static void Reflect(Fields<Bloon_Motor>& f) {
        ReflectBase(f);
        f.Field("stateFly", &Bloon_Motor::stateFly);
    }

private:
    void Land();

    Vector3 m_flyPoint{};
    MoveCallback m_flyCallback;
    float m_flyMultiply = 1;
};

} // namespace lw
