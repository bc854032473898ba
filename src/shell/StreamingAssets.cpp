/*
 * Reads and writes whole files, each addressed by a folder and a name under the data folder.
 * SaveDatas and LoadDatas both build their path through PathOf, which checks the two names; the
 * image methods add PNG encoding and decoding on top. Failures come back as false or an empty
 * optional.
 */
#include "shell/StreamingAssets.h"

#include "platform/Assets.h"
#include "platform/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace lw {
namespace {

// The file's path, or none (logged) when a name is refused.
std::optional<std::filesystem::path> PathOf(std::string_view folder, std::string_view name) {
    // Checked before joining, because the path operator / drops the left side when the right side
    // is absolute.
    if (!StreamingAssets::IsPlainName(folder) || !StreamingAssets::IsPlainName(name)) {
        LW_LOG_ERROR("cache: refused the file name '" + std::string(folder.substr(0, 80)) + "/" +
                     std::string(name.substr(0, 80)) + "'");
        return std::nullopt;
    }
    return std::filesystem::path(StreamingAssets::streamingAssetPath()) / std::string(folder) / std::string(name);
}

} // namespace

std::string StreamingAssets::streamingAssetPath() {
    return Assets::DataDir();
}

// "vn.png" passes; "a/b" fails on the slash and "a..b" on the double dot, which is refused
// anywhere in the name.
bool StreamingAssets::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255)
        return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                  c == '-';
        if (!ok)
            return false;
    }
    return name.find("..") == std::string_view::npos;
}

bool StreamingAssets::SaveDatas(std::string_view folder, std::string_view name, std::string_view bytes) {
    std::optional<std::filesystem::path> path = PathOf(folder, name);
    if (!path)
        return false;
    // The error_code form does not throw. Its result needs no test: without the folder the open
    // below fails, and the check on `out` catches that.
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so it must come before the check for a late write
    // error to be seen.
    out.close();
    if (!out) {
        LW_LOG_ERROR("cache: could not write " + path->string());
        return false;
    }
    return true;
}

std::optional<std::string> StreamingAssets::LoadDatas(std::string_view folder, std::string_view name) {
    std::optional<std::filesystem::path> path = PathOf(folder, name);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    // A file that cannot be opened is an ordinary cache miss and is not logged.
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool StreamingAssets::SaveImage(std::string_view folder, std::string_view name, const Bitmap& image) {
    // Encoding comes before the write, so a failed encode leaves an existing file untouched.
    std::optional<std::string> png = Bitmap::EncodePng(image);
    if (!png) {
        LW_LOG_ERROR("cache: could not encode the image " + std::string(name.substr(0, 80)));
        return false;
    }
    return SaveDatas(folder, name, *png);
}

std::optional<Bitmap> StreamingAssets::LoadImage(std::string_view folder, std::string_view name) {
    std::optional<std::string> bytes = LoadDatas(folder, name);
    if (!bytes)
        return std::nullopt;
    return Bitmap::DecodePng(*bytes);
}

} // namespace lw
