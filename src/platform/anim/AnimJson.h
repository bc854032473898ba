#pragma once
// Checked reads of the animation assets' JSON. Each returns false, with the
// reason in `error`, when the key is present with the wrong kind of value; a
// missing key leaves `out` as it is.

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Math.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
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

// Assets of one kind loaded by name from a folder, parsed once and shared.
// `T::FromJson(json, assetName, &error)` builds the asset or returns null with
// the reason; a missing file is logged by Assets, a faulty one here.
template <class T> class NamedAssetCache {
public:
    std::shared_ptr<const T> Load(std::string_view folder, std::string_view name) {
        {
            std::lock_guard lock(m_mutex);
            if (auto it = m_loaded.find(name); it != m_loaded.end())
                return it->second;
        }
        std::string asset = std::string(folder) + "/" + std::string(name);
        std::optional<nlohmann::json> j = Assets::LoadJson(asset);
        if (!j)
            return nullptr;
        if (j->is_object() && !j->contains("name"))
            (*j)["name"] = std::string(name);
        std::string error;
        std::shared_ptr<const T> loaded = T::FromJson(*j, asset, &error);
        if (!loaded) {
            LW_LOG_ERROR(error);
            return nullptr;
        }
        std::lock_guard lock(m_mutex);
        m_loaded.emplace(std::string(name), loaded);
        return loaded;
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_loaded.clear();
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> m_loaded;
};

// A template field naming an asset (a string, loaded with T::Load), holding
// one inline (an object, parsed with T::FromJson), or none (null).
template <class T>
bool ReadAssetField(const nlohmann::json& j, std::shared_ptr<const T>& out, const char* inlineOrigin) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (j.is_string()) {
        out = T::Load(j.get<std::string>());
        return out != nullptr;
    }
    std::string error;
    out = T::FromJson(j, inlineOrigin, &error);
    if (!out)
        LW_LOG_ERROR(error);
    return out != nullptr;
}

} // namespace lw::animjson
