/*
 * Reads and writes the tournament's setups, entries and tops, and holds the rules that carry one
 * tournament into the next. TournamentStateAt places a moment in a setup's life;
 * TournamentBestFirst orders the entries, TournamentTops turns that order into ranks, and
 * TournamentNextSetup draws the setup that follows from the lists TournamentStages and
 * TournamentHeroes can supply. Entries build on the arena's room entry and reuse its JSON code.
 * Time and randomness come in as arguments, so the results depend on what the caller passes and on
 * the loaded content.
 */
#include "online/tournament/TournamentRecords.h"

#include "data/EnumNames.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <climits>

namespace lw {
namespace {

using ojson = nlohmann::ordered_json;
using ArenaEntry = Arena::RankData::Room::PlayerData;

} // namespace

ojson PlayerRankStruct::ToJson() const {
    ojson j = ArenaEntry::ToJson();
    // An ordered object keeps a key at its first position, so the time is copied, erased and added
    // again to stand after gem and crystal.
    ojson time = j["time"];
    j.erase("time");
    j["gem"] = gem;
    j["crystal"] = crystal;
    j["time"] = std::move(time);
    return j;
}

std::optional<PlayerRankStruct> PlayerRankStruct::FromJson(const nlohmann::json& json, std::string_view place,
                                                           int maxWave) {
    // The same JSON is read twice, first for the arena part and then for the two members added
    // here. Only the arena part can make the entry unusable; a bad gem or crystal value is
    // repaired.
    std::optional<ArenaEntry> entry = ArenaEntry::FromJson(json, place, maxWave);
    if (!entry)
        return std::nullopt;
    PlayerRankStruct record;
    // Assigns the arena part alone; gem and crystal keep their defaults until they are read below.
    static_cast<ArenaEntry&>(record) = std::move(*entry);
    std::vector<JsonFault> faults;
    JsonReader r(json, faults);
    r.Clamped("gem", record.gem, 0, INT_MAX);
    r.Clamped("crystal", record.crystal, 0, INT_MAX);
    if (!faults.empty())
        LW_LOG_WARN(JsonFaultsText(faults, place));
    return record;
}

ojson TournamentSetup::ToJson(TournamentType type) const {
    ojson j = ojson::object();
    j["start"] = start.ToIsoString();
    j["end"] = end.ToIsoString();
    j["stage"] = stage;
    // Only the legend type carries a hero list; the others write an explicit null under the same
    // key.
    if (type == TournamentType::legend) {
        ojson heroes = ojson::array();
        for (HeroID hero : heroesUsed)
            heroes.push_back(int(hero));
        j["heroesUsed"] = std::move(heroes);
    } else {
        j["heroesUsed"] = nullptr;
    }
    return j;
}

std::optional<TournamentSetup> TournamentSetup::FromJson(const nlohmann::json& json, std::string_view place) {
    if (!json.is_object()) {
        LW_LOG_WARN(std::string(place) + ": a setup must be a JSON object; unusable");
        return std::nullopt;
    }
    std::vector<JsonFault> faults;
    JsonReader r(json, faults);
    TournamentSetup setup;
    bool usable = true;
    // Both times go through the same steps, and a failure does not stop the loop, so one log line
    // can name both. The `out` pointers write straight into the setup.
    for (auto [name, out] : {std::pair{"start", &setup.start}, std::pair{"end", &setup.end}}) {
        std::string text;
        std::optional<DateTime> time;
        if (r.Require(name) && r.Text(name, text))
            time = DateTime::ParseIso(text);
        if (!time) {
            r.Fault(name, "not a date-time");
            usable = false;
        } else {
            *out = *time;
        }
    }
    // Compared only when both times were read, as a default date would give a false fault. An end
    // equal to the start is accepted.
    if (usable && setup.end.ticks() < setup.start.ticks()) {
        r.Fault("end", "before the start");
        usable = false;
    }
    r.Clamped("stage", setup.stage, 0, INT_MAX);
    if (const nlohmann::json* list = r.Array("heroesUsed")) {
        for (size_t i = 0; i < list->size(); ++i) {
            int64_t id = -1;
            const HeroDatabase* hero = nullptr;
            // The bounds are applied before the cast to HeroID, so a number too large for an int
            // never reaches the lookup.
            if (json_value::Whole((*list)[i], id, 1, INT_MAX))
                hero = ResourcesData::GetHeroDatabase(HeroID(id));
            // A rejected hero adds nothing, so the list gets shorter: 5, 5, 8 reads as 5, 8. This
            // does not make the setup unusable.
            if (!hero ||
                std::find(setup.heroesUsed.begin(), setup.heroesUsed.end(), hero->heroID) != setup.heroesUsed.end()) {
                r.Fault("heroesUsed/" + std::to_string(i), "no such hero, or a repeat; slot left empty");
                continue;
            }
            setup.heroesUsed.push_back(hero->heroID);
        }
    }
    if (!faults.empty())
        LW_LOG_WARN(JsonFaultsText(faults, place));
    if (!usable)
        return std::nullopt;
    return setup;
}

// Both limits belong to the earlier state. With start 100, end 200 and a rotation delay of D
// ticks, 100 is waiting, 101 to 200 running, up to 200 + D ended, and from 201 + D on due.
TournamentState TournamentStateAt(const TournamentSetup& setup, const DateTime& now) {
    if (!(setup.start.ticks() < now.ticks()))
        return TournamentState::waiting;
    if (!(setup.end.ticks() < now.ticks()))
        return TournamentState::running;
    if (now.ticks() - setup.end.ticks() > TournamentRules::rotationDelayTicks)
        return TournamentState::due;
    return TournamentState::ended;
}

std::map<std::string, int> TournamentTopsFromJson(const nlohmann::json& json, std::string_view place) {
    std::map<std::string, int> tops;
    // Null means that no tops are stored, which is normal and not logged; any other non-object is.
    if (json.is_null())
        return tops;
    if (!json.is_object()) {
        LW_LOG_WARN(std::string(place) + ": the tops must be a JSON object; none read");
        return tops;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        int64_t rank = 0;
        // The id must be usable as a path key, since tops are stored by id. A rank out of range is
        // skipped rather than clamped, which would give the player a place never earned.
        if (!CloudPath::IsValidKey(it.key()) || !json_value::Whole(*it, rank, 1, TournamentRules::topCount)) {
            LW_LOG_WARN(std::string(place) + "/" + it.key() + ": a rank must be a whole number in 1..50; skipped");
            continue;
        }
        tops[it.key()] = int(rank);
    }
    return tops;
}

ojson TournamentTopsToJson(const std::map<std::string, int>& tops) {
    ojson j = ojson::object();
    for (const auto& [id, rank] : tops)
        j[id] = rank;
    return j;
}

std::vector<PlayerRankStruct> TournamentBestFirst(const std::map<std::string, PlayerRankStruct>& entries) {
    std::vector<PlayerRankStruct> out;
    out.reserve(entries.size());
    // Copied in key order; the stable sort below keeps that order among ties, so the ranking is
    // repeatable.
    for (const auto& [key, entry] : entries)
        out.push_back(entry);
    std::stable_sort(out.begin(), out.end(),
                     [](const PlayerRankStruct& a, const PlayerRankStruct& b) { return a.CompareTo(b) > 0; });
    return out;
}

std::map<std::string, int> TournamentTops(const std::vector<PlayerRankStruct>& bestFirst,
                                          const std::set<std::string>& banned) {
    std::map<std::string, int> tops;
    int rank = 0;
    for (const PlayerRankStruct& entry : bestFirst) {
        if (rank >= TournamentRules::topCount)
            break;
        // Tested before the rank is raised, so skipped entries leave no gap: with A, a banned B
        // and then C, A is 1 and C is 2. A repeated id keeps its first and best rank.
        if (entry.id.empty() || banned.count(entry.id) || tops.count(entry.id))
            continue;
        tops[entry.id] = ++rank;
    }
    return tops;
}

TournamentSetup TournamentNextSetup(TournamentType type, const DateTime& now, const std::vector<int>& stages,
                                    const std::vector<HeroID>& heroes, const TournamentDraw& draw) {
    TournamentSetup setup;
    // Start and end are both counted from `now`, so the open delay is taken out of the period and
    // not added after it.
    setup.start = DateTime(now.ticks() + TournamentRules::openDelayTicks, DateTimeKind::Utc);
    setup.end = DateTime(now.ticks() + TournamentRules::PeriodTicks(type), DateTimeKind::Utc);
    std::vector<int> pool;
    for (int stage : stages)
        if (stage >= TournamentRules::firstStage)
            pool.push_back(stage);
    // Falls back to the whole list when no stage reaches firstStage. With no stages at all, the
    // setup's default stage stays.
    if (pool.empty() && !stages.empty()) {
        // Logs once per process, however often a setup is drawn; the atomic exchange holds that
        // across threads.
        static std::atomic<bool> logged{false};
        if (!logged.exchange(true))
            LW_LOG_WARN("tournament: no tournament stage from 12 on; the stage is drawn from the " +
                        std::to_string(stages.size()) + " there are");
        pool = stages;
    }
    if (!pool.empty())
        setup.stage = pool[size_t(draw(0, int(pool.size()) - 1))];
    if (type == TournamentType::legend) {
        std::vector<HeroID> rest = heroes;
        // Draws without putting back, so no list position is picked twice. With fewer heroes than
        // legendHeroes, all of them are taken and the loop ends on the empty list.
        while (int(setup.heroesUsed.size()) < TournamentRules::legendHeroes && !rest.empty()) {
            size_t pick = size_t(draw(0, int(rest.size()) - 1));
            setup.heroesUsed.push_back(rest[pick]);
            rest.erase(rest.begin() + std::ptrdiff_t(pick));
        }
    }
    return setup;
}

std::vector<int> TournamentStages() {
    std::vector<int> stages;
    for (const MapDatabase& map : ResourcesData::GetMapTournamentDatabases())
        stages.push_back(map.stage);
    return stages;
}

std::vector<HeroID> TournamentHeroes() {
    std::vector<HeroID> heroes;
    // The list may hold null pointers and the placeholder hero `none`; neither may be drawn into a
    // setup.
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        if (hero && hero->heroID != HeroID::none)
            heroes.push_back(hero->heroID);
    return heroes;
}

CloudPath TournamentPaths::Root() {
    return CloudPath::Literal(root);
}
CloudPath TournamentPaths::Activate() {
    return Root().Child("activate");
}
CloudPath TournamentPaths::Job() {
    return Root().Child("job");
}
CloudPath TournamentPaths::Kind(TournamentType type) {
    // The text EnumName gives for the type is the stored key, so changing it would point every
    // path below at another place.
    return Root().Child(EnumName(type));
}
CloudPath TournamentPaths::Setup(TournamentType type) {
    return Kind(type).Child("setup");
}
CloudPath TournamentPaths::Entries(TournamentType type) {
    return Kind(type).Child("playerDatas");
}
CloudPath TournamentPaths::Entry(TournamentType type, std::string_view id) {
    return Entries(type).Child(id);
}
CloudPath TournamentPaths::Tops(TournamentType type) {
    return Kind(type).Child("playerTops");
}
CloudPath TournamentPaths::Top(TournamentType type, std::string_view id) {
    return Tops(type).Child(id);
}

} // namespace lw
