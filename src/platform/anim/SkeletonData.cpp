/*
 * Builds a SkeletonData from JSON and answers lookups on it by name. FromJson reads and links the
 * parts first, because clips, skins and looks all refer to parts by index. Each parsing helper
 * returns false with a message in error, and FromJson turns the first such failure into a null
 * result that carries the origin. Once loaded, the data is shared as const, though ReportUnknown
 * still records which unknown names it has logged. Load and ClearCache work on one shared cache.
 */
#include "platform/anim/SkeletonData.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/anim/AnimJson.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace lw {
namespace {

animjson::NamedAssetCache<SkeletonData>& SkeletonDataTheCache() {
    static animjson::NamedAssetCache<SkeletonData> c;
    return c;
}

// A skin's or a look's part swaps: part name -> sprite, into one entry per part (empty: not swapped).
bool SkeletonDataParsePartSwaps(const nlohmann::json& j, const SkeletonData& data, const std::string& owner,
                                std::vector<std::string>& sprites, std::string& error) {
    if (!j.is_object()) {
        error = owner + ": \"parts\" maps part names to sprites";
        return false;
    }
    // One entry per part lets a part index address the list directly, so the rig's parts must be
    // complete by now. With the parts body, arm and head, {"arm": "arm_b"} gives "", "arm_b", "".
    sprites.assign(data.parts.size(), std::string());
    for (auto [partName, sprite] : j.items()) {
        int part = data.FindPart(partName);
        if (part < 0 || !sprite.is_string()) {
            error = owner + ": " +
                    (part < 0 ? "no part \"" + partName + "\"" : "part \"" + partName + "\" needs a sprite name");
            return false;
        }
        sprites[size_t(part)] = sprite.get<std::string>();
    }
    return true;
}

bool ParseSkin(const nlohmann::json& j, const SkeletonData& data, SkeletonSkin& skin, std::string& error) {
    using namespace animjson;
    // The short form gives only a name. The sprite and the part swaps stay empty, so SpriteOf and
    // PartSprite fall back to the skeleton's own sprites.
    if (j.is_string()) {
        skin.name = j.get<std::string>();
    } else if (j.is_object()) {
        if (!OnlyKeys(j, {"name", "sprite", "tint", "parts"}, error) || !String(j, "name", skin.name, error) ||
            !String(j, "sprite", skin.sprite, error) || !Colour(j, "tint", skin.tint, error))
            return false;
        if (auto it = j.find("parts");
            it != j.end() &&
            !SkeletonDataParsePartSwaps(*it, data, "skin \"" + skin.name + "\"", skin.partSprites, error))
            return false;
    } else {
        error = "a skin is a name or an object";
        return false;
    }
    if (skin.name.empty()) {
        error = "a skin needs a name";
        return false;
    }
    return true;
}

// The parent's name goes back separately, unresolved, because a part may name a parent that is
// listed after it. The caller sets part.order beforehand as the default.
bool SkeletonDataParsePart(const nlohmann::json& j, SkeletonPart& part, std::string& parentName, std::string& error) {
    using namespace animjson;
    if (!j.is_object()) {
        error = "a part is an object";
        return false;
    }
    // Read through a float and cut back to an int below, so 2.7 becomes 2 and -0.5 becomes 0.
    // Starting from part.order keeps the caller's default when the key is missing.
    float order = part.order;
    if (!OnlyKeys(j, {"name", "sprite", "size", "pivot", "at", "parent", "order"}, error) ||
        !String(j, "name", part.name, error) || !String(j, "sprite", part.sprite, error) ||
        !Vec2(j, "size", part.size, error) || !Vec2(j, "pivot", part.pivot, error) || !Vec2(j, "at", part.at, error) ||
        !String(j, "parent", parentName, error) || !Number(j, "order", order, error)) {
        error = (part.name.empty() ? std::string("a part") : "part \"" + part.name + "\"") + ": " + error;
        return false;
    }
    part.order = int(order);
    if (part.name.empty()) {
        error = "a part needs a name";
        return false;
    }
    if (part.size.x < 0 || part.size.y < 0) {
        error = "part \"" + part.name + "\": the size must not be negative";
        return false;
    }
    return true;
}

// Resolves the parents, refuses cycles and fixes the composing and drawing orders.
bool SkeletonDataLinkParts(SkeletonData& data, const std::vector<std::string>& parentNames, std::string& error) {
    // parentNames must run parallel to data.parts, one entry per part, with an empty name for a
    // root. All parts have to be present before this runs.
    const int n = int(data.parts.size());
    for (int i = 0; i < n; ++i) {
        if (parentNames[size_t(i)].empty())
            continue;
        int p = data.FindPart(parentNames[size_t(i)]);
        if (p < 0 || p == i) {
            error = "part \"" + data.parts[size_t(i)].name + "\": " +
                    (p < 0 ? "no parent part \"" + parentNames[size_t(i)] + "\"" : std::string("it is its own parent"));
            return false;
        }
        data.parts[size_t(i)].parent = p;
    }
    // The depth is the number of parents above a part, so a root has 0.
    std::vector<int> depth(size_t(n), -1);
    for (int i = 0; i < n; ++i) {
        int d = 0;
        for (int p = data.parts[size_t(i)].parent; p >= 0; p = data.parts[size_t(p)].parent) {
            // Without a cycle a chain has at most n - 1 steps, so passing n proves one, and the
            // walk is sure to end. With two parts that are each other's parent, the count reaches
            // 3 and fails.
            if (++d > n) {
                error = "part \"" + data.parts[size_t(i)].name + "\": its parents form a cycle";
                return false;
            }
        }
        depth[size_t(i)] = d;
    }
    // Both lists start as 0 to n - 1 and are then sorted as indices, so data.parts itself keeps
    // its order and the stored parent indices stay valid.
    data.partsByDepth.resize(size_t(n));
    data.partsByOrder.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        data.partsByDepth[size_t(i)] = data.partsByOrder[size_t(i)] = i;
    // Puts each parent before its children, so a single pass can build a part on its finished
    // parent. If hand hangs on arm and arm on body, listed in that order, the depths are 2, 1, 0
    // and the result is 2, 1, 0.
    std::stable_sort(data.partsByDepth.begin(), data.partsByDepth.end(),
                     [&](int a, int b) { return depth[size_t(a)] < depth[size_t(b)]; });
    // Parts with equal order keep their list order, since the sort is stable.
    std::stable_sort(data.partsByOrder.begin(), data.partsByOrder.end(),
                     [&](int a, int b) { return data.parts[size_t(a)].order < data.parts[size_t(b)].order; });
    return true;
}

bool SkeletonDataParseEase(const nlohmann::json& j, PartEase& out, std::string& error) {
    std::string ease;
    if (!animjson::String(j, "ease", ease, error))
        return false;
    // A missing "ease" leaves the text empty and so means smooth, as does an explicit "".
    if (ease.empty() || ease == "smooth")
        out = PartEase::Smooth;
    else if (ease == "linear")
        out = PartEase::Linear;
    else if (ease == "step")
        out = PartEase::Step;
    else {
        error = "\"ease\" is \"smooth\", \"linear\" or \"step\"";
        return false;
    }
    return true;
}

bool SkeletonDataParsePartKey(const nlohmann::json& j, PartKey& key, std::string& error) {
    using namespace animjson;
    if (!j.is_object()) {
        error = "a key is an object";
        return false;
    }
    if (!OnlyKeys(j, {"time", "rotate", "offset", "scale", "ease"}, error) || !Number(j, "time", key.time, error) ||
        !Number(j, "rotate", key.rotate, error) || !Vec2(j, "offset", key.offset, error) ||
        !SkeletonDataParseEase(j, key.ease, error))
        return false;
    // A single number scales both axes: 0.5 becomes {0.5, 0.5}. Everything else, a missing key
    // included, goes to the Vec2 reader in the other branch.
    if (auto it = j.find("scale"); it != j.end() && it->is_number()) {
        float s = 1;
        if (!Number(j, "scale", s, error))
            return false;
        key.scale = {s, s};
    } else if (!Vec2(j, "scale", key.scale, error)) {
        return false;
    }
    return true;
}

// Needs clip.duration to be read already, since the keys are checked against it, and the rig's
// parts to be complete.
bool SkeletonDataParseClipParts(const nlohmann::json& parts, const SkeletonData& data, SkeletonClip& clip,
                                std::string& error) {
    if (!parts.is_object()) {
        error = "\"parts\" maps part names to lists of keys";
        return false;
    }
    // Maps a part index to its track, with -1 for a part this clip does not move.
    clip.partTrackOf.assign(data.parts.size(), -1);
    for (auto [partName, keys] : parts.items()) {
        PartTrack track;
        track.part = data.FindPart(partName);
        if (track.part < 0) {
            error = "no part \"" + partName + "\"";
            return false;
        }
        // An empty list is refused, so a track that exists has at least one key to sample.
        if (!keys.is_array() || keys.empty()) {
            error = "part \"" + partName + "\": the keys are a list of at least one";
            return false;
        }
        for (const nlohmann::json& k : keys) {
            PartKey key;
            if (!SkeletonDataParsePartKey(k, key, error)) {
                error = "part \"" + partName + "\": " + error;
                return false;
            }
            // Inclusive at both ends: a key exactly at the clip's duration is accepted.
            if (key.time < 0 || key.time > clip.duration) {
                error = "part \"" + partName + "\": a key lies outside the clip";
                return false;
            }
            track.keys.push_back(key);
        }
        // Keys may be authored in any order. Two at the same time keep their authored order,
        // because the sort is stable.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const PartKey& a, const PartKey& b) { return a.time < b.time; });
        // The size before the push is the new track's slot. If the first track belongs to part 2,
        // partTrackOf[2] becomes 0. A JSON object holds each name once, so no part gets a second
        // track.
        clip.partTrackOf[size_t(track.part)] = int(clip.partTracks.size());
        clip.partTracks.push_back(std::move(track));
    }
    return true;
}

// Reads the duration before the events and the parts, because both are checked against it.
bool ParseClip(const nlohmann::json& j, const SkeletonData& data, SkeletonClip& clip, std::string& error) {
    using namespace animjson;
    if (!j.is_object()) {
        error = "a clip is an object";
        return false;
    }
    if (!OnlyKeys(j, {"name", "duration", "loop", "events", "sprite", "tint", "offset", "pulse", "parts"}, error))
        return false;
    if (!String(j, "name", clip.name, error) || !Number(j, "duration", clip.duration, error) ||
        !Bool(j, "loop", clip.loop, error))
        return false;
    if (clip.name.empty()) {
        error = "a clip needs a name";
        return false;
    }
    if (clip.duration < 0) {
        error = "clip \"" + clip.name + "\": the duration must not be negative";
        return false;
    }
    // Records presence apart from value, so a property written with its default value still counts
    // as keyed, while a missing one does not.
    clip.keysSprite = j.contains("sprite");
    clip.keysTint = j.contains("tint");
    clip.keysOffset = j.contains("offset");
    clip.keysPulse = j.contains("pulse");
    if (!String(j, "sprite", clip.sprite, error) || !Colour(j, "tint", clip.tint, error) ||
        !Vec2(j, "offset", clip.offset, error) || !Number(j, "pulse", clip.pulse, error)) {
        error = "clip \"" + clip.name + "\": " + error;
        return false;
    }
    if (auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) {
            error = "clip \"" + clip.name + "\": \"events\" must be a list";
            return false;
        }
        for (const nlohmann::json& e : *it) {
            SkeletonEvent ev;
            if (!e.is_object() || !OnlyKeys(e, {"name", "time"}, error) || !String(e, "name", ev.name, error) ||
                !Number(e, "time", ev.time, error)) {
                error = "clip \"" + clip.name + "\": an event is {\"name\", \"time\"}" +
                        (error.empty() ? std::string() : " (" + error + ")");
                return false;
            }
            if (ev.name.empty()) {
                error = "clip \"" + clip.name + "\": an event needs a name";
                return false;
            }
            // Both ends are allowed, so a clip of duration 0 can still carry events at time 0.
            if (ev.time < 0 || ev.time > clip.duration) {
                error = "clip \"" + clip.name + "\": event \"" + ev.name + "\" lies outside the clip";
                return false;
            }
            clip.events.push_back(std::move(ev));
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        // Numbered only after the sort, so an event's index is its position in time order and not
        // in authored order.
        for (size_t i = 0; i < clip.events.size(); ++i)
            clip.events[i].index = int(i);
    }
    // The clip's name is put in front of the inner message, giving for example: clip "Run": part
    // "arm": a key lies outside the clip.
    if (auto it = j.find("parts"); it != j.end() && !SkeletonDataParseClipParts(*it, data, clip, error)) {
        error = "clip \"" + clip.name + "\": " + error;
        return false;
    }
    return true;
}

} // namespace

// Event names may repeat within a clip. The list is sorted by time, so the earliest one is found:
// with "step" at 0.2 and 0.6, the one at 0.2.
const SkeletonEvent* SkeletonClip::FindEvent(std::string_view eventName) const {
    for (const SkeletonEvent& e : events)
        if (e.name == eventName)
            return &e;
    return nullptr;
}

// The result points into the clips vector and is valid only while this data lives. The same holds
// for FindSkin and FindLook.
const SkeletonClip* SkeletonData::FindClip(std::string_view clipName) const {
    for (const SkeletonClip& c : clips)
        if (c.name == clipName)
            return &c;
    return nullptr;
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const SkeletonSkin& s : skins)
        if (s.name == skinName)
            return &s;
    return nullptr;
}

int SkeletonData::FindPart(std::string_view partName) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == partName)
            return int(i);
    return -1;
}

// part must be a valid index, since the fallback reads the parts list unchecked. The size test
// covers a skin without swaps, whose list is empty.
std::string_view SkeletonData::PartSprite(int part, const SkeletonSkin* skin) const {
    if (skin && size_t(part) < skin->partSprites.size() && !skin->partSprites[size_t(part)].empty())
        return skin->partSprites[size_t(part)];
    return parts[size_t(part)].sprite;
}

// Looks reuse the skin type but are matched by the drawn sprite. A null result means that this
// sprite has no part swaps of its own.
const SkeletonSkin* SkeletonData::FindLook(std::string_view drawnSprite) const {
    for (const SkeletonSkin& l : looks)
        if (l.sprite == drawnSprite)
            return &l;
    return nullptr;
}

// The returned view points into the skin or into this data, so it must not outlive them.
std::string_view SkeletonData::SpriteOf(const SkeletonSkin* skin) const {
    if (skin && !skin->sprite.empty())
        return skin->sprite;
    return sprite;
}

// Logs each pair of kind and name once, so a lookup that fails every frame does not flood the log.
void SkeletonData::ReportUnknown(std::string_view what, std::string_view unknownName) const {
    // Compares with the stored "what:name" text without building a new string. For "skin" and
    // "red" the length must be 4 + 1 + 3 = 8, then the first 4 characters and those from position
    // 5 are compared. The length test comes first because it keeps that start position in range.
    for (const std::string& r : m_reported)
        if (r.size() == what.size() + 1 + unknownName.size() && r.compare(0, what.size(), what) == 0 &&
            r.compare(what.size() + 1, std::string::npos, unknownName) == 0)
            return;
    m_reported.push_back(std::string(what) + ":" + std::string(unknownName));
    LW_LOG_ERROR("skeleton \"" + name + "\" has no " + std::string(what) + " \"" + std::string(unknownName) + "\"");
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::json& j, std::string_view origin,
                                                           std::string* errorOut) {
    using namespace animjson;
    std::string error;
    auto fail = [&](const std::string& why) -> std::shared_ptr<const SkeletonData> {
        if (errorOut)
            *errorOut = std::string(origin) + ": " + why;
        return nullptr;
    };
    if (!j.is_object())
        return fail("a skeleton is an object");
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(origin);
    if (!OnlyKeys(j, {"name", "sprite", "size", "pivot", "defaultMix", "skins", "clips", "parts", "looks"}, error) ||
        !String(j, "name", data->name, error))
        return fail(error);
    // The sprite defaults to the name, so the name must be read first. An authored "name" replaces
    // the origin here as well.
    data->sprite = data->name;
    if (!String(j, "sprite", data->sprite, error) || !Vec2(j, "size", data->size, error) ||
        !Vec2(j, "pivot", data->pivot, error) || !Number(j, "defaultMix", data->defaultMix, error))
        return fail(error);
    if (data->size.x < 0 || data->size.y < 0 || data->defaultMix < 0)
        return fail("\"size\" and \"defaultMix\" must not be negative");

    if (auto it = j.find("parts"); it != j.end()) {
        if (!it->is_array())
            return fail("\"parts\" must be a list");
        std::vector<std::string> parentNames;
        for (const nlohmann::json& pj : *it) {
            SkeletonPart part;
            // The default order is the list position, so without "order" keys the parts sort in
            // the order they are listed.
            part.order = int(data->parts.size());
            std::string parentName;
            if (!SkeletonDataParsePart(pj, part, parentName, error))
                return fail(error);
            if (data->FindPart(part.name) >= 0)
                return fail("part \"" + part.name + "\" is defined twice");
            // A skeleton sprite "hero" and a part "arm" give "hero_arm".
            if (part.sprite.empty())
                part.sprite = data->sprite + "_" + part.name;
            data->parts.push_back(std::move(part));
            parentNames.push_back(std::move(parentName));
        }
        // Exactly kMaxParts parts are still allowed.
        if (data->parts.size() > SkeletonData::kMaxParts)
            return fail("a rig has at most " + std::to_string(SkeletonData::kMaxParts) + " parts");
        if (!SkeletonDataLinkParts(*data, parentNames, error))
            return fail(error);
    }

    // The key is required, unlike the other lists, but the list may be empty.
    auto clipsIt = j.find("clips");
    if (clipsIt == j.end() || !clipsIt->is_array())
        return fail("\"clips\" must be a list");
    for (const nlohmann::json& c : *clipsIt) {
        SkeletonClip clip;
        if (!ParseClip(c, *data, clip, error))
            return fail(error);
        if (data->FindClip(clip.name))
            return fail("clip \"" + clip.name + "\" is defined twice");
        // A clip without "parts" never reached the code that fills this map. Filling it here lets
        // a valid part index be looked up in any loaded clip.
        if (clip.partTrackOf.empty())
            clip.partTrackOf.assign(data->parts.size(), -1);
        clip.index = int(data->clips.size());
        data->clips.push_back(std::move(clip));
    }

    if (auto it = j.find("skins"); it != j.end()) {
        if (!it->is_array())
            return fail("\"skins\" must be a list");
        for (const nlohmann::json& s : *it) {
            SkeletonSkin skin;
            if (!ParseSkin(s, *data, skin, error))
                return fail(error);
            if (data->FindSkin(skin.name))
                return fail("skin \"" + skin.name + "\" is defined twice");
            data->skins.push_back(std::move(skin));
        }
    }
    // Guarantees at least one skin, so Skeleton::SetData finds a first one. Its empty sprite makes
    // SpriteOf return the skeleton's own.
    if (data->skins.empty())
        data->skins.push_back({"default", {}, {}, {}});

    if (auto it = j.find("looks"); it != j.end()) {
        if (!it->is_object())
            return fail("\"looks\" maps drawn poses to part sprites");
        // The key is the drawn sprite and serves as both name and sprite. Object keys are unique,
        // so no check for duplicates is needed.
        for (auto [sprite, swaps] : it->items()) {
            SkeletonSkin look;
            look.name = sprite;
            look.sprite = sprite;
            if (!SkeletonDataParsePartSwaps(swaps, *data, "look \"" + sprite + "\"", look.partSprites, error))
                return fail(error);
            data->looks.push_back(std::move(look));
        }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view skeletonName) {
    return SkeletonDataTheCache().Load("skeletons", skeletonName);
}

// Skeletons still held through a shared pointer stay alive, but bare pointers and string views
// into unheld data would dangle.
void SkeletonData::ClearCache() {
    SkeletonDataTheCache().Clear();
}

// The reference map is not used, as the JSON value alone decides the result.
bool FieldCodec<SkeletonDataRef>::Read(const nlohmann::json& j, SkeletonDataRef& out, const RefMap&) {
    return animjson::ReadAssetField(j, out.data, "inline skeleton");
}

} // namespace lw
