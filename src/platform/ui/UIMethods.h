#pragma once
// Methods that templates can bind to widget events by name, the way a
// board's close button calls the board's close method.
//
// Game code registers a component type's methods once, next to the type:
//   UIMethods::Register<PopupConfirm>("OnOk", &PopupConfirm::OnOk);
// A method takes no argument or one int, float, bool or string. A template
// then lists calls under the event's field, run after the event's code
// listeners, in order:
//   "onClick": [{"target": "Popup", "component": "PopupConfirm", "method": "OnOk"},
//               {"target": "Popup", "component": "GameObject", "method": "SetActive", "argument": false}]
// "target" is an object path inside the template; "component" names the
// registered component type (empty: the first component with such a
// method), and "GameObject" reaches the object's own SetActive. A call
// without "argument" passes the event's own value (a slider's value, a
// toggle's state) to a method that takes one. An unknown method is a load
// error of the template; a target that is gone when the event runs is
// skipped.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace lw {

struct PersistentCall {
    ObjectHandle target;
    std::string component;
    std::string method;
    nlohmann::json argument; // null: none, or the event's own value
};

class UIMethods {
public:
    template <class T> static void Register(std::string method, void (T::*fn)()) {
        Add(
            std::move(method), typeid(T), Arg::None,
            [fn](Component& c, const nlohmann::json&) { (static_cast<T&>(c).*fn)(); },
            [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    }
    template <class T, class A> static void Register(std::string method, void (T::*fn)(A)) {
        using V = std::remove_cvref_t<A>;
        static_assert(std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, bool> ||
                          std::is_same_v<V, std::string>,
                      "bound methods take no argument or one int, float, bool or string");
        Add(
            std::move(method), typeid(T), ArgOf<V>(),
            [fn](Component& c, const nlohmann::json& a) { (static_cast<T&>(c).*fn)(a.get<V>()); },
            [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    }

    static bool Has(std::string_view method);
    // Runs one call; `eventValue` is the event's own value (null for none).
    // False (after logging) when nothing could be called.
    static bool Run(const PersistentCall& call, const nlohmann::json& eventValue);

private:
    enum class Arg { None, Int, Float, Bool, String };
    template <class V> static constexpr Arg ArgOf() {
        if constexpr (std::is_same_v<V, int>)
            return Arg::Int;
        else if constexpr (std::is_same_v<V, float>)
            return Arg::Float;
        else if constexpr (std::is_same_v<V, bool>)
            return Arg::Bool;
        else
            return Arg::String;
    }
    static void Add(std::string method, std::type_index type, Arg arg,
                    std::function<void(Component&, const nlohmann::json&)> call,
                    std::function<bool(Component*)> accepts);
};

template <> struct FieldCodec<PersistentCall> {
    static bool Read(const nlohmann::json& j, PersistentCall& out, const RefMap& refs);
    static void Copy(PersistentCall& d, const PersistentCall& s, const RefMap& refs);
};

} // namespace lw
