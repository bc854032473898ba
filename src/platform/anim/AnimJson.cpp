/*
 * Typed lookups in a JSON object that tell apart an absent key, a usable value and a value of the
 * wrong kind. An absent key counts as success, so a caller puts its default in the output first
 * and can chain the calls, stopping at the first failure. OnlyKeys completes them by catching
 * misspelt keys, which the lookups would take for absent ones.
 */
#include "platform/anim/AnimJson.h"
#include "platform/JsonReader.h"

#include "platform/Templates.h"

#include <cmath>

namespace lw::animjson {

bool Number(const nlohmann::json& obj, const char* key, float& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end())
        return true;
    // The kind is tested first because get<double> throws on a string, for example.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error = std::string("\"") + key + "\" must be a finite number";
        return false;
    }
    out = it->get<float>();
    return true;
}

bool Bool(const nlohmann::json& obj, const char* key, bool& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end())
        return true;
    // Numbers are refused too: 0 and 1 do not stand for false and true.
    if (!it->is_boolean()) {
        error = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool String(const nlohmann::json& obj, const char* key, std::string& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end())
        return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" must be a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool Vec2(const nlohmann::json& obj, const char* key, Vector2& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end())
        return true;
    // Both parts go to locals first, so [1, "a"] fails without having changed half of `out`.
    float x = 0, y = 0;
    if (!it->is_array() || it->size() != 2 || !json_value::Float((*it)[0], x) || !json_value::Float((*it)[1], y)) {
        error = std::string("\"") + key + "\" must be [x, y]";
        return false;
    }
    out = {x, y};
    return true;
}

bool Colour(const nlohmann::json& obj, const char* key, Color& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end())
        return true;
    if (!FieldCodec<Color>::Read(*it, out, RefMap{})) {
        error = std::string("\"") + key + "\" must be a colour ([r, g, b(, a)] or \"#RRGGBB(AA)\")";
        return false;
    }
    return true;
}

// `obj` must be an object, since key() throws for the elements of an array. The scan stops at the
// first unknown key, so one error names one key.
bool OnlyKeys(const nlohmann::json& obj, std::initializer_list<std::string_view> known, std::string& error) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool found = false;
        for (std::string_view k : known)
            found = found || k == it.key();
        if (!found) {
            error = "unknown key \"" + it.key() + "\"";
            return false;
        }
    }
    return true;
}

} // namespace lw::animjson
