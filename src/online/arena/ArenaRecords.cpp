/*
 * Reads and writes the arena's stored JSON, orders a room's entries, settles them into results and
 * builds the paths where all of it is kept. The readers here that take a `place` run through
 * ArenaRecord, which hands a defaulted record to a lambda, logs the collected faults and drops the
 * record if the lambda finds it unusable. Room::FromJson nests those readers, EntriesBestFirst
 * sorts what it read, and ArenaSettle expects that order because it goes by position alone.
 * ArenaSettlementDue and ArenaPeriodOver answer the time questions from tick differences. Apart
 * from logging and content lookups, the functions work on their arguments only.
 */
#include "online/arena/ArenaRecords.h"

#include "data/HeroDatabase.h"
#include "data/JsonParse.h"
#include "data/ResourcesData.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace lw {
namespace {

using ojson = nlohmann::ordered_json;

// A record read by `fill(reader, record)`, which answers whether the record
// is usable; its faults logged with `place`. None for no object or an
// unusable record.
template <class T, class Fill>
std::optional<T> ArenaRecord(const nlohmann::json& json, std::string_view place, std::string_view what, Fill fill) {
    if (!json.is_object()) {
        LW_LOG_WARN(std::string(place) + ": " + std::string(what) + " must be a JSON object; skipped");
        return std::nullopt;
    }
    // The reader appends to `faults`, so the list must be declared before it and outlive the call
    // to `fill`.
    std::vector<JsonFault> faults;
    JsonReader r(json, faults);
    // Starts from the member defaults; a member that `fill` leaves alone keeps them.
    T record;
    bool usable = fill(r, record);
    // Logged before the usable test, so that a record about to be dropped still leaves its reasons
    // in the log.
    if (!faults.empty())
        LW_LOG_WARN(JsonFaultsText(faults, place));
    if (!usable)
        return std::nullopt;
    return record;
}

// Reads digits [pos, pos+count) of `text` (count 0: as many as there are).
bool ArenaDigits(std::string_view text, size_t& pos, size_t count, int64_t& out) {
    // `pos` moves only on success. A fixed count must be met exactly: with count 2, "7:" fails,
    // while "123" yields 12 and leaves the 3 for the caller's separator test to refuse.
    size_t end = pos;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && (count == 0 || end - pos < count))
        ++end;
    // No digit at all fails too. Twelve digits at most keep the number far below the int64 limit.
    if (end == pos || (count != 0 && end - pos != count) || end - pos > 12)
        return false;
    auto r = std::from_chars(text.data() + pos, text.data() + end, out);
    if (r.ec != std::errc())
        return false;
    pos = end;
    return true;
}

} // namespace

std::string ArenaTimeSpan::Format(int64_t ticks) {
    std::string out;
    // The magnitude is taken in unsigned arithmetic because negating INT64_MIN as a signed value
    // would overflow.
    uint64_t t = ticks < 0 ? uint64_t(0) - uint64_t(ticks) : uint64_t(ticks);
    if (ticks < 0)
        out += '-';
    uint64_t tps = uint64_t(TicksPerSecond);
    // Splits off whole days first and formats the rest below one day. 900,615,000,000 ticks are
    // 90,061.5 seconds: 1 day, then 3,661.5 seconds, giving "1.01:01:01.5000000".
    uint64_t days = t / (tps * 86400);
    uint64_t rest = t % (tps * 86400);
    char buf[64];
    if (days > 0)
        out += std::to_string(days) + ".";
    std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", unsigned(rest / (tps * 3600)), unsigned(rest / (tps * 60) % 60),
                  unsigned(rest / tps % 60));
    out += buf;
    // The fraction is written only when it is not zero, and then with all seven digits, the one
    // length Parse accepts.
    if (uint64_t fraction = rest % tps) {
        std::snprintf(buf, sizeof buf, ".%07u", unsigned(fraction));
        out += buf;
    }
    return out;
}

// Walks `pos` through the optional sign, the days, the three two-digit fields and the fraction,
// then checks the ranges and builds the ticks. An empty text fails at the hours.
std::optional<int64_t> ArenaTimeSpan::Parse(std::string_view text) {
    size_t pos = 0;
    bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++pos;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    // A dot can end the days or begin the fraction. It ends the days only when it comes before the
    // first colon: in "1.02:03:04" it does, in "02:03:04.5000000" it does not.
    size_t dot = text.find('.', pos);
    size_t colon = text.find(':', pos);
    if (dot != std::string_view::npos && colon != std::string_view::npos && dot < colon) {
        // Reading text[pos] is in range here, since the digits cannot run past the dot found
        // above.
        if (!ArenaDigits(text, pos, 0, days) || text[pos] != '.')
            return std::nullopt;
        ++pos;
    }
    // Each separator is tested and stepped over in one expression, after the length test that
    // keeps the index in range.
    if (!ArenaDigits(text, pos, 2, hours) || pos >= text.size() || text[pos++] != ':' ||
        !ArenaDigits(text, pos, 2, minutes) || pos >= text.size() || text[pos++] != ':' ||
        !ArenaDigits(text, pos, 2, seconds))
        return std::nullopt;
    if (pos < text.size()) {
        if (text[pos++] != '.' || !ArenaDigits(text, pos, 7, fraction))
            return std::nullopt;
    }
    // Anything left over after the last field refuses the text. The cap on days keeps the
    // multiplication below from overflowing: 10,000,000 days are 8.64e18 ticks, under the int64
    // limit of about 9.22e18.
    if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59 || days > 10'000'000)
        return std::nullopt;
    int64_t ticks = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    ticks = ticks * TicksPerSecond + fraction;
    return negative ? -ticks : ticks;
}

// Rounds to the nearest tick and saturates at both ends; NaN and infinities give 0.
int64_t ArenaTimeSpan::FromSeconds(double seconds) {
    if (!std::isfinite(seconds))
        return 0;
    double ticks = std::round(seconds * double(TicksPerSecond));
    // The limit lies a little below INT64_MAX because converting a double outside the int64 range
    // is undefined.
    if (ticks > 9.2e18)
        return INT64_MAX;
    // One above INT64_MIN, so that the result can still be negated.
    if (ticks < -9.2e18)
        return INT64_MIN + 1;
    return int64_t(ticks);
}

ojson Arena::PlayerData::ToJson() const {
    ojson j = ojson::object();
    j["id"] = id;
    j["rank"] = rank;
    j["room"] = room;
    // The pair is written only while a result waits. Leaving it out reads back as -1, which means
    // nothing is waiting.
    if (settledRoom >= 0) {
        j["settledRank"] = settledRank;
        j["settledRoom"] = settledRoom;
    }
    return j;
}

std::optional<Arena::PlayerData> Arena::PlayerData::FromJson(const nlohmann::json& json, std::string_view place) {
    return ArenaRecord<PlayerData>(json, place, "a standing", [&](const JsonReader& r, PlayerData& p) {
        r.Text("id", p.id);
        r.Clamped("rank", p.rank, ArenaSetup::rankMin, ArenaSetup::rankMax);
        r.Clamped("room", p.room, -1, INT_MAX);
        // The range starts at 0, below any real rank, so that a missing or too low rank is still
        // recognisable in the test below.
        r.Clamped("settledRank", p.settledRank, 0, ArenaSetup::rankMax);
        r.Clamped("settledRoom", p.settledRoom, -1, INT_MAX);
        // A settled room without its rank cannot be located, as rooms lie below their rank. The
        // room is cleared, and the standing itself stays usable.
        if (p.settledRoom >= 0 && p.settledRank < ArenaSetup::rankMin) {
            r.Fault("settledRank", "no rank for the settled room; nothing waits there");
            p.settledRoom = -1;
        }
        return true;
    });
}

ojson Arena::RankData::Info::ToJson() const {
    return ojson{{"lastRoom", lastRoom}, {"duration", duration}};
}

std::optional<Arena::RankData::Info> Arena::RankData::Info::FromJson(const nlohmann::json& json,
                                                                     std::string_view place) {
    return ArenaRecord<Info>(json, place, "a rank's info", [&](const JsonReader& r, Info& info) {
        r.Clamped("lastRoom", info.lastRoom, 0, INT_MAX);
        // The full int range is let through on purpose: 0 and below carry a meaning, as
        // ArenaSettlementDue never settles such a room.
        r.Clamped("duration", info.duration, INT_MIN, INT_MAX);
        return true;
    });
}

DateTime Arena::RankData::Room::Info::timeCreated() const {
    // Parsed anew at each call, since the text is the stored form.
    return JsonParse::FromJson<DateTime>(timeCreatedJson).value_or(DateTime());
}

void Arena::RankData::Room::Info::SetTimeCreated(const DateTime& time) {
    timeCreatedJson = JsonParse::ToJson(time);
}

ojson Arena::RankData::Room::Info::ToJson() const {
    return ojson{{"map", map}, {"timeCreatedJson", timeCreatedJson}};
}

std::optional<Arena::RankData::Room::Info> Arena::RankData::Room::Info::FromJson(const nlohmann::json& json,
                                                                                 std::string_view place) {
    return ArenaRecord<Info>(json, place, "a room's info", [&](const JsonReader& r, Info& info) {
        r.Clamped("map", info.map, 0, INT_MAX);
        r.Text("timeCreatedJson", info.timeCreatedJson);
        // Only a member that is present is reported. The text is kept as read, and timeCreated()
        // falls back to the default date by itself.
        if (r.Has("timeCreatedJson") && info.timeCreated().IsDefault())
            r.Fault("timeCreatedJson", "not a date-time; the room counts as long expired");
        return true;
    });
}

int Arena::RankData::Room::PlayerData::CompareTo(const PlayerData& other) const {
    // Id, name and heroes play no part, so two entries can tie; EntriesBestFirst then decides by
    // map order. Wave 12 after 300 seconds beats wave 12 after 250, and both beat wave 11 after
    // 900.
    if (wave != other.wave)
        return wave < other.wave ? -1 : 1;
    if (time != other.time)
        return time < other.time ? -1 : 1;
    return 0;
}

ojson Arena::RankData::Room::PlayerData::ToJson() const {
    ojson j = ojson::object();
    j["id"] = id;
    j["playerName"] = playerName;
    j["vipLevel"] = vipLevel;
    j["countryCode"] = countryCode;
    ojson heroes = ojson::array();
    for (const auto& [hero, skin] : heroesRankUsed)
        heroes.push_back(ojson{{"Item1", int(hero)}, {"Item2", skin}});
    j["heroesRankUsed"] = std::move(heroes);
    j["wave"] = wave;
    j["time"] = ArenaTimeSpan::Format(time);
    return j;
}

std::optional<Arena::RankData::Room::PlayerData>
Arena::RankData::Room::PlayerData::FromJson(const nlohmann::json& json, std::string_view place, int maxWave) {
    return ArenaRecord<PlayerData>(json, place, "an entry", [&](const JsonReader& r, PlayerData& p) {
        r.Text("id", p.id);
        r.Text("playerName", p.playerName);
        // VIP levels count from 0, so the highest is one less than the number of databases; with
        // none loaded the range shrinks to 0..0.
        int vipTop = std::max(0, ResourcesData::GetCountVIPDatabases() - 1);
        r.Clamped("vipLevel", p.vipLevel, 0, vipTop);
        r.Clamped("countryCode", p.countryCode, INT_MIN, INT_MAX);
        bool usable = r.Clamped("wave", p.wave, 0, maxWave >= 0 ? maxWave : INT_MAX);
        // An absent time leaves 0 and the entry stands. A time that does not parse makes the entry
        // unusable, while a negative one is only reported and the default 0 stays.
        if (const nlohmann::json* time = r.Member("time")) {
            std::optional<int64_t> ticks =
                time->is_string() ? ArenaTimeSpan::Parse(time->get_ref<const std::string&>()) : std::nullopt;
            if (!ticks) {
                r.Fault("time", "must be a time span [d.]hh:mm:ss[.fffffff]");
                usable = false;
            } else if (*ticks < 0) {
                r.Fault("time", "negative; read as 0");
            } else {
                p.time = *ticks;
            }
        }
        if (const nlohmann::json* list = r.Array("heroesRankUsed")) {
            for (size_t i = 0; i < list->size(); ++i) {
                JsonReader e = r.Element((*list)[i], "heroesRankUsed", i);
                if (!e.IsObject())
                    continue;
                int64_t id = -1;
                const HeroDatabase* hero = nullptr;
                // The number is read in 64 bits and range-checked before the cast to HeroID. Cut
                // to 32 bits first, 4294967297 would turn into hero 1.
                if (e.Require("Item1") && e.Whole("Item1", id, INT64_MIN, INT64_MAX) && id > 0 && id <= INT_MAX)
                    hero = ResourcesData::GetHeroDatabase(HeroID(id));
                if (!hero) {
                    e.Fault("Item1", "no such hero; skipped");
                    continue;
                }
                int skin = 0;
                e.Clamped("Item2", skin, 0, INT_MAX);
                // Skin 0 is accepted even for a hero without avatars. With three avatars, skins 0
                // to 2 pass and 3 becomes 0.
                if (skin >= std::max(1, int(hero->avatars.size()))) {
                    e.Fault("Item2", "no such skin; shown as skin 0");
                    skin = 0;
                }
                p.heroesRankUsed.emplace_back(hero->heroID, skin);
            }
        }
        if (!usable)
            r.Fault({}, "the entry is skipped");
        return usable;
    });
}

ojson Arena::RankData::Room::ResultData::ToJson() const {
    ojson j{{"id", id}, {"rank", rank}, {"top", top}, {"rankPlus", rankPlus}};
    // Written only when true; an absent member reads as the default false, so the member's
    // collection applies the change.
    if (rankApplied)
        j["rankApplied"] = true;
    return j;
}

std::optional<Arena::RankData::Room::ResultData> Arena::RankData::Room::ResultData::FromJson(const nlohmann::json& json,
                                                                                             std::string_view place) {
    return ArenaRecord<ResultData>(json, place, "a result", [&](const JsonReader& r, ResultData& d) {
        r.Text("id", d.id);
        r.Clamped("rank", d.rank, ArenaSetup::rankMin, ArenaSetup::rankMax);
        r.Clamped("top", d.top, 0, INT_MAX);
        r.Clamped("rankPlus", d.rankPlus, -1, 1);
        r.Bool("rankApplied", d.rankApplied);
        return true;
    });
}

std::vector<Arena::RankData::Room::PlayerData> Arena::RankData::Room::EntriesBestFirst() const {
    std::vector<PlayerData> out;
    out.reserve(playerDatas.size());
    // The map hands out entries in id order, and the stable sort keeps that order among ties, so
    // the same entries give the same ranking wherever this runs.
    for (const auto& [key, entry] : playerDatas)
        out.push_back(entry);
    std::stable_sort(out.begin(), out.end(),
                     [](const PlayerData& a, const PlayerData& b) { return a.CompareTo(b) > 0; });
    return out;
}

std::optional<Arena::RankData::Room> Arena::RankData::Room::FromJson(const nlohmann::json& json, std::string_view place,
                                                                     int maxWave) {
    return ArenaRecord<Room>(json, place, "a room", [&](const JsonReader& r, Room& room) {
        std::string base(place);
        // An absent or unreadable info becomes the default one, whose empty creation time counts
        // as long expired.
        if (const nlohmann::json* info = r.Object("info"))
            room.info = Info::FromJson(*info, base + "/info").value_or(Info{});
        r.Bool("activate", room.activate);
        if (const nlohmann::json* entries = r.Object("playerDatas")) {
            for (auto it = entries->begin(); it != entries->end(); ++it) {
                std::optional<PlayerData> entry = PlayerData::FromJson(*it, base + "/playerDatas/" + it.key(), maxWave);
                if (!entry)
                    continue;
                // The key wins over the id inside the entry. ArenaSettle files results under
                // entry.id, so a wrong id would give the result to another player.
                if (entry->id != it.key()) {
                    LW_LOG_WARN(base + "/playerDatas/" + it.key() + ": id names another player; read as " + it.key());
                    entry->id = it.key();
                }
                room.playerDatas.emplace(it.key(), std::move(*entry));
            }
        }
        // Read independently of the entries: a result may be there without an entry of the same
        // key, and a bad one is skipped alone.
        if (const nlohmann::json* results = r.Object("resultDatas")) {
            for (auto it = results->begin(); it != results->end(); ++it)
                if (std::optional<ResultData> result = ResultData::FromJson(*it, base + "/resultDatas/" + it.key()))
                    room.resultDatas.emplace(it.key(), std::move(*result));
        }
        return true;
    });
}

ojson ArenaJobRecord::ToJson() const {
    return ojson{{"running", running}, {"intervalSeconds", intervalSeconds}};
}

std::optional<ArenaJobRecord> ArenaJobRecord::FromJson(const nlohmann::json& json, std::string_view place) {
    return ArenaRecord<ArenaJobRecord>(json, place, "the job record", [&](const JsonReader& r, ArenaJobRecord& job) {
        r.Bool("running", job.running);
        r.Clamped("intervalSeconds", job.intervalSeconds, 0, INT_MAX);
        return true;
    });
}

CloudPath ArenaPaths::Root() {
    return CloudPath::Literal(root);
}
CloudPath ArenaPaths::Activate() {
    return Root().Child("activate");
}
CloudPath ArenaPaths::Job() {
    return Root().Child("job");
}
CloudPath ArenaPaths::Standing(std::string_view id) {
    return Root().Child("playerDatas").Child(id);
}
CloudPath ArenaPaths::Rank(int rank) {
    // A negative rank becomes an empty key, which makes the path invalid; "Rank-1" would be an
    // ordinary-looking key. Rank 3 gives "Rank3".
    return Root().Child("rankDatas").Child(rank < 0 ? "" : "Rank" + std::to_string(rank));
}
CloudPath ArenaPaths::RankInfo(int rank) {
    return Rank(rank).Child("info");
}
CloudPath ArenaPaths::LastRoom(int rank) {
    return RankInfo(rank).Child("lastRoom");
}
CloudPath ArenaPaths::Room(int rank, int room) {
    // Room 0 is a valid number and only negatives are refused. Rank 3, room 12 ends in
    // rankDatas/Rank3/rooms/Room12.
    return Rank(rank).Child("rooms").Child(room < 0 ? "" : "Room" + std::to_string(room));
}
CloudPath ArenaPaths::RoomInfo(int rank, int room) {
    return Room(rank, room).Child("info");
}
CloudPath ArenaPaths::RoomActivate(int rank, int room) {
    return Room(rank, room).Child("activate");
}
CloudPath ArenaPaths::Entries(int rank, int room) {
    return Room(rank, room).Child("playerDatas");
}
CloudPath ArenaPaths::Entry(int rank, int room, std::string_view id) {
    return Entries(rank, room).Child(id);
}
CloudPath ArenaPaths::Results(int rank, int room) {
    return Room(rank, room).Child("resultDatas");
}
CloudPath ArenaPaths::Result(int rank, int room, std::string_view id) {
    return Results(rank, room).Child(id);
}

// Takes the values without clamping: a negative time stays negative here, though the entry's
// FromJson reads it as 0. The wave is required, whereas an absent time counts as 0.
std::optional<ArenaScore> ArenaScore::Of(const nlohmann::json& stored) {
    if (!stored.is_object())
        return std::nullopt;
    auto wave = stored.find("wave");
    auto time = stored.find("time");
    ArenaScore score;
    if (wave == stored.end() || !json_value::Whole(*wave, score.wave, INT64_MIN, INT64_MAX))
        return std::nullopt;
    if (time != stored.end()) {
        std::optional<int64_t> ticks =
            time->is_string() ? ArenaTimeSpan::Parse(time->get_ref<const std::string&>()) : std::nullopt;
        if (!ticks)
            return std::nullopt;
        score.time = *ticks;
    }
    return score;
}

std::map<std::string, Arena::RankData::Room::ResultData>
ArenaSettle(int rank, const std::vector<Arena::RankData::Room::PlayerData>& bestFirst, bool rankApplied) {
    std::map<std::string, Arena::RankData::Room::ResultData> results;
    int n = int(bestFirst.size());
    // The place in the list alone decides. With 45 entries at rank 3, tops 1 to 10 get +1, 11 to
    // 40 get 0 and 41 to 45 get -1.
    for (int i = 0; i < n; ++i) {
        int plus = 0;
        // A room with ten entries or fewer moves nobody; otherwise all of its members would be
        // promoted.
        if (n <= ArenaSetup::minCountOnRoom)
            plus = 0;
        else if (i < ArenaSetup::topToUp)
            plus = rank < ArenaSetup::rankMax ? 1 : 0;
        else if (i < ArenaSetup::topToDown)
            plus = 0;
        else
            plus = rank > ArenaSetup::rankMin ? -1 : 0;
        const std::string& id = bestFirst[size_t(i)].id;
        // `rank` is the rank the room was played at, before `plus`. Results are keyed by id, so a
        // repeated id would keep its last, worst place.
        results[id] = {id, rank, i + 1, plus, rankApplied};
    }
    return results;
}

bool ArenaSettlementDue(const DateTime& created, int durationHours, const DateTime& now) {
    if (durationHours <= 0)
        return false;
    // The comparison is strict: with a period of 24 hours and the delay of 1, a room exactly 25
    // hours old is not due yet. A creation time after `now` gives a negative span and is not due
    // either.
    int64_t elapsed = now.ticks() - created.ticks();
    return elapsed > int64_t(durationHours + ArenaSetup::timeDelay) * DateTime::TicksPerHour;
}

bool ArenaPeriodOver(const DateTime& created, int durationHours, const DateTime& now) {
    // Inclusive, and without the delay: a 24-hour room is over at 24 hours but due only after 25.
    // A period of 0 is over from creation on, yet never due.
    return now.ticks() - created.ticks() >= int64_t(durationHours) * DateTime::TicksPerHour;
}

} // namespace lw
