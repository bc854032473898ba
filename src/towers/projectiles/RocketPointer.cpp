#include "towers/projectiles/RocketPointer.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotBurst.h"

namespace lw {

void RocketPointer::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

void RocketPointer::Fire(Vector3 point) {
    ParabolMove* move = parabolMove.Get();
    if (!LW_CHECK(move != nullptr)) {
        gameObject()->SetActive(false);
        return;
    }
    BattleServices().PlaySound("rocket");
    m_hint = ObjectHandle(hintSource.empty() ? nullptr : ProjectileSources::Spawn(hintSource, point));
    move->SetDestination(
        point,
        [this](Vector3 next) {
            Extensions::LookAt(gameObject(), {0, 1}, next);
        },
        [this] { OnLanded(); });
}

void RocketPointer::OnLanded() {
    Vector3 at = transform().position();
    at.z = at.y;
    transform().SetPosition(at);
    ShotBurst::Splash(*this, this, damager);
    if (!explosiveSource.empty())
        ProjectileSources::Spawn(explosiveSource, at);
    if (GameObject* hint = m_hint.Get())
        hint->SetActive(false);
    m_hint.Reset();
    gameObject()->SetActive(false);
}

} // namespace lw
