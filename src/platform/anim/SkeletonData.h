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
// A rig (optional) draws the unit as named parts instead of one sprite:
//     "parts": [ { "name": "torso", "sprite": "Archer_torso", "size": [0.5, 0.6],
//                  "pivot": [0.5, 0.1], "at": [0, 0.4], "parent": "hips", "order": 3 }, ... ]
// "size" is the part's box in skeleton units, "pivot" its joint within the box
// (fractions, default the centre), "at" where the joint sits in its parent's
// frame (from the parent's joint; for a part without "parent", from the
// object's origin), "order" its draw order (lower behind, default its place in
// the list), "sprite" defaults to "<base sprite>_<part name>". A clip keys
// part poses:
//     "parts": { "armL": [ { "time": 0, "rotate": -20, "offset": [0, 0.02], "scale": [1, 1.05],
//                            "ease": "smooth" }, ... ] }
// "rotate" in degrees counter-clockwise, "offset" in the parent's frame,
// "scale" a number or [x, y] (all default to the rest pose: 0, none, 1).
// "ease" shapes the way from a key to the next: "smooth" (default, in and
// out), "linear" or "step". Before its first key a part holds that key, after
// its last that one; the time is the clip's own, so a looping clip loops its
// poses (the generator closes a loop with a last key equal to the first, at
// the duration). A part a clip does not key rests in that clip; mixes and
// tracks blend part poses as they blend the clip pose. A part follows its
// parent: turned, moved and scaled with it. A skin may swap part sprites:
//     { "name": "winter", "parts": { "head": "Archer_winter_head" } }
// With parts, the whole clip pose still moves (offset), scales (pulse) and
// tints the rig; while a clip's "sprite" shows (a drawn pose such as a shot
// or a muzzle flash), that sprite is drawn whole in place of the parts,
// unless the skeleton has a look for it: the rig is drawn on, with the look's
// part sprites (over the skin's swaps; a part it does not name keeps its own):
//     "looks": { "Archer_fallen": { "head": "Archer_fallen_head", ... } }
//
// Loading checks everything: a missing field of the wrong kind, a negative or
// non-finite duration, an event or key outside its clip, an empty or repeated
// name, a part that is not defined, a cycle of parents, more than 32 parts is an error that names
// the file and the place, and nothing is loaded.

#include "platform/Math.h"
#include "platform/Templates.h"

#include <nlohmann/json.hpp>

#include <cstdint>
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

enum class PartEase : uint8_t { Smooth, Linear, Step };

// One key of a part's pose within a clip.
struct PartKey {
    float time = 0;
    float rotate = 0; // degrees, counter-clockwise
    Vector2 offset{};
    Vector2 scale{1, 1};
    PartEase ease = PartEase::Smooth; // towards the next key
};

// The keys of one part within one clip, sorted by time.
struct PartTrack {
    int part = 0;
    std::vector<PartKey> keys;
};

struct SkeletonPart {
    std::string name;
    std::string sprite;
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 at{};
    int parent = -1; // index into the skeleton's parts, -1 for the origin
    int order = 0;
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

    std::vector<PartTrack> partTracks;
    // Per part of the skeleton: its index in partTracks, or -1 when this clip does not key it.
    std::vector<int> partTrackOf;

    // The first event of that name, or null.
    const SkeletonEvent* FindEvent(std::string_view eventName) const;
};

struct SkeletonSkin {
    std::string name;
    std::string sprite; // empty: the skeleton's base sprite
    Color tint{};
    // Per part of the skeleton: the sprite this skin draws it with (empty: the part's own); empty without swaps.
    std::vector<std::string> partSprites;
};

class SkeletonData {
public:
    // A rig has at most this many parts (they are posed in fixed room).
    static constexpr size_t kMaxParts = 32;

    std::string name;
    std::string sprite;
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0};
    float defaultMix = 0;
    std::vector<SkeletonClip> clips;
    std::vector<SkeletonSkin> skins;
    std::vector<SkeletonPart> parts;
    // The drawn poses the rig draws on: per look, its clip sprite (as name and
    // sprite) and its part swaps.
    std::vector<SkeletonSkin> looks;
    // Part indices, each after its parent (the order poses are composed in).
    std::vector<int> partsByDepth;
    // Part indices in draw order (by "order", then their place in the list).
    std::vector<int> partsByOrder;

    const SkeletonClip* FindClip(std::string_view clipName) const;
    const SkeletonSkin* FindSkin(std::string_view skinName) const;
    // The index of the part of that name, or -1.
    int FindPart(std::string_view partName) const;
    // The sprite drawn for a part under a skin.
    std::string_view PartSprite(int part, const SkeletonSkin* skin) const;
    // The look for a clip's drawn sprite, or null: the sprite is drawn whole.
    const SkeletonSkin* FindLook(std::string_view drawnSprite) const;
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
