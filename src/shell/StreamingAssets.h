#pragma once
// Files kept in the app's persistent data folder (Assets::DataDir()), one
// sub-folder per kind of file: the online services cache downloaded images
// (country flags) there.
//
// Folder and file names often come from downloaded data, so each must be a
// plain name of [A-Za-z0-9_.-] characters, not "." or "..": anything else
// is refused (logged) and reads and writes nothing. Writes replace a file of
// that name. Frame loop only.

#include "platform/render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace lw {

class StreamingAssets {
public:
    static std::string streamingAssetPath();
    static bool IsPlainName(std::string_view name);

    // False when a name is refused or the file could not be written.
    static bool SaveDatas(std::string_view folder, std::string_view name, std::string_view bytes);
    // None when there is no such file (or a name is refused).
    static std::optional<std::string> LoadDatas(std::string_view folder, std::string_view name);
    // Encodes the image as PNG under `name`; false for an empty image too.
    static bool SaveImage(std::string_view folder, std::string_view name, const Bitmap& image);
    // None when there is no such file or it is no PNG the engine reads.
    static std::optional<Bitmap> LoadImage(std::string_view folder, std::string_view name);
};

} // namespace lw
