#pragma once
// An assets folder of the test's own under $LANEWARDEN_TEST_TMP (one per
// fixture and process), made of links to the game's content and templates
// the test writes. Use makes it the assets root; the destructor puts the
// root back and removes the folder.

#include "platform/Assets.h"
#include "platform/Templates.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace lw::test {

class TempAssets {
public:
    // An empty folder named after `prefix` with its templates folder.
    explicit TempAssets(std::string_view prefix) {
        const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
        m_root = std::filesystem::path(tmp ? tmp : "/tmp") /
                 (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "templates");
    }
    ~TempAssets() {
        Assets::SetRoot("");
        Templates::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    static std::filesystem::path Real() { return std::filesystem::path(Assets::BuiltInRoot()); }

    // Writes the template `name` (a path under templates/, without .json).
    void Write(const std::string& name, const std::string& json) const {
        std::filesystem::path p = m_root / "templates" / (name + ".json");
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << json;
    }
    // Links the content file `path` (relative to the assets folder).
    void LinkFile(const std::filesystem::path& path) const {
        std::filesystem::create_symlink(Real() / path, m_root / path);
    }
    void LinkFolder(const std::filesystem::path& path) const {
        std::filesystem::create_directory_symlink(Real() / path, m_root / path);
    }
    // Links every file of the content folder `path` but the `stubbed` ones
    // (by stem), which become empty objects of their own name.
    void LinkFolderStubbing(const std::filesystem::path& path, std::initializer_list<std::string_view> stubbed) const {
        std::filesystem::create_directories(m_root / path);
        for (const auto& entry : std::filesystem::directory_iterator(Real() / path)) {
            const std::string stem = entry.path().stem().string();
            const auto to = m_root / path / entry.path().filename();
            bool stub = false;
            for (std::string_view s : stubbed)
                stub = stub || stem == s;
            if (stub)
                std::ofstream(to) << "{\"name\": \"" << stem << "\"}";
            else
                std::filesystem::create_symlink(entry.path(), to);
        }
    }
    // The texts and settings every scene reads.
    void LinkTextsAndSettings() const {
        for (const char* folder : {"localization", "settings"})
            LinkFolder(folder);
    }

    void Use() const {
        Assets::SetRoot(m_root.string());
        Templates::ClearCache();
    }

private:
    std::filesystem::path m_root;
    static inline int s_counter = 0;
};

} // namespace lw::test
