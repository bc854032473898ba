#pragma once
// Visits every text value of every JSON file below a content folder, with
// the name of the field that holds it (the field of the nearest object, for
// texts in lists), so that a test can check names the content refers to.
// A file that is not valid JSON fails the calling test.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace lw::test {

using ContentStringVisit =
    std::function<void(const std::string& file, const std::string& field, const std::string& text)>;

inline void VisitContentStrings(const nlohmann::json& j, const std::string& file, const std::string& field,
                                const ContentStringVisit& visit) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            VisitContentStrings(it.value(), file, it.key(), visit);
    } else if (j.is_array()) {
        for (const nlohmann::json& e : j)
            VisitContentStrings(e, file, field, visit);
    } else if (j.is_string()) {
        visit(file, field, j.get_ref<const std::string&>());
    }
}

// Returns the number of files read.
inline size_t VisitContentStrings(const std::filesystem::path& folder, const ContentStringVisit& visit) {
    size_t files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (e.path().extension() != ".json")
            continue;
        std::ifstream in(e.path());
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << e.path();
        VisitContentStrings(j, e.path().filename().string(), "", visit);
        ++files;
    }
    return files;
}

} // namespace lw::test
