/*
 * Numbers each SetNational through m_request and lets the icon callback carry its own number, so
 * of two overlapping requests only the second one's answer touches the image and marker.
 */
#include "shell/ProfileAvatar.h"

#include "platform/GameObject.h"
#include "shell/IPlayerRecords.h"

namespace lw {

void ProfileAvatar::Awake() {
    if (!image)
        image = Handle<Image>(gameObject()->GetComponent<Image>());
}

void ProfileAvatar::SetNational(int countryCode) {
    m_code = countryCode;
    unsigned request = ++m_request;
    if (GameObject* marker = loading.Get())
        marker->SetActive(true);
    if (Image* img = image.Get())
        img->sprite = defaultIcon;
    Handle<ProfileAvatar> self(this);
    PlayerRecords().GetIcon(countryCode, [self, request](std::optional<std::string> sprite) {
        ProfileAvatar* avatar = self.Get();
        if (!avatar || avatar->m_request != request)
            return;
        // An answer without a sprite leaves the default picture in place, and the marker is still
        // hidden.
        if (Image* img = avatar->image.Get(); img && sprite)
            img->sprite = *sprite;
        if (GameObject* marker = avatar->loading.Get())
            marker->SetActive(false);
    });
}

} // namespace lw
