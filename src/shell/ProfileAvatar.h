#pragma once
// The picture of an avatar code on an image: the default picture at once,
// then the code's picture when it comes (PlayerRecords().GetIcon), with the
// loading marker shown while it is asked for. Only the answer to the latest
// SetNational is shown; an answer after the object is gone is dropped.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <string>

namespace lw {

class ProfileAvatar final : public Component {
public:
    ObjectHandle loading;
    std::string defaultIcon;
    Handle<Image> image;

    void SetNational(int countryCode);
    int countryCode() const { return m_code; }

    void Awake() override;

    static void Reflect(Fields<ProfileAvatar>& f) {
        f.Field("loading", &ProfileAvatar::loading).Field("defaultIcon", &ProfileAvatar::defaultIcon);
    }

private:
    int m_code = 0;
    unsigned m_request = 0;
};

} // namespace lw
