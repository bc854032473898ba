/*
 * Runs a throw and blast cycle at most twice per armed bomb. Throw stores the flight and hands
 * Explode to ObjectBouncing as the landing callback; Explode either ends the bomb or calls Throw
 * again.
 */
#include "towers/projectiles/CannonBouncing.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotBurst.h"

namespace lw {

void CannonBouncing::Awake() {
    if (!objectBouncing)
        objectBouncing = Handle<ObjectBouncing>(gameObject()->GetComponent<ObjectBouncing>());
}

void CannonBouncing::Throw(Vector3 point, bool bounce) {
    ObjectBouncing* bouncing = objectBouncing.Get();
    if (!LW_CHECK(bouncing != nullptr)) {
        gameObject()->SetActive(false);
        return;
    }
    m_point = point;
    // Taken before the bomb moves: a throw from (0, 0) to (3, 1) keeps (3, 1), so the second one
    // lands at (6, 2).
    m_way = point - transform().position();
    m_bounce = bounce;
    Handle<CannonBouncing> self(this);
    bouncing->Drop(point, 1, [self] {
        if (CannonBouncing* bomb = self.Get())
            bomb->Explode();
    });
}

void CannonBouncing::Explode() {
    ShotBurst::Splash(*this, this, damager);
    if (!explosive.empty())
        ProjectileSources::Spawn(explosive, transform().position());
    BattleServices().PlaySound("explosive_type1");
    if (!m_bounce) {
        gameObject()->SetActive(false);
        return;
    }
    // Damage 40 becomes 20 and stays so in damager, hence the arming before every new throw.
    damager.damage *= 0.5f;
    Throw(m_point + m_way, false);
}

} // namespace lw
