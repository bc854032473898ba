#pragma once
// The bomber's death blast: at every animation event of stateExplosive (the
// bomber's death clip, played by its death component) the blast circle
// `rangeExplosive` is hidden and shown again so that its effect restarts,
// every target of this finder (within 3.5 of the bomber, every movement
// kind, the template's opponent layer) takes a new hit of 50000, whatever
// the bomber's stats, and "explosive_type2" plays. The circle is hidden and
// scaled to 3.5 when the object starts, and hidden at every despawn.

#include "battle/core/IObjectDestroy.h"
#include "battle/core/PointFindTarget.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;

class Bamber_Explosive : public PointFindTarget, public IObjectDestroy {
public:
    static constexpr float kRange = 3.5f;
    static constexpr float kDamage = 50000;

    std::string stateExplosive = "die";
    ObjectHandle rangeExplosive;
    Handle<BaseAnimate> animate;

    Bamber_Explosive() { Range = kRange; }

    void Blast();
    void OnDestroyObject() override;
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Bamber_Explosive>& f) {
        ReflectPoint(f);
        f.Field("stateExplosive", &Bamber_Explosive::stateExplosive)
            .Field("rangeExplosive", &Bamber_Explosive::rangeExplosive);
    }
};

} // namespace lw
