/*
 * Throws a ball at a fixed spot while remembering the target itself, so the landing place and the
 * victim can differ. The burst and the burning node follow the ball's position.
 */
#include "towers/projectiles/BallGhidorad.h"

#include "platform/GameObject.h"
#include "towers/projectiles/BurnNode.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void BallGhidorad::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

void BallGhidorad::Fire(GameObject* target) {
    ParabolMove* move = parabolMove.Get();
    // A missing mover also ends the shot here, since no arrival callback could ever come.
    if (!target || target->IsDestroyed() || !move) {
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
    move->SetDestination(target->transform().position(), {}, [this] { OnArrived(); });
}

void BallGhidorad::OnArrived() {
    ShotHit::Damage(m_target.Get(), this, damager);
    m_target.Reset();
    Vector3 at = transform().position();
    ShotHit::Burst(effectSource, {at.x, at.y, at.z - 0.1f});
    GameObject* o = ProjectileSources::Spawn(burnNodeSource, at);
    // The node is armed only after spawning; an object without a BurnNode is switched off again.
    if (BurnNode* node = o ? o->GetComponent<BurnNode>() : nullptr)
        node->Arm(damagerBurn, layerTarget);
    else if (o)
        o->SetActive(false);
    gameObject()->SetActive(false);
}

} // namespace lw
