// The smaller parts of a unit: stats from a template, facing, random skins,
// the range circle, hp bars, and the map's decorations and road-end effect.
#include "battle/CombatTestSupport.h"

#include "battle/core/CharacterSkinRandom.h"
#include "battle/hud/BloodBar.h"
#include "battle/hud/BloodBarTarget.h"
#include "battle/hud/RangeDisplay.h"
#include "battle/map/EndRoadEffect.h"
#include "battle/map/Inviroment.h"
#include "data/EventDispatcher.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <set>

namespace lw::test {
namespace {

using nlohmann::json;

// Adds nothing to CombatTest and only gives these tests a suite name of their own.
class UnitPartsTest : public CombatTest {};

TEST_F(UnitPartsTest, StatsAreWrittenInTheTemplateAndCopiedPerUnit) {
    // In nlohmann's brace lists, a list of pairs that each start with a string becomes an object,
    // and other lists become arrays. The extra braces around the components make them an array of
    // two objects, which the index [0] below relies on.
    json tree = {{"name", "Archer"},
                 {"components",
                  {{{"type", "Base_Data"},
                    {"data", {{"kind", "AttackData"}, {"damage", 12}, {"range", 2.5}, {"timeAttack", 0.8}}}},
                   {{"type", "RangeDisplay"}}}}};
    GameObject* archer = Templates::FromJson(tree, "test");
    ASSERT_NE(archer, nullptr);
    auto* data = archer->GetComponent<Base_Data>();
    ASSERT_NE(data->current<AttackData>(), nullptr);
    EXPECT_EQ(data->current<AttackData>()->damage, 12);
    // The pointers are compared, not the values: a unit that changes its current stats must not
    // write into the record it shares with its copies.
    EXPECT_NE(data->currentData.get(), data->data.get()) << "a copy of the authored record";
    EXPECT_FLOAT_EQ(archer->transform().localScale().x, 2.5f) << "the range circle follows the attack range";

    GameObject* copy = Instantiate(archer);
    EXPECT_EQ(copy->GetComponent<Base_Data>()->data, data->data) << "copies share the authored record";
    EXPECT_NE(copy->GetComponent<Base_Data>()->currentData.get(), data->currentData.get());

    json bad = tree;
    // Each bad tree is a full copy with one field changed, so the null result can only come from
    // that field. One unreadable component fails the whole template.
    bad["components"][0]["data"]["timeAttack"] = 0;
    EXPECT_EQ(Templates::FromJson(bad, "bad"), nullptr) << "a record that does not read is a load error";
    json unknown = tree;
    unknown["components"][0]["data"]["kind"] = "NoSuchData";
    EXPECT_EQ(Templates::FromJson(unknown, "unknown"), nullptr);
}

TEST_F(UnitPartsTest, BodyFacesThePoint) {
    UnitSpec s;
    GameObject* u = Spawn(s);
    auto* body = u->GetComponent<Body>();
    GameObject* look = CreateObject("Look", u);
    // The part that turns is a child made after the spawn, so it is assigned by hand; the flip is
    // then read from the child and not from the unit.
    body->body = ObjectHandle(look);
    EXPECT_EQ(body->center.Get(), u) << "an unset centre is the unit itself";
    body->RotateTo({1, 0, 0});
    EXPECT_FALSE(look->transform().flipY());
    body->RotateTo({-1, 0, 0});
    EXPECT_TRUE(look->transform().flipY());
    // Turns right again first, otherwise the flip left over from the point on the left would
    // satisfy the last check by itself.
    body->RotateTo({1, 0, 0});
    body->RotateTo({0, 5, 0});
    EXPECT_TRUE(look->transform().flipY()) << "straight above faces left";
}

TEST_F(UnitPartsTest, ASkinIsDrawnAgainAtEveryEnabling) {
    GameObject* u = Templates::FromJson({{"name", "Skinned"},
                                         {"components",
                                          {{{"type", "SkeletonAnimation"}, {"skeleton", "Sample"}},
                                           {{"type", "CharacterSkinRandom"}, {"skins", {"default", "gold"}}}}}},
                                        "skins");
    ASSERT_NE(u, nullptr);
    auto* skeleton = u->GetComponent<SkeletonAnimation>();
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        // The object is switched off first so that switching it on is a real enabling, which is
        // what draws the skin.
        u->SetActive(false);
        u->SetActive(true);
        seen.insert(std::string(skeleton->skeleton().skinName()));
    }
    // The set drops repeats, so equality asks for both skins to have come up in 40 draws and for
    // no skin outside the list.
    EXPECT_EQ(seen, (std::set<std::string>{"default", "gold"}));
}

TEST_F(UnitPartsTest, HpBars) {
    UnitSpec s;
    s.maxHp = 100;
    GameObject* u = MakeUnit(s);
    // The unit is inactive while the bar is built, so the image is already assigned when the bar
    // wakes.
    u->SetActive(false);
    GameObject* barObject = CreateObject("Bar", u);
    auto* image = barObject->AddComponent<Image>();
    auto* bar = barObject->AddComponent<BloodBar>();
    bar->bloodBar = Handle<Image>(image);
    u->SetActive(true);
    EXPECT_FALSE(barObject->activeSelf()) << "hidden when it wakes";
    auto* health = u->GetComponent<Base_Healthy>();
    health->Init();
    EXPECT_FALSE(barObject->activeSelf()) << "hidden at full hp";
    health->TakeDamage(nullptr, Damager(25));
    EXPECT_TRUE(barObject->activeSelf()) << "shown from the first damage";
    // 25 of 100 hp are gone, which leaves a fill of 0.75.
    EXPECT_FLOAT_EQ(image->fillAmount, 0.75f);
    // Heals more than the 25 hp missing; the bar has to treat the result as full.
    health->Heal(100);
    EXPECT_FALSE(barObject->activeSelf()) << "hidden again when healed to full";
    health->KnockedDown();
    EXPECT_FALSE(barObject->activeSelf()) << "and at hp 0";
    bar->showAlways = true;
    // Full hp would hide the bar, as above, so its being shown here comes from showAlways.
    bar->OnHpChanged(100, 100);
    EXPECT_TRUE(barObject->activeSelf());
    bar->OnHpChanged(10, 0);
    EXPECT_FLOAT_EQ(image->fillAmount, 0) << "a maximum of 0 is an empty bar, not NaN";

    UnitSpec sa, sb;
    sa.name = "A";
    sb.name = "B";
    auto* a = Spawn(sa)->GetComponent<Base_Healthy>();
    auto* b = Spawn(sb)->GetComponent<Base_Healthy>();
    GameObject* holder = CreateObject("Holder");
    GameObject* targetBar = CreateObject("TargetBar", holder);
    auto* followImage = targetBar->AddComponent<Image>();
    auto* follow = targetBar->AddComponent<BloodBarTarget>();
    follow->bloodBar = Handle<Image>(followImage);
    follow->SetTarget(a->gameObject());
    EXPECT_TRUE(targetBar->activeSelf());
    follow->SetTarget(nullptr);
    EXPECT_FALSE(targetBar->activeSelf());
    // The bar has followed A, then nothing, and now B. Had the subscription to A survived, A's
    // loss of 50 would move the fill away from 1.
    follow->SetTarget(b->gameObject());
    a->TakeDamage(nullptr, Damager(50));
    EXPECT_FLOAT_EQ(followImage->fillAmount, 1) << "only B's changes reach the bar";
    b->TakeDamage(nullptr, Damager(20));
    // B lost 20 hp, so 0.8 corresponds to 80 of 100.
    EXPECT_FLOAT_EQ(followImage->fillAmount, 0.8f);
}

TEST_F(UnitPartsTest, DecorationsAndTheRoadEndEffect) {
    // The map starts inactive so that its objects and components are in place before any of them
    // wakes; the lookup before activation therefore finds nothing.
    GameObject* map = CreateObject("Map", nullptr, false);
    GameObject* tree = CreateObject("Tree", map);
    tree->tag = "Inviroment";
    // The rock hangs under the tree and not directly under the map, so finding it shows that the
    // search goes below the first level of children.
    GameObject* rock = CreateObject("Rock", tree);
    rock->tag = "Inviroment";
    CreateObject("Plain", map);
    map->AddComponent<Inviroment>();
    GameObject* end = CreateObject("EndEffect", map);
    end->AddComponent<EndRoadEffect>();
    EXPECT_EQ(Inviroment::GetObject("Tree"), nullptr) << "no registry yet";
    map->SetActive(true);
    EXPECT_EQ(Inviroment::GetObject("Tree"), tree);
    EXPECT_EQ(Inviroment::GetObject("Rock"), rock);
    EXPECT_EQ(Inviroment::GetObject("Plain"), nullptr) << "only tagged objects";
    EXPECT_FALSE(end->activeSelf()) << "the road-end effect starts hidden";
    // The effect object is inactive when the event is posted, so its subscription has to last
    // while it is hidden.
    EventDispatcher::PostEvent(EventID::EnemyEndRoad, ObjectHandle(rock));
    EXPECT_TRUE(end->activeSelf());
    // Drops the subscriptions made here so that none is left for a later test.
    EventDispatcher::Clear();
}

} // namespace
} // namespace lw::test
