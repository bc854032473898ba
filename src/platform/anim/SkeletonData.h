#pragma once
// The authored data of an animated unit: its clips (name, duration, loop
// flag, named events at given times and a simple pose), its skins and how it
// is drawn. Shared, read-only once loaded; every SkeletonAnimation or
// SkeletonGraphic of the same skeleton points at the same SkeletonData.
//
// Format (assets/skeletons/<name>.json, or the same object inline in a
// template's "skeleton" field):
//   { "sprite": "Archer",          base sprite (default: the skeleton's name)
//     "size": [1.2, 1.6],          drawn box in world units (default [1, 1])
//     "pivot": [0.5, 0],           the object's position within the box (default bottom centre)
//     "defaultMix": 0.1,           mix duration of new track entries, seconds (default 0)
//     "skins": [ "default", { "name": "winter", "sprite": "Archer_winter", "tint": "#ddeeff" } ],
//     "clips": [
//       { "name": "idle", "duration": 1.0, "loop": true, "pulse": 0.03 },
//       { "name": "attack", "duration": 0.6, "sprite": "Archer_attack", "tint": "#ffe0e0",
//         "offset": [0.15, 0], "events": [ { "name": "attack", "time": 0.35 } ] } ] }
// Every key but "clips" is optional. Skins default to one skin "default"; the
// first skin is the one a skeleton starts with. A clip's pose keys only what
// it names: "sprite" replaces the drawn sprite, "tint" multiplies the colour,
// "offset" (world units) and "pulse" (relative scale) follow a bump that is 0
// at the clip's start and end and full in its middle. Event times lie within
// [0, duration]; events of a clip are kept sorted by time (authored order at
// equal times).
//
// Loading checks everything: a missing field of the wrong kind, a negative or
// non-finite duration, an event outside its clip, an empty or repeated name
// is an error that names the file and the place, and nothing is loaded.

#include "platform/Math.h"
#include "platform/Templates.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct SkeletonEvent {
    std::string name;
    float time = 0;
    // Index within its clip's (sorted) event list.
    int index = 0;
};

struct SkeletonClip {
    std::string name;
    float duration = 0;
    // The authored default; SetAnimation's own loop argument always decides.
    bool loop = false;
    std::vector<SkeletonEvent> events;
    // Index within the skeleton's clip list.
    int index = 0;

    bool keysSprite = false, keysTint = false, keysOffset = false, keysPulse = false;
    std::string sprite;
    Color tint{};
    Vector2 offset{};
    float pulse = 0;

    // The first event of that name, or null.
    const SkeletonEvent* FindEvent(std::string_view eventName) const;
};

struct SkeletonSkin {
    std::string name;
    std::string sprite; // empty: the skeleton's base sprite
    Color tint{};
};

class SkeletonData {
public:
    std::string name;
    std::string sprite;
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0};
    float defaultMix = 0;
    std::vector<SkeletonClip> clips;
    std::vector<SkeletonSkin> skins;

    const SkeletonClip* FindClip(std::string_view clipName) const;
    const SkeletonSkin* FindSkin(std::string_view skinName) const;
    // The sprite drawn with a skin when no clip keys one.
    std::string_view SpriteOf(const SkeletonSkin* skin) const;

    // Logs an unknown clip or skin name once per skeleton and name (callers
    // that pass the same wrong name every frame do not flood the log).
    void ReportUnknown(std::string_view what, std::string_view unknownName) const;

    // Parses a skeleton; on failure returns null and, when `error` is given,
    // the reason prefixed with `origin`.
    static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& j, std::string_view origin,
                                                        std::string* error = nullptr);
    // Loads "skeletons/<name>" once and keeps it; null (logged) when missing or invalid.
    static std::shared_ptr<const SkeletonData> Load(std::string_view skeletonName);
    // Forgets loaded skeletons (tests that change the assets root).
    static void ClearCache();

private:
    mutable std::vector<std::string> m_reported;
};

// A template field that names a skeleton asset ("skeleton": "Archer") or
// holds one inline ("skeleton": { "clips": [...] }). Copies share the data.
struct SkeletonDataRef {
    std::shared_ptr<const SkeletonData> data;
};

template <> struct FieldCodec<SkeletonDataRef> {
    static bool Read(const nlohmann::json& j, SkeletonDataRef& out, const RefMap&);
    static void Copy(SkeletonDataRef& d, const SkeletonDataRef& s, const RefMap&) { d = s; }
};

} // namespace lw
