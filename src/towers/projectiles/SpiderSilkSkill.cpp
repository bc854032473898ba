/*
 * Flies a ball to a fixed point and affects the targets around it once, on landing. Fire shows the
 * flying look and hands OnArrived to the mover as its callback; OnArrived swaps the looks,
 * searches and starts the delayed switch-off.
 */
#include "towers/projectiles/SpiderSilkSkill.h"

#include "battle/core/IHitRange.h"
#include "battle/core/ISpiderWeb.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"

namespace lw {
namespace {

void SpiderSilkSkillShow(const ObjectHandle& part, bool shown) {
    if (GameObject* o = part.Get())
        o->SetActive(shown);
}

} // namespace

void SpiderSilkSkill::Awake() {
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

Vector3 SpiderSilkSkill::posCheck() const {
    return transform().position();
}

void SpiderSilkSkill::Fire(Vector3 point) {
    Extensions::LookAt(gameObject(), {1, 0}, point);
    SpiderSilkSkillShow(p1, true);
    SpiderSilkSkillShow(p2, false);
    if (PointerMove* move = pointerMove.Get())
        move->SetPoint(point, [this] { OnArrived(); });
}

void SpiderSilkSkill::OnArrived() {
    SpiderSilkSkillShow(p1, false);
    SpiderSilkSkillShow(p2, true);
    // The search is centred on posCheck(), the ball's live position, so it runs before the depth
    // change below.
    for (GameObject* o : FindTargets()) {
        if (IHitRange* hit = o->GetComponent<IHitRange>())
            hit->HitRange(damage, timeRope);
        if (ISpiderWeb* web = o->GetComponent<ISpiderWeb>())
            web->ToSpiderWeb(timeRope);
    }
    Vector3 at = transform().position();
    at.z += kLandedDepth;
    transform().SetPosition(at);
    // Undoes the turn given by Fire, so the landed ball has the same rotation whatever its
    // direction of flight.
    transform().SetEulerAngles({});
    Extensions::SetOff(gameObject(), kOffTime);
}

} // namespace lw
