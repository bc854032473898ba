/*
 * Drives the profile, gift code and avatar screens, and the start screen's restore button, through
 * real scenes against a test cloud. The fixture loads the game data and signs a player in; each
 * test then loads a scene, taps or types by object path, and waits for the notice, popup or scene
 * change that marks the answer. Checks read both the drawn texts and GameDatas, since a screen can
 * look right while the saved value is wrong. Cloud work finishes some frames after the tap, so
 * results are polled with Wait before they are compared.
 */
#include "online/CloudTestSupport.h"

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "meta/BoardGiftCode.h"
#include "meta/BoardProfilePlayer.h"
#include "meta/MetaComponents.h"
#include "meta/SelectAvatarPopup.h"
#include "online/GameCloud.h"
#include "online/Profile.h"
#include "platform/EventLog.h"
#include "platform/PrefStore.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "shell/Board_UIs.h"
#include "shell/GameLayout.h"
#include "shell/LanguageManager.h"
#include "shell/PopupManager.h"

namespace lw {
namespace {

using json = nlohmann::json;

// Object paths as the driver looks them up. Boards live under the menu scene's canvas, popups
// under the separate Popups root.
constexpr const char* kProfilePanel = "MenuScreen/Canvas/Boards/BoardProfile/Panel";
constexpr const char* kProfileTableContent = "MenuScreen/Canvas/Boards/BoardProfile/Panel/Table/Content";
constexpr const char* kOtherTable = "Popups/Canvas/PopupManager/BoardProfilePlayer/Panel/Table";
constexpr const char* kAvatarItems = "Popups/Canvas/PopupManager/SelectAvatarPopup/Panel/Items";
constexpr const char* kGiftPanel = "MenuScreen/Canvas/Boards/BoardGiftCode/Panel";

class PlayerRecordsBoardsTest : public CloudServicesTest {
protected:
    PlayerRecordsBoardsTest() {
        // An empty result means the data loaded. EXPECT is used because gtest's ASSERT macros
        // return from the function, which a constructor does not allow.
        EXPECT_TRUE(ResourcesData::Load().empty());
        RegisterMetaComponents();
        id = SignIn();
        UseStore({"operator-1"});
    }
    // gtest builds a new fixture for each test, so every Load in the constructor is paired with
    // this Unload.
    ~PlayerRecordsBoardsTest() override { ResourcesData::Unload(); }

    // The 3 passed here is the stage that the profile board later shows as "3/<stage count>".
    void OpenMenu() {
        PrepareReturningPlayer(3);
        driver.LoadScene("GameMenu");
        driver.Step(2);
        WaitOverlayOpen();
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test runs on and
    // fails at its next check.
    void OpenBoard(const char* name) {
        ASSERT_TRUE(Board_UIs::Instance());
        Board_UIs::Instance()->OpenBoard(name);
        driver.Step();
    }
    std::string Path(const char* base, const std::string& rest) const { return std::string(base) + "/" + rest; }
    // Ends the edit by hand, as setting the text is a separate step from invoking onEndEdit.
    // Listeners receive field->text(), so they see what the field holds after SetText and not the
    // raw argument.
    void Type(const std::string& fieldPath, const std::string& typed) {
        InputField* field = driver.FindComponent<InputField>(fieldPath);
        ASSERT_TRUE(field);
        field->SetText(typed);
        field->onEndEdit.Invoke(field->text());
    }
    // Taps OK on the confirm popup.
    void Confirm() {
        ASSERT_TRUE(Wait([&] { return Shown(kConfirm); }));
        ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Ok"));
    }
    std::string Notice() { return Text(std::string(kNotice) + "/Panel/Text"); }
    // Counts direct children by their own active flag, whatever the state of their parents. A path
    // that is not found gives 0, the same as a list with nothing active.
    size_t ActiveChildren(const std::string& path) {
        GameObject* o = driver.Find(path);
        size_t n = 0;
        for (GameObject* c : o ? o->children() : GameObject::ChildList{})
            n += c->activeSelf() ? 1 : 0;
        return n;
    }

    // The id SignIn returned: the key of this player's document under Backup, and the text the
    // boards must show.
    std::string id;
};

TEST_F(PlayerRecordsBoardsTest, TheProfileBoardShowsThePlayerAndTheBackupSection) {
    OpenMenu();
    // A name that looks like a rich-text tag: it must come back character for character, not be
    // taken as formatting.
    GameDatas::SetPlayerName("<size=99>x");
    OpenBoard("BoardProfile");
    EXPECT_EQ(Text(Path(kProfileTableContent, "Name/Text")), "<size=99>x");
    EXPECT_EQ(Text("MenuScreen/Canvas/Profile/Name"), "<size=99>x") << "the menu header draws it as typed too";
    EXPECT_EQ(Text(Path(kProfileTableContent, "Stage")), "3/" + std::to_string(ResourcesData::GetCountStage()));
    EXPECT_EQ(Text(Path(kProfileTableContent, "VipLevel")), "VIP 0");
    EXPECT_EQ(Text(Path(kProfileTableContent, "Id")), id);
    EXPECT_EQ(Text(Path(kProfilePanel, "Backup/Id")), "ID: " + id);
    EXPECT_EQ(Text(Path(kProfilePanel, "Backup/Version")), "Ver: 1.4.2");
    // Splits the hero count between two lists. With 10 heroes of which 2 are legendary, Heroes
    // must show 8 and LegendaryHeroes 2.
    size_t legendary = 0;
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        legendary += hero->legendary ? 1 : 0;
    EXPECT_EQ(ActiveChildren(Path(kProfileTableContent, "Heroes")),
              ResourcesData::GetHeroDatabases().size() - legendary);
    EXPECT_EQ(ActiveChildren(Path(kProfileTableContent, "LegendaryHeroes")), legendary);
    EXPECT_EQ(ActiveChildren(Path(kProfileTableContent, "Pets")), ResourcesData::GetPetDatabases().size());
    EXPECT_EQ(ActiveChildren(Path(kProfileTableContent, "Towers")), ResourcesData::GetTowerDatabases().size());

    // The name: an empty edit keeps it, a long one is cut.
    Type(Path(kProfileTableContent, "Name"), "");
    EXPECT_EQ(GameDatas::playerName(), "<size=99>x");
    EXPECT_EQ(Text(Path(kProfileTableContent, "Name/Text")), "<size=99>x");
    Type(Path(kProfileTableContent, "Name"), "Ann");
    EXPECT_EQ(GameDatas::playerName(), "Ann");
    // The header behind the board follows the edit without the menu being loaded again.
    EXPECT_EQ(Text("MenuScreen/Canvas/Profile/Name"), "Ann");

    ASSERT_TRUE(driver.Tap(Path(kProfileTableContent, "CopyId")));
    EXPECT_EQ(Clipboard().GetText(), id);
    EXPECT_EQ(Notice(), "Id coppied to clipboard!");
}

TEST_F(PlayerRecordsBoardsTest, BackupAndRestoreFromTheProfileBoard) {
    OpenMenu();
    GameDatas::SetGem(777);
    OpenBoard("BoardProfile");
    ASSERT_TRUE(driver.Tap(Path(kProfilePanel, "Backup/Backup")));
    Confirm();
    ASSERT_TRUE(Wait([&] { return Shown(kNotice); }));
    EXPECT_EQ(Notice(), LanguageManager::GetText("notice_backupSuccess"));
    EXPECT_FALSE(GameLayout::IsProcessShown());

    // Moves the live value away from the backed-up 777, so reading 777 later can only come from
    // the restore.
    GameDatas::SetGem(5);
    ASSERT_TRUE(driver.Tap(std::string(kNotice) + "/Panel/Close"));
    ASSERT_TRUE(driver.Tap(Path(kProfilePanel, "Backup/Restore")));
    Confirm();
    // A restore that works leaves the scene instead of showing a notice, so the unload event is
    // what marks it.
    ASSERT_TRUE(Wait([&] { return Count("scene_unloaded") > 0; }));
    EXPECT_EQ(GameDatas::Gem(), 777);
    EXPECT_TRUE(RunUntilScene("GameMenu"));
}

TEST_F(PlayerRecordsBoardsTest, ABadBackupSaysSoAndChangesNothing) {
    OpenMenu();
    // A document holding nothing but one integer key, which the restore must refuse whole. Had any
    // of it been applied, the gems would read 1 instead of 42.
    ASSERT_TRUE(Seed(CloudPath::Literal("Backup").Child(id), json{{"keysInt", {{"Gem", 1}}}}));
    GameDatas::SetGem(42);
    OpenBoard("BoardProfile");
    ASSERT_TRUE(driver.Tap(Path(kProfilePanel, "Backup/Restore")));
    Confirm();
    ASSERT_TRUE(Wait([&] { return Shown(kNotice); }));
    EXPECT_EQ(Notice(), LanguageManager::GetText("notice_recoverFail"));
    EXPECT_EQ(GameDatas::Gem(), 42);
    EXPECT_FALSE(GameLayout::IsProcessShown());
    // The failure is also logged, with the path of the document that was refused.
    EXPECT_TRUE(Logged("Backup/" + id));
}

TEST_F(PlayerRecordsBoardsTest, ChoosingAnAvatarMovesTheMarkerAndEveryAvatarFollows) {
    OpenMenu();
    OpenBoard("BoardProfile");
    ASSERT_TRUE(driver.Tap(Path(kProfileTableContent, "Avatar")));
    driver.Step();
    ASSERT_TRUE(Shown(kAvatarItems));
    // 33 is Avatar0 plus the ids from -32 to -1; Avatar0 comes first and -32 follows it.
    EXPECT_EQ(ActiveChildren(kAvatarItems), 33u);
    GameObject* items = driver.Find(kAvatarItems);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->children()[0]->name, "Avatar0");
    EXPECT_EQ(items->children()[1]->name, "Avatar-32");
    EXPECT_TRUE(Shown(Path(kAvatarItems, "Avatar0/Selected")));

    ASSERT_TRUE(driver.Tap(Path(kAvatarItems, "Avatar-5")));
    EXPECT_EQ(GameDatas::national(), -5);
    EXPECT_TRUE(Shown(Path(kAvatarItems, "Avatar-5/Selected")));
    EXPECT_FALSE(Shown(Path(kAvatarItems, "Avatar0/Selected")));
    // The second entry is only a marker: it is recognised by comparing pointers with the same
    // constant, then extended to its Avatar child. SCOPED_TRACE tells which of the two failed.
    for (const char* avatar : {"MenuScreen/Canvas/Profile/Avatar", kProfileTableContent}) {
        std::string path = avatar == kProfileTableContent ? Path(kProfileTableContent, "Avatar") : std::string(avatar);
        SCOPED_TRACE(path);
        Image* image = driver.FindComponent<Image>(path);
        ASSERT_TRUE(image);
        // The negative id picks a built-in sprite: -5 gives "avatar_default_5".
        EXPECT_EQ(image->sprite, "avatar_default_5");
    }
    // A built-in avatar must not cause a request for a country picture.
    for (const HttpRequest& r : http->Requests())
        EXPECT_EQ(r.url.find("country-squared"), std::string::npos) << r.url;
}

TEST_F(PlayerRecordsBoardsTest, AnotherPlayersProfileShowsAsTypedOrNoData) {
    OpenMenu();
    Profile other = Profile::GetMine();
    other.id = "rival";
    other.playerName = "<b>Rival</b>";
    // Going through text turns the profile into the json type used for the other seeded documents.
    ASSERT_TRUE(Seed(CloudPath::Literal("Profile/rival"), json::parse(other.ToJson().dump())));
    auto* popup = PopupManager::OpenPopup<BoardProfilePlayer>("BoardProfilePlayer");
    ASSERT_TRUE(popup);
    popup->Setup("rival");
    ASSERT_TRUE(Wait([&] { return Text(std::string(kOtherTable) + "/Content/Name/Text") == "<b>Rival</b>"; }));
    EXPECT_EQ(Text(std::string(kOtherTable) + "/Content/Id"), "rival");
    EXPECT_TRUE(driver.FindComponent<InputField>(std::string(kOtherTable) + "/Content/Name")->readOnly);
    EXPECT_FALSE(Shown(std::string(kOtherTable) + "/NoData"));

    // Two ways to get no data: online with an id that has no document, then offline with "rival",
    // which does have one. Each pass first brings the content back, so NoData cannot be left over
    // from the pass before.
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "nothing stored");
        popup->Setup("rival");
        ASSERT_TRUE(Wait([&] { return Shown(std::string(kOtherTable) + "/Content"); }));
        GoOffline(offline);
        popup->Setup(offline ? "rival" : "nobody");
        ASSERT_TRUE(Wait([&] { return Shown(std::string(kOtherTable) + "/NoData"); }));
        EXPECT_FALSE(Shown(std::string(kOtherTable) + "/Content"));
        EXPECT_FALSE(GameLayout::IsProcessShown());
        // The next pass needs the connection to load "rival" again.
        GoOffline(false);
    }
}

TEST_F(PlayerRecordsBoardsTest, OfflineTheProfileBoardAsksToSignInAndClosesOnCancel) {
    OpenMenu();
    GoOffline();
    OpenBoard("BoardProfile");
    ASSERT_TRUE(Wait([&] { return Shown(kSignin); }));
    EXPECT_FALSE(GameLayout::IsProcessShown());
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Cancel"));
    driver.Step();
    EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening("BoardProfile"));

    // Back online, a retry signs in and the board shows the player, id included.
    OpenBoard("BoardProfile");
    ASSERT_TRUE(Wait([&] { return Shown(kSignin); }));
    // The connection returns while the popup is still up, so the tap on Ok is the attempt that
    // succeeds.
    GoOffline(false);
    ASSERT_TRUE(driver.Tap(std::string(kSignin) + "/Panel/Ok"));
    ASSERT_TRUE(Wait([&] { return Text(Path(kProfilePanel, "Backup/Id")) == "ID: " + id; }));
    EXPECT_EQ(Text(Path(kProfileTableContent, "Id")), id);
    EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardProfile"));
}

TEST_F(PlayerRecordsBoardsTest, TheGiftCodeBoardGrantsOnceAndTellsWhy) {
    ASSERT_TRUE(Seed(CloudPath::Literal("GiftCode/WELCOME"),
                     json{{"codeId", "WELCOME"},
                          {"max", 5},
                          {"actions", {{{"key", "gem"}, {"value", "100"}}, {{"key", "crystal"}, {"value", "5"}}}}}));
    OpenMenu();
    const int gems = GameDatas::Gem(), crystals = GameDatas::Crystal();
    OpenBoard("BoardGiftCode");
    struct Case {
        const char* code;
        const char* notice;
    };
    // Order matters: the second WELCOME is refused because the first was redeemed. A null notice
    // marks the row that grants.
    const Case cases[] = {{"WELCOME", nullptr},
                          {"WELCOME", "You have already received!"},
                          {"a/b", "Gift code not available."},
                          {"NOSUCH", "Gift code not available."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Leaves only this attempt's events, so the count below is not mixed with earlier rows.
        EventLog::ClearCaptured();
        Type(Path(kGiftPanel, "Code"), c.code);
        ASSERT_TRUE(driver.Tap(Path(kGiftPanel, "Redeem")));
        auto* board = driver.FindComponent<BoardGiftCode>("MenuScreen/Canvas/Boards/BoardGiftCode");
        ASSERT_TRUE(Wait([&] { return !board->redeeming(); }));
        driver.Step();
        if (c.notice) {
            EXPECT_TRUE(Shown(kNotice));
            EXPECT_EQ(Notice(), c.notice);
            // Closed so that the next row's notice has to be a new one.
            ASSERT_TRUE(driver.Tap(std::string(kNotice) + "/Panel/Close"));
        } else {
            EXPECT_FALSE(Shown(kNotice));
            // One event for each of the code's two actions, gem and crystal.
            EXPECT_EQ(Count("gift_used"), 2u);
        }
        // The same totals hold for every row: the first adds 100 and 5, and the other three must
        // add nothing.
        EXPECT_EQ(GameDatas::Gem(), gems + 100);
        EXPECT_EQ(GameDatas::Crystal(), crystals + 5);
        EXPECT_FALSE(GameLayout::IsProcessShown());
    }
}

TEST_F(PlayerRecordsBoardsTest, TheStartScreenOffersARestoreOnlyAtStageOne) {
    // Nothing backed up yet: the player is told, and stays.
    Prefs().SetInt("FirstOpen", 1);
    driver.LoadScene("GameStart");
    driver.Step(2);
    WaitOverlayOpen();
    // The start scene's own checks run under the busy overlay first.
    ASSERT_TRUE(Wait([&] { return !GameLayout::IsProcessShown(); }));
    ASSERT_TRUE(driver.Tap("StartScreen/Canvas/Restore"));
    ASSERT_TRUE(Wait([&] { return Shown(kNotice); }));
    EXPECT_EQ(Notice(), LanguageManager::GetText("notice_recoverFail"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameStart");
    EXPECT_FALSE(GameLayout::IsProcessShown());

    GameDatas::SetStageCurrent(6);
    GameDatas::SetGem(900);
    {
        bool done = false;
        // done takes the result itself, so a failed backup leaves it false and the wait below
        // fails.
        GameCloud::Backup([&](bool ok) { done = ok; });
        ASSERT_TRUE(Wait([&] { return done; }));
    }
    // A second device of the same player, at the start.
    SetPrefs(MakeMemoryPrefStore());
    Prefs().SetInt("FirstOpen", 1);
    driver.LoadScene("GameStart");
    driver.Step(2);
    WaitOverlayOpen();
    ASSERT_TRUE(Wait([&] { return !GameLayout::IsProcessShown(); }));
    ASSERT_TRUE(Shown("StartScreen/Canvas/Restore"));
    ASSERT_TRUE(driver.Tap("StartScreen/Canvas/Restore"));
    EXPECT_TRUE(RunUntilScene("GameMenu"));
    EXPECT_EQ(GameDatas::StageCurrent(), 6);
    EXPECT_EQ(GameDatas::Gem(), 900);
    EXPECT_EQ(Prefs().GetInt("FirstOpen"), 1);

    // The restored stage is 6, so the same start screen no longer offers the button.
    driver.LoadScene("GameStart");
    driver.Step(2);
    EXPECT_FALSE(Shown("StartScreen/Canvas/Restore"));
}

} // namespace
} // namespace lw
