/*
 * Shows the leaderboard tabs and fills the chosen one from the online profiles. SetTab switches
 * the tab objects and runs Setup on the chosen generator, which requests the profiles; the answer
 * arrives later in a callback and goes to Generate, which sorts it and lays out the rows. A
 * request number and a cancel scope in each generator keep late answers out.
 */
#include "meta/BoardLeaderboard.h"

#include "meta/ArenaUi.h"
#include "meta/PlayerLeaderboardItem.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/Board_UIs.h"
#include "shell/GameNotice.h"
#include "shell/PoolingObject.h"

#include <algorithm>

namespace lw {

void LeaderboardGenerator::HideRows() {
    for (const ObjectHandle& row : itemObjs)
        ArenaShow(row, false);
}

void LeaderboardGenerator::Setup() {
    HideRows();
    m_scope.Cancel();
    // The callback keeps its own copy of this number. If Setup runs again before the answer comes,
    // m_request has moved on and the older answer is dropped, as it is when the tab no longer
    // exists.
    const unsigned request = ++m_request;
    Handle<LeaderboardGenerator> self(this);
    Profile::GetTopProfiles(
        type,
        [self, request](std::optional<std::vector<Profile>> profiles) {
            LeaderboardGenerator* tab = self.Get();
            if (!tab || tab->m_request != request)
                return;
            if (!profiles)
                GameNotice::PushNoticeKey("notice_canNotConnectToServer");
            // A failed read goes on as an empty list, so the no-data notice appears as well as the
            // connection message.
            tab->Generate(profiles ? std::move(*profiles) : std::vector<Profile>{});
        },
        m_scope.Token());
}

void LeaderboardGenerator::Generate(std::vector<Profile> profiles) {
    HideRows();
    const bool crystals = type == LeaderboardType::crystals;
    // The stable sort leaves profiles with equal values in the order they were received.
    std::stable_sort(profiles.begin(), profiles.end(), [crystals](const Profile& a, const Profile& b) {
        return crystals ? a.crystals > b.crystals : a.gems > b.gems;
    });
    ArenaShow(noticeNoData, profiles.empty());
    GameObject* parent = itemParent.Get();
    if (!parent)
        return;
    int position = 0;
    for (const Profile& profile : profiles) {
        GameObject* object = PoolingObject::LookUpFromPool(itemObjs, itemObjSource.Get());
        // The position advances only for rows that were obtained, so a skipped profile leaves no
        // gap in ranks or layout.
        if (!object)
            continue;
        object->SetParent(parent, false);
        object->transform().SetLocalScale({1, 1, 1});
        object->SetSiblingIndex(position);
        if (PlayerLeaderboardItem* item = object->GetComponent<PlayerLeaderboardItem>())
            item->Setup(position + 1, profile, type, position, rowHeight, spacing);
        ++position;
    }
    // The scroll content grows with the rows: at the default sizes three rows give 3 * (76 + 6) =
    // 246, including the spacing after the last.
    if (RectTransform* content = parent->GetComponent<RectTransform>())
        content->sizeDelta.y = float(position) * (rowHeight + spacing);
}

void BoardLeaderboard::OnBegin() {
    SetTab(kGemsTab);
}

void BoardLeaderboard::OnClose() {
    // Every tab is cancelled, not just the open one, because switching tabs leaves the hidden
    // tab's request running.
    for (const Handle<LeaderboardGenerator>& tab : tabs)
        if (LeaderboardGenerator* t = tab.Get())
            t->Cancel();
}

void BoardLeaderboard::SetTab(const std::string& tabName) {
    LeaderboardGenerator* chosen = nullptr;
    for (size_t i = 0; i < tabs.size(); ++i) {
        LeaderboardGenerator* tab = tabs[i].Get();
        const bool selected = tab && tab->gameObject()->name == tabName;
        if (tab)
            tab->gameObject()->SetActive(selected);
        if (i < buttonTabs.size())
            if (ImageUI* button = buttonTabs[i].Get())
                button->SetIndex(selected ? 1 : 0);
        if (selected)
            chosen = tab;
    }
    // Setup waits until all tabs and buttons are switched. A name that matches no tab hides them
    // all and requests nothing.
    if (chosen)
        chosen->Setup();
}

void BoardLeaderboard::Close() {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(kName);
}

} // namespace lw
