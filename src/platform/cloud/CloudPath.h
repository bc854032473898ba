#pragma once
// A validated address in the cloud database's tree: a list of keys from the
// root. Every path that reaches the database is built through this type, so
// that an empty or hostile id can never address a parent map.
//
// Contract
// - A key is 1 to kMaxKeyBytes bytes of well-formed UTF-8 with none of
//   `/ . # $ [ ]` and no ASCII control character (0-31, 127).
// - A path has at most kMaxDepth keys; with the keys inside a value written
//   there, no leaf of the tree lies deeper than kMaxDepth keys.
// - Child(key) appends one key; a bad key (empty included) makes the path
//   invalid, and every path built from an invalid one stays invalid and keeps
//   the first error. Calls on an invalid path fail before any work is done.
// - Literal(text) splits a fixed text of the game ("Version/Android/") at
//   '/'. One trailing '/' is tolerated there and only there; an empty text,
//   a leading '/', or an empty key inside ("a//b") is invalid. Ids and other
//   outside text always go in through Child, never through Literal.
// - The default path is the root (no keys); String() of the root is "".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CloudPath {
public:
    static constexpr size_t kMaxKeyBytes = 768;
    static constexpr size_t kMaxDepth = 32;

    CloudPath() = default;

    static CloudPath Literal(std::string_view text);
    CloudPath Child(std::string_view key) const;
    // Appends every key of `relative` (which must be valid itself).
    CloudPath Join(const CloudPath& relative) const;
    // Appends the keys of outside text "a/b" split at '/': the names of a
    // multi-path update. Each key is checked as by Child; an empty text or an
    // empty key (a leading, trailing or doubled '/') makes the path invalid.
    CloudPath Below(std::string_view relative) const;

    static bool IsValidKey(std::string_view key);

    bool Valid() const { return m_error.empty(); }
    // Why the path is invalid; empty when it is valid.
    const std::string& Error() const { return m_error; }
    bool IsRoot() const { return Valid() && m_keys.empty(); }
    const std::vector<std::string>& Keys() const { return m_keys; }
    // "a/b/c" (no leading or trailing '/'); "" for the root and for an invalid path.
    std::string String() const;
    // The path without its last key (the root stays the root).
    CloudPath Parent() const;
    // Whether `other` is this path or lies below it.
    bool Contains(const CloudPath& other) const;

    bool operator==(const CloudPath& other) const = default;

private:
    void Fail(std::string why);

    std::vector<std::string> m_keys;
    std::string m_error;
};

// A path of `paths` that is another one of them or lies below one; null when
// there is none (the places of a multi-path update must be apart).
const CloudPath* FirstNested(std::vector<const CloudPath*> paths);

} // namespace lw
