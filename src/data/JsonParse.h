#pragma once
// JSON text of the records, lists, dictionaries and date-times kept in string
// entries of the store (and in cloud records).
//
// Forms (written compact, read leniently as to white space):
// - a list: a JSON array, enumeration values as their numbers: [3,0,1,2];
// - a dictionary with int keys: an object whose member names are the
//   decimal keys, in key order;
// - a value pair or tuple: an object with members "Item1", "Item2", ...;
// - a date-time: a JSON string in the round-trip form of DateTime.
//
// FromJson never fails loudly: for null or empty text, malformed JSON (or
// JSON nested deeper than kMaxJsonDepth) or a value that does not fit T it
// gives none (and reports nothing; callers that fall back log it). A type
// opts in by specialising JsonCodec<T>.

#include "data/DateTime.h"
#include "platform/JsonReader.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lw {

using Json = nlohmann::ordered_json;

// Write(value) gives the JSON value; Read(json, out) fills `out` and says
// whether the JSON fitted (members absent from a record keep `out`'s values).
template <class T, class Enable = void> struct JsonCodec;

class JsonParse {
public:
    template <class T> static std::string ToJson(const T& value) { return JsonCodec<T>::Write(value).dump(); }

    template <class T> static std::optional<T> FromJson(std::string_view text) {
        if (text.empty())
            return std::nullopt;
        Json json = ParseOutsideJson<Json>(text);
        if (json.is_discarded())
            return std::nullopt;
        T value{};
        if (!JsonCodec<T>::Read(json, value))
            return std::nullopt;
        return value;
    }
};

template <> struct JsonCodec<bool> {
    static Json Write(bool v) { return v; }
    static bool Read(const Json& j, bool& out) {
        if (!j.is_boolean())
            return false;
        out = j.get<bool>();
        return true;
    }
};

template <> struct JsonCodec<int> {
    static Json Write(int v) { return v; }
    static bool Read(const Json& j, int& out) {
        if (j.is_number_unsigned()) {
            auto v = j.get<uint64_t>();
            if (v > uint64_t(INT_MAX))
                return false;
            out = int(v);
            return true;
        }
        if (!j.is_number_integer())
            return false;
        auto v = j.get<int64_t>();
        if (v < INT_MIN || v > INT_MAX)
            return false;
        out = int(v);
        return true;
    }
};

template <> struct JsonCodec<double> {
    static Json Write(double v) { return v; }
    static bool Read(const Json& j, double& out) {
        if (!j.is_number())
            return false;
        out = j.get<double>();
        return true;
    }
};

template <> struct JsonCodec<float> {
    // Written with the float's shortest digits (0.1, not 0.10000000149...).
    static Json Write(float v) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        *r.ptr = '\0';
        return std::strtod(buf, nullptr);
    }
    static bool Read(const Json& j, float& out) {
        if (!j.is_number())
            return false;
        out = float(j.get<double>());
        return true;
    }
};

template <> struct JsonCodec<std::string> {
    static Json Write(const std::string& v) { return v; }
    static bool Read(const Json& j, std::string& out) {
        if (!j.is_string())
            return false;
        out = j.get<std::string>();
        return true;
    }
};

template <class E> struct JsonCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Json Write(E v) { return static_cast<int>(v); }
    static bool Read(const Json& j, E& out) {
        int v = 0;
        if (!JsonCodec<int>::Read(j, v))
            return false;
        out = static_cast<E>(v);
        return true;
    }
};

template <> struct JsonCodec<DateTime> {
    static Json Write(const DateTime& v) { return v.ToIsoString(); }
    static bool Read(const Json& j, DateTime& out) {
        if (!j.is_string())
            return false;
        std::optional<DateTime> t = DateTime::ParseIso(j.get_ref<const std::string&>());
        if (!t)
            return false;
        out = *t;
        return true;
    }
};

template <class T> struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& v) {
        Json j = Json::array();
        for (const T& e : v)
            j.push_back(JsonCodec<T>::Write(e));
        return j;
    }
    static bool Read(const Json& j, std::vector<T>& out) {
        if (!j.is_array())
            return false;
        out.clear();
        out.reserve(j.size());
        for (const Json& e : j) {
            T value{};
            if (!JsonCodec<T>::Read(e, value))
                return false;
            out.push_back(std::move(value));
        }
        return true;
    }
};

template <class T> struct JsonCodec<std::map<int, T>> {
    static Json Write(const std::map<int, T>& v) {
        Json j = Json::object();
        for (const auto& [key, value] : v)
            j[std::to_string(key)] = JsonCodec<T>::Write(value);
        return j;
    }
    static bool Read(const Json& j, std::map<int, T>& out) {
        if (!j.is_object())
            return false;
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& name = it.key();
            int key = 0;
            auto r = std::from_chars(name.data(), name.data() + name.size(), key);
            if (r.ec != std::errc() || r.ptr != name.data() + name.size())
                return false;
            T value{};
            if (!JsonCodec<T>::Read(it.value(), value))
                return false;
            out[key] = std::move(value);
        }
        return true;
    }
};

template <class A, class B> struct JsonCodec<std::pair<A, B>> {
    static Json Write(const std::pair<A, B>& v) {
        Json j = Json::object();
        j["Item1"] = JsonCodec<A>::Write(v.first);
        j["Item2"] = JsonCodec<B>::Write(v.second);
        return j;
    }
    static bool Read(const Json& j, std::pair<A, B>& out) {
        if (!j.is_object())
            return false;
        if (auto it = j.find("Item1"); it != j.end() && !JsonCodec<A>::Read(*it, out.first))
            return false;
        if (auto it = j.find("Item2"); it != j.end() && !JsonCodec<B>::Read(*it, out.second))
            return false;
        return true;
    }
};

// Reads member `name` of a record into `field` when present: the helper of
// record codecs. False only when the member is there and does not fit.
template <class T> bool ReadJsonMember(const Json& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it == j.end())
        return true;
    return JsonCodec<T>::Read(*it, field);
}

} // namespace lw
