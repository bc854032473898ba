// The item bar and the battle items on the shipped templates: stock and
// bonus uses, reload in scaled game time, hell fire only on a built point,
// the boxes' hits with the VIP ratio, the magic hand, the platform and the
// character items' template choice.

#include "battle/BattleComponents.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IHellFire.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "battle/items/IBoltStrike.h"
#include "battle/items/IDelayedStrike.h"
#include "battle/items/IItemTowerServices.h"
#include "battle/items/Item.h"
#include "battle/items/ItemDynamicBox.h"
#include "battle/items/ItemEnergyBox.h"
#include "battle/items/ItemFarmer.h"
#include "battle/items/ItemTable.h"
#include "battle/items/ItemTableItem.h"
#include "battle/items/MagicHand.h"
#include "battle/items/Stuny_TowerPoint.h"
#include "data/EnemyData.h"
#include "data/GameDatas.h"
#include "data/ItemDatabase.h"
#include "data/QuestValue.h"
#include "data/ResourcesData.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/testing/TestDriver.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "support/LogRecorder.h"

#include "battle/UnitObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lw::test {
namespace {

// What a tower point keeps of the hell fire set on it.
class TestHellFire final : public Component, public IHellFire {
public:
    // Holds one entry per HellFire call, so a test compares the size before and after a drop to
    // tell a taken item from a refused one.
    std::vector<float> fires;
    void HellFire(float timeAction) override { fires.push_back(timeAction); }
};

// The bolts the items fire live in the towers' library: these stand in for
// them, hitting at once and recording what each was handed.
struct StrikeRecord {
    // Null when the record comes from StrikeAfter, which is handed no root.
    GameObject* root;
    GameObject* target;
    float damage;
    // Zero when the record comes from StrikeFrom, which has no delay.
    float delay;
};
// Global because the items create the test bolts themselves and a test holds no pointer to them.
// StandIn clears it, not the fixture, so a test that reads it has to call StandIn first.
std::vector<StrikeRecord> g_strikes;

// Deals the damage inside the call, so the time a foe loses health is the time the item fired,
// with no flight time in between. It then switches itself off, since nothing else in these tests
// ends it.
class TestBolt final : public Component, public IBoltStrike {
public:
    void StrikeFrom(GameObject* root, GameObject* target, const Damager& damager) override {
        g_strikes.push_back({root, target, damager.damage, 0});
        if (IDamageable* d = target->GetComponent<IDamageable>())
            d->TakeDamage(this, damager);
        gameObject()->SetActive(false);
    }
};

// Records the delay but does not wait for it. The damage therefore shows when the item attacks,
// and the spread of the delays has to be checked from g_strikes.
class TestDelayedStrike final : public Component, public IDelayedStrike {
public:
    void StrikeAfter(GameObject* target, const Damager& damager, float delay) override {
        g_strikes.push_back({nullptr, target, damager.damage, delay});
        if (IDamageable* d = target->GetComponent<IDamageable>())
            d->TakeDamage(this, damager);
        gameObject()->SetActive(false);
    }
};

// A map with one built point at (2, 0) and one empty point at (-2, 0), each
// 0.6 around; the services record what the items ask.
class FakeTowers final : public IItemTowerServices {
public:
    // Values in call order: back() is the state the items asked for last.
    std::vector<bool> hints;
    std::vector<GameObject*> cleared;
    // Both points are null until the fixture has created them, and GetTowerPoint finds nothing
    // before that.
    GameObject* built = nullptr;
    GameObject* empty = nullptr;

    void HintHellFire(bool value) override { hints.push_back(value); }
    // Measures in x and y only, with the edge included. A drop at (2.3, 0.2) is about 0.36 from
    // the built point and finds it; one at (2.9, 0) is 0.9 away and gets null.
    GameObject* GetTowerPoint(Vector2 p) override {
        if (built && (p - built->transform().position().XY()).Magnitude() <= 0.6f)
            return built;
        return nullptr; // the empty point holds no tower
    }
    void ClearTowerPoint(GameObject* holder) override { cleared.push_back(holder); }
};

// Builds a small battle around the item bar: item data, cameras, pool sources, two tower points
// and the bar under a HUD. Tests set up a button with Button, drop its marker with Use and read
// the damage with Lost. The tests rely on the numbers set here, three uses and a ten second reload
// for every item.
class BattleItemsTest : public ::testing::Test {
protected:
    // The order matters: registered component names, preferences, item services and item data come
    // first, the scene objects next, and the bar last, because its template is instantiated
    // against all of them.
    BattleItemsTest() {
        RegisterShellComponents();
        RegisterBattleComponents();
        ComponentRegistry::Register<TestBolt>("TestBolt");
        ComponentRegistry::Register<TestDelayedStrike>("TestDelayedStrike");
        // A fresh store in memory keeps what one test writes to preferences away from the next.
        SetPrefs(MakeMemoryPrefStore());
        TimeGame::SetTimeScaleAds(1);
        TimeGame::SetTimeScale(1);
        TargetManager::Clear();
        // A fixed seed makes random choices repeat from run to run.
        Random::SeedAll(7);
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
        Assets::SetRoot(Assets::BuiltInRoot());
        Templates::ClearCache();
        SetItemTowerServices(&towers);
        // Listening starts before the data and templates are loaded, so an error logged while
        // building the scene is caught by the check at the end of this constructor.
        m_errorLog.Listen(LogLevel::Error);
        auto res = std::make_unique<ResourcesData>();
        // Adds one item row; the avatar name is derived from the source, as in
        // "Item_stuny_avatar".
        auto add = [&](ItemID id, const char* source, int maxUsed, float timeLoad) {
            ItemDatabase d;
            d.itemID = id;
            d.source = source;
            d.avatar = std::string(source) + "_avatar";
            d.maxUsed = maxUsed;
            d.timeLoad = timeLoad;
            res->itemDatabases.push_back(d);
        };
        add(ItemID::hellfire, "Item_hellfire", 3, 10);
        add(ItemID::dynamicBox, "Item_dynamicBox", 3, 10);
        add(ItemID::magicHand, "Item_magicHand", 3, 10);
        add(ItemID::stuny, "Item_stuny", 3, 10);
        add(ItemID::energyBox, "Item_energyBox", 3, 10);
        add(ItemID::omen_clara, "Item_omen_clara", 3, 10);
        add(ItemID::adyn_sylar, "Item_adyn_sylar", 3, 10);
        // Eleven default rows give valid indices 0 to 10; the highest player level set in these
        // tests is 7.
        res->vipDatabases.resize(11);
        // Hands over ownership, so res is empty afterwards. Db works only from here on.
        ResourcesData::Install(std::move(res));

        for (const char* id : {"main", "ui"}) {
            Camera* c = CreateObject(std::string(id) + " camera")->AddComponent<Camera>();
            c->id = id;
            c->orthographicSize = 9;
        }
        // Created inactive and switched on only after its list of sources is filled, so the
        // component does not start with an incomplete list.
        GameObject* p = CreateObject("Pooling", nullptr, false);
        auto* pool = p->AddComponent<PoolingManager>();
        // The parent is inactive, which keeps the four sources below it out of the running scene.
        GameObject* sources = CreateObject("Sources", nullptr, false);
        for (const char* n : {"Hit", "CritPop", "Immunity", "Heal"})
            pool->sources.push_back(ObjectHandle(CreateObject(n, sources)));
        p->SetActive(true);
        // Only the built point gets a TestHellFire. The empty one is just a position, since
        // GetTowerPoint never returns it.
        towers.built = CreateObject("BuiltPoint");
        hellFire = towers.built->AddComponent<TestHellFire>();
        towers.built->transform().SetLocalPosition({2, 0, 0});
        towers.empty = CreateObject("EmptyPoint");
        towers.empty->transform().SetLocalPosition({-2, 0, 0});
        // The bar as the battle root nests it, under the HUD.
        GameObject* root =
            Templates::FromJson(nlohmann::json::parse(R"({"name": "GamePlay", "children": [{"name": "HUD", "children": [
                {"template": "battle/ItemBar", "name": "ItemBar"}]}]})"),
                                "test root");
        // Fatal assertions cannot be used in a constructor, so these are EXPECTs and the next line
        // guards against null itself.
        EXPECT_NE(root, nullptr);
        bar = root ? root->Find("HUD/ItemBar") : nullptr;
        EXPECT_NE(bar, nullptr);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // One frame passes before the test body, so the bar is already running when a test sets it
        // up.
        driver.Step();
    }
    // Runs before the members are destroyed, so the engine is still alive during the clean-up. The
    // services pointer must be reset here because it points at the towers member.
    ~BattleItemsTest() override {
        m_errorLog.Stop();
        SetItemTowerServices(nullptr);
        TimeGame::SetTimeScale(1);
        TargetManager::Clear();
        ResourcesData::Unload();
        Assets::SetRoot("");
        Templates::ClearCache();
    }

    // The stand-in of a bolt template the item names, found by the items'
    // pool before the template would be loaded.
    template <class T> void StandIn(const char* itemTemplate, const char* boltTemplate) {
        // The test bolt has to sit beside the item's own source and carry the exact template name,
        // or the real template would be used. It is created inactive, like a source to copy from.
        GameObject* holder = Item::PoolSource(itemTemplate)->parent();
        CreateObject(boltTemplate, holder, false)->AddComponent<T>();
        g_strikes.clear();
    }

    // Dereferences the lookup directly, so the id must be one of the seven added in the
    // constructor.
    static const ItemDatabase& Db(ItemID id) { return *ResourcesData::GetItemDatabase(id); }

    // Writes the stock before Setup, so the rebuilt button starts from it. The bar then holds this
    // item alone.
    ItemTableItem* Button(ItemID id, int stock) {
        Db(id).SetQuantity(stock);
        ItemTable::Instance()->Setup({id});
        return ItemTable::Instance()->GetItemTableItem(id);
    }
    // What the drag manager does with the button's marker: begin, then drop there.
    bool Use(ItemTableItem* button, Vector3 at) {
        // Null means the button refuses to start a drag, because it has no uses or is still
        // reloading. A true result from Use says only that a marker was dropped; whether the use
        // was spent has to be read from Quantity.
        GameObject* marker = button->CreateObject();
        if (!marker)
            return false;
        Item* item = marker->GetComponent<Item>();
        item->OnBegin();
        item->OnDrag(at);
        item->OnDrop(at);
        return true;
    }
    // The default health outlasts the largest loss in these tests, 200000, so a foe never dies
    // mid-test. Ten million is also below 2^24, so whole-number losses stay exact in a float.
    GameObject* Foe(Vector3 at, float maxHp = 1e7f) {
        return IntoPlay(UnitObject("Foe", 8, at, HpStats(maxHp), {0.2f, 0.2f}));
    }
    static float Lost(GameObject* foe) {
        auto* h = foe->GetComponent<Base_Healthy>();
        return h->maxHp() - h->currentHp();
    }
    static int QuestCount() { return QuestValue::countUseItem(); }

    // Declared first, so the engine exists before the other members and outlives them.
    TestDriver driver;
    FakeTowers towers;
    TestHellFire* hellFire = nullptr;
    GameObject* bar = nullptr;
    // Declared before m_errorLog, which keeps a reference to it and so must be constructed later
    // and destroyed earlier.
    std::vector<std::string> errors;

private:
    LogRecorder m_errorLog{errors};
};

TEST_F(BattleItemsTest, StockAndBonusUsesAreSpentBonusFirstAndOnlyStockCounts) {
    struct Case {
        int stock;
        int bonus;
        // Uses on the button: the stock capped at three, plus the bonus. A stock of 5 shows 3, and
        // a stock of 2 with one bonus shows 3.
        int shown;
        int uses;
        int stockAfter;
        int questAfter;
    };
    // Third case traced: the first use takes the bonus, the next two take the stock from 2 to 0,
    // and the quest count ends at 2. In the second case the only use is a bonus, so the quest
    // count stays 0.
    for (Case c : {Case{5, 0, 3, 3, 2, 3}, Case{0, 1, 1, 1, 0, 0}, Case{2, 1, 3, 3, 0, 2}}) {
        SCOPED_TRACE(c.stock);
        // The counts below are absolute, so the log and the quest counter start from zero in each
        // case.
        EventLog::ClearCaptured();
        QuestValue::SetCountUseItem(0);
        ItemTableItem* b = Button(ItemID::dynamicBox, c.stock);
        ASSERT_NE(b, nullptr);
        // Without stock the button refuses a marker until PlusQuantity gives it a use.
        if (c.stock == 0) {
            EXPECT_EQ(b->Quantity(), 0);
            EXPECT_TRUE(b->grayObj->activeSelf()) << "grey from the start";
            EXPECT_EQ(b->CreateObject(), nullptr);
        }
        b->PlusQuantity(c.bonus);
        EXPECT_EQ(b->Quantity(), c.shown);
        for (int i = 0; i < c.uses; ++i) {
            ASSERT_TRUE(b->active()) << "use " << i;
            ASSERT_TRUE(Use(b, {0, 5, 0}));
            EXPECT_EQ(b->Quantity(), c.shown - i - 1);
            // Just over the ten second reload, so the button is ready for the next round of the
            // loop.
            driver.AdvanceSeconds(10.1);
        }
        EXPECT_EQ(b->Quantity(), 0);
        EXPECT_FALSE(b->active());
        EXPECT_EQ(Db(ItemID::dynamicBox).quantity(), c.stockAfter);
        EXPECT_EQ(QuestCount(), c.questAfter);
        // Bonus uses are logged too: the third case logs three events although its quest count is
        // two.
        EXPECT_EQ(EventLog::OfType("item_used").size(), size_t(c.uses));
    }
}

TEST_F(BattleItemsTest, TheReloadRunsOnScaledGameTime) {
    struct Case {
        float scale;
        double realSeconds;
        bool ready;
    };
    // What counts is real seconds times scale against a reload of 10: 9.5 falls short, 10.2
    // passes, 5.2 at double speed makes 10.4, and a scale of 0 never gets there.
    for (Case c : {Case{1, 9.5, false}, Case{1, 10.2, true}, Case{2, 5.2, true}, Case{0, 30, false}}) {
        SCOPED_TRACE(c.scale);
        TimeGame::SetTimeScale(1);
        // The first case ends in mid-reload, so the rebuild has to give a ready button or the next
        // Use would fail.
        ItemTableItem* b = Button(ItemID::dynamicBox, 3);
        ASSERT_TRUE(Use(b, {0, 5, 0}));
        EXPECT_TRUE(b->Loading());
        EXPECT_EQ(b->CreateObject(), nullptr) << "no marker while reloading";
        // One frame passes at normal speed before the scale under test takes over.
        driver.Step();
        TimeGame::SetTimeScale(c.scale);
        driver.AdvanceRealSeconds(c.realSeconds);
        EXPECT_EQ(b->active(), c.ready);
        EXPECT_EQ(b->grayObj->activeSelf(), !c.ready);
        // After 9.5 of 10 seconds about 0.05 of the fill is left. The paused case is skipped
        // because its fill has hardly moved.
        if (!c.ready && c.scale > 0) {
            EXPECT_GT(b->load->fillAmount, 0);
            EXPECT_LT(b->load->fillAmount, 0.1f) << "the fill drains towards empty";
        }
    }
    TimeGame::SetTimeScale(1);
}

// A bonus use lands on the bar's own entry of the item, is added beside the
// others (which keep their uses and reload) when the bar lacks it, and sets
// up the bar with that item alone only when the bar was empty.
TEST_F(BattleItemsTest, ABonusUseKeepsTheBarAndItsEntries) {
    struct Case {
        const char* what;
        std::vector<ItemID> bar;
        std::vector<ItemID> after;
        // Stock plus the one bonus: 2 + 1 when hell fire was already on the bar, otherwise the
        // bonus alone.
        int hellFireUses;
    };
    const Case cases[] = {
        {"hell fire on the bar", {ItemID::dynamicBox, ItemID::hellfire}, {ItemID::dynamicBox, ItemID::hellfire}, 3},
        {"hell fire missing", {ItemID::dynamicBox}, {ItemID::dynamicBox, ItemID::hellfire}, 1},
        {"an empty bar", {}, {ItemID::hellfire}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Db(ItemID::dynamicBox).SetQuantity(3);
        // A bar of two entries is the case that already has hell fire; the others get no stock, so
        // the bonus is the only use the new entry can show.
        Db(ItemID::hellfire).SetQuantity(c.bar.size() == 2 ? 2 : 0);
        ItemTable* table = ItemTable::Instance();
        table->Setup(c.bar);
        ItemTableItem* box = table->GetItemTableItem(ItemID::dynamicBox);
        // Spends a use and starts the reload without a drop, leaving a state that a rebuilt bar
        // would lose. The empty bar has no box, hence the null checks.
        if (box)
            box->OnItemAction();
        // The log is not cleared between cases, so the new event is counted from here.
        const size_t logged = EventLog::OfType("item_bonus").size();

        ItemTableItem* entry = table->AddBonus(ItemID::hellfire, 1);

        ASSERT_NE(entry, nullptr);
        // Matters for the empty line-up, which hides the bar: the bonus has to bring it back.
        EXPECT_TRUE(bar->activeSelf());
        std::vector<ItemID> shown;
        for (const Handle<ItemTableItem>& h : table->itemTableItems)
            shown.push_back(h.Get()->itemDatabase->itemID);
        EXPECT_EQ(shown, c.after);
        EXPECT_EQ(entry->Quantity(), c.hellFireUses);
        // The bonus is kept apart from the stock, even when Quantity shows their sum.
        EXPECT_EQ(entry->countPlus, 1);
        if (box) {
            EXPECT_EQ(box, table->GetItemTableItem(ItemID::dynamicBox)) << "the same button";
            EXPECT_EQ(box->Quantity(), 2) << "its use stays spent";
            EXPECT_TRUE(box->Loading()) << "and its reload runs on";
        }
        const auto events = EventLog::OfType("item_bonus");
        ASSERT_EQ(events.size(), logged + 1);
        EXPECT_EQ(events.back()["item"], "hellfire");
        EXPECT_EQ(events.back()["count"], 1);
    }
}

TEST_F(BattleItemsTest, HellFireTakesOnlyABuiltPointAndARefusalKeepsTheUse) {
    ItemTableItem* b = Button(ItemID::hellfire, 3);
    b->OnSelect(true);
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(towers.hints.empty());
    EXPECT_TRUE(towers.hints.back()) << "the points are hinted while the button is selected";
    b->OnSelect(false);

    struct Case {
        Vector3 at;
        bool taken;
    };
    // The drops land on the empty point, 0.9 from the built one, and about 0.36 from it. The
    // accepted drop has to come last, since it starts the reload and a further Use would get no
    // marker.
    for (Case c : {Case{{-2, 0, 0}, false}, Case{{2.9f, 0, 0}, false}, Case{{2.3f, 0.2f, 0}, true}}) {
        SCOPED_TRACE(c.at.x);
        size_t fires = hellFire->fires.size();
        int before = b->Quantity();
        // True for the refused drops as well, as the marker was still made and dropped.
        ASSERT_TRUE(Use(b, c.at));
        EXPECT_FALSE(towers.hints.back()) << "the hints go off after the drop";
        EXPECT_EQ(hellFire->fires.size(), fires + (c.taken ? 1 : 0));
        EXPECT_EQ(b->Quantity(), before - (c.taken ? 1 : 0));
        EXPECT_EQ(b->Loading(), c.taken);
    }
    ASSERT_EQ(hellFire->fires.size(), 1u);
    EXPECT_FLOAT_EQ(hellFire->fires[0], 10);

    // A reloading button hints nothing.
    towers.hints.clear();
    // The accepted drop above left the button reloading. Selecting it still reaches the services,
    // but with false.
    b->OnSelect(true);
    ASSERT_FALSE(towers.hints.empty());
    EXPECT_FALSE(towers.hints.back());
}

TEST_F(BattleItemsTest, TheDynamicBoxHitsEveryEnemyWithinTwoWithTheVipRatio) {
    struct Case {
        int vip;
        float damage;
    };
    // The base damage is 20000; level 4 adds a tenth and level 7 a fifth.
    for (Case c : {Case{0, 20000}, Case{4, 22000}, Case{7, 24000}}) {
        SCOPED_TRACE(c.vip);
        GameDatas::SetPlayerLevel(c.vip);
        ItemTableItem* b = Button(ItemID::dynamicBox, 3);
        // At z = 0 the first foe would be about 1.41 from the drop, and with its depth it is 1.73,
        // so it is inside the radius of 2 either way. The third is more than 4 away.
        GameObject* near1 = Foe({1, 1, 1});
        GameObject* near2 = Foe({-1.5f, 0, 0});
        GameObject* far = Foe({3, 3, 3});
        ASSERT_TRUE(Use(b, {0, 0, 0}));
        EXPECT_FLOAT_EQ(Lost(near1), 0) << "the box first plays its explosion";
        driver.AdvanceSeconds(1);
        EXPECT_FLOAT_EQ(Lost(near1), c.damage);
        EXPECT_FLOAT_EQ(Lost(near2), c.damage);
        EXPECT_FLOAT_EQ(Lost(far), 0);
        // Takes this case's foes out of play, so the next box meets only its own three.
        for (GameObject* o : {near1, near2, far})
            o->SetActive(false);
    }
    GameDatas::SetPlayerLevel(0);
    const auto used = EventLog::OfType("item_used");
    ASSERT_FALSE(used.empty());
    EXPECT_EQ(used.back().value("item", ""), "dynamicBox");
    // The fallback of -1 makes a missing x fail the check instead of passing as 0.
    EXPECT_FLOAT_EQ(used.back().value("x", -1.0f), 0);
}

TEST_F(BattleItemsTest, TheEnergyBoxZapsEveryTwoSecondsForThirtySeconds) {
    // Must come before the item is used, so that the pool finds the test bolt first.
    StandIn<TestBolt>("Item_energyBox", "Lightning_item");
    ItemTableItem* b = Button(ItemID::energyBox, 3);
    GameObject* foe = Foe({1, 0, 0});
    GameObject* away = Foe({5, 0, 0});
    ASSERT_TRUE(Use(b, {0, 0, 0}));
    // The first volley falls between 0.45 and 0.95 s, the second is in by 2.85 s, and 30 s at one
    // every 2 s makes 15. The last check, five seconds later, shows that the box has stopped.
    driver.AdvanceSeconds(0.45);
    EXPECT_FLOAT_EQ(Lost(foe), 0) << "it appears first";
    driver.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(Lost(foe), 10000);
    driver.AdvanceSeconds(1.9);
    EXPECT_FLOAT_EQ(Lost(foe), 20000);
    driver.AdvanceSeconds(30);
    EXPECT_FLOAT_EQ(Lost(foe), 15 * 10000) << "one volley every 2 s for 30 s";
    EXPECT_FLOAT_EQ(Lost(away), 0);
    driver.AdvanceSeconds(5);
    EXPECT_FLOAT_EQ(Lost(foe), 15 * 10000);
    // The foe at x = 5 is out of reach, so 15 volleys give 15 records.
    ASSERT_EQ(g_strikes.size(), 15u) << "one bolt per target and volley";
    for (const StrikeRecord& r : g_strikes) {
        EXPECT_EQ(r.target, foe);
        ASSERT_NE(r.root, nullptr);
        EXPECT_EQ(r.root->name, "PosAttack") << "the bolts leave from the box's attack point";
        EXPECT_FLOAT_EQ(r.damage, 10000);
    }
}

TEST_F(BattleItemsTest, TheMagicHandStrikesEveryEnemyOnTheMapWithinHalfASecondOfItsAttack) {
    StandIn<TestDelayedStrike>("Item_magicHand", "LightningDamager_item");
    ASSERT_NE(MagicHand::Instance(), nullptr);
    ItemTableItem* b = Button(ItemID::magicHand, 3);
    // These three are far apart, so hitting all of them shows that the hand is not bound to a
    // radius around the drop.
    std::vector<GameObject*> foes = {Foe({-8, 4, 4}), Foe({0, 0, 0}), Foe({9, -5, -5})};
    GameObject* offScreen = Foe({20, 0, 0});
    ASSERT_TRUE(Use(b, {0, 0, 0}));
    GameObject* flash = MagicHand::Instance()->panel.Get();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->activeSelf()) << "the hand comes with its flash";
    // The attack falls between 0.45 and 1.05 s. The test strike ignores its delay, so the foes
    // lose health at the attack itself and the delays are checked from the records below.
    driver.AdvanceSeconds(0.45);
    for (GameObject* f : foes)
        EXPECT_FLOAT_EQ(Lost(f), 0) << "nothing before the hand's attack";
    driver.AdvanceSeconds(0.6);
    for (GameObject* f : foes)
        EXPECT_FLOAT_EQ(Lost(f), 200000);
    EXPECT_FLOAT_EQ(Lost(offScreen), 0);
    ASSERT_EQ(g_strikes.size(), foes.size()) << "one strike per enemy on the map";
    for (const StrikeRecord& r : g_strikes) {
        EXPECT_GE(r.delay, 0);
        EXPECT_LT(r.delay, 0.5f);
    }
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(MagicHand::Instance()->graphic->activeSelf()) << "the hand hides when its animation ends";
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(BattleItemsTest, ThePlatformComesToTheMapAndItsFallClearsItsPoint) {
    ItemTableItem* b = Button(ItemID::stuny, 3);
    // The battle core alone has no tower point to put on the platform: a
    // platform of the same make with a bare deck stands in for the template.
    GameObject* holder = Item::PoolSource("Item_stuny")->parent();
    GameObject* source = CreateObject("Stuny_platform", holder, false);
    // Everything is added while the source is inactive, so only a spawned copy comes into play.
    source->SetLayer(9);
    source->AddComponent<ObjectInit>();
    auto stats = std::make_shared<EnemyData>();
    stats->maxHp = 30000;
    source->AddComponent<Base_Data>()->data = stats;
    source->AddComponent<Body>();
    source->AddComponent<Base_Healthy>();
    CreateObject("Deck", source);
    // The handle points at the source's own deck; the last check of this test shows that a spawned
    // copy points at its own deck instead.
    source->AddComponent<Stuny_TowerPoint>()->towerPoint = ObjectHandle(source->Find("Deck"));
    ASSERT_TRUE(Use(b, {1, -2, 0}));
    EXPECT_EQ(b->Quantity(), 2);
    GameObject* platform = nullptr;
    std::vector<Stuny_TowerPoint*> platforms;
    driver.engine().FindObjectsOfType(platforms);
    // The search may also return the source, which is skipped so that platform is the spawned
    // copy.
    for (Stuny_TowerPoint* p : platforms)
        if (p->gameObject() != source)
            platform = p->gameObject();
    ASSERT_NE(platform, nullptr);
    EXPECT_FLOAT_EQ(platform->transform().position().x, 1);
    // The map's depth follows y, so a drop at y = -2 puts the platform at z = -2.
    EXPECT_FLOAT_EQ(platform->transform().position().z, -2);
    EXPECT_TRUE(platform->GetComponent<ObjectInit>()->activate) << "the platform was spawned";
    driver.Step();
    // Brings the platform down directly instead of dealing its 30000 health in damage.
    platform->GetComponent<Base_Healthy>()->KnockedDown();
    ASSERT_EQ(towers.cleared.size(), 1u);
    EXPECT_EQ(towers.cleared[0], platform->Find("Deck"));
}

TEST_F(BattleItemsTest, CharacterItemsAlternateTheirTemplatesAndRefuseWithoutAny) {
    // An item whose templates were left out of its content.
    Item::PoolSource("Item_adyn_sylar")->GetComponent<ItemFarmer>()->farmerSources.clear();
    ItemTableItem* empty = Button(ItemID::adyn_sylar, 3);
    EXPECT_EQ(empty->CreateObject(), nullptr) << "no templates: no marker";
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("adyn_sylar"), std::string::npos);
    // A refused drag costs neither a use nor a reload.
    EXPECT_EQ(empty->Quantity(), 3);
    EXPECT_FALSE(empty->Loading());

    // Two character templates on the item's source.
    ItemTableItem* b = Button(ItemID::omen_clara, 3);
    GameObject* source = Item::PoolSource("Item_omen_clara");
    ASSERT_NE(source, nullptr);
    auto* farmer = source->GetComponent<ItemFarmer>();
    // Drops the shipped templates, so the index picks between just the two added below.
    farmer->farmerSources.clear();
    for (const char* n : {"CharacterA", "CharacterB"}) {
        // Beside the item's own source, where the battle keeps the item pools' sources.
        GameObject* t = CreateObject(n, source->parent(), false);
        t->AddComponent<ObjectInit>();
        farmer->farmerSources.emplace_back(n);
    }
    struct Case {
        int quantity;
        const char* brought;
    };
    std::vector<std::string> brought;
    // The index is the uses left modulo 2: 3 gives 1 and CharacterB, 2 gives 0 and CharacterA, 1
    // gives CharacterB again.
    for (Case c : {Case{3, "CharacterB"}, Case{2, "CharacterA"}, Case{1, "CharacterB"}}) {
        ASSERT_EQ(b->Quantity(), c.quantity);
        // Goes without Use so that the index can be read before the drop.
        GameObject* marker = b->CreateObject();
        ASSERT_NE(marker, nullptr);
        auto* item = marker->GetComponent<ItemFarmer>();
        EXPECT_EQ(item->Index(), c.quantity % 2);
        item->OnBegin();
        item->OnDrop({0, 0, 0});
        GameObject* made = nullptr;
        std::vector<ObjectInit*> units;
        // The source has the same name as its copy, so activate is what marks the unit that was
        // really spawned.
        driver.engine().FindObjectsOfType(units);
        for (ObjectInit* u : units)
            if (u->gameObject()->name == c.brought && u->activate)
                made = u->gameObject();
        EXPECT_NE(made, nullptr) << c.quantity;
        // Otherwise the CharacterB of the first case would still be found in the third and hide a
        // failed spawn.
        if (made)
            made->SetActive(false);
        driver.AdvanceSeconds(10.1);
    }
}

TEST_F(BattleItemsTest, AnEmptyLineupHidesTheBarAndShowIsThenIgnored) {
    ItemTable* table = ItemTable::Instance();
    ASSERT_NE(table, nullptr);
    table->Setup({ItemID::hellfire, ItemID::dynamicBox});
    EXPECT_EQ(table->itemTableItems.size(), 2u);
    EXPECT_TRUE(bar->activeSelf());
    table->Show(true);
    EXPECT_TRUE(table->showing);
    table->Setup({});
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_TRUE(table->itemTableItems.empty());
    // showing was left true, so a Show that still worked would turn it false.
    table->Show(false);
    EXPECT_TRUE(table->showing) << "Show on a hidden bar changes nothing";
    // Buttons are reused across rebuilds.
    size_t made = table->pool.size();
    // One button is needed and two were made before, so the pool must not grow.
    table->Setup({ItemID::stuny});
    EXPECT_EQ(table->pool.size(), made);
    EXPECT_EQ(table->GetItemTableItem(ItemID::hellfire), nullptr);
    EXPECT_NE(table->GetItemTableItem(ItemID::stuny), nullptr);
}

} // namespace
} // namespace lw::test
