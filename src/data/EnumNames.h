#pragma once
// Value names of the game's enumerations. Stored keys and text keys embed
// these names ("HeroLevelandor"), so they are data: never rename a value.
//
// An enumeration opts in by specialising EnumNames<E> with a static
// `entries` array of {value, name}.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace lw {

template <class E> struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E> struct EnumNames;

// The value's name, or empty when the number is no defined value.
template <class E> std::string_view EnumName(E value) {
    for (const auto& e : EnumNames<E>::entries)
        if (e.value == value)
            return e.name;
    return {};
}

// The value's name, or its decimal number when it has none: the text that
// fills a key placeholder.
template <class E> std::string EnumKeyText(E value) {
    std::string_view name = EnumName(value);
    if (!name.empty())
        return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E> std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : EnumNames<E>::entries)
        if (e.name == name)
            return e.value;
    return std::nullopt;
}

} // namespace lw
