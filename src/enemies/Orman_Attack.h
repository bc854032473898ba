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

    static void Reflect(Fields<Orman_Attack>& f) {
        ReflectMelee(f);
        f.Field("sound", &Orman_Attack::sound);
    }

protected:
    bool Lands(const TrackEntry& entry, const SkeletonEvent& e) const override;

private:
    std::vector<GameObject*> m_targets;
};

} // namespace lw
