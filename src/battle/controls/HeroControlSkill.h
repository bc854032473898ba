#pragma once
// The skill-target marker: dropped on the map, it uses the bound hero
// skill there. Its art is made for a reach of 1, so its scale is the
// skill's range.
//
// Contract
// - SetTarget(skill, callBack) binds the skill and scales the marker to
//   (range, range, range).
// - Active() is the skill's CanAction() (false without a skill).
// - OnDrop(p): when Active(), skill.Action(p, callBack); then the marker
//   hides, in every case. OnCancel hides it.
// Frame loop only.

#include "battle/core/IHeroSkill.h"
#include "battle/core/IObjectDrag.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class HeroControlSkill final : public Component, public IObjectDrag {
public:
    Handle<IHeroSkill> skill;
    IHeroSkill::UsedCallback callBack;

    void OnBegin() override {}
    void OnCancel() override;
    void OnDrag(Vector3) override {}
    void OnDrop(Vector3 position) override;
    bool Active() override;

    void SetTarget(IHeroSkill* skill, IHeroSkill::UsedCallback callBack);
};

} // namespace lw
