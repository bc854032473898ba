#pragma once
// The link between a hero and its pet: the equipped pet spawned with the
// hero, the pet's bonuses for the hero, the pet following the hero.
//
// Contract
// - When the hero starts: petHintObj hides; with initPet, and no pet handed
//   over already (a form that took over from another keeps that one), the
//   definition of the hero's equipped pet (none or unknown: no pet) is made at the hero's
//   position plus the pet offset (posPet's position minus the hero's), made
//   the pet and spawned. Pet templates that the content leaves as
//   placeholders come without the pet's own components and only stand by.
// - SetPet(pet): unhooks the hint from the old pet, clears the bonuses
//   (burnData (0, 0), percentageHpIncrease 0), then for a pet: hooks the
//   hint to its spawn and despawn, takes the Buddy burn or the Gobest hp
//   divisor from its current record, keeps its data and motor and gives its
//   Pet_Data the hero's slot (its master). Null clears everything.
// - xSpeedBunny(): the Bunny pet's xSpeedMovement, 1 with any other or none.
// - petHintObj shows exactly while the pet is in play (ObjectInit.activate).
// - Following: each onMoveTo of the hero's motor, while the hero is active,
//   (re)schedules one order to the pet 0.2 s later, to the point plus the
//   offset read then; while the hero is inactive the order goes at once.

#include "battle/core/IHeroPet.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

namespace lw {

class Ally_Motor;
class Base_Data;
class Hero_Data;

class Hero_Pet : public Component, public IHeroPet {
public:
    static constexpr float kFollowDelay = 0.2f;

    bool initPet = true;
    ObjectHandle posPet;
    ObjectHandle petHintObj;
    Handle<Hero_Data> hero_Data;
    Handle<Ally_Motor> hero_Motor;
    Handle<Ally_Motor> pet_Motor;
    ObjectHandle petObject;
    Handle<Base_Data> pet_Data;
    // (damage, time) of the burn every hero hit adds.
    Vector2 burnData{};
    float percentageHpIncrease = 0;

    GameObject* pet() const override { return petObject.Get(); }
    void SetPet(GameObject* pet) override;
    float xSpeedBunny() const;
    Vector3 offset() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<Hero_Pet>& f) {
        f.Field("initPet", &Hero_Pet::initPet)
            .Field("posPet", &Hero_Pet::posPet)
            .Field("petHintObj", &Hero_Pet::petHintObj);
    }

private:
    void UpdateHint();
    void Follow(Vector3 point);

    Signal<>::Id m_inited = 0;
    Signal<>::Id m_destroyed = 0;
    bool m_followPending = false;
    double m_followAt = 0;
    Vector3 m_followPoint{};
};

} // namespace lw
