/*
 * Turns the JSON sound packs under "audio" into AudioPackClip values. LoadAll goes through the
 * listed files and hands each parsed one to FromJson, which checks the entries one by one, so a
 * faulty entry costs only itself. A pack joins the result only after its last check, so no
 * half-filled pack gets out.
 */
#include "shell/AudioPackClip.h"

#include "platform/Assets.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"

#include <cmath>

namespace lw {
namespace {

void Fault(std::string_view origin, const std::string& where, const char* what) {
    LW_LOG_ERROR(std::string(origin) + ": " + where + ": " + what + "; skipped");
}

} // namespace

std::vector<AudioPackClip> AudioPackClip::FromJson(const nlohmann::json& j, std::string_view origin) {
    std::vector<AudioPackClip> out;
    if (!j.is_object() || !j.contains("packs") || !j["packs"].is_array()) {
        Fault(origin, "file", "no \"packs\" list");
        return out;
    }
    // One window serves the whole file: it is settled before the loop and copied into each pack,
    // so a "window" inside a single entry has no effect.
    float window = kDefaultWindow;
    if (j.contains("window")) {
        const nlohmann::json& w = j["window"];
        if (double seconds = 0; !json_value::Number(w, seconds, 0, 3600))
            Fault(origin, "window", "not a number of seconds; the default window is used");
        else
            window = float(seconds);
    }
    const nlohmann::json& packs = j["packs"];
    out.reserve(packs.size());
    for (size_t i = 0; i < packs.size(); ++i) {
        const nlohmann::json& p = packs[i];
        // The index comes first because the name may be missing; once the name is read, later
        // faults show both, as in packs[2] 'click_ui'.
        std::string where = "packs[" + std::to_string(i) + "]";
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || p["name"].get<std::string>().empty()) {
            Fault(origin, where, "a pack needs a name");
            continue;
        }
        AudioPackClip pack;
        pack.name = p["name"].get<std::string>();
        pack.window = window;
        where += " '" + pack.name + "'";
        if (p.contains("loop")) {
            if (!p["loop"].is_boolean()) {
                Fault(origin, where, "\"loop\" is not true or false");
                continue;
            }
            pack.loop = p["loop"].get<bool>();
        }
        // A missing or null "audioClip" is no fault: the pack is kept with a null clip, and its
        // name, loop flag and window still count.
        if (p.contains("audioClip") && !p["audioClip"].is_null()) {
            if (!p["audioClip"].is_string()) {
                Fault(origin, where, "\"audioClip\" is not a clip name");
                continue;
            }
            pack.audioClip = AudioClip::Load(p["audioClip"].get<std::string>());
        }
        out.push_back(std::move(pack));
    }
    return out;
}

std::vector<AudioPackClip> AudioPackClip::LoadAll() {
    std::vector<AudioPackClip> all;
    for (const std::string& file : Assets::List("audio", ".json")) {
        std::optional<nlohmann::json> j = Assets::LoadJson(file);
        if (!j)
            continue;
        std::vector<AudioPackClip> packs = FromJson(*j, file);
        // Names are not compared here, so a name used in two files comes out twice, in listing
        // order.
        for (AudioPackClip& p : packs)
            all.push_back(std::move(p));
    }
    return all;
}

} // namespace lw
