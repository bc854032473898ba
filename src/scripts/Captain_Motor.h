#pragma once
// The Captain's walk: a straight move to a point on the PointerMove of his
// object, at the mover's speed times `speed()`.
//
// Contract
// - SetDestination(goal) replaces the running move (no arrival callback).
// - speed() is 2 while the Captain neither acts (Captain::IsAction) nor
//   shoots or summons (Captain_Attack::IsAttack), else 0: he stands still
//   while he does; the mover reads it every frame.
// - isMove(): the mover's current speed is not 0.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class Captain;
class Captain_Attack;
class PointerMove;

class Captain_Motor final : public Component {
public:
    static constexpr float kSpeed = 2;

    void SetDestination(Vector3 goal);
    float speed() const;
    bool isMove() const;

    void Awake() override;

    static void Reflect(Fields<Captain_Motor>&) {}

private:
    Handle<PointerMove> m_pointerMove;
    Handle<Captain> m_captain;
    Handle<Captain_Attack> m_attack;
};

} // namespace lw
