/*
 * Lifts a rocket straight up, then replaces it with several arc rockets that land around a
 * remembered point. Fire stores that point in position and gives Split to PointerMove as the
 * arrival step. Split reads the arming fields only then, so they must stay valid during the rise.
 */
#include "towers/projectiles/Rocket_Bloon_Skill.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/RocketTwisted.h"

namespace lw {

void Rocket_Bloon_Skill::Awake() {
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void Rocket_Bloon_Skill::Fire(Vector3 point) {
    PointerMove* move = pointerMove.Get();
    if (!LW_CHECK(move != nullptr)) {
        gameObject()->SetActive(false);
        return;
    }
    position = point;
    // From (2, 1, 1) the rocket rises to (2, 4, 1).
    const Vector3 top = transform().position() + Vector3{0, kRise, 0};
    Extensions::LookAt(gameObject(), {0, 1}, top);
    move->SetPoint(top, [this] { Split(); });
}

void Rocket_Bloon_Skill::Split() {
    const Vector3 at = transform().position();
    if (!efxSource.empty())
        ProjectileSources::Spawn(efxSource, at);
    BattleServices().PlaySound("explosive_type2");
    RandomSource& random = Random::Game();
    for (int i = 0; i < split; ++i) {
        Vector3 aim = position;
        // The first rocket draws no random numbers. For the others, Range 2 with rx = 2 and ry =
        // -1 shifts the aim by (1, -0.5, -0.5).
        if (i > 0) {
            const float rx = random.Range(-Range, Range);
            const float ry = random.Range(-Range, Range);
            aim += Vector3{0.5f * rx, 0.5f * ry, 0.5f * ry};
        }
        GameObject* o = ProjectileSources::Spawn(rocketSource, at);
        RocketTwisted* rocket = o ? o->GetComponent<RocketTwisted>() : nullptr;
        if (!rocket) {
            if (o)
                o->SetActive(false);
            // One failed spawn ends the loop; rockets already fired fly on, and this one still
            // switches off below.
            break;
        }
        rocket->damager = damager;
        rocket->taker(taker());
        rocket->Range = Range;
        rocket->TypeTargets = TypeTargets;
        rocket->layerOpponent = LayerOpponent;
        rocket->bounceTarget.Reset();
        rocket->Fire(aim);
    }
    gameObject()->SetActive(false);
}

} // namespace lw
