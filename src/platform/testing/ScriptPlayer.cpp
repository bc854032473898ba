/*
 * Plays a text script of input, one JSON object a line, into the Input feed. Load turns the lines
 * into steps with frame numbers, sorted by frame, and BeforeFrame applies the ones that are due.
 * Actions on an object path are resolved when played, and their later moves and release go to
 * m_pending. A waitFor step holds back the steps after it until its object can be tapped or its
 * time runs out, then moves them later by the time spent. BeforeFrame must therefore see frame
 * numbers that do not go back.
 */
#include "platform/testing/ScriptPlayer.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/Input.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lw {
namespace {

// A drag of more frames than this (about half an hour at 60 frames a second) is a script error.
constexpr int kMaxDragFrames = 100000;

// Writes `out` after both numbers were read, so a refused point leaves it as it was.
bool ReadPoint(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return false;
    float x = 0, y = 0;
    if (!json_value::Float(j[0], x) || !json_value::Float(j[1], y))
        return false;
    out = {x, y};
    return true;
}

// The share of a drag done after `i` of its `frames` steps, in 1/100000.
int LerpFraction(int i, int frames) {
    // Multiplied in 64 bits, since 100000 * 100000 does not fit an int. Step 3 of 10 gives 30000,
    // step 1 of 3 gives 33333, and the last step gives exactly 100000, so a drag ends on its
    // target.
    return int(int64_t(i) * 100000 / frames);
}

} // namespace

// Fills the fields shared by the kinds of step; `to`, `toWorld` and `frames` are left for the
// caller to set where the kind uses them.
ScriptPlayer::Step ScriptPlayer::At(uint64_t frame, Kind kind, Vector2 point, bool world, std::string text) {
    Step s;
    s.frame = frame;
    s.kind = kind;
    s.point = point;
    s.world = world;
    s.text = std::move(text);
    return s;
}

std::optional<std::string> ScriptPlayer::LoadFile(const std::string& path) {
    // Binary mode passes line ends through unchanged; Load strips a '\r' itself.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "cannot read script file '" + path + "'";
    std::stringstream ss;
    ss << in.rdbuf();
    return Load(ss.str());
}

std::optional<std::string> ScriptPlayer::Load(std::string_view text) {
    // The previous script is dropped before the new text is read, so it is gone even when the new
    // one is refused.
    m_steps.clear();
    m_pending.clear();
    m_next = 0;
    // The frame at which the next action starts. An action moves it past its own end, so lines
    // without "frame" play one after the other.
    uint64_t cursor = 1;
    bool waited = false;
    size_t lineNo = 0;
    size_t pos = 0;
    // After a last line without a newline pos is size() + 1, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#') {
            if (end == text.size())
                break;
            continue;
        }
        auto err = [&](const std::string& m) { return "script line " + std::to_string(lineNo) + ": " + m; };
        nlohmann::json j = ParseOutsideJson(line);
        if (j.is_discarded() || !j.is_object())
            return err("not a JSON object");
        // "frame" only moves the cursor; the same line must also hold an action, or it is refused
        // at the end of the loop body.
        if (auto f = j.find("frame"); f != j.end()) {
            // WaitEnded moves the steps after a wait by an amount not known here, so a fixed frame
            // number could not be kept.
            if (waited)
                return err("\"frame\" cannot follow \"waitFor\" (use \"wait\")");
            if (!f->is_number_unsigned() || f->get<uint64_t>() < 1)
                return err("\"frame\" must be a whole number from 1");
            cursor = f->get<uint64_t>();
        }
        if (auto w = j.find("wait"); w != j.end()) {
            if (!w->is_number_unsigned())
                return err("\"wait\" must be a whole number of frames");
            cursor += w->get<uint64_t>();
            continue;
        }
        if (auto w = j.find("waitFor"); w != j.end()) {
            if (!w->is_string() || w->get<std::string>().empty())
                return err("\"waitFor\" takes a path");
            // The cursor stays put: the next action gets the wait's own frame and so plays in the
            // very frame in which the wait ends.
            Step s = At(cursor, Kind::WaitFor, {}, false, w->get<std::string>());
            s.frames = kWaitForFrames;
            if (auto t = j.find("timeout"); t != j.end()) {
                // The upper limit also keeps the cast to int in range.
                if (!t->is_number_unsigned() || t->get<uint64_t>() < 1 || t->get<uint64_t>() > 1000000)
                    return err("\"timeout\" must be a whole number of frames from 1");
                s.frames = int(t->get<uint64_t>());
            }
            m_steps.push_back(s);
            waited = true;
            continue;
        }
        if (auto t = j.find("tap"); t != j.end()) {
            Vector2 p;
            if (t->is_string()) {
                // Where the object is on screen is known only when the step plays, so just the
                // path is stored; Apply adds the release.
                m_steps.push_back(At(cursor, Kind::TapPath, {}, false, t->get<std::string>()));
            } else if (ReadPoint(*t, p)) {
                // Pressed for one frame: a tap at frame 5 goes down at 5 and up at 6, and the next
                // action starts at 7.
                m_steps.push_back(At(cursor, Kind::Down, p, false));
                m_steps.push_back(At(cursor + 1, Kind::Up, p, false));
            } else {
                return err("\"tap\" takes a path or [x, y]");
            }
            cursor += 2;
            continue;
        }
        if (auto t = j.find("tapWorld"); t != j.end()) {
            Vector2 p;
            if (!ReadPoint(*t, p))
                return err("\"tapWorld\" takes [x, y]");
            m_steps.push_back(At(cursor, Kind::Down, p, true));
            m_steps.push_back(At(cursor + 1, Kind::Up, p, true));
            cursor += 2;
            continue;
        }
        if (auto d = j.find("drag"); d != j.end()) {
            if (!d->is_object())
                return err("\"drag\" takes an object");
            int frames = 10;
            std::vector<JsonFault> faults;
            if (!JsonReader(*d, faults, "drag").Whole("frames", frames, 1, kMaxDragFrames))
                return err(faults.front().Text());
            Vector2 to;
            bool toWorld = false;
            if (d->contains("to")) {
                if (!ReadPoint((*d)["to"], to))
                    return err("\"to\" takes [x, y]");
            } else if (d->contains("toWorld")) {
                if (!ReadPoint((*d)["toWorld"], to))
                    return err("\"toWorld\" takes [x, y]");
                toWorld = true;
            } else {
                return err("a drag needs \"to\" or \"toWorld\"");
            }
            // A missing "from" reads as JSON null, which is neither text nor a point and ends in
            // the error below unless "fromWorld" is given.
            const nlohmann::json& from = d->value("from", nlohmann::json());
            Vector2 fp;
            bool fromWorld = d->contains("fromWorld");
            if (fromWorld && !ReadPoint((*d)["fromWorld"], fp))
                return err("\"fromWorld\" takes [x, y]");
            if (!fromWorld && from.is_string()) {
                Step s = At(cursor, Kind::DragPath, {}, false, from.get<std::string>());
                s.to = to;
                s.toWorld = toWorld;
                s.frames = frames;
                m_steps.push_back(s);
            } else if (fromWorld || ReadPoint(from, fp)) {
                // With 10 frames from frame 5: down at 5, moves at 6 to 15, up at 16, and the next
                // action at 17.
                m_steps.push_back(At(cursor, Kind::Down, fp, fromWorld));
                for (int i = 1; i <= frames; ++i) {
                    Step mv = At(cursor + uint64_t(i), Kind::MoveLerp);
                    // Each move carries both ends and not a ready point, so world ends are
                    // converted with the camera as it stands in that frame.
                    mv.point = fp;
                    mv.world = fromWorld;
                    mv.to = to;
                    mv.toWorld = toWorld;
                    // In a MoveLerp step `frames` is the share of the way done, not a number of
                    // frames.
                    mv.frames = LerpFraction(i, frames);
                    m_steps.push_back(mv);
                }
                m_steps.push_back(At(cursor + uint64_t(frames) + 1, Kind::Up, to, toWorld));
            } else {
                return err("\"from\" takes a path, [x, y] or \"fromWorld\"");
            }
            cursor += uint64_t(frames) + 2;
            continue;
        }
        if (auto k = j.find("key"); k != j.end()) {
            if (!k->is_string() || k->get<std::string>().empty())
                return err("\"key\" takes a key name");
            m_steps.push_back(At(cursor, Kind::Key, {}, false, k->get<std::string>()));
            m_steps.push_back(At(cursor + 1, Kind::KeyUp, {}, false, k->get<std::string>()));
            cursor += 2;
            continue;
        }
        return err("no action (tap, tapWorld, drag, key, wait or waitFor)");
    }
    // "frame" may jump back in the script, while BeforeFrame needs ascending frames. The stable
    // sort keeps script order within a frame, so a press stays ahead of what was written after it.
    std::stable_sort(m_steps.begin(), m_steps.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return std::nullopt;
}

// A path drag is one step here but plays on through its moves and release: at frame 20 with 10
// frames it is released at 31, so this gives 32. An empty script gives 0. A wait's timeout is not
// counted; the result grows when WaitEnded moves later steps, so ask again as the script plays.
uint64_t ScriptPlayer::LastFrame() const {
    uint64_t last = 0;
    for (const Step& s : m_steps)
        last = std::max(last, s.frame + (s.kind == Kind::DragPath ? uint64_t(s.frames) + 2 : 1));
    return last;
}

Vector2 ScriptPlayer::ToScreen(Vector2 p, bool world) const {
    if (!world)
        return p;
    Camera* cam = Camera::Find("main");
    // Without the camera the point is used as a screen point unchanged, and the script goes on.
    if (!cam) {
        LW_LOG_WARN("script: no \"main\" camera for a world point");
        return p;
    }
    return cam->WorldToScreenPoint(Vector3(p));
}

void ScriptPlayer::Apply(const Step& s, uint64_t frame) {
    switch (s.kind) {
    case Kind::Down:
        Input::FeedPointerDown(-1, ToScreen(s.point, s.world));
        break;
    case Kind::Move:
        Input::FeedPointerMove(-1, ToScreen(s.point, s.world));
        break;
    case Kind::MoveLerp: {
        Vector2 a = ToScreen(s.point, s.world), b = ToScreen(s.to, s.toWorld);
        Input::FeedPointerMove(-1, Vector2::Lerp(a, b, float(s.frames) / 100000.f));
        break;
    }
    case Kind::Up:
        Input::FeedPointerUp(-1, ToScreen(s.point, s.world));
        break;
    case Kind::Key:
        Input::FeedKey(s.text, true);
        break;
    case Kind::KeyUp:
        Input::FeedKey(s.text, false);
        break;
    case Kind::WaitFor:
        break;
    case Kind::TapPath:
    case Kind::DragPath: {
        Engine* e = Engine::Current();
        GameObject* o = e ? e->FindByPath(s.text) : nullptr;
        Vector2 p;
        // A path that cannot be reached drops the whole gesture, release included, and leaves a
        // record in the event log; the script goes on with its next step.
        if (!o || !o->activeInHierarchy() || !EventSystem::ScreenPointOf(o, p)) {
            LW_LOG_WARN("script: cannot reach '" + s.text + "'");
            if (EventLog::Enabled())
                EventLog::Record("script_failed", {{"path", s.text}});
            break;
        }
        Input::FeedPointerDown(-1, p);
        if (s.kind == Kind::TapPath) {
            // Counted from the frame being played and not from s.frame, so the release comes a
            // frame after the press even when the step ran late.
            m_pending.push_back(At(frame + 1, Kind::Up, p, false));
        } else {
            for (int i = 1; i <= s.frames; ++i) {
                Step mv = At(frame + uint64_t(i), Kind::MoveLerp);
                mv.point = p;
                mv.to = s.to;
                mv.toWorld = s.toWorld;
                mv.frames = LerpFraction(i, s.frames);
                m_pending.push_back(mv);
            }
            // Same timing as a drag read from points: the moves fill the s.frames frames after the
            // press, and the release follows one frame later.
            m_pending.push_back(At(frame + uint64_t(s.frames) + 1, Kind::Up, s.to, s.toWorld));
        }
        break;
    }
    }
}

void ScriptPlayer::BeforeFrame(uint64_t frame) {
    // Expanded steps first: they continue actions begun earlier.
    for (size_t i = 0; i < m_pending.size();) {
        if (m_pending[i].frame <= frame) {
            // Copied because the erase takes away its slot before Apply reads it. The index stays,
            // as the next element has moved into it.
            Step s = m_pending[i];
            m_pending.erase(m_pending.begin() + long(i));
            Apply(s, frame);
        } else {
            ++i;
        }
    }
    // Steps whose frame has passed are caught up on, in order.
    while (m_next < m_steps.size() && m_steps[m_next].frame <= frame) {
        const Step& s = m_steps[m_next];
        if (s.kind == Kind::WaitFor) {
            // An open wait holds back the steps behind it; it is tried again next frame. Pending
            // moves and releases ran above and are not held up.
            if (!WaitEnded(s, frame))
                return;
            ++m_next;
            continue;
        }
        Apply(m_steps[m_next++], frame);
    }
}

// True once the wait is over, by success or by timeout. BeforeFrame calls this when s.frame <=
// frame, so the unsigned subtractions cannot wrap.
bool ScriptPlayer::WaitEnded(const Step& s, uint64_t frame) {
    Engine* e = Engine::Current();
    GameObject* o = e ? e->FindByPath(s.text) : nullptr;
    bool ready = false;
    Vector2 p;
    if (o && o->activeInHierarchy() && EventSystem::ScreenPointOf(o, p)) {
        std::vector<RaycastHit> hits;
        EventSystem::RaycastAll(p, hits);
        // Being active is not enough: the first thing hit at the object's screen point must be the
        // object or a child of it. Another object hit first, such as a screen in front, keeps the
        // wait going.
        ready = !hits.empty() && hits.front().object && (hits.front().object == o || hits.front().object->IsChildOf(o));
    }
    // A wait at frame 100 with a timeout of 60 is tried through frame 159 and gives up at 160.
    if (!ready && frame - s.frame < uint64_t(s.frames))
        return false;
    // A timeout is logged and the script carries on, so one missing object does not stall the
    // rest.
    if (!ready) {
        LW_LOG_WARN("script: '" + s.text + "' did not become tappable in " + std::to_string(s.frames) + " frames");
        if (EventLog::Enabled())
            EventLog::Record("script_failed", {{"path", s.text}, {"waitFor", true}});
    }
    // Keeps the spacing after the wait: if it began at 100 and ends at 130, a step at 105 moves to
    // 135. Later waits move as well, so their timeouts count from the new start. The same shift
    // for all keeps the list sorted.
    const uint64_t shift = frame - s.frame;
    for (size_t i = m_next + 1; i < m_steps.size(); ++i)
        m_steps[i].frame += shift;
    return true;
}

} // namespace lw
