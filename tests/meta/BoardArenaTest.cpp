/*
 * Checks the arena board from three sides: its row layout, stage draw and room conversion as plain
 * function calls, the board inside the menu scene over a fake league, and the same board over
 * ArenaCloudSource with records seeded in the local store. Both fixtures install their source
 * before the menu scene is loaded and take it out again in the destructor. With the fake, a test
 * sets the room, result and flags, opens the board, waits for its asynchronous opening to go as
 * far as it can, then reads the shown texts and the recorded calls. With the cloud source, a test
 * seeds the store and compares both the rows and the records left behind.
 */
#include "meta/BoardArena.h"

#include "online/PlayerRecordsTestSupport.h"

#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "meta/ArenaCloudSource.h"
#include "meta/ArenaItems.h"
#include "meta/BoardInformationArena.h"
#include "meta/BoardSelectStageTournament.h"
#include "meta/MetaComponents.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/PlatformTestSupport.h"
#include "platform/PrefStore.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManager.h"
#include "shell/Board_UIs.h"
#include "shell/GameLayout.h"
#include "shell/LanguageManager.h"

#include <algorithm>

namespace lw {
namespace {

constexpr const char* kArena = "MenuScreen/Canvas/Boards/BoardArena";
constexpr const char* kArenaPanel = "MenuScreen/Canvas/Boards/BoardArena/Panel";
constexpr const char* kArenaContent = "MenuScreen/Canvas/Boards/BoardArena/Panel/List/Viewport/Content";
constexpr const char* kReward = "MenuScreen/Canvas/Boards/BoardArena/RewardPanel";
constexpr const char* kTournamentStageBoard = "MenuScreen/Canvas/Boards/BoardSelectStageTournament";
constexpr const char* kInformation = "Popups/Canvas/PopupManager/BoardInformationArena";

// Creation time of the rooms that Room builds. The fake's clock starts two hours later, which is
// where the 22:00:00 left of a 24 hour period comes from.
const DateTime kCreated = *DateTime::FromDate(2026, 12, 28, 6, 0, 0);

// The league as the test says, answering at once unless held.
class FakeArena final : public IArenaBoardSource {
public:
    bool server = true;
    bool timeKnown = true;
    DateTime now = kCreated.AddTicks(2 * DateTime::TicksPerHour);
    // Handed out by one Collect and then gone, so a test sets it again for each result it wants
    // collected.
    std::optional<ArenaBoardResult> result;
    bool posted = true;
    ArenaBoardRoom room;
    // Held operations never answer (a cloud that does not reply).
    bool hold = false;
    // Operation names in the order they were asked, held ones included. NowUtc and RewardGranted
    // leave no entry, so exact comparisons of this list don't depend on them.
    std::vector<std::string> calls;
    std::vector<ArenaBoardResult> granted;
    // The map of the latest PostFirstEntry, 0 until there was one.
    int postedMap = 0;

    void CheckServer(Done done, CancelToken) override {
        Answer("CheckServer", [&] { done(server); });
    }
    void RefreshTime(Done done, CancelToken) override {
        Answer("RefreshTime", [&] { done(timeKnown); });
    }
    // Follows the same flag as RefreshTime, so a failed refresh and a missing time go together.
    std::optional<DateTime> NowUtc() override { return timeKnown ? std::optional<DateTime>(now) : std::nullopt; }
    // Answers false after recording the call; the fake has no rooms of its own to settle.
    void Settle(Done done, CancelToken) override {
        Answer("Settle", [&] { done(false); });
    }
    void Collect(std::function<void(std::optional<ArenaBoardResult>)> done, CancelToken) override {
        Answer("Collect", [&] {
            // The result is copied out and cleared before the callback runs, so a further Collect
            // gets nothing, even one made from inside that callback.
            std::optional<ArenaBoardResult> taken = result;
            result.reset();
            done(taken);
        });
    }
    void RewardGranted(const ArenaBoardResult& r) override { granted.push_back(r); }
    void PostFirstEntry(int map, Done done, CancelToken) override {
        // Stored ahead of Answer, so the drawn map is known even while the answer is held.
        postedMap = map;
        Answer("PostFirstEntry", [&] { done(posted); });
    }
    void GetRoomCurrent(std::function<void(ArenaBoardRoom)> done, CancelToken) override {
        Answer("GetRoomCurrent", [&] { done(room); });
    }
    void CancelAll() override { calls.push_back("CancelAll"); }

private:
    // Records the call first, then answers within the same call or not at all. A held answer is
    // dropped rather than queued: clearing hold later doesn't deliver it. The lambdas may capture
    // the caller's parameters by reference because none of them outlives this call.
    template <class F> void Answer(const char* call, F answer) {
        calls.push_back(call);
        if (!hold)
            answer();
    }
};

// The path Find takes to an object.
std::string PathOf(const GameObject* o) {
    std::string path = o->name;
    // The path is made of names alone, so siblings with equal names share one path.
    for (const GameObject* p = o->parent(); p; p = p->parent())
        path = p->name + "/" + path;
    return path;
}

// Builds a one-hero entry with the hero's first skin, index 0. The default of 60 seconds is stored
// as ticks and shows on a row as 00:01:00.
ArenaBoardEntry Entry(std::string id, int wave, int seconds = 60) {
    ArenaBoardEntry e;
    e.id = id;
    e.playerName = "Player " + id;
    e.wave = wave;
    e.timeTicks = int64_t(seconds) * DateTime::TicksPerSecond;
    e.heroes = {{HeroID::dylan, 0}};
    return e;
}

// A room of `count` members best first; the player's own entry at `own` (from 1, 0 for none).
ArenaBoardRoom Room(int rank, int count, int own, const std::string& ownId) {
    ArenaBoardRoom room;
    room.rank = rank;
    // The room number the heading shows, as in "3 (12/10 )".
    room.room = 3;
    room.present = true;
    room.map = 1;
    room.timeCreated = kCreated;
    // Waves fall with the position, 99 for the first and 93 for the seventh, so the list is
    // already in the best-first order its name promises. Positions start at 1, so an own position
    // of 0 matches no entry and every id stays "p1", "p2" and so on.
    for (int i = 1; i <= count; ++i)
        room.entriesBestFirst.push_back(Entry(i == own ? ownId : "p" + std::to_string(i), 100 - i));
    return room;
}

// Runs the board in the GameMenu scene over a FakeArena. A test calls OpenMenu before OpenArena,
// since the scene brings the Board_UIs instance through which boards open.
class BoardArenaTest : public CloudServicesTest {
protected:
    BoardArenaTest() {
        EXPECT_TRUE(ResourcesData::Load().empty());
        RegisterMetaComponents();
        UseStore({"operator-1"});
        auto source = std::make_unique<FakeArena>();
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr
        // empty.
        arena = source.get();
        SetArenaBoardSource(std::move(source));
        AudioManager::CreateInstance();
    }
    ~BoardArenaTest() override {
        // From here on the arena pointer must not be used, as the installed source it refers to is
        // replaced.
        SetArenaBoardSource(nullptr);
        ResourcesData::Unload();
    }

    // Loads the scene anew on each call, so a loop over cases can begin each one with a fresh
    // menu.
    void OpenMenu() {
        PrepareReturningPlayer(16);
        driver.LoadScene("GameMenu");
        driver.Step(2);
        WaitOverlayOpen();
    }
    void OpenArena() {
        // A failed ASSERT here leaves the helper but not the test, which goes on to its next line.
        ASSERT_TRUE(Board_UIs::Instance());
        // The log's length before the opening. Without it, a GetRoomCurrent left by an earlier
        // opening would end the wait at once and the test would read the old rows.
        const size_t before = arena->calls.size();
        Board_UIs::Instance()->OpenBoard(BoardArena::kName);
        // Until the league was asked for the room, or the opening stopped
        // short of it (the board closed, a step failed, an answer held).
        Wait([&] {
            return !ArenaOpen() ||
                   (arena->calls.size() > before && (arena->calls.back() == "GetRoomCurrent" || arena->hold ||
                                                     !arena->posted || !arena->server || !arena->timeKnown)) ||
                   Shown(kSignin);
        });
        driver.Step(2);
    }
    bool ArenaOpen() const { return Board_UIs::Instance()->IsBoardOpening(std::string_view(BoardArena::kName)); }
    // Gives the text without its colour tags; RawPanel keeps them.
    std::string Panel(const std::string& child) const { return Text(std::string(kArenaPanel) + "/" + child); }
    std::string RawPanel(const std::string& child) const {
        GameObject* o = driver.Find(std::string(kArenaPanel) + "/" + child);
        lw::Text* t = o ? o->GetComponent<lw::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Lists the notice keys in the order captured since the last EventLog::ClearCaptured, so a
    // test that repeats openings clears the log between them.
    std::vector<std::string> Notices() const {
        std::vector<std::string> keys;
        for (const auto& e : driver.Events("notice_shown"))
            keys.push_back(e.value("key", ""));
        return keys;
    }

    // The shown rows top to bottom: "1", "2"... for members (with "+" or
    // "-" for a marked row), "up" and "down" for the separators.
    std::vector<std::string> Rows() const {
        // Each row is paired with its negated height. Heights fall towards the bottom of the list,
        // so sorting the pairs in ascending order gives the rows from top to bottom whatever their
        // order as children.
        std::vector<std::pair<float, std::string>> rows;
        GameObject* content = driver.Find(kArenaContent);
        for (GameObject* c : content ? content->children() : GameObject::ChildList{}) {
            if (!c->activeSelf())
                continue;
            const float y = c->GetComponent<RectTransform>()->anchoredPosition.y;
            if (ArenaPlayerItem* item = c->GetComponent<ArenaPlayerItem>()) {
                std::string name = item->rankText.Get()->text;
                // The top three rows hide their rank text behind a medal, yet the text still holds
                // the number, so the first row reads "medal1".
                if (!item->rankText.Get()->gameObject()->activeSelf())
                    name = "medal" + name;
                const bool up = item->rankPlusObjs[0].Get()->activeSelf();
                const bool down = item->rankPlusObjs[1].Get()->activeSelf();
                // Sorts by localY, the row's place in the list, and not by its current position,
                // because a pinned own row is moved away from that place to stay in sight.
                rows.emplace_back(-item->localY, name + (up ? "+" : down ? "-" : ""));
            } else if (ArenaBarrierItem* bar = c->GetComponent<ArenaBarrierItem>()) {
                // Separators aren't pinned, so their current position serves as the sort key.
                rows.emplace_back(-y, bar->upObj.Get()->activeSelf() ? "up" : "down");
            }
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (auto& r : rows)
            names.push_back(r.second);
        return names;
    }
    // Finds the first active row marked as the player's, or null if the room has none. Ask again
    // after a new opening, which fills the rows from another room.
    ArenaPlayerItem* OwnRow() const {
        GameObject* content = driver.Find(kArenaContent);
        for (GameObject* c : content ? content->children() : GameObject::ChildList{})
            if (ArenaPlayerItem* item = c->GetComponent<ArenaPlayerItem>(); item && c->activeSelf() && item->mine)
                return item;
        return nullptr;
    }

    // Not owned: it refers to the source handed over in the constructor and is valid while that
    // source stays installed.
    FakeArena* arena = nullptr;
};

// Covers both sides of each limit. A separator before position 11 and the upward marks on the
// first ten appear from 11 members on, unless the rank is 10, which has no rank above. The
// separator before 41 and the downward marks appear from 41 members on, unless the rank is 1. So
// 41 members give one row marked down and 50 give ten.
TEST(BoardArenaRows, SeparatorsAndMarkersByRoomSizeAndRank) {
    using Row = BoardArena::ListRow;
    struct Case {
        int count;
        int rank;
        // The separators' places: (the position they stand before, marker).
        std::vector<std::pair<int, int>> separators;
        int promoted;
        int demoted;
    };
    const Case cases[] = {
        {10, 5, {}, 0, 0},
        {11, 5, {{11, 1}}, 10, 0},
        {40, 5, {{11, 1}}, 10, 0},
        {41, 5, {{11, 1}, {41, -1}}, 10, 1},
        {50, 5, {{11, 1}, {41, -1}}, 10, 10},
        {50, 10, {{41, -1}}, 0, 10},
        {11, 10, {}, 0, 0},
        {50, 1, {{11, 1}}, 10, 0},
        {0, 5, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " members at rank " + std::to_string(c.rank));
        std::vector<Row> rows = BoardArena::BuildRows(c.count, c.rank);
        std::vector<std::pair<int, int>> separators;
        int promoted = 0, demoted = 0, members = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Position 0 stands for a separator. It has no place of its own, so it is recorded by
            // the position of the row after it, and the assertion keeps a separator from ending
            // the list.
            if (rows[i].position == 0) {
                ASSERT_LT(i + 1, rows.size());
                separators.emplace_back(rows[i + 1].position, rows[i].marker);
                continue;
            }
            // The counter goes up with each member, so a gap, a repeat or a swap in the positions
            // fails here, and its final value is the member count checked below.
            EXPECT_EQ(rows[i].position, ++members) << "members keep their order";
            promoted += rows[i].marker > 0;
            demoted += rows[i].marker < 0;
        }
        EXPECT_EQ(members, c.count);
        EXPECT_EQ(separators, c.separators);
        EXPECT_EQ(promoted, c.promoted);
        EXPECT_EQ(demoted, c.demoted);
    }
}

// With eight maps the draw is from 5 to 8. With fewer than five there is nothing in that range, so
// it draws from 1 to the count, and with none it still gives 1.
TEST(BoardArenaRows, TheStageDrawFallsBackToTheMapsThereAre) {
    test::LogSpy spy;
    // The draw is random, so the bounds are tried fifty times over.
    for (int i = 0; i < 50; ++i) {
        int drawn = BoardArena::DrawStage(8);
        EXPECT_GE(drawn, 5);
        EXPECT_LE(drawn, 8);
        EXPECT_EQ(BoardArena::DrawStage(1), 1);
        int few = BoardArena::DrawStage(3);
        EXPECT_GE(few, 1);
        EXPECT_LE(few, 3);
    }
    EXPECT_EQ(BoardArena::DrawStage(0), 1);
    // The test makes 101 draws with fewer than five maps, 50 with one, 50 with three and one with
    // none, and expects a single warning for them together.
    EXPECT_EQ(spy.Count(LogLevel::Warning), 1) << "the fallback is logged once";
}

// RoomOf must carry over the rank, room, duration, map and creation time, and turn the keyed
// player records into a list with the best first.
TEST(ArenaCloudSourceRoom, TheBoardsRoomFromTheCloudsRecord) {
    ArenaRoomCurrent current;
    current.rank = 6;
    current.room = 2;
    current.duration = 12;
    Arena::RankData::Room record;
    record.info.map = 1;
    record.info.SetTimeCreated(kCreated);
    // Both entries get the same time, so the wave alone decides the order: 5 comes before 3.
    for (auto [id, wave] : {std::pair{"slow", 3}, std::pair{"fast", 5}}) {
        Arena::RankData::Room::PlayerData e;
        e.id = id;
        e.wave = wave;
        e.time = ArenaTimeSpan::FromSeconds(30);
        record.playerDatas[id] = e;
    }
    current.data = record;
    ArenaBoardRoom room = ArenaCloudSource::RoomOf(current);
    EXPECT_TRUE(room.present);
    EXPECT_EQ(room.rank, 6);
    EXPECT_EQ(room.room, 2);
    EXPECT_EQ(room.duration, 12);
    EXPECT_EQ(room.map, 1);
    EXPECT_EQ(room.timeCreated, kCreated);
    ASSERT_EQ(room.entriesBestFirst.size(), 2u);
    EXPECT_EQ(room.entriesBestFirst[0].id, "fast");
    EXPECT_EQ(room.entriesBestFirst[0].timeTicks, 30 * DateTime::TicksPerSecond);

    // The record is still there, so this shows that the ok flag is enough to rule the room out.
    // The second check is the reverse: ok is set and the record is gone.
    current.ok = false;
    EXPECT_FALSE(ArenaCloudSource::RoomOf(current).present) << "a failed read is no room to show";
    current.ok = true;
    current.data.reset();
    EXPECT_FALSE(ArenaCloudSource::RoomOf(current).present);
}

TEST_F(BoardArenaTest, ARoomShowsItsRowsBestFirstWithTheSeparatorsAndTheOwnRow) {
    const std::string id = SignIn();
    OpenMenu();
    arena->room = Room(4, 12, 2, id);
    OpenArena();
    ASSERT_TRUE(ArenaOpen());
    // Twelve members at rank 4: ten marked upward, the separator, then two without a mark. No
    // downward separator appears, since that takes more than 40 members.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"medal1+", "medal2+", "medal3+", "4+", "5+", "6+", "7+", "8+", "9+",
                                                "10+", "up", "11", "12"}));
    EXPECT_EQ(Panel("Room"), LanguageManager::GetText("room") + ": 3 (12/10 )") << RawPanel("Room");
    // The count is green here with 12 against 10; the empty room in the edge cases shows 0/10 in
    // red.
    EXPECT_NE(RawPanel("Room").find("<color=#00FF00FF>12/10</color>"), std::string::npos) << RawPanel("Room");
    EXPECT_EQ(Panel("RankName"), LanguageManager::GetText("rank_name_4"));
    EXPECT_EQ(Panel("Notice"), LanguageManager::GetText("endIn"));
    EXPECT_EQ(Panel("Duration"), "22:00:00") << "the period of 24 hours began 2 hours ago";
    EXPECT_TRUE(Shown(std::string(kArenaPanel) + "/Play"));
    EXPECT_FALSE(Shown(std::string(kArenaPanel) + "/List/NoData"));
    EXPECT_EQ(ArenaSetup::rankCurrent, 4);
    EXPECT_EQ(GameSetup::gameMode, GameMode::arena);
    // The order matters: the switch and the time come first, an old period is settled and its
    // result collected before a new entry is posted, and the room is read last so that it contains
    // that entry.
    EXPECT_EQ(arena->calls, (std::vector<std::string>{"CheckServer", "RefreshTime", "Settle", "Collect",
                                                      "PostFirstEntry", "GetRoomCurrent"}));
    EXPECT_GE(arena->postedMap, 5) << "the stage is drawn from 5 to the number of tournament maps";
    EXPECT_LE(arena->postedMap, ResourcesData::GetCountStageTournament());

    ArenaPlayerItem* own = OwnRow();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->backgroundShown(), 2) << "the own row at position 2 keeps the medal's background";
    EXPECT_TRUE(own->borderMineObj.Get()->activeSelf());

    // At position 7 the own row takes the own background.
    arena->room = Room(4, 12, 7, id);
    OpenArena();
    own = OwnRow();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->backgroundShown(), 0);
    // Room gives position 7 a wave of 100 - 7 = 93, and Entry's default of 60 seconds makes the
    // minute below.
    EXPECT_EQ(own->waveText.Get()->text, "Wave: 93");
    EXPECT_EQ(own->timeText.Get()->text, "00:01:00");
}

// Records may come from another build or hold nonsense values; the row must still show, with each
// odd field replaced or hidden by itself.
TEST_F(BoardArenaTest, ARowOfOddRecordsStillShows) {
    const std::string id = SignIn();
    OpenMenu();
    arena->room = Room(2, 1, 0, id);
    ArenaBoardEntry& odd = arena->room.entriesBestFirst[0];
    odd.playerName = "<color=red>Eve</color>";
    odd.heroes = {{HeroID(999), 0}, {HeroID::dylan, 42}};
    odd.vipLevel = -3;
    odd.timeTicks = -5;
    OpenArena();
    GameObject* content = driver.Find(kArenaContent);
    ArenaPlayerItem* row = nullptr;
    // The room has a single member, so the last active row found is the only one.
    for (GameObject* c : content->children())
        if (ArenaPlayerItem* item = c->GetComponent<ArenaPlayerItem>(); item && c->activeSelf())
            row = item;
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->herosUsedItems[0].Get()->gameObject()->activeSelf()) << "a hero this build lacks";
    ASSERT_TRUE(row->herosUsedItems[1].Get()->gameObject()->activeSelf());
    EXPECT_EQ(row->herosUsedItems[1].Get()->image.Get()->sprite,
              ResourcesData::GetHeroDatabase(HeroID::dylan)->avatars.front())
        << "a skin it lacks shows the first";
    // The record names two heroes, so the third slot has nothing to show.
    EXPECT_FALSE(row->herosUsedItems[2].Get()->gameObject()->activeSelf());
    // The negative time is shown as zero.
    EXPECT_EQ(row->timeText.Get()->text, "00:00:00");
    EXPECT_EQ(UIQuery::TextPlain(PathOf(row->nameText.Get()->gameObject())).value_or(""), "<color=red>Eve</color>")
        << "a name is drawn as typed";
}

TEST_F(BoardArenaTest, TheOwnRowStaysInSightWhileTheListScrolls) {
    const std::string id = SignIn();
    OpenMenu();
    arena->room = Room(4, 45, 44, id);
    OpenArena();
    ArenaPlayerItem* own = OwnRow();
    ASSERT_TRUE(own);
    // Pinning is worked out as frames run, so one passes before the state is read.
    driver.Step();
    EXPECT_TRUE(own->pinned()) << "position 44 starts below the viewport's bottom";
    RectTransform* rect = own->gameObject()->GetComponent<RectTransform>();
    RectTransform* content = driver.Find(kArenaContent)->GetComponent<RectTransform>();
    const float viewport = content->gameObject()->parent()->GetComponent<RectTransform>()->rect().height;
    // Adding the content's scroll offset turns the row's position into one measured from the
    // viewport's top. Pinned, the row's centre lies half a row above the bottom edge: a row of 100
    // in a viewport of 600 would stand at 50 - 600 = -550.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y + content->anchoredPosition.y, own->size * 0.5f - viewport);
    // While pinned the row is the last child, so child order no longer matches list order. Code
    // that reads the list has to go by localY, as Rows does.
    EXPECT_EQ(own->gameObject()->GetSiblingIndex(), int(content->gameObject()->children().size()) - 1);

    // Scrolled down to it, the row goes back to its place.
    content->anchoredPosition.y = -own->localY - viewport * 0.5f;
    // With the offset set above, localY plus the offset is minus half the viewport, so the row's
    // own place is in the middle of the view and the next frame lets go of the pin.
    driver.Step();
    EXPECT_FALSE(own->pinned());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, own->localY);
}

// Each case starts from the same working league and a fresh menu, changes one thing, and then
// opens the board.
TEST_F(BoardArenaTest, TheOpeningsEdgeCases) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        // Whether the board is still open afterwards. Some failures close it, while others keep it
        // open with a notice on its panel.
        bool open;
        // Keys that must be among the notices shown; further ones don't fail the case.
        std::vector<std::string> notices;
        // Left empty when the other fields say enough, so it is tested before it is called.
        std::function<void()> check;
    };
    const std::string id = SignIn();
    const Case cases[] = {
        {"an empty room",
         [this] { arena->room = Room(1, 0, 0, ""); },
         true,
         {},
         [this] {
             EXPECT_TRUE(Shown(std::string(kArenaPanel) + "/List/NoData"));
             EXPECT_NE(RawPanel("Room").find("<color=#FF0000FF>0/10</color>"), std::string::npos);
             EXPECT_TRUE(Rows().empty());
         }},
        {"the switch off", [this] { arena->server = false; }, false, {"notice_maintenanceSystem"}, {}},
        {"an older app",
         [this] { ASSERT_TRUE(Seed(CloudPath::Literal("Version").Child("Android"), "99.0.0")); },
         false,
         {},
         [this] { EXPECT_TRUE(Shown(kConfirm)); }},
        {"the first entry refused",
         [this] { arena->posted = false; },
         true,
         {},
         [this] {
             // The board stays open but offers no Play and no rows, as the player has no entry in
             // a room.
             EXPECT_EQ(Panel("Notice"), LanguageManager::GetText("notice_arenaDisconnected"));
             EXPECT_FALSE(Shown(std::string(kArenaPanel) + "/Play"));
             EXPECT_TRUE(Shown(std::string(kArenaPanel) + "/List/NoData"));
         }},
        {"no cloud time",
         [this] { arena->timeKnown = false; },
         true,
         {},
         [this] {
             EXPECT_EQ(Panel("Notice"), LanguageManager::GetText("notice_arenaDisconnected"));
             EXPECT_EQ(std::count(arena->calls.begin(), arena->calls.end(), "Settle"), 0)
                 << "nothing is settled or joined without the cloud's time";
         }},
        {"a period that is over",
         [this] {
             arena->room = Room(2, 3, 0, "");
             // 24 hours and 20 minutes after creation the period has been over for 20 minutes. The
             // summary hour that follows it has 40 minutes left, which is the 00:40:00 expected
             // below.
             arena->now = kCreated.AddTicks(24 * DateTime::TicksPerHour + 20 * DateTime::TicksPerMinute);
         },
         true,
         {},
         [this] {
             EXPECT_FALSE(Shown(std::string(kArenaPanel) + "/Play"));
             EXPECT_EQ(Panel("Notice"), LanguageManager::GetText("notice_summaryArena"));
             EXPECT_EQ(Panel("Duration"), "00:40:00") << "the summary hour counts down";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventLog::ClearCaptured();
        // Not back from an arena battle, so the menu does not reopen the board by itself.
        GameSetup::gameMode = GameMode::normal;
        arena->server = true;
        arena->posted = true;
        arena->timeKnown = true;
        arena->now = kCreated.AddTicks(2 * DateTime::TicksPerHour);
        arena->room = Room(1, 3, 1, id);
        OpenMenu();
        // Cleared after the menu has loaded and before the board opens, so the count of Settle
        // calls covers this case's opening alone.
        arena->calls.clear();
        // Runs after OpenMenu, so the changed state meets the board's opening and not the loading
        // of the menu.
        c.prepare();
        OpenArena();
        driver.Step(5);
        EXPECT_EQ(ArenaOpen(), c.open);
        std::vector<std::string> shown = Notices();
        for (const std::string& key : c.notices)
            EXPECT_NE(std::find(shown.begin(), shown.end(), key), shown.end()) << key;
        if (c.check)
            c.check();
        // Puts back a version that doesn't stop the opening; otherwise the 99.0.0 of the older-app
        // case would block the cases after it.
        ASSERT_TRUE(Seed(CloudPath::Literal("Version").Child("Android"), "1.0.0"));
    }
}

// No SignIn is made here, so the opening itself has to ask for one, and the local answer is set to
// fail. The empty call list at the end shows that signing in comes before anything is asked of the
// league.
TEST_F(BoardArenaTest, ASignInRefusalClosesTheBoard) {
    OpenMenu();
    local().answer = LocalSignInAnswer::fail;
    arena->room = Room(1, 3, 0, "");
    OpenArena();
    driver.Step(3);
    ASSERT_TRUE(Shown(kSignin));
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Cancel"));
    driver.Step();
    EXPECT_FALSE(ArenaOpen());
    EXPECT_TRUE(arena->calls.empty());
}

// Each case gives the fake one result and opens the board twice, to see the reward arrive once. An
// unchanged rank has its own state but shares the sound of a rise.
TEST_F(BoardArenaTest, ACollectedResultIsGrantedOnceAndShownOnTheRewardPanel) {
    struct Case {
        int rank;
        int top;
        int rankPlus;
        const char* state;
        const char* sound;
    };
    const Case cases[] = {
        {3, 1, 1, "rank_up", "rank_up"},
        {3, 45, -1, "rank_down", "rank_down"},
        {10, 5, 0, "rank_noChange", "rank_up"},
        {14, 1, 0, "rank_noChange", "rank_up"}, // a rank from outside the league takes the top rank's rewards
    };
    const std::string id = SignIn();
    OpenMenu();
    const ArenaReward* reward = ResourcesData::GetArenaReward();
    ASSERT_TRUE(reward);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rank) + " at " + std::to_string(c.top));
        EventLog::ClearCaptured();
        arena->granted.clear();
        arena->result = ArenaBoardResult{c.rank, 7, c.top, c.rankPlus, true};
        // The room that comes back belongs to the new rank, kept within 1 to 10: rank 3 with +1
        // gives 4, and rank 14 with 0 gives 10.
        arena->room = Room(std::clamp(c.rank + c.rankPlus, 1, 10), 2, 1, id);
        int gems = 0;
        // The expected gems are summed from the reward table itself, so the test holds when the
        // table's amounts change, even for a tier without gems.
        for (const auto& gift : reward->GetGift(c.rank, c.top))
            gems += gift->name == "Gem" ? gift->count : 0;
        GameDatas::SetGem(100);
        OpenArena();
        EXPECT_EQ(GameDatas::Gem(), 100 + gems);
        ASSERT_EQ(arena->granted.size(), 1u);
        ASSERT_TRUE(Shown(kReward));
        auto* panel = driver.FindComponent<BoardRewardArena>(kReward);
        EXPECT_EQ(panel->state(), c.state);
        EXPECT_EQ(Text(std::string(kReward) + "/Panel/RankName"),
                  LanguageManager::GetText("rank_name_" + std::to_string(std::clamp(c.rank + c.rankPlus, 1, 10))))
            << "the new rank's name";
        // Counts the events with this case's key since the log was cleared; exactly one means the
        // sound isn't repeated while the panel is up.
        size_t sounds = 0;
        for (const auto& e : driver.Events("sound_played"))
            sounds += e.value("key", "") == c.sound;
        EXPECT_EQ(sounds, 1u);

        // Closing flies the gems and crystals and hides the panel.
        ASSERT_TRUE(driver.Tap(std::string(kReward) + "/Panel/Close"));
        EXPECT_FALSE(Shown(kReward));
        EXPECT_GE(Count("reward_pop"), 1u);

        // The next opening has nothing to collect: nothing more is granted.
        OpenArena();
        EXPECT_EQ(GameDatas::Gem(), 100 + gems);
        EXPECT_EQ(arena->granted.size(), 1u);
    }
}

TEST_F(BoardArenaTest, OfflineTheCancelButtonComesOnce12SecondsAfterTheBoardStartedAsking) {
    SignIn();
    OpenMenu();
    // The first call is recorded and then left without an answer, so the opening stays in its
    // waiting state.
    arena->hold = true;
    OpenArena();
    driver.AdvanceSeconds(11);
    EXPECT_FALSE(GameLayout::IsCancelShown());
    // Opened again (a board above it closed): still one timer.
    OpenArena();
    // By now 22.5 seconds have passed since the first opening but 11.5 since the second, so a
    // button here could only come from the first timer. The further second brings the second timer
    // past its 12.
    driver.AdvanceSeconds(11.5);
    EXPECT_FALSE(GameLayout::IsCancelShown()) << "the first opening's timer went with it";
    driver.AdvanceSeconds(1);
    EXPECT_TRUE(GameLayout::IsCancelShown());
    // The placeholder stays as long as no room has arrived; the cloud fixture waits for it to go.
    EXPECT_EQ(Panel("Room"), "***");

    // Cancelling has to close the board, cancel the league's operations once and take down the
    // progress display.
    GameLayout::Instance()->ButtonAction();
    driver.Step();
    EXPECT_FALSE(ArenaOpen());
    EXPECT_EQ(std::count(arena->calls.begin(), arena->calls.end(), "CancelAll"), 1);
    EXPECT_FALSE(GameLayout::IsProcessShown());
    // Longer than the 12 seconds of a timer, so one that was left running would show itself here.
    driver.AdvanceSeconds(20);
    EXPECT_FALSE(GameLayout::IsCancelShown()) << "no stale button from an earlier opening";
}

TEST_F(BoardArenaTest, ACountdownWhoseEndIsPastRunsTheOpeningAgainWithBackoff) {
    const std::string id = SignIn();
    OpenMenu();
    // A period of 0 hours whose settlement never comes: the summary hour is long over.
    arena->room = Room(1, 2, 1, id);
    arena->room.duration = 0;
    // The period ended at its creation and the summary hour one hour later, so at five hours the
    // countdown's end is four hours past when it starts.
    arena->now = kCreated.AddTicks(5 * DateTime::TicksPerHour);
    OpenArena();
    ASSERT_EQ(driver.FindComponent<BoardArena>(kArena)->openings(), 1);
    std::vector<double> reruns;
    const double start = Time::realtime();
    auto* board = driver.FindComponent<BoardArena>(kArena);
    // Samples once per real second and notes the time whenever the number of openings has grown; n
    // holds the number last seen.
    for (int n = 1; n <= 4;) {
        driver.AdvanceRealSeconds(1);
        if (board->openings() > n) {
            reruns.push_back(Time::realtime() - start);
            n = board->openings();
        }
        // The three waits of 60, 120 and 240 seconds end at about 420. A fourth, doubled again to
        // 480, would end near 900, so this limit stops the loop with exactly three reruns noted.
        if (Time::realtime() - start > 600)
            break;
    }
    ASSERT_EQ(reruns.size(), 3u);
    // The bounds are a second below the real waits: the first wait began shortly before start was
    // read, and reruns are noticed only at one-second samples.
    EXPECT_GE(reruns[0], 59.0) << "30 s doubled, as the first countdown found its end past";
    EXPECT_GE(reruns[1] - reruns[0], 119.0);
    EXPECT_GE(reruns[2] - reruns[1], 239.0);
}

TEST_F(BoardArenaTest, PlayOpensTheStageBoardWithTheRoomsMapAndABannedPlayerIsTold) {
    const std::string id = SignIn();
    OpenMenu();
    arena->room = Room(2, 3, 1, id);
    OpenArena();
    ASSERT_TRUE(driver.Tap(std::string(kArenaPanel) + "/Play"));
    ASSERT_TRUE(Wait(
        [&] { return Board_UIs::Instance()->IsBoardOpening(std::string_view(BoardSelectStageTournament::kName)); }));
    // The stage is the room's map, 1 in Room, and not a newly drawn one, so the members of a room
    // play the same map.
    EXPECT_EQ(GameSetup::stageSelect, 1);
    EXPECT_EQ(GameSetup::gameMode, GameMode::arena);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
    EXPECT_EQ(Text(std::string(kTournamentStageBoard) + "/Panel/Title"),
              ResourcesData::GetMapTournamentDatabase(1)->mapName());
    ASSERT_TRUE(driver.Tap(std::string(kTournamentStageBoard) + "/Panel/Play"));
    EXPECT_TRUE(RunUntilScene("GamePlay"));

    // A banned player.
    OpenMenu();
    ASSERT_TRUE(Seed(CloudPath::Literal("PlayerBanned").Child(id), true));
    OpenArena();
    // Drops what the opening captured, so the single notice expected below can only come from the
    // tap.
    EventLog::ClearCaptured();
    ASSERT_TRUE(driver.Tap(std::string(kArenaPanel) + "/Play"));
    // The ban is read from the store and may answer some frames later, so the test waits for the
    // notice.
    ASSERT_TRUE(Wait([&] { return !Notices().empty(); }));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"notice_banned"}));
    EXPECT_TRUE(ArenaOpen());
}

TEST_F(BoardArenaTest, ARowOpensThatPlayersProfileOrNoData) {
    const std::string id = SignIn();
    OpenMenu();
    arena->room = Room(2, 3, 1, id);
    OpenArena();
    GameObject* content = driver.Find(kArenaContent);
    ArenaPlayerItem* other = nullptr;
    // Any row but the player's own will do; the loop keeps the last one.
    for (GameObject* c : content->children())
        if (ArenaPlayerItem* item = c->GetComponent<ArenaPlayerItem>(); item && c->activeSelf() && !item->mine)
            other = item;
    ASSERT_TRUE(other);
    ASSERT_TRUE(driver.Tap(PathOf(other->gameObject())));
    constexpr const char* kProfile = "Popups/Canvas/PopupManager/BoardProfilePlayer";
    ASSERT_TRUE(Wait([&] { return Shown(std::string(kProfile) + "/Panel/Table/NoData"); }))
        << "nobody pushed that profile";
}

TEST_F(BoardArenaTest, TheInformationBoardListsTheRulesAndEveryRanksTiers) {
    SignIn();
    OpenMenu();
    // The room is left as the fake's default, as the rules don't depend on its members.
    OpenArena();
    ASSERT_TRUE(driver.Tap(std::string(kArenaPanel) + "/Rules"));
    driver.Step(2);
    ASSERT_TRUE(Shown(kInformation));
    const std::string rules = Text(std::string(kInformation) + "/Panel/Rules");
    // Six line breaks part seven lines of text.
    EXPECT_EQ(std::count(rules.begin(), rules.end(), '\n'), 6);
    EXPECT_NE(rules.find(LanguageManager::GetTextFormat("arena_rule_3", {"50"})), std::string::npos);
    EXPECT_NE(rules.find(LanguageManager::GetTextFormat("arena_rule_4", {"60"})), std::string::npos);
    EXPECT_NE(rules.find(LanguageManager::GetTextFormat("arena_rule_5", {"10"})), std::string::npos);
    const std::string section = std::string(kInformation) + "/Panel/Rewards/Viewport/Content/Rank7";
    EXPECT_EQ(Text(section + "/Title/Name"), LanguageManager::GetText("rank_name_7"));
    // Tiers are counted from 0: the first three places have one each, so index 3 is the group of
    // places 4 to 10.
    EXPECT_EQ(Text(section + "/Tiers/Tier3/Title"), "Top 4-10");
    EXPECT_EQ(Text(section + "/Tiers/Tier0/Title"), "Top 1");
    size_t gifts = 0;
    for (GameObject* c : driver.Find(section + "/Tiers/Tier0/Gifts")->children())
        gifts += c->activeSelf();
    EXPECT_EQ(gifts, ResourcesData::GetArenaReward()->GetGift(7, 1).size());
}

// The board over the cloud's own arena operations, on the local store.
class BoardArenaCloudTest : public PlayerRecordsTest {
protected:
    BoardArenaCloudTest() {
        RegisterMetaComponents();
        SetArenaBoardSource(std::make_unique<ArenaCloudSource>());
        // A pending result is kept in the preferences, so one left by an earlier test would
        // otherwise be picked up by this one.
        Prefs().DeleteKey(ArenaAPI::kPendingKey);
        EXPECT_TRUE(Seed(ArenaPaths::Activate(), true));
        // Gives all ten ranks a first room and a 24 hour period, as a result can move the player
        // into a rank other than the one a test starts with.
        for (int rank = 1; rank <= 10; ++rank)
            EXPECT_TRUE(Seed(ArenaPaths::RankInfo(rank), {{"lastRoom", 0}, {"duration", 24}}));
    }
    ~BoardArenaCloudTest() override { SetArenaBoardSource(nullptr); }

    void OpenArena() {
        // With the arena mode left over from an earlier opening, the menu would reopen the board
        // by itself.
        GameSetup::gameMode = GameMode::normal;
        PrepareReturningPlayer(16);
        driver.LoadScene("GameMenu");
        driver.Step(2);
        WaitOverlayOpen();
        Board_UIs::Instance()->OpenBoard(BoardArena::kName);
        // The heading stays at "***" until a room has been read, so its change marks the end of
        // the opening.
        ASSERT_TRUE(Wait([&] { return Text(std::string(kArenaPanel) + "/Room") != "***"; }));
        driver.Step(2);
    }
    // Gives "id wave" for each shown member from top to bottom, sorted by list place as in Rows.
    // The board must have been opened, since the list object is used without a check.
    std::vector<std::string> Names() const {
        std::vector<std::pair<float, std::string>> rows;
        for (GameObject* c : driver.Find(kArenaContent)->children())
            if (ArenaPlayerItem* item = c->GetComponent<ArenaPlayerItem>(); item && c->activeSelf())
                rows.emplace_back(-item->localY, item->id + " " + item->waveText.Get()->text);
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> names;
        for (auto& r : rows)
            names.push_back(r.second);
        return names;
    }
};

TEST_F(BoardArenaCloudTest, TheFirstVisitJoinsARoomOfRankOneBesideAnotherPlayer) {
    Arena::RankData::Room::PlayerData other;
    other.id = "rival";
    other.playerName = "Rival";
    other.wave = 5;
    other.time = ArenaTimeSpan::FromSeconds(90);
    other.heroesRankUsed = {{HeroID::dylan, 0}};
    // The record goes through text to become the JSON type that Seed takes.
    ASSERT_TRUE(Seed(ArenaPaths::Entry(1, 0, "rival"), nlohmann::json::parse(other.ToJson().dump())));
    Arena::RankData::Room::Info info;
    info.map = 1;
    // The clock counts milliseconds, so the room is one hour old and 23 of its 24 hours are left.
    info.SetTimeCreated(DateTime::FromUnixMillis(clock.now - 3600'000, DateTimeKind::Utc));
    ASSERT_TRUE(Seed(ArenaPaths::RoomInfo(1, 0), nlohmann::json::parse(info.ToJson().dump())));

    OpenArena();
    // The rival's wave 5 ranks above the wave 1 of the entry the visit has just posted.
    EXPECT_EQ(Names(), (std::vector<std::string>{"rival Wave: 5", id + " Wave: 1"}));
    EXPECT_EQ(Text(std::string(kArenaPanel) + "/Room"), LanguageManager::GetText("room") + ": 0 (2/10 )");
    EXPECT_EQ(Text(std::string(kArenaPanel) + "/Duration"), "23:00:00");
    // The visit also stores which room was joined, so that a later opening can find it again.
    EXPECT_EQ(Peek(ArenaPaths::Standing(id))["room"], 0);
}

TEST_F(BoardArenaCloudTest, AResultIsCollectedOnceItsRewardGrantedAndTheNewRanksRoomShown) {
    ASSERT_TRUE(Seed(ArenaPaths::Standing(id), {{"id", id}, {"rank", 3}, {"room", 2}}));
    Arena::RankData::Room::Info info;
    info.map = 1;
    // Thirty hours is beyond both the 24 hour period and the summary hour, so this room is
    // finished; it is also marked inactive below and already holds the player's result.
    info.SetTimeCreated(DateTime::FromUnixMillis(clock.now - 30 * 3600'000LL, DateTimeKind::Utc));
    ASSERT_TRUE(Seed(ArenaPaths::RoomInfo(3, 2), nlohmann::json::parse(info.ToJson().dump())));
    ASSERT_TRUE(Seed(ArenaPaths::RoomActivate(3, 2), false));
    ASSERT_TRUE(Seed(ArenaPaths::Result(3, 2, id), {{"id", id}, {"rank", 3}, {"top", 1}, {"rankPlus", 1}}));
    int gems = 0;
    for (const auto& gift : ResourcesData::GetArenaReward()->GetGift(3, 1))
        gems += gift->name == "Gem" ? gift->count : 0;
    // A tier without gems would make the gem checks below pass even if nothing were granted.
    ASSERT_GT(gems, 0);
    GameDatas::SetGem(10);

    OpenArena();
    EXPECT_EQ(GameDatas::Gem(), 10 + gems);
    ASSERT_TRUE(Shown(kReward));
    EXPECT_EQ(Text(std::string(kReward) + "/Panel/RankName"), LanguageManager::GetText("rank_name_4"));
    EXPECT_EQ(Text(std::string(kArenaPanel) + "/RankName"), LanguageManager::GetText("rank_name_4"));
    // The player is alone there: the move from rank 3 to rank 4 led to a room nobody else was
    // seeded in.
    EXPECT_EQ(Names(), (std::vector<std::string>{id + " Wave: 1"})) << "a room of the new rank";
    EXPECT_EQ(Peek(ArenaPaths::Standing(id))["rank"], 4);
    EXPECT_FALSE(ArenaAPI::PendingResult()) << "both the reward and the rank change are applied";

    // Loads the menu again, so the second opening depends on the stored records and not on what
    // the first board remembered.
    OpenArena();
    EXPECT_EQ(GameDatas::Gem(), 10 + gems) << "collected once";
    EXPECT_FALSE(Shown(kReward));
}

} // namespace
} // namespace lw
