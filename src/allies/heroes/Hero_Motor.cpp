/*
 * Scales the ally motor's speed by pet, skill and equipment, and adds a voice to move orders. The
 * factors are read on each call, so a change in any of them needs no notice here.
 */
#include "allies/heroes/Hero_Motor.h"

#include "allies/heroes/Hero_ActiveSkill.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/Hero_Pet.h"
#include "data/HeroDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

void Hero_Motor::Awake() {
    Ally_Motor::Awake();
    hero_ActiveSkill = Handle<Hero_ActiveSkill>(gameObject()->GetComponent<Hero_ActiveSkill>());
    hero_Pet = Handle<Hero_Pet>(gameObject()->GetComponent<Hero_Pet>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
}

// A factor of 1 with a pet's 1.5 and equipment's 0.2 gives 1.8; a playing skill makes it 0
// whatever the others are.
float Hero_Motor::speedMultiply() const {
    float s = Ally_Motor::speedMultiply();
    if (const Hero_Pet* pet = hero_Pet.Get())
        s *= pet->xSpeedBunny();
    if (const Hero_ActiveSkill* skill = hero_ActiveSkill.Get())
        if (skill->action())
            s = 0;
    if (const Hero_Data* d = hero_Data.Get())
        s *= 1 + d->abilities.increaseSpeedMovement;
    return s;
}

void Hero_Motor::SetDestination(Vector3 point, MoveCallback callback, float multiply) {
    // The order goes to the ally motor first, whether or not the hero lives; only the voice
    // depends on that.
    Ally_Motor::SetDestination(point, std::move(callback), multiply);
    if (!Alive())
        return;
    const Hero_Data* d = hero_Data.Get();
    if (Random::Cosmetic().Range(0, 100) < 70 && voices.empty() && d && d->database)
        PlayVoice(d->database->voices);
}

} // namespace lw
