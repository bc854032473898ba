#pragma once
// Orman's blow: Grad's circle, landing only on an event named eventAttack
// raised while one of stateAttacks is the clip of the event's track, with
// the single sound `sound`.

#include "enemies/Enemy_MeleeAttack.h"

#include <string>
#include <vector>

namespace lw {

class Orman_FindTarget;

class Orman_Attack : public Enemy_MeleeAttack {
public:
    std::string sound;
    Handle<Orman_FindTarget> findTarget;

    void Hit() override;
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Orman_Attack>& f) {
        ReflectMelee(f);
        f.Field("sound", &Orman_Attack::sound);
    }

protected:
    // The blows come from the skeleton's own events (see Start).
    void OnAttackEvent(std::string_view, const SkeletonEvent&) override {}

private:
    bool Lands(std::string_view clip, const SkeletonEvent& e) const;

    std::vector<GameObject*> m_targets;
};

} // namespace lw
