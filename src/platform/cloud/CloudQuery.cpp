/*
 * Builds ordered reads of a node's children and runs them in memory. A query starts at one of the
 * OrderBy functions, which fix the path and the ordering, and chained calls may add limits and
 * bounds; nothing is verified until Check. Apply calls Check itself, gives each child an ordering
 * value, filters by the bounds, sorts, and cuts to the limit last. Filtering and sorting share the
 * same comparisons, so a bound cuts exactly where the sort would place it.
 */
#include "platform/cloud/CloudQuery.h"

#include "platform/cloud/CloudValue.h"

#include <algorithm>

namespace lw {
namespace {

using json = nlohmann::json;

// Place of a JSON type in the ordering. Only numbers (3) and strings (4) need a further look at
// their contents; CompareValues tests for these two ranks by number and must change with them.
int Rank(const json& v) {
    switch (v.type()) {
    case json::value_t::null:
        return 0;
    case json::value_t::boolean:
        return v.get<bool>() ? 2 : 1;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        return 3;
    case json::value_t::string:
        return 4;
    default:
        return 5;
    }
}

template <class T> int Sign(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool IsNegative(const json& whole) {
    return !whole.is_number_unsigned() && whole.get<int64_t>() < 0;
}

int CompareNumbers(const json& a, const json& b) {
    // is_number_integer holds for unsigned values too (a bound above 2^63 in
    // a query), which get<int64_t> would wrap to a negative number.
    if (a.is_number_integer() && b.is_number_integer()) {
        const bool aNegative = IsNegative(a), bNegative = IsNegative(b);
        if (aNegative != bNegative)
            return aNegative ? -1 : 1;
        // With equal signs, negatives fit int64_t and the rest fit uint64_t; -1 against 2^63 was
        // already settled by sign.
        if (aNegative)
            return Sign(a.get<int64_t>(), b.get<int64_t>());
        return Sign(a.get<uint64_t>(), b.get<uint64_t>());
    }
    return Sign(a.get<long double>(), b.get<long double>());
}

// Keys that are whole numbers sort first, by value.
bool NumericKey(std::string_view key, int64_t& n) {
    // Eighteen digits at most keep n below 10^18, inside int64_t, so the loop cannot overflow. "0"
    // counts as a number, "07" does not.
    if (key.empty() || key.size() > 18 || (key.size() > 1 && key[0] == '0'))
        return false;
    n = 0;
    for (char c : key) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    return true;
}

bool IsScalar(const json& v) {
    return !v.is_object() && !v.is_array() && !v.is_binary() && !v.is_discarded();
}

} // namespace

CloudQuery CloudQuery::OrderByKey(CloudPath path) {
    CloudQuery q;
    q.path = std::move(path);
    q.orderBy = CloudOrderBy::Key;
    return q;
}

CloudQuery CloudQuery::OrderByChild(CloudPath path, std::string_view child) {
    CloudQuery q;
    q.path = std::move(path);
    q.orderBy = CloudOrderBy::Child;
    q.child = CloudPath::Literal(child);
    return q;
}

CloudQuery CloudQuery::OrderByValue(CloudPath path) {
    CloudQuery q;
    q.path = std::move(path);
    q.orderBy = CloudOrderBy::Value;
    return q;
}

CloudQuery& CloudQuery::LimitToFirst(uint32_t n) {
    limitToFirst = n;
    return *this;
}

CloudQuery& CloudQuery::LimitToLast(uint32_t n) {
    limitToLast = n;
    return *this;
}

CloudQuery& CloudQuery::StartAt(json value) {
    startAt = std::move(value);
    return *this;
}

CloudQuery& CloudQuery::EndAt(json value) {
    endAt = std::move(value);
    return *this;
}

CloudQuery& CloudQuery::EqualTo(json value) {
    equalTo = std::move(value);
    return *this;
}

std::string CloudQuery::Check() const {
    if (!path.Valid())
        return path.Error();
    if (orderBy == CloudOrderBy::Child && (!child.Valid() || child.IsRoot()))
        return "bad ordering child: " + (child.Valid() ? std::string("empty") : child.Error());
    if (limitToFirst && limitToLast)
        return "limitToFirst and limitToLast together";
    for (const auto* bound : {&startAt, &endAt, &equalTo}) {
        // An unset bound is skipped, but one set to null is a real bound and passes for child and
        // value ordering.
        if (!*bound)
            continue;
        if (!IsScalar(**bound))
            return "a query bound must be null, a boolean, a number or a string";
        // Apply takes the text out of a key bound with get_ref, which throws on any other type.
        if (orderBy == CloudOrderBy::Key && !(*bound)->is_string())
            return "a bound on keys must be a string";
    }
    return {};
}

int CloudQuery::CompareValues(const json& a, const json& b) {
    int ra = Rank(a), rb = Rank(b);
    if (ra != rb)
        return Sign(ra, rb);
    if (ra == 3)
        return CompareNumbers(a, b);
    if (ra == 4)
        return Sign(a.get_ref<const std::string&>(), b.get_ref<const std::string&>());
    return 0;
}

// "9" comes before "10" because 9 < 10, and both come before "07" and "a", which are compared as
// text.
int CloudQuery::CompareKeys(std::string_view a, std::string_view b) {
    int64_t na = 0, nb = 0;
    bool ia = NumericKey(a, na), ib = NumericKey(b, nb);
    if (ia != ib)
        return ia ? -1 : 1;
    if (ia)
        return Sign(na, nb);
    return Sign(a, b);
}

std::vector<std::pair<std::string, json>> CloudQuery::Apply(const json& node) const {
    std::vector<std::pair<std::string, json>> out;
    if (!node.is_object() || !Check().empty())
        return out;

    // Points into the node instead of copying children. `order` stays null when sorting by key or
    // when the ordering child is missing, so missing and null sort alike.
    struct Row {
        const std::string* key;
        const json* child;
        json order;
    };
    std::vector<Row> rows;
    rows.reserve(node.size());
    for (auto it = node.begin(); it != node.end(); ++it) {
        Row row{&it.key(), &*it, json()};
        if (orderBy == CloudOrderBy::Child) {
            if (const json* v = CloudValue::Find(*it, child.Keys()))
                row.order = *v;
        } else if (orderBy == CloudOrderBy::Value) {
            row.order = *it;
        }
        rows.push_back(std::move(row));
    }

    auto compareRow = [&](const Row& row, const json& bound) {
        if (orderBy == CloudOrderBy::Key)
            return CompareKeys(*row.key, bound.get_ref<const std::string&>());
        return CompareValues(row.order, bound);
    };
    std::erase_if(rows, [&](const Row& row) {
        if (startAt && compareRow(row, *startAt) < 0)
            return true;
        if (endAt && compareRow(row, *endAt) > 0)
            return true;
        if (equalTo && compareRow(row, *equalTo) != 0)
            return true;
        return false;
    });
    // Keys within an object are unique and different keys never compare equal, so ties on value
    // end in one fixed order although std::sort is not stable.
    std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        if (orderBy != CloudOrderBy::Key)
            if (int c = CompareValues(a.order, b.order))
                return c < 0;
        return CompareKeys(*a.key, *b.key) < 0;
    });

    // With 5 rows left and limitToLast 2, keep is 2 and first is 3, so rows 3 and 4 go out, still
    // ascending. Check has ruled out both limits at once.
    size_t first = 0, count = rows.size();
    if (limitToFirst)
        count = std::min<size_t>(count, *limitToFirst);
    if (limitToLast) {
        size_t keep = std::min<size_t>(count, *limitToLast);
        first = count - keep;
        count = keep;
    }
    out.reserve(count);
    for (size_t i = first; i < first + count; ++i)
        out.emplace_back(*rows[i].key, CloudValue::ToRead(*rows[i].child));
    return out;
}

} // namespace lw
