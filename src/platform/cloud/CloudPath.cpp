/*
 * Builds and checks the key lists that address places in the database tree. Literal, Join and
 * Below split or walk their input and add keys through Child, which is where key rules and depth
 * are enforced. Each works on a copy and returns it, so the path it was called on stays unchanged.
 * An error takes the place of the keys and is carried along by whatever is built from that path.
 */
#include "platform/cloud/CloudPath.h"

#include <algorithm>
#include <cstdint>

namespace lw {
namespace {

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates
// or code points above U+10FFFF. Two keys that differ only in bytes that are
// not text would be written out as the same replacement characters.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
        unsigned char lead = byte(i);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        // Keeps the lead byte's payload bits, and each following byte adds six. E2 82 AC has
        // length 3: E2 gives 2, 82 makes it 0x82, and AC makes it 0x20AC.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // Smallest code point that needs each length, indexed by length. C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace

bool CloudPath::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyBytes || !IsUtf8(key))
        return false;
    for (char c : key) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and fail the
        // control character test.
        auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127)
            return false;
        switch (c) {
        case '/':
        case '.':
        case '#':
        case '$':
        case '[':
        case ']':
            return false;
        default:
            break;
        }
    }
    return true;
}

// The first error wins, and the keys are dropped so that a failed path cannot be mistaken for one
// of its parents.
void CloudPath::Fail(std::string why) {
    if (m_error.empty())
        m_error = std::move(why);
    m_keys.clear();
}

CloudPath CloudPath::Literal(std::string_view text) {
    CloudPath path;
    if (text.empty()) {
        path.Fail("empty path");
        return path;
    }
    // Takes off one slash only: "a/" becomes "a", while "a//" becomes "a/" and then fails on its
    // empty last key.
    if (text.back() == '/')
        text.remove_suffix(1);
    if (text.empty()) {
        path.Fail("path \"/\"");
        return path;
    }
    size_t start = 0;
    for (;;) {
        size_t slash = text.find('/', start);
        std::string_view key =
            text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        path = path.Child(key);
        if (!path.Valid() || slash == std::string_view::npos)
            return path;
        start = slash + 1;
    }
}

CloudPath CloudPath::Child(std::string_view key) const {
    CloudPath path = *this;
    if (!path.Valid())
        return path;
    if (!IsValidKey(key)) {
        path.Fail(key.empty() ? "empty key" : "bad key \"" + std::string(key.substr(0, 64)) + "\"");
        return path;
    }
    // A path of 32 keys is still valid; adding a 33rd fails.
    if (path.m_keys.size() >= kMaxDepth) {
        path.Fail("path too deep");
        return path;
    }
    path.m_keys.emplace_back(key);
    return path;
}

CloudPath CloudPath::Join(const CloudPath& relative) const {
    CloudPath path = *this;
    if (!relative.Valid()) {
        path.Fail(relative.Error());
        return path;
    }
    // If this path is already invalid, Child hands it back unchanged and its own error is kept.
    for (const auto& key : relative.Keys())
        path = path.Child(key);
    return path;
}

// Unlike Literal, nothing is trimmed: "a/b/" ends in an empty key and fails, and so does an empty
// text.
CloudPath CloudPath::Below(std::string_view relative) const {
    CloudPath path = *this;
    for (size_t start = 0;;) {
        const size_t slash = relative.find('/', start);
        path = path.Child(relative.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (!path.Valid() || slash == std::string_view::npos)
            return path;
        start = slash + 1;
    }
}

std::string CloudPath::String() const {
    std::string out;
    for (const auto& key : m_keys) {
        if (!out.empty())
            out += '/';
        out += key;
    }
    return out;
}

CloudPath CloudPath::Parent() const {
    CloudPath path = *this;
    if (!path.m_keys.empty())
        path.m_keys.pop_back();
    return path;
}

// Compares whole keys from the root, so "a" contains "a" and "a/b" but not "ab". An invalid path
// neither contains nor is contained.
bool CloudPath::Contains(const CloudPath& other) const {
    if (!Valid() || !other.Valid() || other.m_keys.size() < m_keys.size())
        return false;
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] != other.m_keys[i])
            return false;
    return true;
}

// Comparing neighbours is enough, because whatever sorts between a path and one below it also
// starts with that path's keys. Key lists are sorted rather than joined text: as text "a-b" would
// fall between "a" and "a/b" and hide the pair. Equal paths count as nested.
const CloudPath* FirstNested(std::vector<const CloudPath*> paths) {
    // Sorted, a path that lies below another follows it at once (or after others below it).
    std::sort(paths.begin(), paths.end(), [](const CloudPath* a, const CloudPath* b) { return a->Keys() < b->Keys(); });
    for (size_t i = 1; i < paths.size(); ++i)
        if (paths[i - 1]->Contains(*paths[i]))
            return paths[i];
    return nullptr;
}

} // namespace lw
