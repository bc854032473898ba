/*
 * Follows a pet from its first spawn beside its master through following, attacking, death, grave
 * and return. SetUpPet brings master and pet on the field, and PetSettles waits until the pet has
 * taken its place, which the tests need before they measure distances or put down a foe. Calling
 * Init on a pet repeats the spawn, and that is the moment when its stats are worked out again from
 * the record and the master's bonuses. Most cases that look at a single blow use an attack period
 * of 60 s, so that a second blow cannot blur the result.
 */
#include "PetTestSupport.h"

#include "allies/pets/RipDiePet.h"
#include "shell/CharacterAnimate.h"

namespace lw::test {
namespace {

TEST_F(PetTest, AnEquippedPetComesWithItsMasterAndFollowsIt) {
    SetUpPet(PetID::bunny);
    GameObject* pet = Pet();
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->activeSelf());
    EXPECT_EQ(PetPart<Pet_Data>()->master(), Hero());
    ASSERT_FALSE(Events("pet_spawned").empty());
    EXPECT_EQ(Events("pet_spawned")[0]["pet"], "bunny");
    EXPECT_EQ(Events("pet_spawned")[0]["hero"], "andor");
    ASSERT_TRUE(PetSettles());
    // It stands at its place beside the master (the template's pet mark, 0.7 to the left).
    EXPECT_NEAR(PetPos().x, HeroPos().x - 0.7f, 0.15f);
    EXPECT_NEAR(PetPos().y, HeroPos().y, 0.15f);

    // The third coordinate repeats y here, as it does in the other field positions of these tests.
    Hero()->GetComponent<IMovement>()->SetDestination({2, -2, -2}, nullptr, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return !HeroPart<Ally_Motor>()->forceMoving; }));
    // The pause after the master's arrival gives the pet time to set off, so that PetSettles does
    // not accept the old place.
    driver.AdvanceSeconds(0.5);
    ASSERT_TRUE(PetSettles());
    // The master stands at x = 2 and the pet 0.7 to his left, so about 1.3, with 0.15 of
    // tolerance.
    EXPECT_NEAR(PetPos().x, 2 - 0.7f, 0.15f);
    EXPECT_NEAR(PetPos().y, -2, 0.15f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PetTest, PetStatsTakeTheMastersPetBonusesAtEachSpawn) {
    struct Case {
        const char* name;
        float hp;
        float damage;
        float maxHp;
        float hit;
    };
    // The bonuses are fractions added to 1: 2000 hp at 0.2 become 2400, and a damage of 100 at 0.1
    // becomes 110.
    for (const Case& c : {Case{"no bonus", 0, 0, 2000, 100}, Case{"hp 0.2 and damage 0.1", 0.2f, 0.1f, 2400, 110}}) {
        SCOPED_TRACE(c.name);
        SetUpPet(PetID::bunny);
        Hero_Data* master = HeroPart<Hero_Data>();
        master->abilities.increaseHpPet = c.hp;
        master->abilities.increaseDamagePet = c.damage;
        // Changing the master's abilities does not touch a pet already spawned, so the spawn is
        // repeated to take them in.
        PetPart<ObjectInit>()->Init();
        EXPECT_FLOAT_EQ(PetPart<Pet_Data>()->pet()->maxHp, c.maxHp);
        EXPECT_FLOAT_EQ(Hp(Pet()), c.maxHp);
        EXPECT_FLOAT_EQ(PetPart<Pet_Data>()->pet()->damage, c.hit);
        EXPECT_FLOAT_EQ(PetPart<Pet_Attack>()->damager().damage, c.hit);
        // The authored record stays as it was.
        EXPECT_FLOAT_EQ(DataAs<AttackData>(ResourcesData::GetPetDatabase(PetID::bunny)->data.get())->maxHp, 2000);
    }
}

TEST_F(PetTest, APetWithoutAMasterKeepsItsStatsUntilItsNextSpawnAfterALink) {
    SetUpPet(PetID::bunny);
    HeroPart<Hero_Data>()->abilities.increaseHpPet = 0.5f;
    // Made from the template alone, so it has no link to a hero and the master's bonus of 0.5 does
    // not reach it.
    GameObject* stray = Templates::Instantiate("Pet_bunny", {3, 2, 2});
    ASSERT_NE(stray, nullptr);
    stray->GetComponent<ObjectInit>()->Init();
    Pet_Data* data = stray->GetComponent<Pet_Data>();
    EXPECT_EQ(data->master(), nullptr);
    EXPECT_FLOAT_EQ(data->pet()->maxHp, 2000);
    EXPECT_EQ(EventLog::OfType("pet_spawned").back()["hero"], "none");
    // The link by itself changes no stats. The next Init applies the bonus, and 2000 becomes 3000.
    data->heroUI(Slot());
    EXPECT_FLOAT_EQ(data->pet()->maxHp, 2000);
    stray->GetComponent<ObjectInit>()->Init();
    EXPECT_FLOAT_EQ(data->pet()->maxHp, 3000);
}

TEST_F(PetTest, AttackAnimationsPlayFasterOnlyForShortPeriods) {
    struct Case {
        PetID pet;
        float period;
        float speed;
    };
    // K is 0.2 for the bats, the boxer and the shaker, 1 for the others.
    SetUpPet(PetID::bunny);
    // The speed is K divided by the period, but at least 1. The bats get 0.2 / 0.1 = 2, the bunny
    // 1 / 0.1 = 10 and the flame 1 / 0.5 = 2. The bats at a period of 1 would get 0.2 and are held
    // at 1.
    for (const Case& c :
         {Case{PetID::bats, 0.1f, 2}, Case{PetID::bunny, 0.1f, 10}, Case{PetID::bats, 1, 1}, Case{PetID::bunny, 1, 1},
          Case{PetID::boxer, 0.1f, 2}, Case{PetID::shaker, 0.1f, 2}, Case{PetID::flame, 0.5f, 2}}) {
        std::string name = "Pet_" + std::string(EnumName(c.pet));
        SCOPED_TRACE(name + " every " + std::to_string(c.period));
        GameObject* pet = Templates::Instantiate(name, {4, 3, 3});
        ASSERT_NE(pet, nullptr);
        Base_Data* d = pet->GetComponent<Base_Data>();
        // The record has to be replaced before Init, which is when the pet takes over its stats.
        d->data = Record(c.pet, {.timeAttack = c.period});
        pet->GetComponent<ObjectInit>()->Init();
        Pet_Attack* attack = pet->GetComponent<Pet_Attack>();
        EXPECT_FLOAT_EQ(attack->AttackSpeed(), c.speed);
        ASSERT_TRUE(attack->PlayAttack());
        // The attack plays on track 1. Its time scale is read there to show that the computed
        // speed really reaches the animation.
        const TrackEntry* e =
            pet->GetComponentInChildren<CharacterAnimate>()->skeletonAnimation()->state().GetCurrent(1);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->timeScale, c.speed);
        // Switched off so that the pet does not stand in the same spot as the one of the next
        // case.
        pet->SetActive(false);
    }
}

TEST_F(PetTest, AFallenPetLeavesAGraveThatFillsAndBringsItBackBesideItsMaster) {
    SetUpPet(PetID::bunny, {.timeReborn = 4});
    ASSERT_TRUE(PetSettles());
    GameObject* pet = Pet();
    // Noted before the blow, since the grave has to appear where the pet fell and not at its place
    // beside the master.
    Vector3 fell = PetPos();
    PetPart<Base_Healthy>()->TakeDamage(nullptr, Damager(5000));
    // The death clip (0.6 s), then a 1 s fade.
    driver.AdvanceSeconds(1.5);
    // Clip and fade make 1.6 s together, so the pet is still there at 1.5 s and gone within the
    // next 12 steps.
    EXPECT_TRUE(pet->activeSelf());
    ASSERT_TRUE(driver.RunUntil([&] { return !pet->activeSelf(); }, 12));
    ASSERT_EQ(Events("pet_died").size(), 1u);
    EXPECT_EQ(Events("pet_died")[0]["pet"], "bunny");
    EXPECT_EQ(Events("pet_died")[0]["timeReborn"], 4.0);
    GameObject* grave = PetPart<Pet_Destroy>()->grave();
    ASSERT_NE(grave, nullptr);
    EXPECT_TRUE(grave->activeSelf());
    EXPECT_NEAR(grave->transform().position().x, fell.x, 1e-3);
    EXPECT_NEAR(grave->transform().position().y, fell.y, 1e-3);
    driver.AdvanceSeconds(2);
    // Half of the revive time of 4 s has passed since the pet vanished, so the bar is half full.
    EXPECT_NEAR(grave->GetComponent<RipDiePet>()->fill(), 0.5f, 0.03f);
    EXPECT_FALSE(pet->activeSelf());

    // The master moves off meanwhile: the returning pet goes to it.
    Hero()->GetComponent<IMovement>()->SetDestination({1, -2, -2}, nullptr, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return pet->activeSelf(); }, 60 * 4));
    EXPECT_FALSE(grave->activeSelf());
    EXPECT_FLOAT_EQ(Hp(pet), 2000);
    // The first spawn and the return, each logged once.
    EXPECT_EQ(Events("pet_spawned").size(), 2u);
    ASSERT_TRUE(driver.RunUntil([&] { return !HeroPart<Ally_Motor>()->forceMoving; }));
    driver.AdvanceSeconds(0.5);
    ASSERT_TRUE(PetSettles());
    EXPECT_NEAR(PetPos().x, 1 - 0.7f, 0.15f);
    EXPECT_NEAR(PetPos().y, -2, 0.15f);

    // A second fall takes the same grave from its pool.
    PetPart<Base_Healthy>()->TakeDamage(nullptr, Damager(5000));
    ASSERT_TRUE(driver.RunUntil([&] { return !pet->activeSelf(); }, 60 * 3));
    // The same pointer as before: the grave was switched off at the return and is used again, not
    // created anew.
    EXPECT_EQ(PetPart<Pet_Destroy>()->grave(), grave);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PetTest, EachKindLandsItsBlowItsOwnWay) {
    struct Case {
        PetID pet;
        float lost;
        bool burns;
        bool freezes;
    };
    // Shots fly before they hit; the servant fires four a blow.
    // The flame's burn is its whole blow: 100 at once and every second, five times.
    for (const Case& c : {Case{PetID::bunny, 100, false, false}, Case{PetID::flame, 500, true, false},
                          Case{PetID::frozen, 100, false, true}, Case{PetID::buddy, 100, true, false},
                          Case{PetID::gobest, 100, false, false}, Case{PetID::angel, 100, false, false},
                          Case{PetID::servant, 400, false, false}}) {
        SCOPED_TRACE(std::string(EnumName(c.pet)));
        // A range of 2 lets all of these kinds reach the foe, which stands 1 unit from the pet.
        std::unique_ptr<PetData> record = Record(c.pet, {.range = 2, .timeAttack = 60});
        if (BuddyData* buddy = DataAs<BuddyData>(record.get()))
            buddy->timeBurn = 3;
        SetUpPet(c.pet, std::move(record));
        ASSERT_TRUE(PetSettles());
        // On the far side from the master, out of his reach.
        GameObject* foe = Foe(PetPos() + Vector3{-1, 0, 0}, 100000);
        Base_Affect* affect = foe->GetComponent<Base_Affect>();
        // Waits for either sign, because a burn may be set before any hp is lost. Burning and
        // freezing are then read at once, before they can wear off.
        ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 100000 || affect->IsBurn(); }, 60 * 5));
        EXPECT_EQ(affect->IsBurn(), c.burns);
        EXPECT_EQ(affect->IsFreeze(), c.freezes);
        // One blow a minute: what the foe lost is this blow's.
        driver.AdvanceSeconds(5);
        EXPECT_FLOAT_EQ(100000 - Hp(foe), c.lost);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(PetTest, APetWithoutDeathAnimationsOrSoundsFadesAtOnce) {
    SetUpPet(PetID::bunny);
    GameObject* pet = Pet();
    // With no clip to play, the 0.6 s of the death animation fall away and the fade of 1 s starts
    // at once.
    PetPart<Pet_Destroy>()->stateDies.clear();
    PetPart<Pet_Destroy>()->sounds.clear();
    PetPart<Base_Healthy>()->TakeDamage(nullptr, Damager(5000));
    // Still within the fade. The 12 steps after it cover the remaining 0.1 s.
    driver.AdvanceSeconds(0.9);
    EXPECT_TRUE(pet->activeSelf());
    ASSERT_TRUE(driver.RunUntil([&] { return !pet->activeSelf(); }, 12));
    // One death is logged even though there was neither a clip nor a sound to go with it.
    EXPECT_EQ(Events("pet_died").size(), 1u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PetTest, ABlowLandsAtEachEventItsKindHears) {
    struct Case {
        const char* name;
        PetID pet;
        const char* attack;
        int hits;
    };
    // Attack animations that raise two events, "attack" and another: the
    // kinds that hear any event of their attack hit twice, the others once.
    for (const Case& c :
         {Case{"buddy", PetID::buddy, "Buddy_Attack", 2}, Case{"bunny", PetID::bunny, "Bunny_Attack", 1},
          Case{"the cowboy's dog", PetID::bunny, "PetCowboy_Attack", 1},
          Case{"the stickmen's raven", PetID::bunny, "PetStickmen_Attack", 2}}) {
        SCOPED_TRACE(c.name);
        // The shipped template serves as the base and is changed in memory, so the test keeps to
        // real content apart from the attack type and the events.
        nlohmann::json t = ShippedTemplate(c.pet);
        ASSERT_TRUE(t.is_object());
        // Templates are read once per name.
        const std::string name = std::string("TwoEvents_") + c.attack;
        // Each attack type gets a name of its own. Under a shared name the second case would meet
        // the template read for the first.
        t["name"] = name;
        // The attack component is recognised by its stateAttacks field and gets the type under
        // test, while its other fields stay. That is how the dog and the raven run on the bunny's
        // template.
        for (auto& comp : t["components"])
            if (comp.contains("stateAttacks"))
                comp["type"] = c.attack;
        // Replaces the events of all clips whose names begin with "attack". The blow may pick any
        // of them, so each has to raise the same two events, at 0.1 s and 0.3 s.
        for (auto& child : t["children"])
            if (child["name"] == "Visual")
                for (auto& clip : child["components"][0]["skeleton"]["clips"])
                    if (std::string(clip["name"]).starts_with("attack"))
                        clip["events"] = nlohmann::json::parse(
                            R"([{"name": "attack", "time": 0.1}, {"name": "swing", "time": 0.3}])");
        // The changed template must be written before SetUpPet, which is given its name and builds
        // the pet from it.
        assets().Write(name, t.dump());
        std::unique_ptr<PetData> record = Record(c.pet, {.range = 2, .timeAttack = 60});
        if (BuddyData* buddy = DataAs<BuddyData>(record.get()))
            buddy->timeBurn = 3;
        SetUpPet(c.pet, std::move(record), {}, name);
        ASSERT_TRUE(PetSettles());
        GameObject* foe = Foe(PetPos() + Vector3{-1, 0, 0}, 100000);
        ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 100000; }, 60 * 5));
        // The first hit ends the wait above, and one more second takes in the event at 0.3 s. The
        // next attack is a minute away, so the loss is 100 for each event heard.
        driver.AdvanceSeconds(1);
        EXPECT_FLOAT_EQ(100000 - Hp(foe), 100.f * float(c.hits));
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

} // namespace
} // namespace lw::test
