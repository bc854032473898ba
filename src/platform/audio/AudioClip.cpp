/*
 * Turns a sound name into a cached AudioClip by finding its file, reading the bytes and working
 * out length, rate and channels from the container's headers. Load checks the cache under the
 * lock, does the file work unlocked, then locks again to insert the result. ReadInfo picks the WAV
 * or Ogg reader from the first four bytes. The cache serves one assets root at a time, and a
 * change of root empties it without freeing the clips.
 */
#include "platform/audio/AudioClip.h"

#include "platform/Assets.h"
#include "platform/Log.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

namespace lw {
namespace {

// Little-endian whatever the host's byte order. The caller checks that the bytes exist. Without
// the uint8_t casts a byte of 0x80 or more could sign-extend and spoil the higher bits.
uint32_t U16(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}

uint32_t U32(std::string_view b, size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

uint64_t U64(std::string_view b, size_t at) {
    return uint64_t(U32(b, at)) | uint64_t(U32(b, at + 4)) << 32;
}

// Walks the RIFF chunks from offset 12, just past the "WAVE" tag, gathering the format fields
// until the data chunk is met.
std::optional<AudioClip::Info> ReadWav(std::string_view b) {
    if (b.size() < 12 || b.substr(8, 4) != "WAVE")
        return std::nullopt;
    uint32_t format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0;
    std::optional<uint32_t> factFrames;
    std::optional<uint64_t> dataBytes;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        uint64_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = U32(b, body + 4);
            byteRate = U32(b, body + 8);
            blockAlign = U16(b, body + 12);
        } else if (id == "fact" && size >= 4 && body + 4 <= b.size()) {
            factFrames = U32(b, body);
        } else if (id == "data") {
            // A file cut short holds what it holds.
            dataBytes = std::min<uint64_t>(size, b.size() - body);
            // The walk ends at the data, so "fmt " and "fact" count only when they come before it.
            break;
        }
        // Chunk bodies are padded to an even size: a 5-byte body at 20 puts the next chunk at 20 +
        // 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    if (!dataBytes || rate == 0 || channels == 0)
        return std::nullopt;
    double frames;
    // In these formats a block is one frame, so the data size gives the count: 176400 bytes in
    // blocks of 4 are 44100 frames, 1 s at 44100 Hz. The integer division drops a partial last
    // frame. Otherwise the fact chunk's count is used, and failing that the average byte rate.
    bool framed = format == 1 || format == 3 || format == 6 || format == 7 || format == 0xFFFE;
    if (framed && blockAlign > 0)
        frames = double(*dataBytes / blockAlign);
    else if (factFrames)
        frames = double(*factFrames);
    else if (byteRate > 0)
        return AudioClip::Info{double(*dataBytes) / byteRate, int(rate), int(channels)};
    else
        return std::nullopt;
    return AudioClip::Info{frames / rate, int(rate), int(channels)};
}

struct OggPage {
    size_t start = 0;
    size_t payload = 0;
    size_t payloadSize = 0;
    uint64_t granule = 0;
    uint32_t serial = 0;
};

// Gives the page at `at` only if all of it, payload included, lies within `b`. The payload size is
// the sum of the segment table's bytes: 255, 255 and 10 make 520.
std::optional<OggPage> OggPageAt(std::string_view b, size_t at) {
    if (at + 27 > b.size() || b.substr(at, 4) != "OggS")
        return std::nullopt;
    OggPage p;
    p.start = at;
    p.granule = U64(b, at + 6);
    p.serial = U32(b, at + 14);
    size_t segments = uint8_t(b[at + 26]);
    if (at + 27 + segments > b.size())
        return std::nullopt;
    for (size_t i = 0; i < segments; ++i)
        p.payloadSize += uint8_t(b[at + 27 + i]);
    p.payload = at + 27 + segments;
    if (p.payload + p.payloadSize > b.size())
        return std::nullopt;
    return p;
}

std::optional<AudioClip::Info> ReadOgg(std::string_view b) {
    // The stream's first page holds the codec's identification header, and its serial picks out
    // the stream's later pages.
    std::optional<OggPage> first = OggPageAt(b, 0);
    if (!first)
        return std::nullopt;
    std::string_view head = b.substr(first->payload, first->payloadSize);
    uint32_t channels, rate, granuleRate, preSkip = 0;
    if (head.size() >= 16 && head[0] == 1 && head.substr(1, 6) == "vorbis") {
        channels = uint8_t(head[11]);
        rate = U32(head, 12);
        granuleRate = rate;
    } else if (head.size() >= 16 && head.substr(0, 8) == "OpusHead") {
        channels = uint8_t(head[9]);
        preSkip = U16(head, 10);
        rate = 48000; // Opus always decodes at 48 kHz; the header's rate is only the source's
        granuleRate = 48000;
    } else {
        return std::nullopt;
    }
    if (rate == 0 || channels == 0)
        return std::nullopt;
    // The last complete page of the stream carries the total sample count.
    constexpr uint64_t kNoGranule = ~uint64_t(0);
    // Searches backwards from the last offset where a 27-byte page header fits, so the first match
    // is the last whole page. The first page, pages of other streams and pages with no granule are
    // passed over. `at` is unsigned, so the loop tests for 0 before it decrements.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (b[at] == 'O') {
            std::optional<OggPage> p = OggPageAt(b, at);
            if (p && p->serial == first->serial && p->granule != kNoGranule && p->start > 0) {
                // Opus granules include the pre-skip samples: 48312 less a pre-skip of 312 is
                // 48000, or 1 s. The comparison keeps the unsigned subtraction from wrapping.
                double samples = p->granule > preSkip ? double(p->granule - preSkip) : 0.0;
                return AudioClip::Info{samples / granuleRate, int(rate), int(channels)};
            }
        }
        if (at == 0)
            break;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool HasSoundExtension(std::string_view name) {
    return name.ends_with(".wav") || name.ends_with(".ogg");
}

// The mutex guards all the other members.
struct ClipCache {
    std::mutex mutex;
    std::string root;
    // Missing names stay as null entries, so that each is reported once.
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    // Clips of an earlier root stay alive: sources may still point at them.
    std::vector<std::unique_ptr<AudioClip>> retired;
};

ClipCache& AudioClipCache() {
    static ClipCache c;
    return c;
}

} // namespace

AudioClip::AudioClip(std::string name, std::string path, const Info& info)
    : m_name(std::move(name)), m_path(std::move(path)), m_length(float(info.length)), m_frequency(info.frequency),
      m_channels(info.channels) {}

std::optional<AudioClip::Info> AudioClip::ReadInfo(std::string_view bytes) {
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "RIFF")
        return ReadWav(bytes);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS")
        return ReadOgg(bytes);
    return std::nullopt;
}

const AudioClip* AudioClip::Load(std::string_view name) {
    ClipCache& c = AudioClipCache();
    std::string root = Assets::Root();
    {
        std::lock_guard lock(c.mutex);
        // A new root also drops the null entries, so names missing under the old root are looked
        // up again.
        if (c.root != root) {
            for (auto& [n, clip] : c.clips)
                if (clip)
                    c.retired.push_back(std::move(clip));
            c.clips.clear();
            c.root = root;
        }
        auto it = c.clips.find(name);
        // A null entry is a hit too: a name known to be missing returns null without touching the
        // disk or warning again.
        if (it != c.clips.end())
            return it->second.get();
    }

    std::string logical;
    if (!name.empty()) {
        std::string base = "sounds/" + std::string(name);
        // A name with an extension is tried as it stands first, then like any other name with
        // ".wav" and ".ogg" added. With both files present, ".wav" wins.
        if (HasSoundExtension(name) && Assets::Exists(base))
            logical = base;
        else if (Assets::Exists(base + ".wav"))
            logical = base + ".wav";
        else if (Assets::Exists(base + ".ogg"))
            logical = base + ".ogg";
    }
    std::unique_ptr<AudioClip> clip;
    std::string problem;
    if (logical.empty()) {
        problem = "sound clip not found: \"" + std::string(name) + "\" (under " + root + "/sounds)";
    } else {
        std::string path = root + "/" + logical;
        std::optional<std::string> bytes = ReadFile(path);
        std::optional<Info> info = bytes ? ReadInfo(*bytes) : std::nullopt;
        if (info)
            clip = std::make_unique<AudioClip>(std::string(name), path, *info);
        else
            problem = "sound clip " + path + " cannot be read as WAV or OGG; it stays silent";
    }

    const AudioClip* result = clip.get();
    bool first;
    {
        std::lock_guard lock(c.mutex);
        // Another thread may have added the name while the lock was off. try_emplace then keeps
        // the earlier entry, so both callers get the same pointer and only the one that inserted
        // logs the problem.
        auto [it, inserted] = c.clips.try_emplace(std::string(name), std::move(clip));
        first = inserted;
        result = it->second.get();
    }
    // Logged outside the lock: a listener may itself load assets.
    if (first && !problem.empty())
        LW_LOG_WARN(problem);
    return result;
}

} // namespace lw
