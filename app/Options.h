#pragma once
// The lanewarden command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lw {

struct Options {
    bool headless = false;
    std::optional<uint64_t> frames;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string assetsDir;
    bool events = false;
    std::string script;
    std::string screenshot;
    bool help = false;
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
