#pragma once
// Checked reads of the animation assets' JSON. Each returns false, with the
// reason in `error`, when the key is present with the wrong kind of value; a
// missing key leaves `out` as it is.

#include "platform/Math.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace lw::animjson {

bool Number(const nlohmann::json& obj, const char* key, float& out, std::string& error);
bool Bool(const nlohmann::json& obj, const char* key, bool& out, std::string& error);
bool String(const nlohmann::json& obj, const char* key, std::string& out, std::string& error);
bool Vec2(const nlohmann::json& obj, const char* key, Vector2& out, std::string& error);
// [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
bool Colour(const nlohmann::json& obj, const char* key, Color& out, std::string& error);
// Fails for keys that are not in `known` (a typo in content is reported, not ignored).
bool OnlyKeys(const nlohmann::json& obj, std::initializer_list<std::string_view> known, std::string& error);

} // namespace lw::animjson
