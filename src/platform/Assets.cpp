/*
 * Turns asset names into files under one root folder, reads them as text or JSON, and works out
 * where the player's data folder lies. A name passes SafeName before Resolve matches it to a file,
 * and Load chains both with ReadFile for the two loaders. The root override, the data folder
 * override and the missing names already logged share one mutex in AssetState. That mutex is not
 * recursive, so code holding it must not log or call Root.
 */
#include "platform/Assets.h"
#include "platform/JsonReader.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <set>

#ifndef LW_ASSET_DIR
#define LW_ASSET_DIR "assets"
#endif

namespace lw {
namespace {

namespace fs = std::filesystem;

struct AssetState {
    std::mutex mutex;
    // Unset means the environment or the build decides; SetRoot stores no empty string here.
    std::optional<std::string> root;
    std::optional<std::string> dataDir;
    std::set<std::string, std::less<>> warned;
};

// Built on first use, so code running during static initialisation of another source file can
// already load assets.
AssetState& State() {
    static AssetState s;
    return s;
}

// Treats a variable that is set but empty like one that is not set, so callers fall through to
// their next choice.
const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

fs::path RootPath() {
    return fs::path(Assets::Root());
}

// A name must stay inside the root whatever the filesystem makes of it.
bool SafeName(std::string_view name, bool allowEmpty = false) {
    // An embedded zero byte is refused because the operating system would end the path there and
    // open a different file than the one checked.
    bool ok = (allowEmpty || !name.empty()) && name.find('\0') == std::string_view::npos && !name.starts_with('/');
    // Checks one component per pass, so "a/../b" is refused while "a..b" passes. The <= lets a
    // trailing slash yield an empty last component, after which start moves past the size and ends
    // the loop.
    for (size_t start = 0; ok && start <= name.size();) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            ok = false;
        start = end + 1;
    }
    if (!ok)
        LW_LOG_ERROR("asset name refused (must be a relative path inside the assets folder): \"" + std::string(name) +
                     "\"");
    return ok;
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Tries the name as it stands, then with each extension in the order given, so that order decides
// between "Main.txt" and "Main.tsv". Only regular files match: a folder called "Arrow" does not
// hide "Arrow.json".
std::optional<fs::path> Resolve(std::string_view name, std::initializer_list<const char*> extensions) {
    fs::path exact = RootPath() / fs::path(std::string(name));
    if (IsFile(exact))
        return exact;
    for (const char* ext : extensions) {
        fs::path p = exact;
        // Appends to the whole name instead of replacing an extension, so "Arrow.v2" becomes
        // "Arrow.v2.json".
        p += ext;
        if (IsFile(p))
            return p;
    }
    return std::nullopt;
}

void NoteMissing(std::string_view name) {
    AssetState& s = State();
    bool first;
    {
        // The lock covers just the insert, whose result tells whether this thread is the first to
        // miss the name. The message below calls Root, which takes the same mutex and would
        // deadlock inside this block.
        std::lock_guard lock(s.mutex);
        first = s.warned.emplace(name).second;
    }
    // Logged outside the lock: a listener may itself load assets.
    if (first)
        LW_LOG_WARN("asset not found: \"" + std::string(name) + "\" (under " + Assets::Root() + ")");
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LW_LOG_ERROR("asset " + path.string() + " cannot be read");
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        LW_LOG_ERROR("asset " + path.string() + " could not be read to the end");
        return std::nullopt;
    }
    return text;
}

// Sets foundAt only once a file was found, so a caller may use it only after getting a text back.
std::optional<std::string> Load(std::string_view name, std::initializer_list<const char*> extensions,
                                fs::path* foundAt = nullptr) {
    if (!SafeName(name))
        return std::nullopt;
    std::optional<fs::path> path = Resolve(name, extensions);
    if (!path) {
        NoteMissing(name);
        return std::nullopt;
    }
    if (foundAt)
        *foundAt = *path;
    return ReadFile(*path);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

} // namespace

// Returns a copy, since another thread may replace the stored root as soon as the lock is
// released.
std::string Assets::Root() {
    AssetState& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.root)
            return *s.root;
    }
    if (const char* env = NonEmptyEnv("LANEWARDEN_ASSETS"))
        return env;
    return LW_ASSET_DIR;
}

const char* Assets::BuiltInRoot() {
    return LW_ASSET_DIR;
}

void Assets::SetRoot(std::string path) {
    AssetState& s = State();
    std::lock_guard lock(s.mutex);
    if (path.empty())
        s.root.reset();
    else
        s.root = std::move(path);
    // A name missing under the old root may exist under the new one, so each gets a fresh warning.
    s.warned.clear();
}

std::optional<std::string> Assets::LoadText(std::string_view name) {
    return Load(name, {".txt", ".tsv", ".json"});
}

std::optional<nlohmann::json> Assets::LoadJson(std::string_view name) {
    fs::path path;
    // The path is kept so that the error below names the file really read, extension included, and
    // not just the name asked for.
    std::optional<std::string> text = Load(name, {".json"}, &path);
    if (!text)
        return std::nullopt;
    nlohmann::json json = ParseOutsideJson(*text);
    if (json.is_discarded()) {
        LW_LOG_ERROR("asset " + path.string() + " is not valid JSON");
        return std::nullopt;
    }
    return json;
}

bool Assets::Exists(std::string_view name) {
    // Unlike the loaders it does not call NoteMissing, so probing for an optional asset leaves no
    // warning and does not use up the one a later load would give.
    return SafeName(name) && Resolve(name, {".json", ".txt", ".tsv", ".png"}).has_value();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    // An empty folder name is allowed here and means the whole root.
    if (!SafeName(folder, true))
        return names;
    std::string ext(extension);
    if (!ext.empty() && ext.front() != '.')
        ext.insert(ext.begin(), '.');

    // Read once, so the walk and the relative names below use the same root even if SetRoot runs
    // meanwhile.
    fs::path root = RootPath();
    std::error_code ec;
    fs::recursive_directory_iterator it(root / fs::path(std::string(folder)), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        std::string file = it->path().filename().string();
        // The size comparison leaves out a file called just ".json", which has no name before its
        // extension.
        if (ext.empty() || (file.size() > ext.size() && EndsWith(file, ext)))
            names.push_back(it->path().lexically_relative(root).generic_string());
    }
    // Directory iteration has no defined order; sorting gives the same list on each platform.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> Assets::SpritePath(std::string_view name) {
    if (!SafeName(name))
        return std::nullopt;
    std::string logical = "sprites/" + std::string(name);
    if (std::optional<fs::path> p = Resolve(logical, {".png"}))
        return p->string();

    // Only a bare name is searched for in subfolders; one with a slash already says where the file
    // should be.
    if (name.find('/') == std::string_view::npos) {
        std::string wanted = EndsWith(name, ".png") ? std::string(name) : std::string(name) + ".png";
        std::vector<std::string> found;
        std::error_code ec;
        fs::recursive_directory_iterator it(RootPath() / "sprites", ec), end;
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == wanted && it->is_regular_file(ec))
                found.push_back(it->path().string());
        // Several subfolders may hold the same file name, so the smallest path is taken to keep
        // the choice independent of iteration order.
        if (!found.empty())
            return *std::min_element(found.begin(), found.end());
    }
    NoteMissing(logical);
    return std::nullopt;
}

// The path is returned even when creating it failed, so callers still have to handle failing reads
// and writes. An existing folder is not an error.
std::string Assets::DataDir() {
    std::string dir = DataDirPath();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        LW_LOG_ERROR("data folder " + dir + " cannot be created: " + ec.message());
    return dir;
}

std::string Assets::DataDirPath() {
    std::string dir;
    {
        AssetState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.dataDir)
            dir = *s.dataDir;
    }
    // Covers both an override that was never set and one set to an empty string, which is how
    // SetDataDir("") restores the default.
    if (dir.empty()) {
        const char* xdg = NonEmptyEnv("XDG_DATA_HOME");
        const char* home = NonEmptyEnv("HOME");
        // The XDG rules ignore a relative XDG_DATA_HOME.
        if (xdg && xdg[0] == '/')
            dir = (fs::path(xdg) / "lanewarden").string();
        else if (home)
            dir = (fs::path(home) / ".local" / "share" / "lanewarden").string();
        else
            dir = "lanewarden-data";
    }
    return dir;
}

void Assets::SetDataDir(std::string path) {
    AssetState& s = State();
    std::lock_guard lock(s.mutex);
    s.dataDir = std::move(path);
}

} // namespace lw
