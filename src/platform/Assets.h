#pragma once
// The game's content files, read by name from the assets folder.
//
// Names are paths relative to the assets root with '/' separators
// ("loc/Main.tsv", "templates/Arrow"). A name without its extension is
// looked up with the extensions its loader knows: LoadText tries ".txt",
// ".tsv" and ".json"; LoadJson tries ".json"; Exists tries all of these and
// ".png". An exact file name always wins.
//
// Failures read as none and are logged: a missing asset once per name (a
// warning), bad JSON every time (an error). A name that is absolute, empty,
// or has a ".." component would reach outside the root: it is refused with an
// error and reads as none.
//
// The root is, in order of precedence: SetRoot, env LANEWARDEN_ASSETS, the
// build's LW_ASSET_DIR. The data folder (the player's store, caches) is
// SetDataDir, else $XDG_DATA_HOME/lanewarden, else
// $HOME/.local/share/lanewarden. All functions may be called from any thread.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class Assets {
public:
    static std::string Root();
    // The root this build was configured with (LW_ASSET_DIR), whatever
    // SetRoot or the environment say.
    static const char* BuiltInRoot();
    // An empty path goes back to the environment's or the build's root. Also
    // forgets which missing names were already logged.
    static void SetRoot(std::string path);

    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view name);
    [[nodiscard]] static std::optional<nlohmann::json> LoadJson(std::string_view name);
    static bool Exists(std::string_view name);

    // Names (relative to the root, extension kept, so they load as they are)
    // of the files under `folder` and its subfolders whose extension is
    // `extension` (".json" or "json"; empty for every file), sorted. A missing
    // folder lists nothing.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = {});

    // The file of the sprite `name` under sprites/: "sprites/<name>" or
    // "sprites/<name>.png", else the first (in sorted order) "<name>.png" in
    // a subfolder of sprites/ when `name` is a bare name. A full path.
    static std::optional<std::string> SpritePath(std::string_view name);

    // The data folder, created if missing (a failure to create it is logged).
    static std::string DataDir();
    // The same folder's path, without creating anything (for commands that
    // only read what is there).
    static std::string DataDirPath();
    // An empty path goes back to the default.
    static void SetDataDir(std::string path);
};

} // namespace lw
