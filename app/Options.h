#pragma once
// The lanewarden command line.

#include "data/GameLevel.h"
#include "data/GameMode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lw {

struct Options {
    bool headless = false;
    // Headless runs keep off the network unless asked, so that they are
    // deterministic and make no outside connections.
    bool network = false;
    std::optional<uint64_t> frames;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string assetsDir;
    bool events = false;
    std::string script;
    std::string screenshot;
    bool help = false;
    // --battle N: straight into the battle of stage N of `battleMode` at
    // `battleLevel`, instead of the start scene.
    std::optional<int> battle;
    GameMode battleMode = GameMode::normal;
    GameLevel battleLevel = GameLevel::normal;
    // --scene NAME: the scene to start in ("GameStart", the default, or
    // "GameMenu": the menu with the current store, after the sign-in that
    // the start button makes).
    std::string scene;
    // --board NAME (with --scene GameMenu): the board of the menu's registry
    // opened once the menu's start sequence has run.
    std::string board;
    // --now DATETIME (with --headless): the device's local clock starts at
    // that date-time and runs with the frames. `nowUtcMillis` is that instant
    // in UTC, `nowOffsetMinutes` the device's time zone (UTC unless the text
    // names an offset).
    std::optional<int64_t> nowUtcMillis;
    int nowOffsetMinutes = 0;
    // --aspect W:H (with --headless): the screen's shape, 16:9 (1280 x 720,
    // the default) or 4:3 (960 x 720), for the layout of a phone or a tablet.
    int screenWidth = 1280;
    int screenHeight = 720;
    // A maintenance command ("store", "content-check") and its own words;
    // options before the command still apply (--data-dir, --assets).
    std::string command;
    std::vector<std::string> commandArgs;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

} // namespace lw
