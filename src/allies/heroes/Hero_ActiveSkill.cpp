/*
 * Gives the kits the shared steps of an active skill: a cast is announced, flattened to the map
 * plane, checked against the hero's life and then against the fixed area. The components it reads
 * are looked up once on waking, and a missing one counts as a dead hero, a zero running time or no
 * animation.
 */
#include "allies/heroes/Hero_ActiveSkill.h"

#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "data/HeroData.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw {

void Hero_ActiveSkill::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    base_Data = Handle<Base_Data>(gameObject()->GetComponent<Base_Data>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

bool Hero_ActiveSkill::AcceptUse(Vector3 position, const UsedCallback& callBack, Vector3& point) {
    // Raised before the checks, so a cast that is then refused has raised it too.
    if (actionStart)
        actionStart();
    point = Extensions::ToPos2D(position);
    return CanAction() && ActionBase(point, callBack);
}

bool Hero_ActiveSkill::PlaysSkill(const std::string& state) const {
    BaseAnimate* a = animate.Get();
    return a && !state.empty() && a->IsAnimation(state, 2);
}

bool Hero_ActiveSkill::Alive() const {
    const Base_Healthy* h = base_Healthy.Get();
    return h && h->currentHp() > 0;
}

bool Hero_ActiveSkill::CanAction() const {
    return Alive();
}

float Hero_ActiveSkill::timeAction() const {
    const Base_Data* d = base_Data.Get();
    const HeroData* h = d ? d->current<HeroData>() : nullptr;
    return h ? h->timeMainSkill : 0.0f;
}

bool Hero_ActiveSkill::ActionBase(Vector3 position, const UsedCallback& callBack) {
    Vector3 point = Extensions::ToPos2D(position);
    Vector3 fixed = Extensions::ToPos2D(fixPositionData.second);
    // With a range of 3, a point 2.9 away passes and one exactly 3 away is refused.
    if (fixPositionData.first && !(range() > Vector3::Distance(fixed, point)))
        return false;
    if (callBack)
        callBack(timeAction());
    // Cleared only by an accepted use, so the player can retry after a refusal.
    fixPositionData = {false, Vector3{}};
    return true;
}

void Hero_ActiveSkill::Update() {
    onChanged.Invoke(CanAction());
}

} // namespace lw
