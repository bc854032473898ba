/*
 * Loads a content pack and checks what its reward tables hand out and what happens when a gift is
 * used. The first half asks the tables for victories, tournaments and the arena for gift lists and
 * compares them as ordered name and count pairs. The second half uses gifts and reads the result
 * back from GameDatas, the posted events, the event log and the fixture's shell and meta records.
 * The tables return owned copies, so a count is set on a copy while the pack's own gift keeps its
 * count.
 */
#include "data/Gift.h"

#include "data/ArenaReward.h"

#include "ContentPackTest.h"
#include "data/GameDatas.h"
#include "data/GiftKinds.h"
#include "data/SavePrefs.h"
#include "platform/EventLog.h"

namespace lw {
namespace {

class GiftTest : public test::ContentPackTest {
public:
    // The base set-up has to run before the pack is loaded. Tests in this fixture therefore start
    // with ResourcesData filled and do not load anything themselves.
    void SetUp() override {
        ContentPackTest::SetUp();
        LoadSound();
    }
    // (kind, count) of each gift, in order.
    static std::vector<std::pair<std::string, int>> Counts(const std::vector<std::unique_ptr<Gift>>& gifts) {
        // Repeated kinds stay separate and the order is kept, so a comparison also fails when two
        // packs are swapped or merged: crystals of 1, 2 and 3 do not become one entry of 6.
        std::vector<std::pair<std::string, int>> out;
        for (const auto& g : gifts)
            out.emplace_back(g->name, g->count);
        return out;
    }
    using Counted = std::vector<std::pair<std::string, int>>;
};

TEST_F(GiftTest, VictoryRewardsScaleWithTheStars) {
    // The lookup takes the stage number, and the result is checked for null before it is used,
    // because a missing stage would otherwise end the whole run and not just this test.
    const RewardsVictory* stage1 = ResourcesData::GetRewardsVictory(1);
    ASSERT_NE(stage1, nullptr);
    // Packs: 10 gems, then 1, 2 and 3 crystals.
    EXPECT_EQ(Counts(stage1->GetGifts(GameLevel::normal, 3, false)),
              (Counted{{"Gem", 10}, {"Crystal", 1}, {"Crystal", 2}, {"Crystal", 3}}));
    // Two stars give two thirds of the 10 gems, 6.67 cut to 6, and the first two crystal packs.
    // The third pack is left out as a whole.
    EXPECT_EQ(Counts(stage1->GetGifts(GameLevel::normal, 2, false)),
              (Counted{{"Gem", 6}, {"Crystal", 1}, {"Crystal", 2}}));
    // A third of 10 gems is 3.33, cut to 3, and one crystal pack is left.
    EXPECT_EQ(Counts(stage1->GetGifts(GameLevel::normal, 1, false)), (Counted{{"Gem", 3}, {"Crystal", 1}}));
    // Zero stars give no gift at all, even when the last argument asks for the one-time gifts as
    // well.
    EXPECT_TRUE(stage1->GetGifts(GameLevel::normal, 0, true).empty());
    EXPECT_EQ(Counts(stage1->GetGifts(GameLevel::hard, 2, false)), (Counted{{"Gem", 13}}));
    // The last argument asks for the one-time gifts, yet the list is the same as for two stars
    // without it.
    EXPECT_EQ(Counts(stage1->GetGifts(GameLevel::normal, 2, true)),
              (Counted{{"Gem", 6}, {"Crystal", 1}, {"Crystal", 2}}))
        << "one-time gifts need three stars";
    EXPECT_EQ(Counts(stage1->GetGiftsVictoriesOneTime(GameLevel::normal)),
              (Counted{{"Crystal", 50}, {"Hero_dylan", 1}}));
    // A difficulty for which the stage lists no one-time gifts gives an empty list.
    EXPECT_TRUE(stage1->GetGiftsVictoriesOneTime(GameLevel::veryHard).empty());
}

TEST_F(GiftTest, PremiumDoublesEveryCrystalGift) {
    // Premium is stored as an end time, so a moment three days ahead makes it active for the whole
    // test.
    GameDatas::SetTimePremium(DateTime::UtcNow().AddDays(3));
    const RewardsVictory* stage1 = ResourcesData::GetRewardsVictory(1);
    // Crystal packs of 1, 2 and 3 become 2, 4 and 6, and the one-time 50 becomes 100. The 10 gems
    // and the single hero keep their counts, so the doubling goes by kind. The one-time gifts come
    // after the star gifts.
    EXPECT_EQ(
        Counts(stage1->GetGifts(GameLevel::normal, 3, true)),
        (Counted{{"Gem", 10}, {"Crystal", 2}, {"Crystal", 4}, {"Crystal", 6}, {"Crystal", 100}, {"Hero_dylan", 1}}));
    EXPECT_EQ(Counts(stage1->GetGiftsVictoriesOneTime(GameLevel::normal)),
              (Counted{{"Crystal", 50}, {"Hero_dylan", 1}}))
        << "the one-time list alone is never doubled";
}

TEST_F(GiftTest, CountedCopiesLeaveTheAssetsAlone) {
    const Gift* gem = ResourcesData::GetGift("Gem");
    ASSERT_NE(gem, nullptr);
    // The list owns its gifts through unique_ptr, which is what lets the test write to one of them
    // while the pack hands out const pointers.
    std::vector<std::unique_ptr<Gift>> gifts =
        ResourcesData::GetRewardsVictory(1)->GetGifts(GameLevel::normal, 3, false);
    gifts[0]->count = 999;
    // The pack's gem carries no count of its own. The 10 comes from the reward table and is set on
    // the copy.
    EXPECT_EQ(gem->count, 0);
    // A second request builds a new list, so the 999 written above does not show up in it.
    EXPECT_EQ(ResourcesData::GetRewardsVictory(1)->GetGifts(GameLevel::normal, 3, false)[0]->count, 10);
    // A clone keeps the concrete kind and the authored fields but is an object of its own, owned
    // by the caller.
    std::unique_ptr<Gift> copy = gem->CloneGift();
    EXPECT_EQ(copy->Kind(), "GemGift");
    EXPECT_EQ(copy->prefabs, "Unit");
    EXPECT_NE(copy.get(), gem);
}

TEST_F(GiftTest, ATableShortOfADifficultyGivesNothing) {
    RewardsVictory table;
    // With a single row, hard and veryHard both lie past the end of the table.
    table.giftForLevels.resize(1);
    test::LogSpy spy;
    EXPECT_TRUE(table.GetGifts(GameLevel::hard, 3, true).empty());
    EXPECT_TRUE(table.GetGiftsVictoriesOneTime(GameLevel::veryHard).empty());
    // Each of the two lookups logs one error, so a short table is reported and not just read as no
    // reward. The spy has to exist before the lookups to see them.
    EXPECT_EQ(spy.Count(LogLevel::Error), 2);
}

TEST_F(GiftTest, TournamentPrizesByRank) {
    const RewardTournament* normal = ResourcesData::GetRewardTournament(TournamentType::normal);
    ASSERT_NE(normal, nullptr);
    // Ranks 1 and 3 have prizes of their own, while 4 and 50 get the same 10 gems: ranks below the
    // top places share one prize.
    EXPECT_EQ(Counts(normal->GetGift(1)), (Counted{{"Gem", 300}}));
    EXPECT_EQ(Counts(normal->GetGift(3)), (Counted{{"Gem", 100}}));
    EXPECT_EQ(Counts(normal->GetGift(4)), (Counted{{"Gem", 10}}));
    EXPECT_EQ(Counts(normal->GetGift(50)), (Counted{{"Gem", 10}}));
    EXPECT_TRUE(normal->GetGift(0).empty()) << "no rank, nothing to claim";
    // Each tournament type has its own table, so rank 1 pays crystals here and gems above.
    EXPECT_EQ(Counts(ResourcesData::GetRewardTournament(TournamentType::legend)->GetGift(1)),
              (Counted{{"Crystal", 5}}));
}

TEST_F(GiftTest, ArenaRewardsByPositionAndRank) {
    // Each tier of ranks 1 and 2 gives gems numbered after it: rank r, tier t
    // gives 10 * r + t gems, so a count names the table cell it came from.
    const Gift* gem = ResourcesData::GetGift("Gem");
    ASSERT_NE(gem, nullptr);
    ArenaReward table;
    for (int rank = 1; rank <= 2; ++rank) {
        ArenaReward::RewardRank r;
        int tier = 0;
        // The list holds pointers, so the packs land in r itself. Tiers are numbered in the order
        // written here, from 1 for top1 to 6 for top40_50, which makes rank 2 at position 40 worth
        // 10 * 2 + 6 = 26 gems. Reordering the lists would shift the expected counts below.
        for (std::vector<GiftPack>* list : {&r.top1, &r.top2, &r.top3, &r.top4_10, &r.top11_39, &r.top40_50})
            list->push_back(GiftPack{gem, 10 * rank + ++tier});
        table.rewardRanks.push_back(std::move(r));
    }
    struct Case {
        int rank;
        int top;
        int gems;
    };
    // Both ends of each wide tier are tried, 4 and 10, 11 and 39, 40 and 50, so a bound that is
    // off by one shows up as a neighbouring count. Positions outside 1 to 50 fall to the nearest
    // tier.
    const Case cases[] = {
        {1, 1, 11},  {1, 2, 12},  {1, 3, 13},  {1, 4, 14}, {1, 10, 14}, {1, 11, 15},
        {1, 39, 15}, {1, 40, 16}, {1, 50, 16}, {2, 1, 21}, {2, 40, 26}, {1, 0, 11}, // no position counts as the first
        {1, 51, 16}, // a room that grew past 50 in a join race
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + " position " + std::to_string(c.top));
        EXPECT_EQ(Counts(table.GetGift(c.rank, c.top)), (Counted{{"Gem", c.gems}}));
    }

    // Ranks from a remote result are clamped into the table before it is
    // indexed, with a log line.
    const Case clamped[] = {{0, 1, 11}, {-7, 40, 16}, {3, 2, 22}, {2147483647, 1, 21}};
    // The table has two ranks, so 0 and -7 read rank 1, while 3 and the largest int read rank 2.
    // Rank 3 at position 2 thus gives 22 gems.
    for (const Case& c : clamped) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        // A new spy in each round starts its count from zero, so exactly one warning is demanded
        // per lookup.
        test::LogSpy spy;
        EXPECT_EQ(Counts(table.GetGift(c.rank, c.top)), (Counted{{"Gem", c.gems}}));
        EXPECT_EQ(spy.Count(LogLevel::Warning), 1);
    }
    EXPECT_TRUE(ArenaReward{}.GetGift(1, 1).empty()) << "an empty table gives nothing";

    // The pack's table: ten ranks, read in order.
    const ArenaReward* shipped = ResourcesData::GetArenaReward();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->rewardRanks.size(), 10u);
    // Rank 10 is the last of the ten, which checks that ranks count from 1 and that the last row
    // can be reached without being clamped.
    EXPECT_EQ(Counts(shipped->GetGift(10, 1)), (Counted{{"Gem", 1000}}));
    // Position 45 falls into the tier for 40 to 50, and position 5 on the next line into the tier
    // for 4 to 10.
    EXPECT_EQ(Counts(shipped->GetGift(3, 45)), (Counted{{"Crystal", 3}}));
    EXPECT_TRUE(shipped->GetGift(3, 5).empty()) << "a tier without packs gives nothing";
}

TEST_F(GiftTest, UsingEachKindCreditsThePlayer) {
    // Events of several kinds go into one list, so the test can check their order across kinds and
    // not just how often each was posted.
    std::vector<int> events;
    for (EventID id :
         {EventID::GemChanged, EventID::CrystalChanged, EventID::BadgesChanged, EventID::BattlePassPointChanged,
          EventID::PlayerExpCurrentChanged, EventID::ItemsQuantityChanged, EventID::PetUnlocked})
        EventDispatcher::AddEvent(id, [&events, id](const std::any&) { events.push_back(int(id)); });
    // Starting from 5 gems shows that a gift adds to the balance, 5 + 10 = 15, and does not
    // overwrite it. The events are cleared afterwards so that the list holds what the gifts post.
    GameDatas::SetGem(5);
    events.clear();
    EventLog::SetCapture(true);
    // Entries captured earlier would shift the indexes that are checked further down.
    EventLog::ClearCaptured();
    // The pack hands out a const gift that other callers share, so the count is set on a clone.
    // The clone is destroyed when the lambda returns, so using a gift must not keep a pointer to
    // it.
    auto use = [](const char* name, int count) {
        std::unique_ptr<Gift> g = ResourcesData::GetGift(name)->CloneGift();
        g->count = count;
        UseGift(*g, "test");
    };
    use("Gem", 10);
    use("Crystal", 4);
    use("Badges", 3);
    use("BattlePassPoint", 20);
    // The same item is used twice to show that quantities add up, 2 + 1 = 3, and that each use
    // posts its own event.
    use("Item_stuny", 2);
    use("Item_stuny", 1);
    use("Pet_angel", 1);
    EXPECT_EQ(GameDatas::Gem(), 15);
    EXPECT_EQ(GameDatas::Crystal(), 4);
    EXPECT_EQ(GameDatas::Badges(), 3);
    EXPECT_EQ(GameDatas::battlePassPoint(), 20);
    EXPECT_EQ(GameDatas::GetItemQuantity(ItemID::stuny), 3);
    EXPECT_TRUE(ResourcesData::GetPetDatabase(PetID::angel)->unlocked());
    // Seven uses post seven events in the order of use. PlayerExpCurrentChanged is listened to as
    // well but is absent, so none of these gifts touches the player's experience.
    EXPECT_EQ(events,
              (std::vector<int>{int(EventID::GemChanged), int(EventID::CrystalChanged), int(EventID::BadgesChanged),
                                int(EventID::BattlePassPointChanged), int(EventID::ItemsQuantityChanged),
                                int(EventID::ItemsQuantityChanged), int(EventID::PetUnlocked)}));
    // One gift_used entry is written per use, with the two item gifts logged apart, so index 6 is
    // the pet used last.
    const std::vector<nlohmann::json> used = EventLog::OfType("gift_used");
    ASSERT_EQ(used.size(), 7u);
    EXPECT_EQ(used[0]["gift"], "Gem");
    EXPECT_EQ(used[0]["count"], 10);
    EXPECT_EQ(used[0]["source"], "test");
    EXPECT_EQ(used[6]["gift"], "Pet_angel");
    EventLog::SetCapture(false);

    // The next expectation depends on this start: VIP points fill a bar, and 300 of them lead from
    // level 0 to level 1.
    ASSERT_EQ(GameDatas::playerLevel(), 0);
    use("VipPoint", 300);
    EXPECT_EQ(GameDatas::playerLevel(), 1) << "300 points pass VIP 0";
}

TEST_F(GiftTest, AHeroGiftUnlocksAndIntroducesTheHero) {
    // Makes the introduction board available to the scene. The battle test below leaves it out,
    // and no hero is introduced there.
    shell.boards.insert("BoardIntroduceHero");
    const Gift* gift = ResourcesData::GetGift("Hero_dylan");
    gift->Use();
    EXPECT_TRUE(ResourcesData::GetHeroDatabase(HeroID::dylan)->unlocked());
    EXPECT_EQ(shell.boardsOpened, (std::vector<std::string>{"BoardIntroduceHero"}));
    EXPECT_EQ(meta.heroesIntroduced, (std::vector<HeroID>{HeroID::dylan}));
    gift->Use();
    EXPECT_EQ(meta.heroesIntroduced.size(), 2u) << "an unlocked hero is introduced all the same";

    // The sound list is exact, so it also shows that the two uses above played nothing: the hero's
    // voice belongs to Ping.
    gift->Ping();
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"voice_first"}));
}

// A battle has no introduction board: the hero is unlocked, the offer
// restarted, and nothing is filled.
TEST_F(GiftTest, AHeroGiftInABattle) {
    shell.scene = "GamePlay";
    std::vector<std::string> sales;
    // The event carries the name of the board whose offer changed, and the list keeps each name to
    // show that it is posted once.
    EventDispatcher::AddEvent(EventID::BoardSaleChanged,
                              [&](const std::any& a) { sales.push_back(*EventArg<std::string>(a)); });
    ResourcesData::GetGift("Hero_dylan")->Use();
    EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::dylan));
    EXPECT_TRUE(meta.heroesIntroduced.empty());
    EXPECT_EQ(sales, (std::vector<std::string>{"BoardSaleHeroRandom"}));
}

TEST_F(GiftTest, MergeKeysAndTexts) {
    EXPECT_EQ(ResourcesData::GetGift("Gem")->GetGiftType(), "Gem");
    // For items, heroes and pets the merge key is the gift's name followed by the name of its ID,
    // Item_stuny plus stuny. A currency such as Gem has just its name.
    EXPECT_EQ(ResourcesData::GetGift("Item_stuny")->GetGiftType(), "Item_stunystuny");
    EXPECT_EQ(ResourcesData::GetGift("Hero_dylan")->GetGiftType(), "Hero_dylandylan");
    EXPECT_EQ(ResourcesData::GetGift("Pet_angel")->GetGiftType(), "Pet_angelangel");
    // One text is supplied and the others are left out on purpose: a key without a text comes back
    // as the key itself, which shows which key each kind asks for.
    shell.texts["hero_name_dylan"] = "Dylan";
    EXPECT_EQ(ResourcesData::GetGift("Hero_dylan")->GetName(), "Dylan");
    EXPECT_EQ(ResourcesData::GetGift("Pet_angel")->GetName(), "pet_name_angel");
    EXPECT_EQ(ResourcesData::GetGift("BattlePassPoint")->GetName(), "premiumPassPoint");
    EXPECT_EQ(ResourcesData::GetGift("VipPoint")->GetDescribe(), "describe_gift_vipPoint");
}

TEST_F(GiftTest, VipLevelsTheirLinesAndTheirClaim) {
    // The texts are put in place before describes() is called, because the lines are filled from
    // them at that moment.
    shell.texts["vip_benefit_goldAddition"] = "+{0} gold";
    shell.texts["vip_benefit_ratioReducePriceUpgradeHero"] = "-{0}% upgrades";
    shell.texts["vip_includePrevios"] = "and all before";
    const VIPDatabase* vip0 = ResourcesData::GetVIPDatabase(0);
    const VIPDatabase* vip1 = ResourcesData::GetVIPDatabase(1);
    const VIPDatabase* vip2 = ResourcesData::GetVIPDatabase(2);
    ASSERT_TRUE(vip0 && vip1 && vip2);
    EXPECT_EQ(vip0->describes(), (std::vector<std::string>{"vip_benefit_NoBenefit"}));
    // The value put into {0} is the number together with the gold sprite tag, 100 and then the
    // tag, while the plus sign and the last word come from the text.
    EXPECT_EQ(vip1->describes(), (std::vector<std::string>{"+100 <sprite name=\"gold\"> gold",
                                                           "<color=#FFEB04FF>and all before</color>"}));
    // A level lists what it adds over the one before it. The gold line of VIP 1 is not repeated
    // here and is covered by the closing line about the earlier levels.
    EXPECT_EQ(vip2->describes(),
              (std::vector<std::string>{"-10% upgrades", "<color=#FFEB04FF>and all before</color>"}));
    EXPECT_EQ(vip2->vipName(), "VIP 2");

    // Setting the level alone is enough to get the lines, so the benefits are worked out from the
    // level and need no entry in the pack.
    VIPDatabase vip7;
    vip7.level = 7;
    shell.texts["vip_benefit_ratioDamageItem"] = "items +{0}%";
    std::vector<std::string> lines = vip7.describes();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "items +20%"), lines.end()) << "a changed value is a new line";

    std::vector<int> claimed;
    // has_value() is stored as 0 or 1, so a single 0 means one event that carried no argument.
    EventDispatcher::AddEvent(EventID::VIPClaimed, [&](const std::any& a) { claimed.push_back(a.has_value()); });
    VIPDatabase vip3;
    vip3.level = 3;
    vip3.SetClaimedReward(true);
    EXPECT_TRUE(vip3.claimedReward());
    // The claim is saved under a key that ends in the level, so each VIP level has its own flag.
    EXPECT_EQ(SavePrefs::GetInt("ClaimedRewardVIP3", 0), 1);
    EXPECT_EQ(claimed, (std::vector<int>{0})) << "posted without argument";
    EXPECT_EQ(Counts(GiftPack::GetGifts(vip2->giftPacks)), (Counted{{"Item_stuny", 2}}));
}

} // namespace
} // namespace lw
