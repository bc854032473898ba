#pragma once
// A sound clip: a WAV or OGG file under assets/sounds/, known by name
// ("coin" is sounds/coin.wav or sounds/coin.ogg; "ui/click" looks in a
// subfolder; a name may carry its extension).
//
// Loading reads the file's header only, for the clip's length; a backend
// that plays sound decodes the samples itself when it first plays the clip.
// Clips are loaded once and live for the process (pointers stay valid); a
// change of the assets root (Assets::SetRoot) makes later loads look again.
//
// A missing or unreadable clip loads as null, with one warning per name: a
// source with no clip plays nothing.
//
// In templates a clip field is the clip's name (or null for none).

#include "platform/Templates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

class AudioClip {
public:
    // The clip `name` from assets/sounds/, or null. Main thread or any
    // thread: the cache is locked.
    static const AudioClip* Load(std::string_view name);

    // The name it was loaded under.
    const std::string& name() const { return m_name; }
    // The full path of its file.
    const std::string& path() const { return m_path; }
    // Seconds of sound in one pass.
    float length() const { return m_length; }
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }

    // What a file's header says about its sound, or none when the file is
    // not a WAV or OGG (Vorbis or Opus) stream this can read.
    struct Info {
        double length = 0;
        int frequency = 0;
        int channels = 0;
    };
    static std::optional<Info> ReadInfo(std::string_view bytes);

    AudioClip(std::string name, std::string path, const Info& info);

private:
    std::string m_name;
    std::string m_path;
    float m_length;
    int m_frequency;
    int m_channels;
};

template <> struct FieldCodec<const AudioClip*> {
    static bool Read(const nlohmann::json& j, const AudioClip*& out, const RefMap&) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string())
            return false;
        out = AudioClip::Load(j.get<std::string>());
        return true;
    }
    static void Copy(const AudioClip*& dst, const AudioClip* const& src, const RefMap&) { dst = src; }
};

} // namespace lw
