#pragma once
// The leaderboard board ("BoardLeaderboard", from the settings menu): the
// richest published profiles, by gems on one tab and by crystals on the
// other, banned players left out.
//
// - OnBegin shows the gems tab ("LeaderboardGems") whatever tab was shown
//   before. SetTab(name) (the tab buttons, with the tab object's name)
//   shows exactly the tab of that name, sets each tab button's sprite to 1
//   when its tab is selected and 0 otherwise, and runs the selected tab's
//   Setup.
// - LeaderboardGenerator::Setup hides the tab's rows and reads the top
//   profiles of its type (Profile::GetTopProfiles, under the busy overlay);
//   Generate lays them out best first by the tab's value, ranked from 1,
//   reusing the rows made before. A failed read shows
//   "notice_canNotConnectToServer" and an empty list; only the answer to
//   the latest Setup is shown.
// - OnClose (covering or closing the board) drops every answer still to
//   come; Close (the close control) closes the board.
// Frame loop only.

#include "data/LeaderboardType.h"
#include "online/CancelScope.h"
#include "online/Profile.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/IBoard.h"
#include "shell/ImageUI.h"

#include <string>
#include <vector>

namespace lw {

class LeaderboardGenerator final : public Component {
public:
    // Set in the template as "leaderboardType" ("type" names the component there).
    LeaderboardType type = LeaderboardType::gems;
    ObjectHandle itemObjSource;
    ObjectHandle itemParent;
    ObjectHandle noticeNoData;
    std::vector<ObjectHandle> itemObjs;
    float rowHeight = 76;
    float spacing = 6;

    void Setup();
    void Generate(std::vector<Profile> profiles);
    // Drops the answer still to come.
    void Cancel() { m_scope.Cancel(); }

    static void Reflect(Fields<LeaderboardGenerator>& f) {
        f.Field("leaderboardType", &LeaderboardGenerator::type)
            .Field("itemObjSource", &LeaderboardGenerator::itemObjSource)
            .Field("itemParent", &LeaderboardGenerator::itemParent)
            .Field("noticeNoData", &LeaderboardGenerator::noticeNoData)
            .Field("rowHeight", &LeaderboardGenerator::rowHeight)
            .Field("spacing", &LeaderboardGenerator::spacing);
    }

private:
    void HideRows();

    CancelScope m_scope;
    unsigned m_request = 0;
};

class BoardLeaderboard final : public Component, public IBoard {
public:
    static constexpr const char* kName = "BoardLeaderboard";
    static constexpr const char* kGemsTab = "LeaderboardGems";

    std::vector<Handle<LeaderboardGenerator>> tabs;
    std::vector<Handle<ImageUI>> buttonTabs;

    void OnBegin() override;
    void OnClose() override;
    void SetTab(const std::string& tabName);
    void Close();

    static void Reflect(Fields<BoardLeaderboard>& f) {
        f.Field("tabs", &BoardLeaderboard::tabs).Field("buttonTabs", &BoardLeaderboard::buttonTabs);
    }
};

} // namespace lw
