/*
 * Checks the two popups that show tournament prizes: the reward table with its six rows, and the
 * notice shown for a claimed rank. Both are opened through PopupManager, filled by Setup and read
 * after one step. Counts collects the gift numbers on screen and Expected takes them from the
 * reward data for the same type and rank, so the tests compare the two instead of repeating the
 * tables.
 */
#include "MetaTestSupport.h"

#include "data/RewardTournament.h"
#include "meta/BoardNoticeRewardTournament.h"
#include "meta/BoardRewardTournament.h"
#include "shell/GiftPreview.h"
#include "shell/LanguageManager.h"
#include "shell/PopupManager.h"

namespace lw {
namespace {

class BoardRewardTournamentTest : public MenuTest {
protected:
    // The counts of the gifts a row shows, in order.
    static std::vector<int> Counts(GameObject* parent) {
        std::vector<int> counts;
        // Children without a GiftPreview, inactive ones and previews with no gift set are passed
        // over, so unused slots do not count as prizes.
        for (GameObject* c : parent->children())
            if (GiftPreview* p = c->GetComponent<GiftPreview>(); p && c->activeSelf() && p->gift())
                counts.push_back(p->gift()->count);
        return counts;
    }
    static std::vector<int> Expected(TournamentType type, int rank) {
        std::vector<int> counts;
        // GetGift also answers for ranks past the table's end, which the claim test relies on with
        // rank 12.
        for (const auto& gift : ResourcesData::GetRewardTournament(type)->GetGift(rank))
            counts.push_back(gift->count);
        return counts;
    }
};

TEST_F(BoardRewardTournamentTest, SixRowsOfPrizesWithTheBestEntriesOrTheirRanks) {
    OpenMenu();
    ArenaBoardEntry first;
    first.playerName = "<b>Ann</b>";
    // The tags must come out in the name exactly as they went in. Hero 999 is unknown to the
    // game's data, so the second slot of this row has to stay hidden.
    first.heroes = {{HeroID::dylan, 0}, {HeroID(999), 0}};
    ArenaBoardEntry second, third;
    second.playerName = "Bo";
    third.playerName = "Cy";
    // Skin 42 does not exist for this hero; the slot then falls back to the first avatar instead
    // of staying empty.
    third.heroes = {{HeroID::dylan, 42}};
    for (TournamentType type : {TournamentType::normal, TournamentType::legend}) {
        SCOPED_TRACE(int(type));
        auto* board = PopupManager::OpenPopup<BoardRewardTournament>(BoardRewardTournament::kName);
        ASSERT_TRUE(board);
        board->Setup(type, {first, second, third});
        driver.Step();
        ASSERT_EQ(board->tournamentRewardItems.size(), 6u);
        // Three entries name the first three rows. Rows without an entry show their rank, and the
        // last row stands for the whole range 6 to 50.
        const char* names[] = {"<b>Ann</b>", "Bo", "Cy", "Top 4", "Top 5", "Top 6 - 50"};
        const char* pictures[] = {"arena_medal_1", "arena_medal_2", "arena_medal_3", "star", "star", "star"};
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const TournamentRewardItem& row = *board->tournamentRewardItems[i].Get();
            EXPECT_EQ(row.playerNameText.Get()->text, names[i]);
            EXPECT_EQ(row.rankIcon.Get()->image.Get()->sprite, pictures[i]);
            // Row i holds the prizes of rank i + 1, so the range row is compared with rank 6.
            EXPECT_EQ(Counts(row.rewardParent.Get()), Expected(type, int(i) + 1));
        }
        const auto shown = [&](size_t row, size_t slot) {
            return board->tournamentRewardItems[row].Get()->herosUsedItems[slot].Get()->gameObject()->activeSelf();
        };
        EXPECT_TRUE(shown(0, 0));
        EXPECT_FALSE(shown(0, 1)) << "a hero this build lacks";
        // The second entry has no heroes, so its slots are hidden too.
        EXPECT_FALSE(shown(1, 0));
        ASSERT_TRUE(shown(2, 0));
        EXPECT_EQ(board->tournamentRewardItems[2].Get()->herosUsedItems[0].Get()->image.Get()->sprite,
                  ResourcesData::GetHeroDatabase(HeroID::dylan)->avatars.front())
            << "a skin it lacks shows the first";
        for (size_t row = 3; row < 6; ++row)
            EXPECT_FALSE(shown(row, 0));
        // Closed and stepped before the next type, so each type gets its own opening of the popup.
        board->Close();
        driver.Step();
    }
}

TEST_F(BoardRewardTournamentTest, TheClaimNoticeShowsTheRankAndItsPrizes) {
    OpenMenu();
    struct Case {
        TournamentType type;
        int rank;
    };
    // Rank 12 lies beyond the table's ranks: the prizes of every other rank.
    for (const Case& c : {Case{TournamentType::normal, 1}, Case{TournamentType::normal, 12},
                          Case{TournamentType::legend, 3}, Case{TournamentType::legend, 12}}) {
        SCOPED_TRACE(std::to_string(int(c.type)) + " " + std::to_string(c.rank));
        auto* notice = PopupManager::OpenPopup<BoardNoticeRewardTournament>(BoardNoticeRewardTournament::kName);
        ASSERT_TRUE(notice);
        notice->Setup(c.type, c.rank);
        driver.Step();
        EXPECT_EQ(notice->describeText.Get()->text,
                  LanguageManager::GetTextFormat(
                      "notice_claimRewardTopTournament",
                      {"<color=#00FFFFFF><size=40>" + std::to_string(c.rank) + "</size></color>"}));
        // The same rank has to drive both the text and the gifts; a mix-up of type or rank shows
        // here.
        EXPECT_EQ(Counts(notice->giftItemParent.Get()), Expected(c.type, c.rank));
        notice->Close();
        driver.Step();
    }
    // Fixed numbers anchor the test: Expected reads the same data as the popup, so an empty or
    // wrong table would otherwise match itself.
    EXPECT_EQ(Expected(TournamentType::normal, 12), (std::vector<int>{150, 20}))
        << "the content's prizes for the ranks beyond its table";
}

} // namespace
} // namespace lw
