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

bool ParseSkin(const nlohmann::json& j, SkeletonSkin& skin, std::string& error) {
    using namespace animjson;
    if (j.is_string()) {
        skin.name = j.get<std::string>();
    } else if (j.is_object()) {
        if (!OnlyKeys(j, {"name", "sprite", "tint"}, error) || !String(j, "name", skin.name, error) ||
            !String(j, "sprite", skin.sprite, error) || !Colour(j, "tint", skin.tint, error))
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

bool ParseClip(const nlohmann::json& j, SkeletonClip& clip, std::string& error) {
    using namespace animjson;
    if (!j.is_object()) {
        error = "a clip is an object";
        return false;
    }
    if (!OnlyKeys(j, {"name", "duration", "loop", "events", "sprite", "tint", "offset", "pulse"}, error))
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
            if (ev.time < 0 || ev.time > clip.duration) {
                error = "clip \"" + clip.name + "\": event \"" + ev.name + "\" lies outside the clip";
                return false;
            }
            clip.events.push_back(std::move(ev));
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        for (size_t i = 0; i < clip.events.size(); ++i)
            clip.events[i].index = int(i);
    }
    return true;
}

} // namespace

const SkeletonEvent* SkeletonClip::FindEvent(std::string_view eventName) const {
    for (const SkeletonEvent& e : events)
        if (e.name == eventName)
            return &e;
    return nullptr;
}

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

std::string_view SkeletonData::SpriteOf(const SkeletonSkin* skin) const {
    if (skin && !skin->sprite.empty())
        return skin->sprite;
    return sprite;
}

void SkeletonData::ReportUnknown(std::string_view what, std::string_view unknownName) const {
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
    if (!OnlyKeys(j, {"name", "sprite", "size", "pivot", "defaultMix", "skins", "clips"}, error) ||
        !String(j, "name", data->name, error))
        return fail(error);
    data->sprite = data->name;
    if (!String(j, "sprite", data->sprite, error) || !Vec2(j, "size", data->size, error) ||
        !Vec2(j, "pivot", data->pivot, error) || !Number(j, "defaultMix", data->defaultMix, error))
        return fail(error);
    if (data->size.x < 0 || data->size.y < 0 || data->defaultMix < 0)
        return fail("\"size\" and \"defaultMix\" must not be negative");

    auto clipsIt = j.find("clips");
    if (clipsIt == j.end() || !clipsIt->is_array())
        return fail("\"clips\" must be a list");
    for (const nlohmann::json& c : *clipsIt) {
        SkeletonClip clip;
        if (!ParseClip(c, clip, error))
            return fail(error);
        if (data->FindClip(clip.name))
            return fail("clip \"" + clip.name + "\" is defined twice");
        clip.index = int(data->clips.size());
        data->clips.push_back(std::move(clip));
    }

    if (auto it = j.find("skins"); it != j.end()) {
        if (!it->is_array())
            return fail("\"skins\" must be a list");
        for (const nlohmann::json& s : *it) {
            SkeletonSkin skin;
            if (!ParseSkin(s, skin, error))
                return fail(error);
            if (data->FindSkin(skin.name))
                return fail("skin \"" + skin.name + "\" is defined twice");
            data->skins.push_back(std::move(skin));
        }
    }
    if (data->skins.empty())
        data->skins.push_back({"default", {}, {}});
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view skeletonName) {
    return SkeletonDataTheCache().Load("skeletons", skeletonName);
}

void SkeletonData::ClearCache() {
    SkeletonDataTheCache().Clear();
}

bool FieldCodec<SkeletonDataRef>::Read(const nlohmann::json& j, SkeletonDataRef& out, const RefMap&) {
    return animjson::ReadAssetField(j, out.data, "inline skeleton");
}

} // namespace lw
