// Mutated outside documents fed through the game's own readers: every
// shipped JSON file, a kept notification schedule, a script and a cloud
// answer, cut short, with values of the wrong type, huge and negative
// numbers, deep nesting and bad UTF-8. Nothing may throw or crash (the
// sanitizer build runs this too); a fixed seed and fixed counts keep the run
// the same and short.
#include "data/ContentPackTest.h"
#include "support/FileText.h"

#include "data/AccountSettings.h"
#include "data/GameSettings.h"
#include "data/JsonParse.h"
#include "platform/JsonReader.h"
#include "platform/Templates.h"
#include "platform/anim/SkeletonData.h"
#include "platform/cloud/CloudValue.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/testing/ScriptPlayer.h"
#include "shell/AudioPackClip.h"
#include "shell/LanguageAssets.h"

#include <random>

namespace lw {
namespace {

namespace fs = std::filesystem;

using test::ReadFileText;

// Values that readers must refuse or survive in place of any value.
const char* const kHostile[] = {
    "\"text\"",
    "1e300",
    "-1e300",
    "-2147483649",
    "2147483647",
    "18446744073709551615",
    "-1",
    "0.5",
    "null",
    "true",
    "[]",
    "{}",
    "\"BAD-UTF8\"", // made raw bytes after the dump
    "\"../../etc/passwd\"",
    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
};

class Mutator {
public:
    explicit Mutator(uint32_t seed) : m_random(seed) {}

    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(m_random); }

    // One mutation of a JSON text, by a kind chosen from the seed. A deep
    // nest is sound JSON around the text unless `soundNests` is false.
    std::string Mutate(const std::string& text, bool soundNests = true) {
        switch (Below(6)) {
        case 0: // cut short
            return text.substr(0, Below(text.size()));
        case 1: // a byte that is no UTF-8
        {
            std::string out = text;
            if (!out.empty())
                out[Below(out.size())] = char(0xff - Below(3));
            return out;
        }
        case 2: { // deep nesting, which no reader may walk
            size_t depth = 1000 + Below(60000);
            return std::string(depth, '[') + text + (soundNests ? std::string(depth, ']') : "");
        }
        case 3: // a nest just inside the limit, which the readers must walk
            return std::string(size_t(kMaxJsonDepth - 2), '[') + "1" + std::string(size_t(kMaxJsonDepth - 2), ']');
        default: { // a value of another type somewhere in the document
            nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
            if (doc.is_discarded())
                return text.substr(0, text.size() / 2);
            nlohmann::ordered_json* node = &doc;
            for (int steps = int(Below(6)); steps > 0 && (node->is_object() || node->is_array()) && !node->empty();
                 --steps) {
                auto it = node->begin();
                std::advance(it, long(Below(node->size())));
                node = &*it;
            }
            *node = nlohmann::ordered_json::parse(kHostile[Below(std::size(kHostile))]);
            std::string out = doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            for (size_t at = out.find("BAD-UTF8"); at != std::string::npos; at = out.find("BAD-UTF8"))
                out.replace(at, 8, "\xff\xfe\xc3(");
            return out;
        }
        }
    }

private:
    std::mt19937 m_random;
};

class OutsideJsonFuzzTest : public test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        dir = test::TestFolder("fuzz");
        fs::copy(Assets::BuiltInRoot(), dir / "assets", fs::copy_options::recursive);
    }
    void TearDown() override {
        Assets::SetRoot("");
        Templates::ClearCache();
        fs::remove_all(dir);
        DataTest::TearDown();
    }
    fs::path dir;
    Mutator mutator{20261228};
};

TEST_F(OutsideJsonFuzzTest, MutatedShippedFilesAreFaultsNeverCrashes) {
    const fs::path assets = dir / "assets";
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        if (entry.path().extension() == ".json")
            files.push_back(fs::relative(entry.path(), assets).generic_string());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 100u);

    // Each file read by its own reader, several times over.
    for (int round = 0; round < 4; ++round)
        for (const std::string& file : files) {
            SCOPED_TRACE(file + " round " + std::to_string(round));
            std::string text = mutator.Mutate(ReadFileText(assets / file));
            nlohmann::json doc = ParseOutsideJson(text);
            if (file.rfind("templates/", 0) == 0) {
                Templates::CheckJson(doc.is_discarded() ? nlohmann::json::object() : doc, file);
            } else if (file.rfind("audio/", 0) == 0) {
                AudioPackClip::FromJson(doc, file);
            } else if (file.rfind("skeletons/", 0) == 0) {
                std::string error;
                SkeletonData::FromJson(doc, file, &error);
            } else if (file.rfind("localization/", 0) == 0) {
                LanguageAssets::FromJson(doc, file);
            } else if (file == "settings/GameSettings.json") {
                GameSettings::FromJson(Json(doc));
            } else if (file == "settings/AccountSettings.json") {
                AccountSettings::FromJson(Json(doc));
            }
        }

    // The content pack as the game loads it, one mutated file at a time.
    std::vector<std::string> content;
    for (const std::string& file : files)
        if (file.rfind("content/", 0) == 0)
            content.push_back(file);
    for (int i = 0; i < 24; ++i) {
        const std::string& file = content[size_t(i) % content.size()];
        SCOPED_TRACE(file);
        std::string original = ReadFileText(assets / file);
        std::ofstream(assets / file, std::ios::binary) << mutator.Mutate(original);
        ContentCheck::Run((assets).string(), ContentCheck::Scope::withoutTemplates);
        std::ofstream(assets / file, std::ios::binary) << original;
    }
}

TEST_F(OutsideJsonFuzzTest, MutatedScheduleScriptAndCloudAnswerAreRefusedOrRead) {
    const std::string schedule =
        R"({"channels": [{"id": "daily", "name": "Daily", "description": "d", "importance": 1}],
            "pending": [{"id": 3, "channel": "daily", "title": "GET REWARD!", "text": "t", "fireUtcMillis": 1710072000000}]})";
    const std::string script = R"({"frame": 3, "drag": {"from": [1, 2], "to": [300, 100], "frames": 20}})";
    const std::string cloud =
        R"({"Users": {"u1": {"name": "Ann", "Gem": 150, "Heroes": {"0": 1, "1": 2}, "Progress": [3, 0, 1],
            "Rewards": {"Item1": 1, "Item2": "2024-03-10T12:00:00.0000000"}}}})";
    const std::string file = (dir / "schedule.json").string();
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        std::ofstream(file, std::ios::binary) << mutator.Mutate(schedule);
        {
            DesktopNotifications desktop(file, "");
            desktop.SendNotification({"daily", "a", "b", 1});
        }
        fs::remove(file);

        ScriptPlayer player;
        // Refused or taken as it stands: either is fine, a crash is not.
        [[maybe_unused]] std::optional<std::string> fault =
            player.Load(mutator.Mutate(script) + "\n" + mutator.Mutate(script));

        // The cloud's own nesting limit is its subsystem's: its answers get
        // deep nests that are no JSON.
        nlohmann::json answer = CloudValue::Parse(mutator.Mutate(cloud, false));
        if (!answer.is_discarded()) {
            nlohmann::json read = CloudValue::ToRead(answer);
            std::string dumped = CloudValue::Dump(read);
            JsonParse::FromJson<std::vector<int>>(dumped);
            JsonParse::FromJson<std::map<int, int>>(dumped);
            JsonParse::FromJson<DateTime>(dumped);
            JsonParse::FromJson<std::pair<int, DateTime>>(dumped);
        }
    }
}

} // namespace
} // namespace lw
