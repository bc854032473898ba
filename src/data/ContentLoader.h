#pragma once
// Reading the content pack: the root file content/ResourcesData.json under
// the assets root, and every file it lists.
//
// The root is one object; each member names a list of the registry and
// holds the files of that list, relative to content/, read in order:
//   { "gifts": ["gifts.json"], "heroDatabases": ["heroes.json"],
//     "mapDatabases": ["stages/map1.json", "stages/map2.json"], ... }
// A listed file holds one definition (an object) or several (an array of
// objects). "spriteAssets" names a single file. assets/README.md lists the
// members and the fields of every definition.
//
// File names are relative paths of plain names ending in ".json"; a name
// that is absolute or has a ".." part is a fault and is not read, so the
// pack cannot reach outside its folder. Gift assets are read first: reward
// packs name them.
//
// Loading never stops at a fault. The result holds what could be read and
// every fault with its file and field; the origins say where each
// definition came from, for the faults that the check of the whole pack
// (ContentCheck) finds later.

#include "data/ContentReader.h"
#include "data/ResourcesData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct ContentPlace {
    std::string file;
    std::string path;
};

// Where each definition was read: keyed by the definition's address in the
// registry that the loader built.
using ContentOrigins = std::map<const void*, ContentPlace>;

struct ContentLoadResult {
    std::unique_ptr<ResourcesData> resources;
    std::vector<ContentFault> faults;
    ContentOrigins origins;
};

class ContentLoader {
public:
    static constexpr const char* kContentFolder = "content/";
    static constexpr const char* kRootFile = "content/ResourcesData.json";

    // Reads the pack under the current assets root. `resources` is null only
    // when the root file cannot be read.
    [[nodiscard]] static ContentLoadResult Load();
    // Parses a file of the assets root; none (with a fault naming the file,
    // and the line and column of bad JSON) when it is missing or no JSON.
    static std::optional<Json> ReadJsonFile(const std::string& file, std::vector<ContentFault>& faults);
    // A file name the root may list (see the header comment).
    static bool IsContentFileName(std::string_view name);
};

} // namespace lw
