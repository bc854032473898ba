/*
 * Loads another player's profile and shows it in the popup's table, or the table's no-data state
 * when none arrives.
 */
#include "meta/BoardProfilePlayer.h"

#include "platform/GameObject.h"

namespace lw {

void BoardProfilePlayer::Awake() {
    if (!profileTable)
        profileTable = Handle<ProfileTable>(gameObject()->GetComponent<ProfileTable>());
}

void BoardProfilePlayer::Setup(std::string_view id) {
    // Opening a second player before the first answer arrives raises the number, so the slower
    // first answer cannot overwrite the second player's profile.
    unsigned request = ++m_request;
    Handle<BoardProfilePlayer> self(this);
    Profile::GetProfile(id, [self, request](std::optional<Profile> profile) {
        BoardProfilePlayer* popup = self.Get();
        if (!popup || popup->m_request != request)
            return;
        ProfileTable* table = popup->profileTable.Get();
        if (!table)
            return;
        if (profile)
            table->Setup(*profile);
        else
            table->SetupNoData();
    });
}

void BoardProfilePlayer::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw
