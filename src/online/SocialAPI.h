#pragma once
// Profile pictures from the social network.
//
// GetImage(id, size, callback) asks the network's graph for
// PicturePath(id, size): "{0}/picture?width={1}&height={1}" with the user's
// identifier percent-encoded (it comes from outside) and the size in
// pixels for both sides (a size below 1 or above Downloader::kMaxImageSide
// answers none without a request). The callback gets the picture's PNG
// bytes when they are a sound image (Downloader::IsImage), else none; it
// runs on the frame loop, never inside the call, and not once the token is
// cancelled.

#include "online/CancelScope.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

class SocialAPI {
public:
    static std::string PicturePath(std::string_view id, int size);
    static void GetImage(std::string_view id, int size, std::function<void(std::optional<std::string>)> callback,
                         CancelToken token = CancelScope::Scene());
};

} // namespace lw
