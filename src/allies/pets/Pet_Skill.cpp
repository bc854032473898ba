/*
 * Gives pet skills a common split between playing a clip and causing its effect. A derived class
 * names the clip in skillState() and puts the effect in OnSkillEvent, which runs when the clip
 * raises an event, not when PlaySkill is called. A derived Awake must call this one, because
 * playing, damage and logging all read the handles it looks up.
 */
#include "allies/pets/Pet_Skill.h"

#include "allies/pets/Pet_Data.h"
#include "data/PetData.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "shell/CharacterAnimate.h"

namespace lw {

void Pet_Skill::Awake() {
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
    pet_Data = Handle<Pet_Data>(gameObject()->GetComponent<Pet_Data>());
}

void Pet_Skill::Start() {
    if (CharacterAnimate* a = animate.Get()) {
        Handle<Pet_Skill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            Pet_Skill* s = self.Get();
            // The empty check keeps a skill without a clip name from matching an entry whose own
            // name is empty.
            if (s && !s->skillState().empty() && e.animationName() == s->skillState())
                s->OnSkillEvent();
        });
    }
}

bool Pet_Skill::IsPlaying(int track) const {
    CharacterAnimate* a = animate.Get();
    return a && !skillState().empty() && a->IsAnimation(skillState(), track);
}

TrackEntry* Pet_Skill::PlaySkill(int track) {
    CharacterAnimate* a = animate.Get();
    if (!a || skillState().empty())
        return nullptr;
    return a->ForceAnimation(skillState(), track, 1);
}

float Pet_Skill::petDamage() const {
    const Pet_Data* d = pet_Data.Get();
    const PetData* stats = d ? d->pet() : nullptr;
    return stats ? stats->damage : 0;
}

void Pet_Skill::Restart(Routine routine) {
    // Stopping comes before the active check, so an inactive pet is left with no skill routine at
    // all.
    StopAllCoroutines();
    if (gameObject()->activeInHierarchy())
        StartCoroutine(std::move(routine));
}

void Pet_Skill::LogSkill(std::string_view skill) const {
    if (!EventLog::Enabled())
        return;
    const Pet_Data* d = pet_Data.Get();
    EventLog::Record("pet_skill", {{"pet", d ? d->petName() : "none"}, {"skill", skill}});
}

} // namespace lw
