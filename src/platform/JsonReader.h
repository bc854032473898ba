#pragma once
// The one checked path for outside JSON (kept files, scripts, templates,
// answers from services): every member is read through a reader that checks
// its type and range and, on a mismatch, keeps the caller's value and
// records a fault with its place ("pending[2].id: must be a whole number
// from 1 to 1073741823"). Nothing here throws, whatever the document holds.
//
// Contract
// - A member that is absent keeps `out` and is no fault, unless Require
//   was asked for it. A present member of the wrong type, or a number out
//   of range (or not whole where a whole number is asked, or not finite),
//   is a fault and keeps `out`.
// - Places are paths from the document's root: members joined by '.',
//   array elements as "[i]". Nested and Element make readers of inner
//   values that share the fault list.
// - The reader refers to its JSON and its fault list; both must outlive it.
// - Works on nlohmann::json and nlohmann::ordered_json alike.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lw {

struct JsonFault {
    // Where in the document; empty for the document as a whole.
    std::string place;
    std::string message;

    // "place: message", or the message alone for the whole document.
    std::string Text() const { return place.empty() ? message : place + ": " + message; }
};

// The faults as one line each ("file: place: message"), for a log line.
inline std::string JsonFaultsText(const std::vector<JsonFault>& faults, std::string_view origin) {
    std::string out;
    for (const JsonFault& f : faults) {
        if (!out.empty())
            out += "; ";
        out += std::string(origin) + ": " + f.Text();
    }
    return out;
}

// Value readers, for a value that is not a member (an array element, a whole
// document). They say whether `j` fitted; `out` changes only when it did.
namespace json_value {

template <class J> bool Whole(const J& j, int64_t& out, int64_t min, int64_t max) {
    int64_t v = 0;
    if (j.is_number_unsigned()) {
        uint64_t u = j.template get<uint64_t>();
        if (u > uint64_t(INT64_MAX))
            return false;
        v = int64_t(u);
    } else if (j.is_number_integer()) {
        v = j.template get<int64_t>();
    } else if (j.is_number_float()) {
        // 3.0 is a whole number; 1e300 and 2.5 are not.
        double d = j.template get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9.2e18 || d > 9.2e18)
            return false;
        v = int64_t(d);
    } else {
        return false;
    }
    if (v < min || v > max)
        return false;
    out = v;
    return true;
}

template <class J> bool Number(const J& j, double& out, double min, double max) {
    if (!j.is_number())
        return false;
    double d = j.template get<double>();
    if (!std::isfinite(d) || d < min || d > max)
        return false;
    out = d;
    return true;
}

// A float that a float can hold: finite and within ±3.4e38.
template <class J> bool Float(const J& j, float& out) {
    double d = 0;
    if (!Number(j, d, -3.4e38, 3.4e38))
        return false;
    out = float(d);
    return true;
}

template <class J> bool Text(const J& j, std::string& out) {
    if (!j.is_string())
        return false;
    out = j.template get_ref<const std::string&>();
    return true;
}

} // namespace json_value

// Outside JSON deeper than this is refused before it is parsed: the parser
// and every copy of a value recurse once per level, and a file of a hundred
// thousand '[' would end the game on its stack.
inline constexpr int kMaxJsonDepth = 256;

// The depth of the deepest array or object of `text` (brackets inside
// strings do not count), read without parsing; the scan stops as soon as it
// passes `stopAbove`, so hostile text costs no more than that.
inline size_t JsonTextDepth(std::string_view text, size_t stopAbove) {
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > stopAbove)
                return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// Whether `text` nests arrays and objects deeper than `maxDepth`.
inline bool JsonNestsDeeper(std::string_view text, int maxDepth = kMaxJsonDepth) {
    return maxDepth < 0 || JsonTextDepth(text, size_t(maxDepth)) > size_t(maxDepth);
}

// Parses outside JSON text without throwing: a discarded value when it is no
// JSON or nests deeper than kMaxJsonDepth.
template <class J = nlohmann::json> J ParseOutsideJson(std::string_view text) {
    if (JsonNestsDeeper(text))
        return J(J::value_t::discarded);
    return J::parse(text.begin(), text.end(), nullptr, false);
}

template <class J> class BasicJsonReader {
public:
    BasicJsonReader(const J& json, std::vector<JsonFault>& faults, std::string path = {})
        : m_json(&json), m_faults(&faults), m_path(std::move(path)) {}

    const J& json() const { return *m_json; }
    const std::string& path() const { return m_path; }
    std::vector<JsonFault>& faults() const { return *m_faults; }

    std::string Place(std::string_view name) const {
        if (name.empty())
            return m_path;
        if (m_path.empty())
            return std::string(name);
        return m_path + "." + std::string(name);
    }
    // Records a fault on a member (empty name: on this value).
    void Fault(std::string_view name, std::string message) const {
        m_faults->push_back(JsonFault{Place(name), std::move(message)});
    }

    // False (and a fault) when this value is not an object.
    bool IsObject() const {
        if (m_json->is_object())
            return true;
        Fault({}, "must be a JSON object");
        return false;
    }
    bool Has(std::string_view name) const { return Member(name) != nullptr; }
    // False (and a fault) when the member is absent.
    bool Require(std::string_view name) const {
        if (Has(name))
            return true;
        Fault(name, "is missing");
        return false;
    }
    // The member itself, or null when absent (or this is no object).
    const J* Member(std::string_view name) const {
        if (!m_json->is_object())
            return nullptr;
        auto it = m_json->find(name);
        return it == m_json->end() ? nullptr : &*it;
    }

    bool Bool(std::string_view name, bool& out) const {
        const J* j = Member(name);
        if (!j)
            return true;
        if (!j->is_boolean())
            return Fail(name, "must be true or false");
        out = j->template get<bool>();
        return true;
    }
    template <class I> bool Whole(std::string_view name, I& out, int64_t min, int64_t max) const {
        static_assert(std::is_integral_v<I>);
        const J* j = Member(name);
        if (!j)
            return true;
        int64_t v = 0;
        if (!json_value::Whole(*j, v, min, max))
            return Fail(name, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        out = I(v);
        return true;
    }
    // A whole number of any size (read as 64 bits, never truncated) clamped
    // into [min, max], a fault when it had to be; a member that is no whole
    // number keeps `out` (a fault too). False only for the latter.
    template <class I> bool Clamped(std::string_view name, I& out, int64_t min, int64_t max) const {
        static_assert(std::is_integral_v<I>);
        int64_t v = int64_t(out);
        if (!Whole(name, v, INT64_MIN, INT64_MAX))
            return false;
        if (v < min || v > max)
            Fault(name, "clamped into " + std::to_string(min) + " to " + std::to_string(max));
        out = I(std::clamp(v, min, max));
        return true;
    }
    bool Number(std::string_view name, double& out, double min, double max) const {
        const J* j = Member(name);
        if (!j)
            return true;
        if (!json_value::Number(*j, out, min, max))
            return Fail(name, "must be a number from " + Short(min) + " to " + Short(max));
        return true;
    }
    bool Number(std::string_view name, float& out, float min, float max) const {
        double d = out;
        if (!Number(name, d, min, max))
            return false;
        out = float(d);
        return true;
    }
    bool Text(std::string_view name, std::string& out) const {
        const J* j = Member(name);
        if (!j)
            return true;
        if (!json_value::Text(*j, out))
            return Fail(name, "must be a text");
        return true;
    }
    // The member as an object or an array; null when absent, and null with a
    // fault when it is of another type.
    const J* Object(std::string_view name) const {
        const J* j = Member(name);
        if (j && !j->is_object()) {
            Fault(name, "must be a JSON object");
            return nullptr;
        }
        return j;
    }
    const J* Array(std::string_view name) const {
        const J* j = Member(name);
        if (j && !j->is_array()) {
            Fault(name, "must be a list");
            return nullptr;
        }
        return j;
    }

    BasicJsonReader Nested(const J& json, std::string_view name) const {
        return BasicJsonReader(json, *m_faults, Place(name));
    }
    BasicJsonReader Element(const J& json, std::string_view arrayName, size_t index) const {
        return BasicJsonReader(json, *m_faults, Place(arrayName) + "[" + std::to_string(index) + "]");
    }

private:
    bool Fail(std::string_view name, std::string message) const {
        Fault(name, std::move(message));
        return false;
    }
    static std::string Short(double v) {
        std::string s = std::to_string(v);
        if (s.find('.') != std::string::npos) {
            while (!s.empty() && s.back() == '0')
                s.pop_back();
            if (!s.empty() && s.back() == '.')
                s.pop_back();
        }
        return s;
    }

    const J* m_json;
    std::vector<JsonFault>* m_faults;
    std::string m_path;
};

using JsonReader = BasicJsonReader<nlohmann::json>;
using OrderedJsonReader = BasicJsonReader<nlohmann::ordered_json>;

} // namespace lw
