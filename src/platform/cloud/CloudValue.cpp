/*
 * Converts JSON between the form clients send, the form the store keeps and the form reads return.
 * Stored values have no arrays, nulls or empty objects inside them; ToRead turns index-like keys
 * back into arrays. Parse and ToStored limit the nesting before they go further, because the
 * conversions call themselves once per level. Dump gives the text that Digest hashes.
 */
#include "platform/cloud/CloudValue.h"

#include "platform/JsonReader.h"
#include "platform/cloud/CloudPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace lw {
namespace {

using json = nlohmann::json;

// A key that names an array index: "0", or digits without a leading zero.
bool IndexOf(const std::string& key, size_t& index) {
    // "0" and "12" are indexes, "007" is not. Nine digits at most keep the sum far from
    // overflowing.
    if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0'))
        return false;
    size_t n = 0;
    for (char c : key) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + size_t(c - '0');
    }
    index = n;
    return true;
}

} // namespace

// The depth is checked first because ToStoredAt recurses. On failure `value` may already be partly
// moved out, so the caller must discard it.
bool CloudValue::ToStored(json& value, std::string& error, size_t maxDepth) {
    if (Depth(value) > maxDepth) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    return ToStoredAt(value, error);
}

size_t CloudValue::Depth(const json& value) {
    size_t deepest = 0;
    // An explicit stack is used in place of recursion, so measuring a very deep value cannot
    // exhaust the call stack. A plain value has depth 0, an empty object 1, and {"a":{"b":1}} 2.
    std::vector<std::pair<const json*, size_t>> open{{&value, 0}};
    while (!open.empty()) {
        auto [node, depth] = open.back();
        open.pop_back();
        if (!node->is_object() && !node->is_array())
            continue;
        deepest = std::max(deepest, depth + 1);
        for (const json& child : *node)
            open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

size_t CloudValue::TextDepth(std::string_view text, size_t stopAbove) {
    return JsonTextDepth(text, stopAbove);
}

size_t CloudValue::DepthLeftBelow(const CloudPath& path) {
    size_t used = path.Keys().size();
    // The comparison keeps the unsigned subtraction from wrapping round when the path already uses
    // every level.
    return used < CloudPath::kMaxDepth ? CloudPath::kMaxDepth - used : 0;
}

bool CloudValue::ToStoredAt(json& value, std::string& error) {
    switch (value.type()) {
    case json::value_t::null:
    case json::value_t::boolean:
    case json::value_t::string:
    case json::value_t::number_integer:
        return true;
    case json::value_t::number_unsigned: {
        // Numbers that fit become signed, so the stored form has one integer type. Larger ones
        // become doubles and may lose their last digits.
        uint64_t u = value.get<uint64_t>();
        if (u <= uint64_t(std::numeric_limits<int64_t>::max()))
            value = int64_t(u);
        else
            value = double(u);
        return true;
    }
    case json::value_t::number_float: {
        double d = value.get<double>();
        if (!std::isfinite(d)) {
            error = "number is not finite";
            return false;
        }
        // 2^63 itself is out of range; everything below it converts exactly.
        if (std::floor(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            value = int64_t(d);
        return true;
    }
    case json::value_t::array: {
        // The position becomes the key and nulls leave gaps: [5,null,7] is stored as
        // {"0":5,"2":7}.
        json object = json::object();
        for (size_t i = 0; i < value.size(); ++i) {
            json child = std::move(value[i]);
            if (!ToStoredAt(child, error))
                return false;
            if (!child.is_null())
                object[std::to_string(i)] = std::move(child);
        }
        // An array with nothing left in it becomes null, which the parent level then drops in
        // turn.
        value = object.empty() ? json() : std::move(object);
        return true;
    }
    case json::value_t::object: {
        // The placeholder is kept whole, ahead of the key check, for ResolveServerValues to
        // replace later.
        if (IsServerTimestamp(value))
            return true;
        json object = json::object();
        for (auto& [key, child] : value.items()) {
            if (!CloudPath::IsValidKey(key)) {
                error = "bad key \"" + key.substr(0, 64) + "\"";
                return false;
            }
            // Children are moved out while looping, which is fine because `value` is replaced as a
            // whole at the end.
            json stored = std::move(child);
            if (!ToStoredAt(stored, error))
                return false;
            if (!stored.is_null())
                object[key] = std::move(stored);
        }
        value = object.empty() ? json() : std::move(object);
        return true;
    }
    default:
        error = "unsupported value";
        return false;
    }
}

bool CloudValue::IsServerTimestamp(const json& value) {
    if (!value.is_object() || value.size() != 1)
        return false;
    auto it = value.find(".sv");
    return it != value.end() && *it == "timestamp";
}

// Every placeholder in one value gets the same `nowMs`, so the times within a write agree.
void CloudValue::ResolveServerValues(json& value, int64_t nowMs) {
    if (IsServerTimestamp(value)) {
        value = nowMs;
        return;
    }
    if (value.is_object() || value.is_array())
        for (json& child : value)
            ResolveServerValues(child, nowMs);
}

json CloudValue::ToRead(const json& stored) {
    if (!stored.is_object())
        return stored;
    json object = json::object();
    size_t maxIndex = 0;
    bool indexed = !stored.empty();
    for (const auto& [key, child] : stored.items()) {
        size_t index = 0;
        // One key that is no index settles the matter: `indexed` stays false for the rest of the
        // loop.
        if (indexed && IndexOf(key, index))
            maxIndex = std::max(maxIndex, index);
        else
            indexed = false;
        object[key] = ToRead(child);
    }
    // An array is returned only when more than half of its slots are filled. Keys 0 and 2 fill two
    // of three and give [x,null,y]; keys 0 and 3 fill two of four and stay an object.
    if (!indexed || stored.size() * 2 <= maxIndex + 1)
        return object;
    json array = json::array();
    for (size_t i = 0; i <= maxIndex; ++i) {
        auto it = object.find(std::to_string(i));
        array.push_back(it == object.end() ? json() : std::move(*it));
    }
    return array;
}

json CloudValue::Parse(std::string_view text, size_t maxDepth) {
    // Too deep a text gives the same discarded value as a syntax error, so callers have one
    // failure to test for.
    if (TextDepth(text, maxDepth) > maxDepth)
        return json(json::value_t::discarded);
    return json::parse(text.begin(), text.end(), nullptr, false);
}

std::string CloudValue::Dump(const json& value) {
    // Invalid UTF-8 is replaced in the output; the library's default would throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string CloudValue::Digest(const json& stored) {
    // Each byte is mixed in by xor and a multiplication that wraps at 64 bits. Objects keep their
    // keys sorted, so the order in which members were added does not change the digest.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : Dump(stored)) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char* hex = "0123456789abcdef";
    std::string out(16, '0');
    // Filled from the right, lowest four bits first, so leading zeros remain and the text has 16
    // digits.
    for (int i = 15; i >= 0; --i, h >>= 4)
        out[size_t(i)] = hex[h & 15];
    return out;
}

} // namespace lw
