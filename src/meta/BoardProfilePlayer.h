#pragma once
// Another player's profile as a popup ("BoardProfilePlayer", opened from the
// arena, tournament and leaderboard rows): Setup(id) reads the profile
// under the busy overlay and shows it (the name read-only), or "no data"
// when nothing usable is stored or the read failed. Only the answer to the
// latest Setup is shown.

#include "meta/ProfileTable.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/IPopup.h"

#include <string_view>

namespace lw {

class BoardProfilePlayer final : public Component, public IPopup {
public:
    static constexpr const char* kName = "BoardProfilePlayer";

    Handle<ProfileTable> profileTable;

    void Setup(std::string_view id);
    void Close();

    void InitPopup() override {}
    void Awake() override;

    static void Reflect(Fields<BoardProfilePlayer>& f) { f.Field("profileTable", &BoardProfilePlayer::profileTable); }

private:
    unsigned m_request = 0;
};

} // namespace lw
