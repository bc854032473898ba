/*
 * Sets up the pets one after another and inspects what their templates hold, without letting them
 * fight. Each pass checks what the kinds share, such as stats, attack clips, death and grave, then
 * goes on to the parts of single kinds, which are picked by asking the pet for a component and
 * skipping the block when it has none. Shots, graves and rings are taken from the projectile pool
 * just long enough to look at them and switched off again.
 */
#include "PetTestSupport.h"

#include "allies/pets/Angel_Action.h"
#include "allies/pets/Angel_Attack.h"
#include "allies/pets/Bats_Attack.h"
#include "allies/pets/Boxer_Action.h"
#include "allies/pets/Boxer_Attack.h"
#include "allies/pets/Buddy_Attack.h"
#include "allies/pets/Bunny_Attack.h"
#include "allies/pets/Ducky_Action.h"
#include "allies/pets/Ducky_Attack.h"
#include "allies/pets/Flame_Attack.h"
#include "allies/pets/Frozen_Attack.h"
#include "allies/pets/Gobest_Attack.h"
#include "allies/pets/Pet_Skill.h"
#include "allies/pets/RipDiePet.h"
#include "allies/pets/Servant_Action.h"
#include "allies/pets/Servant_Attack.h"
#include "allies/pets/ShakerCircle.h"
#include "allies/pets/ShakerOar.h"
#include "allies/pets/Shaker_Action.h"
#include "allies/pets/Shaker_Attack.h"
#include "platform/anim/SkeletonData.h"
#include "shell/CharacterAnimate.h"
#include "shell/TargetMove.h"
#include "towers/projectiles/Bullet.h"
#include "towers/projectiles/DamagerBall.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw::test {
namespace {

// Accepts null and answers false, so callers can pass the result of a spawn straight in. Each
// instance is a plain function, which lets the case table below store its address.
template <class T> bool Has(const GameObject* o) {
    return o && o->GetComponent<T>() != nullptr;
}

// A template's pooled copy carries T.
template <class T> bool Makes(const std::string& source) {
    // An empty source name yields false without a spawn, so an unset field on a template fails the
    // expectation instead of reaching the pool.
    GameObject* o = source.empty() ? nullptr : ProjectileSources::Spawn(source, {0, 5, 5});
    bool has = Has<T>(o);
    // Switching the copy off takes it out of the scene, so it cannot act during the checks that
    // follow.
    if (o)
        o->SetActive(false);
    return has;
}

class PetContentTest : public PetTest {
protected:
    // The clip of that name on the pet's skeleton, or null.
    const SkeletonClip* Clip(const std::string& name) {
        // Looks the clip up by playing it: the name goes on track 3, the clip is read from the
        // resulting entry, and the track is cleared again. The entry must be read before
        // ClearTrack. Inactive children are searched too.
        CharacterAnimate* a = Pet()->GetComponentInChildren<CharacterAnimate>(true);
        TrackEntry* e = a ? a->SetAnimation(name, 3, false) : nullptr;
        const SkeletonClip* clip = e ? e->animation() : nullptr;
        if (a)
            a->ClearTrack(3);
        return clip;
    }
};

// Every shipped pet template carries what the pets' code reads: its kind's
// attack and skill, animations that raise the events the blows and skills
// wait for, a death, a grave with its bar, and shots of the right kind.
TEST_F(PetContentTest, EveryPetTemplateCarriesWhatItsKindReads) {
    // The two function pointers say which components the kind must carry. A null skill marks a
    // kind for which no skill component is required.
    struct Case {
        PetID pet;
        bool (*attack)(const GameObject*);
        bool (*skill)(const GameObject*);
    };
    for (const Case& c :
         {Case{PetID::angel, &Has<Angel_Attack>, &Has<Angel_Action>},
          Case{PetID::servant, &Has<Servant_Attack>, &Has<Servant_Action>},
          Case{PetID::bunny, &Has<Bunny_Attack>, nullptr}, Case{PetID::frozen, &Has<Frozen_Attack>, nullptr},
          Case{PetID::flame, &Has<Flame_Attack>, nullptr}, Case{PetID::bats, &Has<Bats_Attack>, nullptr},
          Case{PetID::boxer, &Has<Boxer_Attack>, &Has<Boxer_Action>},
          Case{PetID::shaker, &Has<Shaker_Attack>, &Has<Shaker_Action>},
          Case{PetID::ducky, &Has<Ducky_Attack>, &Has<Ducky_Action>}, Case{PetID::buddy, &Has<Buddy_Attack>, nullptr},
          Case{PetID::gobest, &Has<Gobest_Attack>, nullptr}}) {
        SCOPED_TRACE(std::string(EnumName(c.pet)));
        SetUpPet(c.pet);
        GameObject* pet = Pet();
        // Stops the test here if no pet came, since everything below dereferences it.
        ASSERT_NE(pet, nullptr);
        EXPECT_TRUE(c.attack(pet));
        // For a kind with a null skill this passes without looking at the pet.
        EXPECT_TRUE(!c.skill || c.skill(pet));
        EXPECT_TRUE(Has<Pet_Data>(pet));
        EXPECT_TRUE(Has<Ally_Motor>(pet));
        // The stats stand before the health on the template, so a spawn fills the new maximum.
        EXPECT_FLOAT_EQ(Hp(pet), 2000);

        Pet_Attack* attack = PetPart<Pet_Attack>();
        ASSERT_NE(attack, nullptr);
        // The layer field is a bit mask, so the foe layer's number has to be shifted into place.
        // Exactly that one bit may be set.
        EXPECT_EQ(attack->layerOpponent, 1u << kFoeLayer);
        // An empty list would let the loop below pass without checking a single clip.
        ASSERT_FALSE(attack->stateAttacks.empty());
        for (const std::string& state : attack->stateAttacks) {
            const SkeletonClip* clip = Clip(state);
            ASSERT_NE(clip, nullptr) << state;
            // Two rules apply. A kind that hits on any event needs a clip with at least one, while
            // the others need the one named in eventAttack. A clip that fails its rule would play
            // without landing a blow.
            EXPECT_TRUE(attack->hitsOnAnyEvent() ? !clip->events.empty()
                                                 : clip->FindEvent(attack->eventAttack) != nullptr)
                << state;
        }

        Pet_Destroy* death = PetPart<Pet_Destroy>();
        ASSERT_NE(death, nullptr);
        EXPECT_FALSE(death->sounds.empty());
        ASSERT_FALSE(death->stateDies.empty());
        for (const std::string& state : death->stateDies)
            EXPECT_NE(Clip(state), nullptr) << state;
        // The grave is spawned from the name stored on the death component, so a wrong name shows
        // up here and not first when a pet falls.
        GameObject* grave = ProjectileSources::Spawn(death->ripSource, {0, 5, 5});
        ASSERT_NE(grave, nullptr);
        ASSERT_TRUE(Has<RipDiePet>(grave));
        EXPECT_NE(grave->GetComponent<RipDiePet>()->load.Get(), nullptr);
        grave->SetActive(false);

        if (const Pet_Skill* skill = pet->GetComponent<Pet_Skill>()) {
            const SkeletonClip* clip = Clip(skill->skillState());
            ASSERT_NE(clip, nullptr) << skill->skillState();
            // The skill acts on an event of its clip, so a clip without events would leave it
            // waiting.
            EXPECT_FALSE(clip->events.empty());
        }
        // PetPart gives null when the pet lacks the component, so this block and those below run
        // just for the kinds concerned.
        if (const Angel_Attack* a = PetPart<Angel_Attack>()) {
            EXPECT_TRUE(Makes<DamagerBall>(a->weaponSource));
        }
        if (const Angel_Action* a = PetPart<Angel_Action>()) {
            EXPECT_TRUE(Makes<TargetMove>(a->ballSource));
        }
        if (const Servant_Attack* a = PetPart<Servant_Attack>()) {
            EXPECT_TRUE(Makes<Bullet>(a->weaponSource));
        }
        if (const Servant_Action* a = PetPart<Servant_Action>()) {
            EXPECT_NE(a->goldUnbent.Get(), nullptr);
        }
        if (const Gobest_Attack* a = PetPart<Gobest_Attack>()) {
            EXPECT_TRUE(Makes<Bullet>(a->weaponSource));
        }
        if (const Shaker_Action* a = PetPart<Shaker_Action>()) {
            // The ring is spawned by hand, not through Makes, because its own fields are read
            // before it is switched off.
            GameObject* ring = ProjectileSources::Spawn(a->weaponSource, {0, 5, 5});
            ASSERT_TRUE(Has<ShakerCircle>(ring));
            EXPECT_TRUE(Makes<ShakerOar>(ring->GetComponent<ShakerCircle>()->oarSource));
            EXPECT_NE(ring->GetComponent<ShakerCircle>()->circle.Get(), nullptr);
            ring->SetActive(false);
        }
        // The ducky's snowball is the ice tower's rolling shot (a stand-in here).
        if (const Ducky_Action* a = PetPart<Ducky_Action>()) {
            EXPECT_TRUE(Makes<ISnowBall>(a->weaponSource));
        }
        // The message is built only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

} // namespace
} // namespace lw::test
