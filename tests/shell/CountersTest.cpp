/*
 * Checks the currency counters of the menu, the icon bursts that feed them and the equipment
 * preview. Setting a balance through GameDatas makes the gem and crystal counters roll toward it
 * in fifty steps, while badges change at once. A gem or crystal burst from EffectManager clears
 * the currency's active flag, which holds its counter still until an icon lands or the burst is
 * cut off. The tests step frame by frame and read label texts, flags and recorded sound events, so
 * they depend on how many frames pass between a change and a check.
 */
#include "GameSceneTestSupport.h"

#include "data/EventDispatcher.h"
#include "shell/EffectManager.h"
#include "shell/EquipmentPreview.h"

namespace lw {
namespace {

constexpr const char* kGem = "MenuScreen/Canvas/Top/Gem";
constexpr const char* kCrystal = "MenuScreen/Canvas/Top/Crystal";
constexpr const char* kBadges = "MenuScreen/Canvas/Top/Badges";

class CountersTest : public GameSceneTest {
protected:
    CountersTest() {
        PrepareReturningPlayer(2);
        // The balances go in before the scene loads, so the counters start out on them and do not
        // have to roll up first.
        GameDatas::SetGem(100);
        GameDatas::SetCrystal(40);
        GameDatas::SetBadges(3);
        driver.LoadScene("GameMenu");
        driver.Step(2);
    }

    // The counter's text after each of `frames` frames.
    std::vector<std::string> Texts(const char* path, int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            // The step comes before the read, so index 0 holds the text after one frame and index
            // 48 the text after 49.
            driver.Step();
            out.push_back(Text(path));
        }
        return out;
    }
    // Counts the recorded sound events with this key. The comparison adds 1 or 0, and an event
    // without a key falls back to a default instead of throwing.
    size_t Sounds(const std::string& key) const {
        size_t n = 0;
        for (const auto& e : driver.Events("sound"))
            n += e.value("key", "") == key;
        return n;
    }
    GameObject* PlayButton() { return driver.Find("MenuScreen/Canvas/Play"); }
};

TEST_F(CountersTest, CountersShowTheirBalancesAfterTheFirstFrame) {
    EXPECT_EQ(Text(kGem), "100");
    EXPECT_EQ(Text(kCrystal), "40");
    EXPECT_EQ(Text(kBadges), "3");
}

TEST_F(CountersTest, ACountRollsInFiftyStepsAndLandsOnTheBalance) {
    struct Case {
        int from, to;
        std::vector<int> firstShown; // the first three frames
        std::string atFrame50;
    };
    // The step is the difference divided by 50 in whole numbers. From 100 to 1100 it is 20 and
    // from 500 to 100 it is -8. From 100 to 130 it is 0, so the counter stays at 100 and jumps to
    // 130 at the end.
    const Case cases[] = {
        {100, 1100, {120, 140, 160}, "1100"},
        {100, 130, {100, 100, 100}, "130"},
        {500, 100, {492, 484, 476}, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        GameDatas::SetGem(c.from);
        // 55 frames let the roll to the starting balance finish, so each case begins from a
        // settled counter.
        Texts(kGem, 55);
        ASSERT_EQ(Text(kGem), std::to_string(c.from));
        GameDatas::SetGem(c.to);
        std::vector<std::string> shown = Texts(kGem, 51);
        for (size_t i = 0; i < c.firstShown.size(); ++i)
            EXPECT_EQ(shown[i], std::to_string(c.firstShown[i]));
        // After 49 frames the counter has taken 49 steps, so the first case shows 100 + 20 * 49 =
        // 1080. The division has to come first to repeat the whole-number step: for 100 to 130 it
        // gives 100, where multiplying first would give 129.
        EXPECT_EQ(shown[48], std::to_string(c.from + (c.to - c.from) / 50 * 49));
        // Index 50 is the text after 51 frames, one more than the fifty steps need.
        EXPECT_EQ(shown[50], c.atFrame50);
    }
}

TEST_F(CountersTest, ASecondChangeRestartsFromTheLastValueShown) {
    GameDatas::SetGem(1100);
    Texts(kGem, 10); // 120 ... 300
    ASSERT_EQ(Text(kGem), "300");
    // The new step starts from the 300 on screen, not from the earlier goal of 1100: (800 - 300) /
    // 50 = 10, so the next frame shows 310.
    GameDatas::SetGem(800);
    EXPECT_EQ(Texts(kGem, 1)[0], "310");
}

TEST_F(CountersTest, BadgesChangeInOneStepAfterTheFrameEnds) {
    GameDatas::SetBadges(9);
    EXPECT_EQ(Texts(kBadges, 1)[0], "9");
}

TEST_F(CountersTest, APingFlashesAnActiveCounterRedThreeTimes) {
    lw::Text* label = driver.FindComponent<lw::Text>(kBadges);
    Color normal = label->color;
    int flashes = 0;
    bool red = false;
    EventDispatcher::PostEvent(EventID::PingBadges);
    double start = Time::time();
    // The window runs on engine time and must outlast the third flash, since the normal colour is
    // compared right after it.
    while (Time::time() - start < 0.8) {
        bool nowRed = label->color == Color{1, 0, 0, 1};
        // Only a change from not red to red is counted, so a flash that lasts several frames
        // counts once.
        flashes += nowRed && !red;
        red = nowRed;
        driver.Step();
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_EQ(label->color, normal);

    driver.Find(kBadges)->SetActive(false);
    // The ping arrives while the object is inactive, and switching it on afterwards must not bring
    // a late flash.
    EventDispatcher::PostEvent(EventID::PingBadges);
    driver.Find(kBadges)->SetActive(true);
    EXPECT_EQ(label->color, normal) << "an inactive counter does not flash";
}

TEST_F(CountersTest, ACrystalPopHoldsItsCounterUntilTheFirstIconLands) {
    EffectManager::CrystalPop(PlayButton());
    // The balance changes at once, but the counter is held, so its text stays at 40 until an icon
    // lands.
    GameDatas::SetCrystal(540);
    EXPECT_FALSE(Crystal::active);
    ASSERT_TRUE(driver.RunUntil([&] { return Sounds("crystal") > 0; }, 600));
    EXPECT_TRUE(Crystal::active);
    EXPECT_EQ(Text(kCrystal), "40") << "nothing counted while the icons flew";
    // From 40 to 540 the step is 10, so a couple of frames leave the text between the two
    // balances.
    driver.Step(2);
    EXPECT_NE(Text(kCrystal), "40") << "the count runs while the other icons still fly";
    EXPECT_NE(Text(kCrystal), "540");
    driver.Step(60);
    EXPECT_EQ(Text(kCrystal), "540");
    EXPECT_GT(Sounds("crystal"), 1u);
}

TEST_F(CountersTest, EachBurstKeepsItsOwnArrivalAction) {
    EffectManager::GemPop(PlayButton());
    // Three frames later the gems are still in the air, so the second burst would overwrite an
    // arrival action that both shared.
    driver.Step(3);
    EffectManager::CrystalPop(PlayButton());
    ASSERT_TRUE(driver.RunUntil([&] { return Sounds("gem") > 0 && Sounds("crystal") > 0; }, 600));
    // Gives the remaining icons time to land before the flags and sounds are read.
    driver.Step(300);
    EXPECT_TRUE(Gem::active);
    EXPECT_TRUE(Crystal::active);
    EXPECT_GE(Sounds("gem"), 40u) << "gem icons sound as gems even after the crystal burst began";
}

TEST_F(CountersTest, ACutOffBurstLetsGoOfItsCounter) {
    EffectManager::GemPop(PlayButton());
    driver.Step(2);
    ASSERT_FALSE(Gem::active);
    // Switching off the Effects object stops the burst before an icon lands, so the release has to
    // come from the cut-off itself.
    driver.Find("MenuScreen/Canvas/Effects")->SetActive(false);
    EXPECT_TRUE(Gem::active);
    GameDatas::SetGem(200);
    driver.Step(51);
    EXPECT_EQ(Text(kGem), "200");
}

TEST_F(CountersTest, PopsWithoutATargetOrAManagerDoNothing) {
    // The other gem bursts leave the target out and still reach their counter, so the missing
    // target has to be passed as an explicit null.
    EffectManager::GemPop(PlayButton(), nullptr);
    EXPECT_TRUE(Gem::active) << "no target: nothing held";
    EXPECT_EQ(driver.Find("MenuScreen/Canvas/Effects")->childCount(), 0);

    // The GamePlay scene has no EffectManager, so the static calls have to cope with a null
    // instance.
    driver.LoadScene("GamePlay");
    ASSERT_EQ(EffectManager::Instance(), nullptr);
    EffectManager::GemPop(driver.Find("PlayScreen/Canvas/Back"));
    EffectManager::VipPointPop(driver.Find("PlayScreen/Canvas/Back"));
    EXPECT_TRUE(Gem::active);
}

TEST_F(CountersTest, VipPointsSoundLikeBattlePassPoints) {
    EffectManager::VipPointPop(PlayButton(), driver.Find(kGem));
    ASSERT_TRUE(driver.RunUntil([&] { return Sounds("battlePassPoint") > 0; }, 600));
    EXPECT_EQ(Sounds("vipPoint"), 0u);
}

TEST_F(CountersTest, AnEquipmentPreviewShowsRankLevelAndWornMark) {
    // The preview is built under the menu canvas from JSON that names its parts. It lists five
    // backgrounds and five star sprites, one for each rank from 1 to 5.
    GameObject* preview = Templates::FromJson(nlohmann::json::parse(R"({"name": "Preview",
        "components": [{"type": "RectTransform"}, {"type": "EquipmentPreview", "image": "Icon", "bgImage": "",
                        "levelText": "Level", "equippedObj": "Worn", "bgs": ["bg1", "bg2", "bg3", "bg4", "bg5"]},
                       {"type": "Image"}],
        "children": [{"name": "Icon", "components": [{"type": "Image"}]},
                     {"name": "Level", "components": [{"type": "Text"}]},
                     {"name": "Worn", "active": false},
                     {"name": "Stars", "components": [{"type": "EquipmentStar",
                        "starObjs": ["Stars/S1", "Stars/S2", "Stars/S3", "Stars/S4", "Stars/S5"],
                        "starSprs": ["star1", "star2", "star3", "star4", "star5"],
                        "starImages": ["Stars/S1", "Stars/S2", "Stars/S3", "Stars/S4", "Stars/S5"]}],
                      "children": [{"name": "S1", "components": [{"type": "Image"}]}, {"name": "S2", "components": [{"type": "Image"}]},
                                   {"name": "S3", "components": [{"type": "Image"}]}, {"name": "S4", "components": [{"type": "Image"}]},
                                   {"name": "S5", "components": [{"type": "Image"}]}]}]})"),
                                              "test preview", driver.Find("MenuScreen/Canvas"));
    ASSERT_NE(preview, nullptr);
    EquipmentPreview* p = preview->GetComponent<EquipmentPreview>();
    // Rank 3 picks the third background and the third star sprite and lights three stars. The 12
    // is the level, the last value the worn mark, and the 7 is kept as equipment.first.
    p->Setup(7, {EquipmentID::armor, 3, 12, true});
    EXPECT_EQ(preview->Find("Icon")->GetComponent<Image>()->sprite, "equipment_armor_icon");
    EXPECT_EQ(preview->GetComponent<Image>()->sprite, "bg3");
    EXPECT_EQ(preview->Find("Level")->GetComponent<lw::Text>()->text, "Lv.12");
    EXPECT_TRUE(preview->Find("Worn")->activeSelf());
    int lit = 0;
    for (GameObject* s : preview->Find("Stars")->children()) {
        lit += s->activeSelf();
        // The sprite is checked on the unlit stars too: the rank sets it on all five, while the
        // active state tells how many are lit.
        EXPECT_EQ(s->GetComponent<Image>()->sprite, "star3");
    }
    EXPECT_EQ(lit, 3);
    EXPECT_EQ(p->equipment.first, 7);

    // A rank outside 1-5 is clamped, not read out of range.
    p->Setup(8, {EquipmentID::shoes, 9, 1, false});
    EXPECT_EQ(preview->GetComponent<Image>()->sprite, "bg5");
    EXPECT_TRUE(Logged("equipment rank 9 is outside 1-5"));
    EXPECT_FALSE(preview->Find("Worn")->activeSelf());

    preview->Find("Stars")->GetComponent<EquipmentStar>()->Activate(false);
    EXPECT_EQ(preview->Find("Stars/S1")->GetComponent<Image>()->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

} // namespace
} // namespace lw
