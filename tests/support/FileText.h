#pragma once
// The bytes of a file, for tests that change a copy of the shipped assets.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lw::test {

// The whole file; empty when it cannot be read.
inline std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace lw::test
