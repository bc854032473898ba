#include "app/App.h"

#include "app/GameBattleServices.h"
#include "app/GameComponents.h"
#include "app/MapDraw.h"
#include "app/ModerateTool.h"
#include "app/Options.h"

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/HeadlessHttpClient.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/SignInService.h"
#include "platform/testing/ScriptPlayer.h"

#include "allies/AllyComponents.h"
#include "battle/BattleComponents.h"
#include "battle/boards/BoardVictory.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/GamePlay_Controller.h"
#include "data/ContentCheck.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/StoreTool.h"
#include "enemies/EnemyComponents.h"
#include "gimmicks/GimmickComponents.h"
#include "meta/MetaComponents.h"
#include "online/CloudDatabaseManager.h"
#include "online/OnlineInstall.h"
#include "scripts/ScriptComponents.h"
#include "shell/Board_UIs.h"
#include "shell/GameDebug.h"
#include "shell/GameMenu_Popup.h"
#include "shell/GameScenes.h"
#include "shell/GraphicManager.h"
#include "shell/SavePrefsShellStore.h"
#include "towers/TowerComponents.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

namespace lw {
namespace {

constexpr float kStep = 1.0f / 60.0f;
// A phone held landscape.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Frames drawn after the end board has shown everything, so that the last
// frame holds its final layout.
constexpr int kEndBoardSettleFrames = 2;

// Whether the battle's end board, if it shows anything over time (the
// victory board's stars and gifts), has shown it all.
bool EndBoardShown() {
    Engine* engine = Engine::Current();
    const BoardVictory* victory = engine ? engine->FindObjectOfType<BoardVictory>() : nullptr;
    return !victory || victory->finishedShowing();
}

// --battle N --mode arena or tournament: the player signs in first, as the
// start button does, so that the battle's result is posted as theirs. The
// battle scene is the first scene (its load makes the online managers); the
// sign-in goes on its first frame, long before any result.
class ArenaBattleRun {
public:
    explicit ArenaBattleRun(const Options& opt)
        : m_arena(opt.battle && (opt.battleMode == GameMode::arena || opt.battleMode == GameMode::tournament)) {}

    void AfterFrame() {
        if (!m_arena || m_asked || SceneManager::ActiveSceneName() != BattleScene::kSceneName)
            return;
        m_asked = true;
        if (lw::SignInService().IsSignedIn())
            return;
        lw::SignInService().SignIn([](bool signedIn) {
            if (!signedIn)
                LW_LOG_WARN("--mode arena or tournament: not signed in; the result cannot be posted");
        });
    }

private:
    bool m_arena;
    bool m_asked = false;
};

// --scene GameMenu and --board: the start scene comes first (its load makes
// the online managers), then the sign-in the start button makes, then the
// menu whatever the sign-in answered (as a declined retry goes on); once the
// menu's start sequence has run, the asked board opens over what it opened.
class MenuRun {
public:
    explicit MenuRun(const Options& opt) : m_menu(opt.scene == "GameMenu"), m_board(opt.board) {}

    // After each frame; false when the run cannot do what it was asked (logged).
    bool AfterFrame() {
        if (!m_menu)
            return true;
        if (!m_signInAsked && SceneManager::ActiveSceneName() == "GameStart") {
            m_signInAsked = true;
            auto toMenu = [](bool signedIn) {
                if (!signedIn)
                    LW_LOG_INFO("--scene GameMenu: not signed in; the menu opens all the same");
                SceneManager::LoadScene("GameMenu");
            };
            if (lw::SignInService().IsSignedIn())
                toMenu(true);
            else
                lw::SignInService().SignIn(toMenu);
        }
        if (m_board.empty() || m_boardOpened || SceneManager::ActiveSceneName() != "GameMenu")
            return true;
        Engine* engine = Engine::Current();
        const GameMenu_Popup* popup = engine ? engine->FindObjectOfType<GameMenu_Popup>() : nullptr;
        if (!popup || !popup->sequenceRan())
            return true;
        m_boardOpened = true;
        Board_UIs* boards = Board_UIs::Instance();
        if (!boards || !boards->GetBoard(m_board)) {
            std::fprintf(stderr, "lanewarden: --board: the menu has no board '%s'\n", m_board.c_str());
            return false;
        }
        boards->OpenBoard(m_board);
        return true;
    }

    // At the end of the run: false when it was asked for a board it never opened (logged).
    bool Finished() const {
        if (m_board.empty() || m_boardOpened)
            return true;
        std::fprintf(stderr, "lanewarden: --board: the menu never got to open '%s'\n", m_board.c_str());
        return false;
    }

private:
    bool m_menu;
    std::string m_board;
    bool m_signInAsked = false;
    bool m_boardOpened = false;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "lanewarden: %s\n%s", message.c_str(), UsageText());
    return 2;
}

// content-check [DIR]: every fault of the pack on stdout, exit 1; 0 when sound.
int RunContentCheck(const std::vector<std::string>& args) {
    if (args.size() > 1)
        return Fail("content-check takes at most one folder");
    if (!args.empty() && !std::filesystem::is_directory(args[0]))
        return Fail("content-check: no folder '" + args[0] + "'");
    RegisterGameComponents();
    std::vector<ContentFault> faults = args.empty() ? ContentCheck::Run() : ContentCheck::Run(args[0]);
    for (const ContentFault& f : faults)
        std::printf("%s\n", f.Text().c_str());
    if (!faults.empty())
        std::fprintf(stderr, "lanewarden: content-check: %zu faults\n", faults.size());
    std::fflush(stdout);
    return faults.empty() ? 0 : 1;
}

// store ...: on the player's store itself, never on a stand-in: a store that
// cannot be opened is a failure, and the reading commands make no store
// where there is none.
int RunStore(const std::vector<std::string>& args, const std::string& storePath) {
    if (std::optional<std::string> problem = StoreTool::UsageProblem(args)) {
        std::fprintf(stderr, "lanewarden: store: %s\n%s", problem->c_str(), StoreTool::Usage());
        return 2;
    }
    std::error_code ec;
    if (!StoreTool::Writes(args) && !std::filesystem::is_regular_file(storePath, ec)) {
        std::fprintf(stderr, "lanewarden: store: there is no store at %s\n", storePath.c_str());
        return 1;
    }
    std::unique_ptr<IPrefStore> store = OpenSqlitePrefStore(storePath);
    if (!store) {
        std::fprintf(stderr, "lanewarden: store: the store at %s cannot be opened\n", storePath.c_str());
        return 1;
    }
    SetPrefs(std::move(store));
    int rc = StoreTool::Run(args, std::cout, std::cerr);
    std::cout.flush();
    SetPrefs(nullptr); // closes the file before exit
    return rc;
}

} // namespace

bool IsDeveloperBuild() {
#ifdef LW_DEVELOPER
    return true;
#else
    return false;
#endif
}

void InstallDeveloperTools() {
    GameDebug::SetAvailable(true);
    SceneManager::AddRunOnLoad(&GameDebug::CreateInstance);
}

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

    // --now: the device's clock starts at the asked date-time and runs with
    // the frames, from before the store opens (everything reads it).
    std::optional<FrameWallClock> headlessClock;
    if (opt.nowUtcMillis) {
        headlessClock.emplace(*opt.nowUtcMillis, opt.nowOffsetMinutes);
        SetWallClock(&*headlessClock);
    }
    struct RestoreWallClock {
        ~RestoreWallClock() { SetWallClock(nullptr); }
    } restoreWallClock;

    // The event log goes to stdout; the debug log stays on stderr.
    EventLog::SetStdout(opt.events);
    uint64_t seed = opt.seedGiven ? opt.seed : uint64_t(std::random_device{}()) << 32 ^ std::random_device{}();
    Random::SeedAll(seed);

    if (opt.command == "store")
        return RunStore(opt.commandArgs, (std::filesystem::path(Assets::DataDirPath()) / "prefs.sqlite").string());
    if (opt.command == "content-check")
        return RunContentCheck(opt.commandArgs);
#ifdef LW_DEVELOPER
    if (opt.command == "moderate")
        return RunModerate(opt.commandArgs, std::cout, std::cerr);
#endif
    if (opt.command == "map-draw")
        return MapDraw::Run(opt.commandArgs);

    const std::string storePath = (std::filesystem::path(Assets::DataDir()) / "prefs.sqlite").string();

    std::unique_ptr<IPrefStore> store = OpenSqlitePrefStore(storePath);
    if (!store) {
        LW_LOG_ERROR("the player's store cannot be opened at " + storePath + "; progress will not be kept");
        store = MakeMemoryPrefStore();
    }
    SetPrefs(std::move(store));

    // The game refuses to start on an unsound content pack rather than fail later.
    if (std::vector<ContentFault> faults = ResourcesData::Load(); !faults.empty()) {
        for (const ContentFault& f : faults)
            std::fprintf(stderr, "lanewarden: content: %s\n", f.Text().c_str());
        std::fprintf(stderr, "lanewarden: the content pack has %zu faults; run content-check for the list\n",
                     faults.size());
        return 1;
    }

    if (opt.battle) {
        const bool normal = opt.battleMode == GameMode::normal;
        const MapDatabase* map =
            normal ? ResourcesData::GetMapDatabases(*opt.battle) : ResourcesData::GetMapTournamentDatabase(*opt.battle);
        // Arena battles are fought on the tournament maps; the message names the mode asked for.
        if (!map)
            return Fail("--battle: the content has no " + std::string(EnumName(opt.battleMode)) + " stage " +
                        std::to_string(*opt.battle));
        GameSetup::gameMode = opt.battleMode;
        GameSetup::gameLevel = opt.battleLevel;
        GameSetup::stageSelect = *opt.battle;
    }

    // A window when there is a display; the headless backend otherwise (and
    // always with --headless), which rasterises only for a screenshot.
    bool windowed = !opt.headless && SdlWindow::Open("Lanewarden", kWidth, kHeight);
    if (!opt.headless && !windowed)
        LW_LOG_WARN("no window could be opened; running headless");
    if (!windowed) {
        Screen::SetSize(opt.screenWidth, opt.screenHeight);
        Renderer::Init(RenderMode::Headless, opt.screenWidth, opt.screenHeight);
        Renderer::SetScreenshotPending(!opt.screenshot.empty());
        // The event log says what played; nothing reads the backend's own list.
        if (HeadlessAudioBackend* headless = Audio::Headless())
            headless->SetKeepPlayed(false);
    } else {
        if (auto device = SdlAudioBackend::Open())
            Audio::SetBackend(std::move(device));
        // The graphics level lowers the drawn resolution; the window
        // stretches the frame, so layout and pointer input stay as they are.
        GraphicManager::SetResolutionSink([](int width, int) {
            Renderer::SetRenderScale(float(width) / float(std::max(1, GraphicManager::resolution().first)));
        });
    }

    if (opt.headless && !opt.network)
        SetHttp(std::make_unique<HeadlessHttpClient>());

    int rc = 0;
    {
        Engine engine;
        InstallSavePrefsShellStore();
        RegisterGameScenes();
        if (IsDeveloperBuild() && windowed)
            InstallDeveloperTools();
        RegisterBattleComponents();
        RegisterTowerComponents();
        RegisterEnemyComponents();
        RegisterAllyComponents();
        RegisterGimmickComponents();
        RegisterMetaComponents();
        RegisterScriptComponents();
        BattleScene::Register();
        InstallOnlineServices();
        InstallMetaServices(IsDeveloperBuild());
        if (windowed)
            SetClipboard(std::make_unique<SdlClipboard>());
        // A headless run keeps off the network, the cloud included: every
        // cloud call fails on the next frame instead of answering whenever a
        // worker thread gets to it, so the same script gives the same run.
        if (opt.headless && !opt.network)
            if (ICloudDatabase* cloud = CloudDatabaseManager::Database())
                cloud->SetReachability([] { return false; });
        SceneManager::LoadScene(opt.battle ? BattleScene::kSceneName : "GameStart", true);

        // Headless runs step 1/60 s per frame as fast as they can; a window
        // steps by the real frame time. Without --frames a headless run ends
        // when its script is done (a battle: when the battle has ended and
        // its end board has shown its result), or else when the process is
        // stopped.
        const uint64_t frames = opt.frames.value_or(0);
        int endBoardFrames = 0;
        MenuRun menuRun(opt);
        ArenaBattleRun arenaRun(opt);
        GameBattleServices battleServices;
        battleServices.Install();
        for (uint64_t f = 1; frames == 0 || f <= frames; ++f) {
            if (windowed && !SdlWindow::PumpEvents())
                break;
            script.BeforeFrame(f);
            engine.Tick(windowed ? SdlWindow::frameSeconds() : kStep);
            if (windowed)
                SdlWindow::Present();
            arenaRun.AfterFrame();
            if (!menuRun.AfterFrame()) {
                rc = 1;
                break;
            }
            // The last frame shows the end board whole (its stars and gifts),
            // so that a screenshot captures it.
            if (opt.battle && !windowed && GamePlay_Controller::EndSequenceDone() && EndBoardShown() &&
                ++endBoardFrames > kEndBoardSettleFrames)
                break;
            if (!opt.battle && frames == 0 && !opt.script.empty() && script.Finished() && f > script.LastFrame())
                break;
            // A frame of a wait for the network is a frame of real time, so
            // that the battle's bound on its upload is one of real time too.
            if (!windowed && ((frames == 0 && opt.script.empty() && !opt.battle) || battleServices.Waiting()))
                std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60));
        }
        if (rc == 0 && !menuRun.Finished())
            rc = 1;
        if (!opt.screenshot.empty() && !Renderer::SaveScreenshot(opt.screenshot)) {
            std::fprintf(stderr, "lanewarden: could not save the screenshot to '%s'\n", opt.screenshot.c_str());
            rc = 1;
        }
        battleServices.Uninstall();
        UninstallMetaServices();
        UninstallOnlineServices();
        SetClipboard(nullptr);
    }
    Audio::SetBackend(nullptr);
    GraphicManager::SetResolutionSink(nullptr);
    if (windowed)
        SdlWindow::Close();
    else
        Renderer::Shutdown();
    std::fflush(stdout);
    return rc;
}

} // namespace lw
