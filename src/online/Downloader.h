#pragma once
// Web downloads: the persistent "Downloader" object, made once at load
// (CreateInstance), on which download routines run across scene changes.
//
// Contract
// - Download(url, onProcess, callBack): without a manager returns an empty
//   handle and does nothing. Otherwise starts a GET of the URL and returns
//   the routine's handle. Only https URLs are fetched (anything else
//   answers none without a request). The transfer is bounded by
//   kTimeoutSeconds. onProcess (may be empty) gets the progress from 0 to
//   1: once in the frame of the call, then once per frame until the answer.
//   callBack gets the response on the frame loop, never inside the call, or
//   none when the transfer failed, the status is not 2xx, the body is
//   empty, is an HTML page (holds "<!DOCTYPE"), or is longer than
//   `maxBytes` (the transfer stops as soon as it passes the cap; no more is
//   ever held). Redirects of the https URL are followed to https only.
// - DownloadImage(url, folder, name, callBack): a cached PNG image. `name`
//   must be a cache name (letters, digits, '-' and '_', 1 to 64): anything
//   else answers none without a request. A cached file that is a sound image
//   answers at once (next frame); otherwise the image is downloaded (at most
//   kMaxImageBytes) and checked by IsImage before it is kept in the data
//   folder under `folder`/`name`. callBack gets the PNG bytes, or none.
// - IsImage: PNG bytes that decode, with each side 1 to kMaxImageSide.
// - A cancelled token (CancelScope.h) drops the callbacks; StopDownload
//   stops the routine of a handle. Neither cancels a transfer in flight.
// Frame loop only.

#include "online/CancelScope.h"
#include "platform/Component.h"
#include "platform/Http.h"
#include "platform/Routine.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

class Downloader final : public Component {
public:
    static constexpr const char* kObjectName = "Downloader";
    static constexpr float kTimeoutSeconds = 20;
    static constexpr size_t kMaxBytes = 1024 * 1024;
    static constexpr size_t kMaxImageBytes = 256 * 1024;
    static constexpr int kMaxImageSide = 512;

    using ProcessFn = std::function<void(float)>;
    using ResponseFn = std::function<void(std::optional<HttpResponse>)>;
    using ImageFn = std::function<void(std::optional<std::string> pngBytes)>;

    static Downloader* Instance();
    static void CreateInstance();

    static RoutineHandle Download(std::string url, ProcessFn onProcess, ResponseFn callBack,
                                  size_t maxBytes = kMaxBytes, CancelToken token = CancelScope::Scene());
    static RoutineHandle DownloadImage(std::string url, std::string folder, std::string name, ImageFn callBack,
                                       CancelToken token = CancelScope::Scene());
    static void StopDownload(RoutineHandle handle);

    static bool IsImage(std::string_view bytes);
    static bool IsCacheName(std::string_view name);

    void Awake() override;
    void OnDestroy() override;

private:
    Routine IEDownload(std::string url, ProcessFn onProcess, ResponseFn callBack, size_t maxBytes, CancelToken token);
    Routine IEDownloadImage(std::string url, std::string folder, std::string name, ImageFn callBack, CancelToken token);
};

} // namespace lw
