/*
 * Turns the root file and the files it lists into a filled registry, a fault list and a map from
 * each definition's address to its source place. Load reads the root, then passes its list members
 * to ReadValues or ReadPointers, which share ForEachEntry to open the files and hand over one
 * reader per definition. The readers and file checks append to one fault list, so a bad file or
 * entry costs only itself. Order matters: gifts are loaded before the lists that look them up, and
 * the check for unknown members comes after the last read.
 */
#include "data/ContentLoader.h"
#include "platform/JsonReader.h"

#include "platform/Assets.h"

#include <functional>

namespace lw {
namespace {

// Catches the first parse error of a text without exceptions, for its message.
class ParseErrorCatcher final : public nlohmann::json_sax<Json> {
public:
    // Stays empty unless the parser reports an error; ReadJsonFile then falls back to a generic
    // text.
    std::string message;

    // This and the callbacks below accept whatever they are given: returning false from one would
    // stop the parser before it reached the error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // The parser calls this at the first syntax error; returning false ends the parse there, so a
    // later error cannot replace the message.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        // With the prefix shown below, the closing bracket is at index 31, so 33 characters go and
        // the text starts at the library's own wording.
        message = ex.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (size_t close = message.find("] "); !message.empty() && message[0] == '[' && close != std::string::npos)
            message.erase(0, close + 2);
        return false;
    }
};

using EntryReader = std::function<void(ContentReader& entry)>;

class Loader {
public:
    // Readers hold a reference to the fault list in here, so it must stay in place while they are
    // in use; Load moves it out only when returning.
    ContentLoadResult result;

    // Reads every entry of every file listed under `member` of the root.
    void ForEachEntry(ContentReader& root, const char* member, const EntryReader& read) {
        std::vector<std::string> files;
        // An absent member also returns true but leaves `files` empty, so the loop below does
        // nothing. A member of the wrong type has already recorded its fault.
        if (!root.ReadTexts(member, files))
            return;
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string& name = files[i];
            // Checked before the name is joined to the folder, so a refused name never reaches
            // Assets. The fault carries the position in the list: a bad second name under "gifts"
            // is reported at "gifts[1]".
            if (!ContentLoader::IsContentFileName(name)) {
                root.Fault(std::string(member) + "[" + std::to_string(i) + "]",
                           "'" + name + "' is no file name of the content folder (plain names, '/' and .json only)");
                continue;
            }
            std::string file = std::string(ContentLoader::kContentFolder) + name;
            // A failed read has recorded its own fault, so the loop just goes on to the next file.
            // The document lives until the end of this pass, longer than the readers that point
            // into it.
            std::optional<Json> json = ContentLoader::ReadJsonFile(file, result.faults);
            if (!json)
                continue;
            // Entries of an array get their index as path, so faults in the third one start with
            // "[2]". Anything that is no array, even a bare number, is handed over as a single
            // entry with an empty path.
            if (json->is_array()) {
                for (size_t e = 0; e < json->size(); ++e) {
                    ContentReader entry((*json)[e], file, result.faults, "[" + std::to_string(e) + "]");
                    read(entry);
                }
            } else {
                ContentReader entry(*json, file, result.faults);
                read(entry);
            }
        }
    }

    // The key is the bare address, so the definition must already be where it will stay.
    void Note(const void* definition, const ContentReader& r) {
        result.origins[definition] = ContentPlace{r.file(), r.path()};
    }

    // Appends the entries that read, and notes their origins once the list
    // is complete (the addresses of vector elements settle only then).
    template <class T, class Read>
    void ReadValues(ContentReader& root, const char* member, std::vector<T>& out, Read read) {
        // Grows in step with `out`, so equal indexes mean the same definition. This holds only if
        // `out` is empty on entry; an entry that does not read is left out of both lists.
        std::vector<ContentPlace> places;
        ForEachEntry(root, member, [&](ContentReader& entry) {
            if (std::optional<T> d = read(entry)) {
                out.push_back(std::move(*d));
                places.push_back({entry.file(), entry.path()});
            }
        });
        // Anything that later makes the list reallocate or reorder its elements would leave these
        // keys pointing at the wrong place.
        for (size_t i = 0; i < out.size() && i < places.size(); ++i)
            result.origins[&out[i]] = places[i];
    }

    template <class T, class Read>
    void ReadPointers(ContentReader& root, const char* member, std::vector<std::unique_ptr<T>>& out, Read read) {
        ForEachEntry(root, member, [&](ContentReader& entry) {
            if (std::unique_ptr<T> d = read(entry)) {
                // The address can be noted before the push, unlike in ReadValues: moving the
                // unique_ptr into the list, or growing the list, does not move the object it owns.
                Note(d.get(), entry);
                out.push_back(std::move(d));
            }
        });
    }
};

} // namespace

// Cuts off the ending and requires each part between slashes to be a plain name.
// "stages/map1.json" gives "stages" and "map1" and passes; "../a.json" fails on the dots, and
// "/a.json" fails on its empty first part.
bool ContentLoader::IsContentFileName(std::string_view name) {
    // The size test refuses a bare ".json" and keeps the subtraction from wrapping on shorter
    // names.
    if (name.size() <= 5 || name.substr(name.size() - 5) != ".json")
        return false;
    std::string_view stem = name.substr(0, name.size() - 5);
    size_t start = 0;
    // The comparison includes the end so that an empty last part is seen: "a/.json" has the stem
    // "a/", start becomes 2, equal to its size, and the empty part is refused.
    while (start <= stem.size()) {
        size_t slash = stem.find('/', start);
        std::string_view part =
            stem.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!ContentReader::IsPlainName(part))
            return false;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

// Each way out without a document adds exactly one fault, so callers need not add their own.
std::optional<Json> ContentLoader::ReadJsonFile(const std::string& file, std::vector<ContentFault>& faults) {
    if (!Assets::Exists(file)) {
        faults.push_back({file, "", "the file is missing"});
        return std::nullopt;
    }
    std::optional<std::string> text = Assets::LoadText(file);
    if (!text) {
        faults.push_back({file, "", "the file cannot be read"});
        return std::nullopt;
    }
    // Works on the raw text, so a document that nests too deeply is refused before any Json value
    // is built.
    if (JsonNestsDeeper(*text)) {
        faults.push_back({file, "", "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels"});
        return std::nullopt;
    }
    // The last argument turns exceptions off: a syntax error yields a discarded value, which
    // carries no message.
    Json json = Json::parse(*text, nullptr, false);
    if (!json.is_discarded())
        return json;
    // Only a text that failed is parsed a second time, to get the message that the first pass
    // could not give.
    ParseErrorCatcher catcher;
    Json::sax_parse(*text, &catcher, nlohmann::detail::input_format_t::json, true);
    faults.push_back({file, "", "not valid JSON: " + (catcher.message.empty() ? "parse error" : catcher.message)});
    return std::nullopt;
}

ContentLoadResult ContentLoader::Load() {
    Loader l;
    std::optional<Json> rootJson = ReadJsonFile(kRootFile, l.result.faults);
    // The fault is already in the result; `resources` stays null, as it does for a root that is no
    // object.
    if (!rootJson)
        return std::move(l.result);
    ContentReader root(*rootJson, kRootFile, l.result.faults);
    if (!root.IsObject())
        return std::move(l.result);
    // The registry lives on the heap, so `res`, the gift lookup and the origin keys keep their
    // addresses when the result is moved out.
    l.result.resources = std::make_unique<ResourcesData>();
    ResourcesData& res = *l.result.resources;

    l.ReadPointers(root, "gifts", res.gifts, [](ContentReader& r) { return Gift::Read(r); });
    // Searches the registry at the time of each call, so it finds gifts only because their list
    // has been filled above.
    GiftLookup gifts = [&res](std::string_view name) { return res.FindGift(name); };

    l.ReadPointers(root, "heroDatabases", res.heroDatabases, [](ContentReader& r) { return HeroDatabase::Read(r); });
    l.ReadPointers(root, "petDatabases", res.petDatabases, [](ContentReader& r) { return PetDatabase::Read(r); });
    l.ReadPointers(root, "enemyDatabases", res.enemyDatabases, [](ContentReader& r) { return EnemyDatabase::Read(r); });
    l.ReadPointers(root, "towerDatabases", res.towerDatabases, [](ContentReader& r) { return TowerDatabase::Read(r); });
    l.ReadValues(root, "mapDatabases", res.mapDatabases, [](ContentReader& r) { return MapDatabase::Read(r); });
    l.ReadValues(root, "mapTournamentDatabases", res.mapTournamentDatabases,
                 [](ContentReader& r) { return MapDatabase::Read(r); });
    l.ReadValues(root, "rewardsVictories", res.rewardsVictories,
                 [&](ContentReader& r) { return RewardsVictory::Read(r, gifts); });
    l.ReadValues(root, "itemDatabases", res.itemDatabases, [](ContentReader& r) { return ItemDatabase::Read(r); });
    l.ReadValues(root, "vipDatabases", res.vipDatabases, [&](ContentReader& r) { return VIPDatabase::Read(r, gifts); });
    l.ReadValues(root, "equipmentDatabases", res.equipmentDatabases,
                 [](ContentReader& r) { return EquipmentDatabase::Read(r); });
    l.ReadValues(root, "dataSpawnEnemiesNormal", res.dataSpawnEnemiesNormal,
                 [](ContentReader& r) { return DataSpawnEnemy::Read(r); });
    l.ReadValues(root, "dataSpawnEnemiesTournament", res.dataSpawnEnemiesTournament,
                 [](ContentReader& r) { return DataSpawnEnemy::Read(r); });
    l.ReadValues(root, "rewardTournaments", res.rewardTournaments,
                 [&](ContentReader& r) { return RewardTournament::Read(r, gifts); });
    l.ReadValues(root, "arenaRewards", res.arenaRewards, [&](ContentReader& r) { return ArenaReward::Read(r, gifts); });
    l.ReadValues(root, "boardSales", res.boardSales, [](ContentReader& r) { return BoardSaleData::Read(r); });
    l.ReadPointers(root, "questDatas", res.questDatas, [&](ContentReader& r) { return QuestData::Read(r, gifts); });

    std::string sprites;
    // ReadText also returns true for an absent member, so the test for empty is what skips a pack
    // without sprites.
    if (root.ReadText("spriteAssets", sprites) && !sprites.empty()) {
        if (!IsContentFileName(sprites)) {
            root.Fault("spriteAssets", "'" + sprites + "' is no file name of the content folder");
        } else {
            std::string file = std::string(kContentFolder) + sprites;
            if (std::optional<Json> json = ReadJsonFile(file, l.result.faults)) {
                ContentReader r(*json, file, l.result.faults);
                res.spriteAssets = SpriteLibraryAsset::Read(r);
            }
        }
    }
    // Must follow the last read of the root: placed before the sprite block, it would report
    // "spriteAssets" as unknown.
    root.ReportUnknownMembers();
    // Counts the definitions that were read, not the files listed: with three single-map files of
    // which one is missing, countStage is 2.
    res.countStage = int(res.mapDatabases.size());
    res.countVIP = int(res.vipDatabases.size());
    // The move is needed because the result is a member of a local, which would otherwise be
    // copied, and its unique_ptr cannot be.
    return std::move(l.result);
}

} // namespace lw
