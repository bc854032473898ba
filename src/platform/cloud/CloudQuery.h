#pragma once
// An ordered, limited read of a node's children.
//
// Order (orderBy):
// - Key: by key, with keys that are whole numbers (no sign, no leading 0,
//   up to 18 digits) first in numeric order, then the others by bytes.
// - Child: by the value of the child at `child` (a relative path) inside
//   each child: children without it first, then false, true, numbers
//   ascending, strings by bytes, objects (arrays count as objects); ties by
//   key as above.
// - Value: the same, on each child's own value.
// Filters: startAt / endAt keep the children whose ordering value lies at or
// after / at or before the given scalar (null, boolean, number or string) in
// that same order; equalTo is both. For Key order the bound is the key text.
// Limits: limitToFirst keeps the first N in that order, limitToLast the last
// N (still in ascending order); a limit of 0 keeps nothing. Both at once is
// refused, as is a filter that is not a scalar.

#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lw {

enum class CloudOrderBy { Key, Child, Value };

struct CloudQuery {
    CloudPath path;
    CloudOrderBy orderBy = CloudOrderBy::Key;
    CloudPath child;
    std::optional<uint32_t> limitToFirst;
    std::optional<uint32_t> limitToLast;
    std::optional<nlohmann::json> startAt;
    std::optional<nlohmann::json> endAt;
    std::optional<nlohmann::json> equalTo;

    static CloudQuery OrderByKey(CloudPath path);
    // `child` is a literal relative path ("wave", "info/map").
    static CloudQuery OrderByChild(CloudPath path, std::string_view child);
    static CloudQuery OrderByValue(CloudPath path);
    CloudQuery& LimitToFirst(uint32_t n);
    CloudQuery& LimitToLast(uint32_t n);
    CloudQuery& StartAt(nlohmann::json value);
    CloudQuery& EndAt(nlohmann::json value);
    CloudQuery& EqualTo(nlohmann::json value);

    // Why the query cannot be run, or empty when it can.
    std::string Check() const;

    // The children of `node` that the query keeps, in its order. A node that
    // is not an object (or is null) has no children.
    std::vector<std::pair<std::string, nlohmann::json>> Apply(const nlohmann::json& node) const;

    // -1, 0 or 1: the order of two ordering values (null first ... objects last).
    static int CompareValues(const nlohmann::json& a, const nlohmann::json& b);
    // -1, 0 or 1: the order of two keys.
    static int CompareKeys(std::string_view a, std::string_view b);
};

} // namespace lw
