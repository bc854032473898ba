/*
 * Readies a marker for one hero skill and uses that skill where the marker is released.
 */
#include "battle/controls/HeroControlSkill.h"

#include "platform/GameObject.h"

namespace lw {

void HeroControlSkill::OnCancel() {
    gameObject()->SetActive(false);
}

void HeroControlSkill::OnDrop(Vector3 position) {
    if (Active())
        skill.Get()->Action(position, callBack);
    gameObject()->SetActive(false);
}

bool HeroControlSkill::Active() {
    IHeroSkill* s = skill.Get();
    return s && s->CanAction();
}

void HeroControlSkill::SetTarget(IHeroSkill* s, IHeroSkill::UsedCallback cb) {
    skill = Handle<IHeroSkill>(s);
    callBack = std::move(cb);
    // Without a skill the scale falls back to 1, the size the art is made for.
    const float r = s ? s->range() : 1;
    transform().SetLocalScale({r, r, r});
}

} // namespace lw
