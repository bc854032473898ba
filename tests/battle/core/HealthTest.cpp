// Health and damage: the receiver's multipliers, pop-ups, invisibility,
// knock-down events, the hurt flinch, healing, and one record for many
// victims.
#include "battle/CombatTestSupport.h"

namespace lw::test {
namespace {

// A receiver that scales hits (armour): it halves its own copy of the record.
class ArmouredHealthy final : public Base_Healthy {
public:
    // The record arrives by const reference and the same one is handed on to other victims, so the
    // scaling happens on a local copy that the base class then applies. A record of 100 costs this
    // unit 50 hp and still reads 100 for the next victim.
    void TakeDamage(Component* taker, const Damager& damager) override {
        Damager own = damager;
        own.damage *= 0.5f;
        Base_Healthy::TakeDamage(taker, own);
    }
};

// An attacker-side component that hears of every hit it lands.
class HitCounter final : public Component {
public:
    std::vector<std::string> victims;
    // Bound into a Damager as its callback. Storing names, not a count, lets a test check both how
    // many hits were reported and in which order the victims took them.
    void OnDamaged(GameObject* victim) { victims.push_back(victim->name); }
};

class HealthTest : public CombatTest {
protected:
    // The pool is made before a test body spawns anything, so pop-ups can be counted by pool name
    // from the first hit on.
    HealthTest() { pool = MakePool(); }
    GameObject* Unit(const std::string& name = "unit", Vector3 at = At(0, 0), float hp = 1000, bool hidden = false) {
        UnitSpec s;
        s.name = name;
        s.position = at;
        s.maxHp = hp;
        s.hidden = hidden;
        return Spawn(s);
    }
    PoolingManager* pool = nullptr;
};

TEST_F(HealthTest, DamageRules) {
    // One row of hit conditions. The field lost is the hp that a hit of 100 must take from a unit
    // of 1000 hp.
    struct Case {
        const char* what;
        int shields;
        std::vector<float> shocks;
        bool hidden;
        float lost;
    };
    // A shield multiplies the hit by 0.8 and a shock of value v by 1 + v / 100. Both together give
    // 100 * 0.8 * 1.5 = 120, while an invisible unit loses nothing whatever else is running.
    const std::vector<Case> cases = {
        {"plain", 0, {}, false, 100},
        {"shielded", 1, {}, false, 80},
        {"two shields are one", 2, {}, false, 80},
        {"shocks of 20 and 50: the strongest", 0, {20, 50}, false, 150},
        {"shielded and shocked (50)", 1, {50}, false, 120},
        {"invisible", 0, {}, true, 0},
        {"invisible and shielded", 1, {}, true, 0},
    };
    for (const Case& c : cases) {
        GameObject* u = Unit("unit", At(0, 0), 1000, c.hidden);
        auto* health = u->GetComponent<Base_Healthy>();
        auto* affect = u->GetComponent<Base_Affect>();
        // Shields overlap without multiplying: two of them still take 80 from a hit of 100, where
        // 0.8 * 0.8 would take 64.
        for (int i = 0; i < c.shields; ++i)
            affect->BuffShield(10);
        // With 20 and 50 both running, the loss of 150 rules out a sum (170) as well as a product
        // (1.2 * 1.5 = 1.8, so 180).
        for (float s : c.shocks)
            affect->ElectricShock(10, s);
        HitCounter* counter = CreateObject("Attacker")->AddComponent<HitCounter>();
        Damager hit(100, DamageAction::none, Damager::Callback::Bind<&HitCounter::OnDamaged>(counter));
        health->TakeDamage(counter, hit);
        EXPECT_FLOAT_EQ(health->currentHp(), 1000 - c.lost) << c.what;
        EXPECT_EQ(hit.damage, 100) << c.what << ": the record is never changed";
        // This holds for the invisible rows too: a hit that takes no hp is still reported to its
        // attacker and still shows its pop-up.
        EXPECT_EQ(counter->victims.size(), 1u) << c.what << ": the attacker hears of the hit";
        EXPECT_EQ(ActiveCopies(pool, "Hit"), 1u) << c.what << ": the hit shows";
        Destroy(u);
        Destroy(counter->gameObject());
        // The pop-up hangs on the destroyed unit. After this step it must be gone, or the next row
        // would start its count of one with a leftover.
        driver.Step();
        EXPECT_EQ(ActiveCopies(pool, "Hit"), 0u);
    }
}

TEST_F(HealthTest, HitsAreIgnoredOffScreenInactiveOrDead) {
    // The unit stands beyond the left edge of the screen; the limit is 12 units either side of the
    // middle on the x axis, so -12.5 is just outside.
    GameObject* off = Unit("off", At(-12.5f, 0));
    HitCounter* counter = CreateObject("Attacker")->AddComponent<HitCounter>();
    Damager hit(50, DamageAction::crit, Damager::Callback::Bind<&HitCounter::OnDamaged>(counter));
    off->GetComponent<Base_Healthy>()->TakeDamage(counter, hit);
    EXPECT_EQ(off->GetComponent<Base_Healthy>()->currentHp(), 1000);
    EXPECT_TRUE(counter->victims.empty());
    EXPECT_EQ(ActiveCopies(pool, "Hit"), 0u) << "off screen: nothing shows";

    // A delayed strike that lands after its target went back to its pool.
    GameObject* pooled = Unit("pooled");
    pooled->GetComponent<ObjectInit>()->DestroyObject();
    // The despawn has already set hp to 0. Putting it back to 1000 leaves inactivity as the only
    // reason for the hit to be ignored, so the dead-unit rule cannot make this check pass.
    pooled->GetComponent<Base_Healthy>()->hp = 1000;
    pooled->GetComponent<Base_Healthy>()->TakeDamage(counter, hit);
    EXPECT_EQ(pooled->GetComponent<Base_Healthy>()->hp, 1000);
    EXPECT_TRUE(counter->victims.empty()) << "inactive: ignored";

    GameObject* dead = Unit("dead");
    // Here the object stays active and on screen, so only its being dead can stop the hit. The
    // counter is shared by all three parts of the test and never cleared, so its empty list covers
    // each of them.
    dead->GetComponent<Base_Healthy>()->KnockedDown();
    dead->GetComponent<Base_Healthy>()->TakeDamage(counter, hit);
    EXPECT_TRUE(counter->victims.empty());
    EXPECT_EQ(ActiveCopies(pool, "Hit"), 0u);
}

TEST_F(HealthTest, PopUpsByKindOfHit) {
    // Expected number of active pop-ups per action. The plain Hit pop-up comes with each of the
    // three actions, and crit and headshot add one of their own.
    struct Case {
        DamageAction action;
        size_t crit, headshot;
    };
    for (Case c :
         {Case{DamageAction::none, 0, 0}, Case{DamageAction::crit, 1, 0}, Case{DamageAction::headshot, 0, 1}}) {
        GameObject* u = Unit();
        u->GetComponent<Body>()->center = ObjectHandle(CreateObject("Center", u));
        // The unit is at the origin, so this child's local position is also its world position.
        // Its z of 1 makes the small z offset of the pop-up visible in the expected 0.9.
        u->GetComponent<Body>()->center->transform().localPosition = {0, 1, 1};
        // Neither a taker nor a callback is given, so this also covers a hit that nobody is told
        // about.
        u->GetComponent<Base_Healthy>()->TakeDamage(nullptr, Damager(10, c.action));
        EXPECT_EQ(ActiveCopies(pool, "Hit"), 1u);
        EXPECT_EQ(ActiveCopies(pool, "CritPop"), c.crit);
        EXPECT_EQ(ActiveCopies(pool, "HeadshotPop"), c.headshot);
        GameObject* hitPop = u->Find("Hit");
        ASSERT_NE(hitPop, nullptr) << "the pop-up is a child of the unit";
        EXPECT_EQ(hitPop->transform().position(), Vector3(0, 1, 0.9f)) << "at the body centre, z - 0.1";
        if (c.action != DamageAction::none) {
            GameObject* extra = u->Find(c.action == DamageAction::crit ? "CritPop" : "HeadshotPop");
            ASSERT_NE(extra, nullptr);
            // The extra pop-up sits 0.5 above the plain one, 1 + 0.5 = 1.5, at the same depth.
            EXPECT_EQ(extra->transform().position(), Vector3(0, 1.5f, 0.9f));
        }
        Destroy(u);
        driver.Step();
    }
}

// The listeners write into one shared list, so a single comparison checks which events fire, their
// order and the values they carry. The list is cleared before each new stage.
TEST_F(HealthTest, KnockDownEventsInOrder) {
    GameObject* u = Unit("unit", At(0, 0), 100);
    auto* health = u->GetComponent<Base_Healthy>();
    std::vector<std::string> events;
    health->onHpChanged.Add([&](float hp, float max) {
        events.push_back("hp " + std::to_string(int(hp)) + "/" + std::to_string(int(max)));
    });
    health->onKnockedDown.Add([&] { events.push_back("down"); });
    // A one-time listener is dropped after it has fired, unlike the two ordinary knock-down
    // listeners around it, which stay for later lives.
    health->onKnockedDownOneTime.Add([&] { events.push_back("once"); });
    health->onKnockedDownByTaker.Add([&](Component* taker) { events.push_back(taker ? "by taker" : "by none"); });
    HitCounter* attacker = CreateObject("Attacker")->AddComponent<HitCounter>();
    // 100 - 130 = -30 goes to the hp listeners as it is, and the stored hp is then 0. The hit of
    // 10 that follows finds a dead unit and must add no event.
    health->TakeDamage(attacker, Damager(130));
    health->TakeDamage(attacker, Damager(10));
    EXPECT_EQ(events, (std::vector<std::string>{"hp -30/100", "down", "once", "by taker"}))
        << "the unclamped value, then the knock-down events; the second hit is ignored";
    EXPECT_EQ(health->hp, 0);

    events.clear();
    // Init starts a new life on the same component: hp returns to the maximum and the change is
    // reported, which is why the first event of each later stage is hp 100/100.
    health->Init();
    EXPECT_EQ(events, std::vector<std::string>{"hp 100/100"});
    events.clear();
    health->TakeDamage(nullptr, Damager(100));
    EXPECT_EQ(events, (std::vector<std::string>{"hp 0/100", "down", "by none"}))
        << "the one-time listener was not armed again; a tick without taker reports none";

    events.clear();
    health->Init();
    // Added again by hand for this life, since the previous listener was used up by the first
    // knock-down.
    health->onKnockedDownOneTime.Add([&] { events.push_back("armed again"); });
    health->KnockedDown();
    health->KnockedDown();
    EXPECT_EQ(events, (std::vector<std::string>{"hp 100/100", "hp 0/100", "down", "armed again"}))
        << "KnockedDown fires no taker event and does nothing on a dead unit";

    events.clear();
    health->Init();
    // A despawn empties hp and tells the hp listeners, but it must not look like a kill: none of
    // the knock-down listeners may run.
    u->GetComponent<ObjectInit>()->DestroyObject();
    EXPECT_EQ(events, (std::vector<std::string>{"hp 100/100", "hp 0/100"})) << "despawn: hp 0 without a knock-down";
}

TEST_F(HealthTest, AHitThatLeavesTheUnitAliveMakesItsSkeletonFlinch) {
    // The skeleton has idle as its only clip, so a flinch that depended on a clip of its own would
    // have nothing to play.
    auto skeleton = SkeletonData::FromJson(nlohmann::json::parse(R"({"clips": [{"name": "idle", "duration": 1}]})"),
                                           "skeletons/Unit");
    ASSERT_NE(skeleton, nullptr);
    struct Case {
        const char* what;
        float hp, damage;
        bool hidden, flinches;
    };
    // A flinch needs two things: hp really lost, and hp left afterwards. The second row takes
    // exactly 100 of 100 and so counts as a kill, not as a hit survived.
    const Case cases[] = {
        {"a hit", 100, 10, false, true},
        {"a killing hit: the fall shows instead", 100, 100, false, false},
        {"a hit that takes nothing", 100, 0, false, false},
        {"invisible: no hp lost", 100, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitSpec spec;
        spec.maxHp = c.hp;
        spec.hidden = c.hidden;
        spec.withAnimation = true;
        GameObject* u = Spawn(spec);
        auto* skin = u->GetComponent<SkeletonAnimation>();
        skin->SetSkeletonData(skeleton);
        // Idle must already be playing when the hit lands; otherwise the name check below could
        // not tell whether the flinch had replaced the clip.
        skin->state().SetAnimation(0, "idle", true);
        u->GetComponent<Base_Healthy>()->TakeDamage(nullptr, Damager(c.damage));
        EXPECT_EQ(skin->flinching(), c.flinches);
        EXPECT_EQ(skin->AnimationName(), "idle") << "the flinch plays no clip";
        Destroy(u);
        driver.Step();
    }
}

TEST_F(HealthTest, Healing) {
    GameObject* u = Unit("unit", At(0, 0), 100);
    auto* health = u->GetComponent<Base_Healthy>();
    std::vector<float> reported;
    health->onHpChanged.Add([&](float hp, float) { reported.push_back(hp); });
    // Leaves 90 hp. The heal of 50 then reports 90 + 50 = 140, while the stored value stops at the
    // maximum of 100.
    health->TakeDamage(nullptr, Damager(10));
    health->Heal(50);
    EXPECT_EQ(health->currentHp(), 100);
    EXPECT_EQ(reported.back(), 140) << "an over-heal reports the unclamped value";
    EXPECT_TRUE(health->IsMaxHp());
    EXPECT_FALSE(health->CanHeal());
    // Taken after the over-heal, so an equal size afterwards means that the second heal sent no hp
    // event at all.
    size_t before = reported.size();
    health->Heal(5);
    EXPECT_EQ(reported.size(), before) << "a full unit is not healed";
    EXPECT_EQ(ActiveCopies(pool, "Heal"), 2u) << "but the heal effect shows every time";
    health->KnockedDown();
    // Healing must not revive a knocked-down unit; only a new Init brings its hp back.
    health->Heal(5);
    EXPECT_EQ(health->currentHp(), 0);
}

TEST_F(HealthTest, EachVictimOfOneRecordTakesItAsIfHitAlone) {
    // One splash record handed to an armoured victim first and a plain one
    // after: the armour scales its own copy only.
    GameObject* armoured = CreateObject("Armoured", nullptr, false);
    armoured->transform().SetPosition(At(0, 0));
    auto* data = armoured->AddComponent<Base_Data>();
    auto stats = std::make_shared<EnemyData>();
    stats->maxHp = 1000;
    data->data = stats;
    armoured->AddComponent<Body>();
    auto* armour = armoured->AddComponent<ArmouredHealthy>();
    armoured->AddComponent<Base_Affect>();
    armoured->SetActive(true);
    // This object has no ObjectInit to pass the call on, so its health is initialised directly.
    // Without that it would not start from the 1000 hp given in its stats.
    armour->Init();
    GameObject* plain = Unit("Plain", At(1, 0));

    HitCounter* attacker = CreateObject("Attacker")->AddComponent<HitCounter>();
    const Damager splash(100, DamageAction::crit, Damager::Callback::Bind<&HitCounter::OnDamaged>(attacker));
    // The order matters: the armoured unit goes first. If it changed the shared record, the plain
    // unit would lose 50 and end at 950, not at 900. Looking the component up by its interface
    // also makes the override run.
    for (GameObject* victim : {armoured, plain})
        victim->GetComponent<IDamageable>()->TakeDamage(attacker, splash);
    EXPECT_EQ(armour->currentHp(), 950);
    EXPECT_EQ(plain->GetComponent<Base_Healthy>()->currentHp(), 900) << "as if it were hit alone";
    EXPECT_EQ(attacker->victims, (std::vector<std::string>{"Armoured", "Plain"})) << "same callback for each";
    EXPECT_EQ(ActiveCopies(pool, "CritPop"), 2u) << "same action for each";

    // A callback whose component is gone is skipped.
    Destroy(attacker->gameObject());
    // The record still carries the callback of the destroyed component. The damage must land all
    // the same, 900 - 100 = 800, with only the report left out.
    plain->GetComponent<Base_Healthy>()->TakeDamage(nullptr, splash);
    EXPECT_EQ(plain->GetComponent<Base_Healthy>()->currentHp(), 800);
}

} // namespace
} // namespace lw::test
