#pragma once
// A sound pack: the clip a sound key plays and whether it loops. The key is
// the pack's name.
//
// Packs are content, every file under assets/audio/ (whatever subfolder):
//   { "window": 0.1,
//     "packs": [ { "name": "click_ui", "audioClip": "click", "loop": false }, ... ] }
// "audioClip" names a clip under assets/sounds/ (a clip that does not load
// leaves its pack silent); "loop" defaults to false. "window" (seconds of
// real time, default 0.1) is how long after a play of one of the file's
// keys a new play of the same key is refused. An entry without a name, or
// with a field of the wrong kind, is logged with its file and place and
// skipped; the file's other packs still load.

#include "platform/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct AudioPackClip {
    static constexpr float kDefaultWindow = 0.1f;

    std::string name;
    const AudioClip* audioClip = nullptr;
    bool loop = false;
    float window = kDefaultWindow;

    // The packs of one file's JSON; `origin` names it in the log.
    static std::vector<AudioPackClip> FromJson(const nlohmann::json& j, std::string_view origin);
    // Every pack of the content: files in name order, packs in file order.
    static std::vector<AudioPackClip> LoadAll();
};

} // namespace lw
