/*
 * Fetches web content in coroutines that run on the one Downloader object. IEDownload sends the
 * request, polls a shared Transfer once per frame and judges the response; IEDownloadImage puts a
 * file cache in front of it and accepts PNG images only. Refusals and cache hits wait a frame
 * before they answer, so a caller is not called back from inside its own call.
 */
#include "online/Downloader.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/SceneInstance.h"
#include "shell/StreamingAssets.h"

#include <memory>

namespace lw {
namespace {

// State shared between the HTTP callbacks and the waiting routine. Both hold it by shared_ptr, so
// an answer that arrives after the routine has ended still writes to live memory.
struct Transfer {
    bool done = false;
    float progress = 0;
    HttpResponse response;
};

// Needs at least at + 4 bytes. Each byte goes through uint8_t first, since a signed char such as
// 0x89 would widen with its high bits set. Example: 00 00 02 00 gives 2 << 8 = 512.
uint32_t ReadBigEndian32(std::string_view bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

} // namespace

Downloader* Downloader::Instance() {
    return SceneInstance<Downloader>::Get();
}

void Downloader::CreateInstance() {
    SceneInstance<Downloader>::Create(kObjectName);
}

void Downloader::Awake() {
    SceneInstance<Downloader>::Claim(this);
}

void Downloader::OnDestroy() {
    SceneInstance<Downloader>::Clear(this);
}

RoutineHandle Downloader::Download(std::string url, ProcessFn onProcess, ResponseFn callBack, size_t maxBytes,
                                   CancelToken token) {
    Downloader* d = Instance();
    if (!d)
        return {};
    return d->StartCoroutine(
        d->IEDownload(std::move(url), std::move(onProcess), std::move(callBack), maxBytes, std::move(token)));
}

RoutineHandle Downloader::DownloadImage(std::string url, std::string folder, std::string name, ImageFn callBack,
                                        CancelToken token) {
    Downloader* d = Instance();
    if (!d)
        return {};
    return d->StartCoroutine(
        d->IEDownloadImage(std::move(url), std::move(folder), std::move(name), std::move(callBack), std::move(token)));
}

void Downloader::StopDownload(RoutineHandle handle) {
    if (Downloader* d = Instance(); d && handle)
        d->StopCoroutine(handle);
}

Routine Downloader::IEDownload(std::string url, ProcessFn onProcess, ResponseFn callBack, size_t maxBytes,
                               CancelToken token) {
    if (!url.starts_with("https://")) {
        LW_LOG_WARN("download refused: only https addresses are fetched");
        co_await WaitNextFrame{};
        if (callBack && !token.Cancelled())
            callBack(std::nullopt);
        co_return;
    }
    auto transfer = std::make_shared<Transfer>();
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = kTimeoutSeconds;
    // The client stops the transfer once the body passes the cap, so no more is ever held.
    request.maxBodyBytes = maxBytes;
    Http().Send(
        std::move(request),
        [transfer](const HttpResponse& response) {
            transfer->response = response;
            transfer->done = true;
        },
        [transfer](float progress) { transfer->progress = progress; });
    while (!transfer->done) {
        if (token.Cancelled())
            co_return;
        if (onProcess)
            onProcess(transfer->progress);
        co_await WaitNextFrame{};
    }
    if (!callBack || token.Cancelled())
        co_return;
    const HttpResponse& r = transfer->response;
    // A 2xx status alone is not enough: a 200 with an HTML page, or a 204 with no body, answers
    // none.
    bool good = r.ok && r.status >= 200 && r.status < 300 && !r.body.empty() &&
                r.body.find("<!DOCTYPE") == std::string::npos && r.body.size() <= maxBytes;
    if (!good) {
        callBack(std::nullopt);
        co_return;
    }
    callBack(std::move(transfer->response));
}

Routine Downloader::IEDownloadImage(std::string url, std::string folder, std::string name, ImageFn callBack,
                                    CancelToken token) {
    if (!IsCacheName(folder) || !IsCacheName(name)) {
        LW_LOG_ERROR("image download refused: not a cache name");
        co_await WaitNextFrame{};
        if (callBack && !token.Cancelled())
            callBack(std::nullopt);
        co_return;
    }
    // A cached file must pass IsImage again; one that fails is treated as absent, and the image is
    // downloaded and saved under the same name.
    if (std::optional<std::string> cached = StreamingAssets::LoadDatas(folder, name); cached && IsImage(*cached)) {
        co_await WaitNextFrame{};
        if (callBack && !token.Cancelled())
            callBack(std::move(cached));
        co_return;
    }
    // Two levels of optional: the outer one is empty while the answer is pending, the inner one
    // when the download failed or was no image. With a single level the wait could not tell
    // failure from waiting.
    auto result = std::make_shared<std::optional<std::optional<std::string>>>();
    Download(
        std::move(url), nullptr,
        [result](std::optional<HttpResponse> response) {
            if (response && IsImage(response->body))
                *result = std::optional<std::string>(std::move(response->body));
            else
                *result = std::optional<std::string>();
        },
        kMaxImageBytes, CancelToken());
    // The inner download does not know the caller's token, so cancelling must end the wait here;
    // nothing is then saved or answered.
    co_await WaitUntil([&] { return result->has_value() || token.Cancelled(); });
    if (token.Cancelled())
        co_return;
    std::optional<std::string> bytes = std::move(**result);
    // A failed save only costs the cache entry; the caller still gets the bytes.
    if (bytes && !StreamingAssets::SaveDatas(folder, name, *bytes))
        LW_LOG_WARN("a downloaded image could not be cached");
    if (callBack)
        callBack(std::move(bytes));
}

bool Downloader::IsImage(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // Signature, then the IHDR chunk: length 13, type, width, height.
    if (bytes.size() < 33 || bytes.substr(0, 8) != kSignature || ReadBigEndian32(bytes, 8) != 13 ||
        bytes.substr(12, 4) != "IHDR")
        return false;
    // The sizes are tested in the header before decoding, so a small file that claims 60000 x
    // 60000 is refused without being decoded. A side of 512 passes, 513 does not.
    uint32_t width = ReadBigEndian32(bytes, 16);
    uint32_t height = ReadBigEndian32(bytes, 20);
    if (width < 1 || height < 1 || width > uint32_t(kMaxImageSide) || height > uint32_t(kMaxImageSide))
        return false;
    std::optional<Bitmap> image = Bitmap::DecodePng(bytes);
    return image && uint32_t(image->width) == width && uint32_t(image->height) == height;
}

// The allowed characters keep a name to a single path part: "a/b", ".." and "pic.png" are all
// refused.
bool Downloader::IsCacheName(std::string_view name) {
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace lw
