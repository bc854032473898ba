#pragma once
// Moves an ally: over the walkable area through its NavMeshAgent, or in a
// straight line through a PointerMove when it has no agent. It carries out
// move orders (the player's drag, a rally flag, the hero's slot, a skill)
// and answers path queries.
//
// Contract
// - SetDestination(point, callback, multiply) is a move order: it raises and
//   clears the one-shot onMove; at hp <= 0 it stops there (no callback).
//   Otherwise it sets forceMoving, clears the attack's target (letting go of
//   a held enemy), moves at speedMultiply() x multiply, raises onMoveTo with
//   the first point it heads for and, when `voices` is not empty, plays one
//   of them half of the time. On arrival (or when the agent reports that it
//   cannot get there) the stand point becomes where it stopped (z = y),
//   callback(arrived) runs, onMoveTo is raised with the stand point and
//   forceMoving is cleared. A later order or SetPoint replaces a running one,
//   whose callback is then never called.
// - SetPoint(point, callback, multiply) moves without the order's
//   bookkeeping (approaches and returns) and returns the first point headed
//   for. At hp <= 0 it reports false at once; at the current position it
//   reports true at once. A unit with neither mover reports false at once
//   for any other point.
// - The speed is read every frame, so slows, stuns and skills act during a
//   move. Each point headed for turns the body.
// - CanMoveTo: true without an agent, else whether a path exists.
//   GetDistance: the path's length (x-y) and end point, or (-1, own
//   position) without one; a point off the walkable area is measured at the
//   nearest point of its edge.
// - isMoving: a move order runs or the unit has speed.
// - The despawn stops every move (StopMove).
// - Frame loop only. Agent moves allocate nothing once their buffers grew.

#include "battle/core/Base_Motor.h"
#include "battle/core/IMovement.h"
#include "battle/core/IObjectDestroy.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lw {

class Ally_Attack;
class Body;
class NavMeshAgent;
class PointerMove;

class Ally_Motor : public Base_Motor, public IMovement, public IObjectDestroy {
public:
    std::vector<std::string> voices;
    Signal<> onMove;
    Signal<Vector3> onMoveTo;
    Handle<NavMeshAgent> agent;
    Handle<Body> body;
    Handle<PointerMove> pointerMove;
    Handle<Ally_Attack> ally_Attack;
    bool forceMoving = false;

    float GetCurrentSpeed() override;
    virtual bool isMoving();

    void SetDestination(Vector3 point, MoveCallback callback, float multiply) override;
    bool CanMove() override;
    virtual Vector3 SetPoint(Vector3 point, MoveCallback callback, float multiply);
    bool CanMoveTo(Vector3 point);
    std::pair<float, Vector3> GetDistance(Vector3 point);
    void Stop();
    virtual void StopMove();
    void OnDestroyObject() override { StopMove(); }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Ally_Motor>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) { f.Field("voices", &T::voices); }

protected:
    bool Alive() const;
    void PlayVoice(const std::vector<std::string>& keys);

private:
    void OnPointArrived(bool ok);
    void OnOrderArrived(bool ok);

    float m_multiply = 1;
    MoveCallback m_pointCallback;
    MoveCallback m_orderCallback;
    std::vector<Vector2> m_corners;
};

} // namespace lw
