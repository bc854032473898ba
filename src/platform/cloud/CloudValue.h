#pragma once
// The value rules shared by the local store, the REST client and the
// loopback server (see ICloudDatabase.h, "Values").
//
// Stored form: objects only (arrays become objects keyed by index), no null
// inside objects, no empty objects, integers as int64 (whole doubles and
// unsigned values that fit are turned into int64), every key valid. Read
// form: the stored form with index-keyed objects turned back into arrays.

#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace lw {

class CloudValue {
public:
    // Turns `value` into stored form in place; false (with `error` set) when
    // it holds a bad key or a number that is not finite, or is nested deeper
    // than `maxDepth` (checked first, without recursion, so that a hostile
    // value cannot exhaust the stack).
    // A server value, {".sv": "timestamp"}, passes through as it is: the
    // store puts its own time there (ResolveServerValues) as it writes.
    static bool ToStored(nlohmann::json& value, std::string& error, size_t maxDepth = CloudPath::kMaxDepth);

    // Whether `value` is a server value placeholder ({".sv": "timestamp"}).
    static bool IsServerTimestamp(const nlohmann::json& value);
    // Replaces every server value in `value` (of a checked depth) with
    // `nowMs`, the server's milliseconds since 1970, before the rules see it.
    static void ResolveServerValues(nlohmann::json& value, int64_t nowMs);
    // Turns a stored value into read form.
    static nlohmann::json ToRead(const nlohmann::json& stored);
    // Parses JSON text without throwing; a discarded value on failure, and
    // for text nested deeper than `maxDepth` (found by a scan of the text
    // before it is parsed).
    static nlohmann::json Parse(std::string_view text, size_t maxDepth = CloudPath::kMaxDepth);
    // How many objects and arrays enclose the deepest point of the value (a
    // scalar 0, {"a": 1} and [] 1): with the path's keys, the number of keys
    // down to its deepest leaf. Not recursive.
    static size_t Depth(const nlohmann::json& value);
    // The same for JSON text, counted without parsing it; the scan stops once
    // the depth passes `stopAbove`, so the answer is then only "more".
    static size_t TextDepth(std::string_view text, size_t stopAbove);
    // The depth a value written at `path` may have (zero for a path too deep
    // for any object).
    static size_t DepthLeftBelow(const CloudPath& path);
    // Compact JSON text; invalid UTF-8 in strings is replaced, never thrown on.
    static std::string Dump(const nlohmann::json& value);
    // A digest of the stored value's text, for ETags.
    static std::string Digest(const nlohmann::json& stored);

    // The node at `keys` below `root`, or null when absent.
    template <class Keys> static const nlohmann::json* Find(const nlohmann::json& root, const Keys& keys) {
        const nlohmann::json* node = &root;
        for (const auto& key : keys) {
            if (!node->is_object())
                return nullptr;
            auto it = node->find(key);
            if (it == node->end())
                return nullptr;
            node = &*it;
        }
        return node->is_null() ? nullptr : node;
    }

    // Puts a stored value at `keys` below `root` (null removes it, and parents
    // left empty are removed too; a scalar in the way is replaced by an object).
    template <class Keys> static void Put(nlohmann::json& root, const Keys& keys, nlohmann::json value) {
        PutAt(root, keys.begin(), keys.end(), std::move(value));
    }

private:
    static bool ToStoredAt(nlohmann::json& value, std::string& error);

    template <class It> static void PutAt(nlohmann::json& node, It begin, It end, nlohmann::json&& value) {
        if (begin == end) {
            node = std::move(value);
            return;
        }
        if (!node.is_object()) {
            if (value.is_null())
                return;
            node = nlohmann::json::object();
        }
        auto it = node.find(*begin);
        if (it == node.end()) {
            if (value.is_null())
                return;
            it = node.emplace(*begin, nlohmann::json()).first;
        }
        PutAt(*it, std::next(begin), end, std::move(value));
        if (it->is_null() || (it->is_object() && it->empty()))
            node.erase(it);
        if (node.empty())
            node = nullptr;
    }
};

} // namespace lw
