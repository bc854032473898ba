/*
 * Builds display texts from localised patterns and formatted values. Format first compares the
 * pattern with the number of values and logs a mismatch, then lets the shell fill it in; the keys
 * already logged sit in one set shared by all calls, which ResetLogged empties.
 */
#include "data/ContentTexts.h"

#include "data/IShellServices.h"
#include "data/NumberText.h"
#include "data/TextFormat.h"
#include "platform/Log.h"

#include <set>

namespace lw {
namespace {

// The transparent comparison lets Format search by string_view without building a string.
std::set<std::string, std::less<>>& Logged() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

// The highest n of a "{n}" in the pattern, or -1.
int HighestPlaceholder(std::string_view pattern) {
    int highest = -1;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{')
            continue;
        size_t j = i + 1;
        int n = 0;
        bool digits = false;
        // Takes at most four digits, so n cannot overflow; "{12345}" then meets a digit instead of
        // the brace and is not counted.
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 4) {
            n = n * 10 + (pattern[j] - '0');
            digits = true;
            ++j;
        }
        if (digits && j < pattern.size() && pattern[j] == '}' && n > highest)
            highest = n;
    }
    return highest;
}

} // namespace

std::string ContentTexts::Key(std::string_view pattern, const std::vector<std::string>& args) {
    return TextFormat::Format(pattern, args);
}

std::string ContentTexts::Get(std::string_view key) {
    return ShellServices().GetText(key);
}

std::string ContentTexts::Format(std::string_view key, const std::vector<std::string>& args) {
    IShellServices& shell = ShellServices();
    std::string pattern = shell.GetText(key);
    // With two values, "{2}" is logged and "{1}" is not. The cast keeps the comparison signed;
    // otherwise the -1 of a pattern without placeholders would count as huge.
    if (HighestPlaceholder(pattern) >= int(args.size()) && Logged().find(key) == Logged().end()) {
        Logged().emplace(key);
        LW_LOG_ERROR("text '" + std::string(key) + "' names a placeholder beyond its " + std::to_string(args.size()) +
                     " values: '" + pattern + "'");
    }
    return shell.GetTextFormat(key, args);
}

std::string ContentTexts::Number(float value) {
    return NumberText(value);
}

std::string ContentTexts::Whole(int value) {
    return std::to_string(value);
}

std::string ContentTexts::Damage(float value) {
    return TextFormat::ColorTag(NumberText(value), TextFormat::kDamageColor);
}

std::string ContentTexts::Time(float value) {
    return TextFormat::ColorTag(NumberText(value), TextFormat::kTimeColor);
}

std::string ContentTexts::Range(float value) {
    return TextFormat::ColorTag(NumberText(value), TextFormat::kRangeColor);
}

std::string ContentTexts::Highlight(std::string_view text) {
    // Shares its colour constant with Range, so changing that changes both.
    return TextFormat::ColorTag(text, TextFormat::kRangeColor);
}

void ContentTexts::ResetLogged() {
    Logged().clear();
}

} // namespace lw
