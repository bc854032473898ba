#include "app/App.h"

#include "app/Options.h"
#include "app/StubScenes.h"

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/testing/ScriptPlayer.h"

#include "data/StoreTool.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

namespace lw {
namespace {

constexpr float kStep = 1.0f / 60.0f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "lanewarden: %s\n%s", message.c_str(), UsageText());
    return 2;
}

} // namespace

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty())
        return Fail(parsed.error);
    const Options& opt = parsed.options;
    if (opt.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }

    ScriptPlayer script;
    if (!opt.script.empty())
        if (auto err = script.LoadFile(opt.script))
            return Fail(*err);

    if (!opt.assetsDir.empty()) {
        if (!std::filesystem::is_directory(opt.assetsDir))
            return Fail("--assets: no folder '" + opt.assetsDir + "'");
        Assets::SetRoot(opt.assetsDir);
    }
    if (!opt.dataDir.empty())
        Assets::SetDataDir(opt.dataDir);

    // The event log goes to stdout; the debug log stays on stderr.
    EventLog::SetStdout(opt.events);
    uint64_t seed = opt.seedGiven ? opt.seed : uint64_t(std::random_device{}()) << 32 ^ std::random_device{}();
    Random::SeedAll(seed);

    std::string storePath = (std::filesystem::path(Assets::DataDir()) / "prefs.sqlite").string();
    std::unique_ptr<IPrefStore> store = OpenSqlitePrefStore(storePath);
    if (!store) {
        LW_LOG_ERROR("the player's store cannot be opened at " + storePath + "; progress will not be kept");
        store = MakeMemoryPrefStore();
    }
    SetPrefs(std::move(store));

    if (opt.command == "store") {
        int rc = StoreTool::Run(opt.commandArgs, std::cout, std::cerr);
        SetPrefs(nullptr); // closes the file before exit
        return rc;
    }
    if (opt.command == "content-check")
        return Fail("content-check is not part of this build yet");

    Engine engine;
    RegisterStubScenes();
    SceneManager::LoadScene("GameStart", true);

    // The window backend arrives with the presentation layer; until then
    // every run uses the headless loop. Without --frames it runs until the
    // script is done, or, with no script, until the process is stopped,
    // paced at the frame rate.
    const bool paced = !opt.headless;
    const uint64_t frames = opt.frames.value_or(0);
    auto next = std::chrono::steady_clock::now();
    for (uint64_t f = 1; frames == 0 || f <= frames; ++f) {
        script.BeforeFrame(f);
        engine.Tick(kStep);
        if (frames == 0 && !opt.script.empty() && script.Finished() && f > script.LastFrame())
            break;
        if (paced) {
            next += std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(next);
        }
    }
    std::fflush(stdout);
    return 0;
}

} // namespace lw
