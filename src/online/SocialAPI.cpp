/*
 * Builds the graph path of a user's picture and fetches its bytes through SocialNetwork. GetImage
 * turns away bad arguments first, and both of its routes check the token when the answer arrives,
 * not when the call is made.
 */
#include "online/SocialAPI.h"

#include "online/Downloader.h"
#include "online/ISocialNetwork.h"
#include "platform/MainThread.h"
#include "shell/Link.h"

namespace lw {

std::string SocialAPI::PicturePath(std::string_view id, int size) {
    std::string segment = Link::PercentEncode(id);
    // "." and ".." would climb the graph's path; encode their dots too.
    if (segment == "." || segment == "..")
        segment = segment == "." ? "%2E" : "%2E%2E";
    // One size serves both sides: id 42 at size 64 gives 42/picture?width=64&height=64.
    std::string side = std::to_string(size);
    return segment + "/picture?width=" + side + "&height=" + side;
}

void SocialAPI::GetImage(std::string_view id, int size, std::function<void(std::optional<std::string>)> callback,
                         CancelToken token) {
    if (id.empty() || size < 1 || size > Downloader::kMaxImageSide) {
        // Posted rather than called here, so the caller sees the same order of events as with a
        // real request.
        MainThread::Post([callback = std::move(callback), token] {
            if (callback && !token.Cancelled())
                callback({});
        });
        return;
    }
    SocialNetwork().GraphPicture(PicturePath(id, size),
                                 [callback = std::move(callback), token](std::optional<std::string> bytes) {
                                     if (!callback || token.Cancelled())
                                         return;
                                     // Bytes that are no image become none, so the callback has
                                     // one failure case.
                                     if (bytes && !Downloader::IsImage(*bytes))
                                         bytes.reset();
                                     callback(std::move(bytes));
                                 });
}

} // namespace lw
