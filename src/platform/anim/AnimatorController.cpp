/*
 * Builds an AnimatorController from JSON, turning the authored names into indices. FromJson works
 * in order of dependency: parameters and clips come first, then states, which look up clips, then
 * transitions, which look up states and parameters. The first fault ends the build with a null
 * result, so a partly filled controller is never returned. Load and ClearCache work on one shared
 * cache, and the field codec hands its value to the shared JSON helpers.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/anim/AnimJson.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace lw {
namespace {

// The function-local static is built on the first call, so the cache does not depend on the order
// in which other globals are initialised.
animjson::NamedAssetCache<AnimatorController>& TheCache() {
    static animjson::NamedAssetCache<AnimatorController> c;
    return c;
}

bool ParseClip(const nlohmann::json& j, AnimatorClip& clip, std::string& error) {
    using namespace animjson;
    if (!j.is_object() || !OnlyKeys(j, {"name", "length", "loop", "events"}, error) ||
        !String(j, "name", clip.name, error) || !Number(j, "length", clip.length, error) ||
        !Bool(j, "loop", clip.loop, error)) {
        // The chain above stops at its first failure, so the text in brackets comes from the
        // helper that refused. A value that is not an object reaches no helper, and an empty error
        // then adds no brackets.
        error = "a clip is {\"name\", \"length\", \"loop\", \"events\"}" +
                (error.empty() ? std::string() : " (" + error + ")");
        return false;
    }
    // A length of 0 is accepted; the range check below then lets only events at time 0 through.
    if (clip.name.empty() || clip.length < 0) {
        error = "a clip needs a name and a length of at least 0";
        return false;
    }
    if (auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) {
            error = "clip \"" + clip.name + "\": \"events\" must be a list";
            return false;
        }
        for (const nlohmann::json& e : *it) {
            // Starts from the struct's defaults, so an event without "function" keeps "OnEvent".
            // The emptiness test in the chain below therefore refuses only an explicit "".
            AnimatorEvent ev;
            if (!e.is_object() || !OnlyKeys(e, {"time", "function", "parameter"}, error) ||
                !Number(e, "time", ev.time, error) || !String(e, "function", ev.function, error) ||
                !String(e, "parameter", ev.parameter, error) || ev.function.empty()) {
                error = "clip \"" + clip.name + "\": an event is {\"time\", \"function\", \"parameter\"}";
                return false;
            }
            // Both ends count as inside: with a length of 0.5, events at 0 and 0.5 pass and one at
            // 0.6 fails. The length must already be read here.
            if (ev.time < 0 || ev.time > clip.length) {
                error = "clip \"" + clip.name + "\": an event lies outside the clip";
                return false;
            }
            clip.events.push_back(std::move(ev));
        }
        // Stable, so events at the same time keep their authored order: A at 0.25, B at 0.1 and C
        // at 0.25 become B, A, C.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimatorEvent& a, const AnimatorEvent& b) { return a.time < b.time; });
    }
    return true;
}

} // namespace

// Returns the first match. FromJson refuses a second state of the same name, so in a loaded
// controller that match is the only one.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName)
            return int(i);
    return -1;
}

// The pointer refers to an element of the clips vector, so adding clips may invalidate it.
// FromJson keeps an index instead.
const AnimatorClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (const AnimatorClip& c : clips)
        if (c.name == clipName)
            return &c;
    return nullptr;
}

// errorOut may be null, and it is written only on failure, so the returned pointer is what tells
// success from failure.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, std::string_view origin,
                                                                       std::string* errorOut) {
    using namespace animjson;
    std::string error;
    // Returns the null result itself, so each check can report and leave in one statement. The
    // origin in front tells which asset or inline object is at fault.
    auto fail = [&](const std::string& why) -> std::shared_ptr<const AnimatorController> {
        if (errorOut)
            *errorOut = std::string(origin) + ": " + why;
        return nullptr;
    };
    if (!j.is_object())
        return fail("a controller is an object");
    if (!OnlyKeys(j, {"name", "parameters", "clips", "states", "defaultState", "transitions"}, error))
        return fail(error);
    auto c = std::make_shared<AnimatorController>();
    // The origin serves as the name unless the object brings its own, so this must come before
    // "name" is read.
    c->name = std::string(origin);
    if (!String(j, "name", c->name, error))
        return fail(error);

    // Has three outcomes: a missing key succeeds with a null pointer, a list succeeds with a
    // pointer to it, and a value of another kind fails with a message.
    auto list = [&](const char* key, const nlohmann::json*& out) {
        auto it = j.find(key);
        if (it == j.end()) {
            out = nullptr;
            return true;
        }
        if (!it->is_array()) {
            error = std::string("\"") + key + "\" must be a list";
            return false;
        }
        // Points into j without copying, so j must stay alive and unchanged while the lists are
        // read.
        out = &*it;
        return true;
    };
    const nlohmann::json *params, *clips, *states, *transitions;
    if (!list("parameters", params) || !list("clips", clips) || !list("states", states) ||
        !list("transitions", transitions))
        return fail(error);

    if (params)
        for (const nlohmann::json& p : *params) {
            AnimatorParameter ap;
            std::string type = "bool";
            if (!p.is_object() || !OnlyKeys(p, {"name", "type", "default"}, error) ||
                !String(p, "name", ap.name, error) || !String(p, "type", type, error) ||
                !Bool(p, "default", ap.defaultValue, error) || ap.name.empty())
                return fail("a parameter is {\"name\", \"type\", \"default\"}");
            if (type == "bool")
                ap.type = AnimatorParameterType::Bool;
            else if (type == "trigger")
                ap.type = AnimatorParameterType::Trigger;
            else
                return fail("parameter \"" + ap.name + "\": the type is \"bool\" or \"trigger\"");
            // Tested before the push, so the search sees only the earlier parameters and not this
            // one.
            if (c->FindParameter(ap.name) >= 0)
                return fail("parameter \"" + ap.name + "\" is defined twice");
            c->parameters.push_back(std::move(ap));
        }

    if (clips)
        for (const nlohmann::json& cj : *clips) {
            AnimatorClip clip;
            if (!ParseClip(cj, clip, error))
                return fail(error);
            if (c->FindClip(clip.name))
                return fail("clip \"" + clip.name + "\" is defined twice");
            // Taken before the push, so the index equals the clip's position: the first clip gets
            // 0, the second 1.
            clip.index = int(c->clips.size());
            c->clips.push_back(std::move(clip));
        }

    // At least one state is required, which keeps the default index 0 valid when no "defaultState"
    // is given.
    if (!states || states->empty())
        return fail("\"states\" must list at least one state");
    for (const nlohmann::json& s : *states) {
        AnimatorStateData st;
        std::string clipName;
        if (!s.is_object() || !OnlyKeys(s, {"name", "clip", "speed"}, error) || !String(s, "name", st.name, error) ||
            !String(s, "clip", clipName, error) || !Number(s, "speed", st.speed, error) || st.name.empty())
            return fail("a state is {\"name\", \"clip\", \"speed\"}");
        // A state { "name": "Fall" } without a clip looks for the clip "Fall".
        if (clipName.empty())
            clipName = st.name;
        const AnimatorClip* clip = c->FindClip(clipName);
        if (!clip)
            return fail("state \"" + st.name + "\": no clip \"" + clipName + "\"");
        st.clip = clip->index;
        if (c->FindState(st.name) >= 0)
            return fail("state \"" + st.name + "\" is defined twice");
        c->states.push_back(std::move(st));
    }

    std::string defaultState;
    if (!String(j, "defaultState", defaultState, error))
        return fail(error);
    // A missing or empty name leaves the index at 0, the first state.
    if (!defaultState.empty()) {
        c->defaultState = c->FindState(defaultState);
        if (c->defaultState < 0)
            return fail("no default state \"" + defaultState + "\"");
    }

    // Any-state transitions are collected apart so that they can be placed first without
    // disturbing the authored order within either group.
    std::vector<AnimatorTransition> fromAny, fromState;
    if (transitions)
        for (const nlohmann::json& t : *transitions) {
            AnimatorTransition tr;
            std::string from, to;
            if (!t.is_object() || !OnlyKeys(t, {"from", "to", "conditions", "exitTime", "duration"}, error) ||
                !String(t, "from", from, error) || !String(t, "to", to, error) ||
                !Number(t, "exitTime", tr.exitTime, error) || !Number(t, "duration", tr.duration, error))
                return fail("a transition is {\"from\", \"to\", \"conditions\", \"exitTime\", \"duration\"}");
            std::string where = "transition \"" + from + "\" -> \"" + to + "\"";
            // Presence of the key decides, not its value: an explicit "exitTime" of 0 still counts
            // as an exit time.
            tr.hasExitTime = t.contains("exitTime");
            tr.from = from == "*" ? -1 : c->FindState(from);
            tr.to = c->FindState(to);
            // -1 stands for "*" but is also what FindState returns for an unknown name, so the
            // text of "from" has to be tested too. "*" has no such meaning in "to".
            if ((from != "*" && tr.from < 0) || tr.to < 0)
                return fail(where + ": unknown state");
            if (tr.duration < 0 || tr.exitTime < 0)
                return fail(where + ": negative duration or exit time");
            if (auto it = t.find("conditions"); it != t.end()) {
                if (!it->is_array())
                    return fail(where + ": \"conditions\" must be a list");
                for (const nlohmann::json& cj : *it) {
                    AnimatorCondition cond;
                    std::string param;
                    if (!cj.is_object() || !OnlyKeys(cj, {"parameter", "value"}, error) ||
                        !String(cj, "parameter", param, error) || !Bool(cj, "value", cond.value, error))
                        return fail(where + ": a condition is {\"parameter\", \"value\"}");
                    // Works because all parameters were read before the transitions. The index
                    // stays valid since the list no longer grows.
                    cond.parameter = c->FindParameter(param);
                    if (cond.parameter < 0)
                        return fail(where + ": unknown parameter \"" + param + "\"");
                    tr.conditions.push_back(cond);
                }
            }
            // With neither, the transition would have nothing to wait for.
            if (tr.conditions.empty() && !tr.hasExitTime)
                return fail(where + ": needs conditions or an exit time");
            (tr.from < 0 ? fromAny : fromState).push_back(std::move(tr));
        }
    // Authored as A -> B, * -> C, B -> A, the final order is * -> C, A -> B, B -> A.
    c->transitions = std::move(fromAny);
    for (AnimatorTransition& t : fromState)
        c->transitions.push_back(std::move(t));
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view controllerName) {
    return TheCache().Load("animators", controllerName);
}

// A controller that is still held through a shared pointer elsewhere stays alive for its holder.
void AnimatorController::ClearCache() {
    TheCache().Clear();
}

// The reference map is not used: the JSON value alone decides which controller the field gets.
bool FieldCodec<AnimatorControllerRef>::Read(const nlohmann::json& j, AnimatorControllerRef& out, const RefMap&) {
    return animjson::ReadAssetField(j, out.data, "inline controller");
}

} // namespace lw
