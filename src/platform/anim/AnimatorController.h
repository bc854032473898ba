#pragma once
// The authored state machine of an Animator: parameters, clips with events,
// states and transitions. Shared and read-only once loaded.
//
// Format (assets/animators/<name>.json, or the same object inline in a
// template's "controller" field):
//   { "parameters": [ { "name": "fall", "type": "trigger" },
//                     { "name": "grounded", "type": "bool", "default": false } ],
//     "clips": [ { "name": "Fall", "length": 0.5, "loop": false,
//                  "events": [ { "time": 0.25, "function": "OnEvent", "parameter": "hit" } ] } ],
//     "states": [ { "name": "Idle", "clip": "Idle", "speed": 1 }, { "name": "Fall" } ],
//     "defaultState": "Idle",
//     "transitions": [ { "from": "Idle", "to": "Fall", "conditions": [ { "parameter": "fall" } ],
//                        "duration": 0.1 },
//                      { "from": "Fall", "to": "Idle", "exitTime": 1.0, "duration": 0,
//                        "conditions": [ { "parameter": "grounded", "value": true } ] } ] }
// A state's clip defaults to the clip of the state's name; "defaultState" to
// the first state. An event's "function" defaults to "OnEvent" and its
// "parameter" to "". "from": "*" is any state (tried first, never into the
// state already playing). A transition fires when all its conditions hold (a
// trigger is set; a bool equals "value", default true) and, with
// "exitTime", once the source state's normalised time has reached it; at
// least one of the two is required. "duration" is the cross-fade in seconds
// (default 0). Loading checks names, kinds and references and reports the
// first fault with its place; nothing is loaded then.

#include "platform/Templates.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct AnimatorEvent {
    float time = 0;
    std::string function = "OnEvent";
    std::string parameter;
};

struct AnimatorClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimatorEvent> events; // sorted by time
    int index = 0;
};

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    int parameter = 0;
    bool value = true;
};

struct AnimatorTransition {
    int from = -1; // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
};

struct AnimatorStateData {
    std::string name;
    int clip = 0;
    float speed = 1;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorClip> clips;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions; // any-state ones first, then in authored order
    int defaultState = 0;

    // Indices, or -1.
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
    const AnimatorClip* FindClip(std::string_view clipName) const;

    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& j, std::string_view origin,
                                                              std::string* error = nullptr);
    // Loads "animators/<name>" once and keeps it; null (logged) when missing or invalid.
    static std::shared_ptr<const AnimatorController> Load(std::string_view controllerName);
    static void ClearCache();
};

// A template field naming a controller asset or holding one inline.
struct AnimatorControllerRef {
    std::shared_ptr<const AnimatorController> data;
};

template <> struct FieldCodec<AnimatorControllerRef> {
    static bool Read(const nlohmann::json& j, AnimatorControllerRef& out, const RefMap&);
    static void Copy(AnimatorControllerRef& d, const AnimatorControllerRef& s, const RefMap&) { d = s; }
};

} // namespace lw
