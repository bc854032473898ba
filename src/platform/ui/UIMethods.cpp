/*
 * Lets template data call component methods by name. Add fills a table of entries; reading a
 * PersistentCall checks its names against that table and the ComponentRegistry, so methods and
 * components have to be registered first. Run then resolves the target, picks the stored argument
 * or the event's value, finds the first component and entry that match, converts the argument and
 * calls. SetActive is handled apart, on the GameObject itself.
 */
#include "platform/ui/UIMethods.h"
#include "platform/JsonReader.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <vector>

namespace lw {
namespace {

// One callable method. The method name and type together identify an entry; arg is the number
// Convert switches on, with 0 for a method that takes nothing.
struct Entry {
    std::string method;
    std::type_index type;
    int arg;
    std::function<void(Component&, const nlohmann::json&)> call;
    std::function<bool(Component*)> accepts;
};

std::vector<Entry>& Entries() {
    // Created on first use, so Add works even when called during static initialisation of another
    // source file.
    static std::vector<Entry> e;
    return e;
}

constexpr std::string_view kObject = "GameObject";

// The argument in the form the method takes, or null when it does not fit.
nlohmann::json Convert(const nlohmann::json& v, int arg) {
    // Null can stand for a misfit because a converted argument is never null: 1 gives an int, 2 a
    // float, 3 a boolean, 4 a string.
    switch (arg) {
    case 1:
        if (int64_t n = 0; json_value::Whole(v, n, INT32_MIN, INT32_MAX))
            return int(n);
        return nullptr;
    case 2:
        if (float f = 0; json_value::Float(v, f))
            return f;
        return nullptr;
    case 3:
        return v.is_boolean() ? v : nlohmann::json();
    case 4:
        return v.is_string() ? v : nlohmann::json();
    default:
        return nullptr;
    }
}

} // namespace

void UIMethods::Add(std::string method, std::type_index type, Arg arg,
                    std::function<void(Component&, const nlohmann::json&)> call,
                    std::function<bool(Component*)> accepts) {
    for (Entry& e : Entries())
        if (e.method == method && e.type == type) {
            e.arg = int(arg);
            e.call = std::move(call);
            e.accepts = std::move(accepts);
            return;
        }
    Entries().push_back({std::move(method), type, int(arg), std::move(call), std::move(accepts)});
}

bool UIMethods::Has(std::string_view method) {
    if (method == "SetActive")
        return true;
    for (const Entry& e : Entries())
        if (e.method == method)
            return true;
    return false;
}

bool UIMethods::Run(const PersistentCall& call, const nlohmann::json& eventValue) {
    GameObject* target = call.target.Get();
    if (!target)
        return false;
    // An argument stored in the template wins over the event's value. A toggle's true with no
    // stored argument reaches SetActive as true.
    const nlohmann::json& given = call.argument.is_null() ? eventValue : call.argument;
    if (call.component == kObject || (call.component.empty() && call.method == "SetActive")) {
        if (call.method == "SetActive" && given.is_boolean()) {
            target->SetActive(given.get<bool>());
            return true;
        }
        LW_LOG_ERROR("bound call " + call.method + " on " + target->Path() +
                     ": GameObject offers SetActive(bool) only");
        return false;
    }
    const ComponentType* named = call.component.empty() ? nullptr : ComponentRegistry::Find(call.component);
    for (const auto& c : target->components()) {
        if (c->IsDestroyed())
            continue;
        // Compares exact types: a component derived from the named class is passed over.
        if (named && std::type_index(typeid(*c)) != named->type)
            continue;
        for (const Entry& e : Entries()) {
            if (e.method != call.method || !e.accepts(c.get()))
                continue;
            nlohmann::json arg = e.arg == 0 ? nlohmann::json() : Convert(given, e.arg);
            if (e.arg != 0 && arg.is_null()) {
                LW_LOG_ERROR("bound call " + call.method + " on " + target->Path() + ": the argument does not fit");
                return false;
            }
            e.call(*c, arg);
            // Returns at once, so the loops do not go on over lists that the call may have
            // changed.
            return true;
        }
    }
    LW_LOG_ERROR("bound call " + call.method + " finds no " + (named ? call.component : "component") + " on " +
                 target->Path());
    return false;
}

bool FieldCodec<PersistentCall>::Read(const nlohmann::json& j, PersistentCall& out, const RefMap& refs) {
    if (!j.is_object())
        return false;
    // Filled apart from out, which changes only when the whole call is accepted.
    PersistentCall c;
    for (auto& [k, v] : j.items()) {
        if (k == "target") {
            if (!FieldCodec<ObjectHandle>::Read(v, c.target, refs))
                return false;
        } else if (k == "component") {
            if (!v.is_string())
                return false;
            c.component = v.get<std::string>();
        } else if (k == "method") {
            if (!v.is_string())
                return false;
            c.method = v.get<std::string>();
        } else if (k == "argument") {
            // An explicit null is refused; leaving the key out is how a call asks for the event's
            // value.
            if (!(v.is_number() || v.is_boolean() || v.is_string()))
                return false;
            c.argument = v;
        } else {
            return false;
        }
    }
    if (!j.contains("target") || c.method.empty() || !UIMethods::Has(c.method))
        return false;
    if (!c.component.empty() && c.component != kObject && !ComponentRegistry::Find(c.component))
        return false;
    out = std::move(c);
    return true;
}

void FieldCodec<PersistentCall>::Copy(PersistentCall& d, const PersistentCall& s, const RefMap& refs) {
    FieldCodec<ObjectHandle>::Copy(d.target, s.target, refs);
    d.component = s.component;
    d.method = s.method;
    d.argument = s.argument;
}

} // namespace lw
