#pragma once
// A fresh player store, an empty event bus and recording fakes of the
// services the game data calls, for every data test.

#include "data/EventDispatcher.h"
#include "data/GameSettings.h"
#include "data/GameSetup.h"
#include "data/IMetaServices.h"
#include "data/IOnlineServices.h"
#include "data/IShellServices.h"
#include "data/ResourcesData.h"
#include "platform/EventLog.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lw::test {

// Texts by key (an unknown key reads as itself), a board registry that
// holds the boards named in `boards`, the active scene, and a record of the
// boards opened and sounds played.
class FakeShell : public IShellServices {
public:
    std::map<std::string, std::string, std::less<>> texts;
    int noticesGem = 0;
    int noticesCrystal = 0;
    std::set<std::string, std::less<>> boards;
    std::set<std::string, std::less<>> boardsOpen;
    std::vector<std::string> boardsOpened;
    std::vector<std::string> sounds;
    std::string scene = "GameMenu";

    std::string GetText(std::string_view key) override {
        auto it = texts.find(key);
        return it == texts.end() ? std::string(key) : it->second;
    }
    void PushNoticeNotEnoughGem() override { ++noticesGem; }
    void PushNoticeNotEnoughCrystal() override { ++noticesCrystal; }
    bool OpenAndReturnBoard(std::string_view boardName) override {
        if (!boards.count(boardName))
            return false;
        boardsOpened.emplace_back(boardName);
        boardsOpen.emplace(boardName);
        return true;
    }
    bool IsBoardOpening(std::string_view boardName) override { return boardsOpen.count(boardName) > 0; }
    std::string sceneCurrent() override { return scene; }
    void PlaySoundStatic(std::string_view soundKey) override { sounds.emplace_back(soundKey); }
};

class FakeMeta : public IMetaServices {
public:
    std::vector<HeroID> heroesIntroduced;

    void SetupBoardIntroduceHero(HeroID heroID) override { heroesIntroduced.push_back(heroID); }
};

class FakeOnline : public IOnlineServices {
public:
    std::vector<std::string> attributions;
    bool signedIn = false;
    ServiceUser user;
    TournamentType type = TournamentType::normal;
    float discountUnlockHero = 0;

    void AttributionLogEvent(std::string_view token) override { attributions.emplace_back(token); }
    bool IsSignInService() override { return signedIn; }
    std::optional<ServiceUser> GetUser() override {
        if (!signedIn)
            return std::nullopt;
        return user;
    }
    TournamentType tournamentType() override { return type; }
    float percentageReducePriceUnlockHero() override { return discountUnlockHero; }
};

class DataTest : public ::testing::Test {
protected:
    FakeShell shell;
    FakeOnline online;
    // 2024-03-10T12:00:00Z, local time UTC+7.
    FixedWallClock clock{1710072000000, 7 * 60};

    void SetUp() override {
        SetPrefs(MakeMemoryPrefStore());
        EventDispatcher::Clear();
        SetShellServices(&shell);
        SetOnlineServices(&online);
        SetMetaServices(nullptr);
        SetWallClock(&clock);
        GameSettings::SetInstance(GameSettings{});
        ResourcesData::Clear();
        ResourcesData::SetCountStage(60);
        ResourcesData::SetCountVIPDatabases(11);
        GameSetup::gameMode = GameMode::normal;
        GameSetup::gameLevel = GameLevel::normal;
        GameSetup::stageSelect = 14;
        GameSetup::heroesUsedLegendTournament.reset();
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
    }

    void TearDown() override {
        EventLog::SetCapture(false);
        EventLog::ClearCaptured();
        EventDispatcher::Clear();
        SetShellServices(nullptr);
        SetOnlineServices(nullptr);
        SetMetaServices(nullptr);
        SetWallClock(nullptr);
        GameSettings::Reload();
        // Unloaded, not emptied: a later test that reads the content finds
        // the shipped pack, as the game would, instead of an empty one.
        ResourcesData::Unload();
        SetPrefs(nullptr);
    }
};

} // namespace lw::test
