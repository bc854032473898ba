/*
 * Swaps a falling shell inside the trigger for a pooled ice ball that drops from the same spot.
 * Enter events share the stay handler.
 */
#include "enemies/Orman_DeactiveCannonBall.h"

#include "enemies/EnemyPoolSources.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/IceCannonBall.h"

namespace lw {

void Orman_DeactiveCannonBall::OnTriggerStay2D(Collider2D* other) {
    GameObject* shell = other ? other->gameObject() : nullptr;
    // A shell already switched off is ignored, so a second trigger call can't spawn another ice
    // ball for it.
    Cannon* cannon = shell && shell->activeInHierarchy() ? shell->GetComponent<Cannon>() : nullptr;
    if (!cannon || !cannon->droping())
        return;
    const Vector3 at = shell->transform().position();
    GameObject* source = EnemyPoolSources::Get(iceSource);
    if (GameObject* ice = source ? PoolingManager::GetObjectPooled(source, at) : nullptr)
        if (IceCannonBall* ball = ice->GetComponent<IceCannonBall>())
            ball->Drop({at.x, at.z, at.z});
    // This runs even when no ice ball could be had.
    shell->SetActive(false);
}

} // namespace lw
