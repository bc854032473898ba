#pragma once
// Timed inputs for scripted runs (`lanewarden --script FILE`), one JSON
// object per line:
//   {"frame": 30, "tap": [640, 360]}          a tap at a screen point
//   {"tap": "StartScreen/Canvas/Start"}       a tap on an object by its path
//                                             (from the scene's root object)
//   {"tapWorld": [1.5, -2]}                   a tap at a world point ("main" camera)
//   {"drag": {"from": [100, 100], "to": [300, 100], "frames": 10}}
//   {"drag": {"from": "Canvas/Hero", "toWorld": [2, 1]}}
//   {"key": "escape"}
//   {"wait": 60}                              moves the cursor on by 60 frames
//   {"waitFor": "StartScreen/Canvas/Start"}   holds the rest of the script until
//                                             a tap at that object's centre would
//                                             reach it (it is active, on screen
//                                             and topmost there); "timeout" gives
//                                             the most frames to wait (600)
// A line with "frame" happens at that frame; one without happens at the
// cursor, which starts at frame 1 and moves past each action (a tap takes 2
// frames, a drag frames + 2). Blank lines and lines starting with '#' are
// skipped. Taps on an object that cannot be tapped are logged and recorded
// in the event log as "script_failed", and the run goes on; so is a waitFor
// that times out (with "waitFor": true). Every step after a waitFor happens
// that many frames after the wait ended, so a "frame" line cannot follow one.

#include "platform/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class ScriptPlayer {
public:
    // Parses the script; on error returns a message naming the line.
    [[nodiscard]] std::optional<std::string> Load(std::string_view text);
    [[nodiscard]] std::optional<std::string> LoadFile(const std::string& path);

    // Feeds the input due at the coming frame; call once before each Tick.
    void BeforeFrame(uint64_t frame);
    bool Finished() const { return m_next >= m_steps.size() && m_pending.empty(); }
    uint64_t LastFrame() const;

private:
    enum class Kind { Down, Move, MoveLerp, Up, Key, KeyUp, TapPath, DragPath, WaitFor };
    static constexpr int kWaitForFrames = 600;
    struct Step {
        uint64_t frame = 0;
        Kind kind = Kind::Down;
        Vector2 point{};
        bool world = false;
        std::string text; // key or path
        Vector2 to{};
        bool toWorld = false;
        int frames = 10; // for MoveLerp: the fraction of the way, in 1/100000
    };
    static Step At(uint64_t frame, Kind kind, Vector2 point = {}, bool world = false, std::string text = {});
    void Apply(const Step& s, uint64_t frame);
    Vector2 ToScreen(Vector2 p, bool world) const;
    // Whether the waitFor at m_next has ended by this frame (its object can
    // be tapped, or it timed out); then it moves the later steps on.
    bool WaitEnded(const Step& s, uint64_t frame);

    std::vector<Step> m_steps;
    std::vector<Step> m_pending; // expanded from path actions at run time
    size_t m_next = 0;
};

} // namespace lw
