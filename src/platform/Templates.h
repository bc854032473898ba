#pragma once
// Templates: object trees defined as data (assets/templates/<Name>.json) and
// instantiated by name, and the component registry that makes them work.
//
// A template file is one object:
//   { "name": "Arrow", "active": true, "tag": "", "layer": 0,
//     "position": [0, 0, 0], "angle": 0, "flip": false, "scale": [1, 1, 1],
//     "components": [ { "type": "CircleCollider2D", "radius": 0.2 } ],
//     "children": [ { ... }, { "template": "Shadow", "name": "Shadow" } ] }
// Every key but "name" is optional. A child may be another template
// ("template"), whose own keys the child's keys override (name, active,
// transform). A component entry sets the fields its type lists; a field that
// holds a handle takes the path of an object inside the template, relative
// to its root ("" is the root itself). A component that came from an
// included template may also name a path relative to that template's own
// root: it is tried when the path names nothing from the outer root, so a
// template works the same on its own and included in another.
//
// The whole tree is checked before anything is made: an unknown component
// type, an unknown field or a value of the wrong kind is a load error that
// names the file and the place, and nothing is created.
//
// Instantiation makes the tree inactive, sets every field and resolves the
// handles, and only then activates it, so Awake sees the template's values.
// Copying a live object works the same way from the object's current field
// values; handles into the copied tree are remapped to the copy, handles
// outside it are kept.

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/JsonReader.h"
#include "platform/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace lw {

// Maps objects of a copied tree to their copies (and resolves template paths).
class RefMap {
public:
    // For copies: source object → copy. For templates: path → object.
    std::function<GameObject*(GameObject*)> remap;
    GameObject* templateRoot = nullptr;
    // For templates: the root of the included template the component being
    // read came from (null outside any include).
    GameObject* includeRoot = nullptr;
};

template <class T, class = void> struct FieldCodec;

// Numbers from a template must fit their field: a whole number for an integer
// field within its type's range (3.0 is whole, 2.5 and 1e300 are not), a
// finite number a float field can hold. Anything else is a bad value, never a
// conversion that overflows.
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const nlohmann::json& j, T& out, const RefMap&) {
        if constexpr (std::is_integral_v<T>) {
            constexpr int64_t lo = std::is_signed_v<T> ? int64_t(std::numeric_limits<T>::min()) : 0;
            constexpr int64_t hi = uint64_t(std::numeric_limits<T>::max()) > uint64_t(INT64_MAX)
                                       ? INT64_MAX
                                       : int64_t(std::numeric_limits<T>::max());
            int64_t v = 0;
            if (!json_value::Whole(j, v, lo, hi))
                return false;
            out = T(v);
        } else {
            double v = 0;
            if (!json_value::Number(j, v, double(std::numeric_limits<T>::lowest()),
                                    double(std::numeric_limits<T>::max())))
                return false;
            out = T(v);
        }
        return true;
    }
    static void Copy(T& dst, const T& src, const RefMap&) { dst = src; }
};

template <> struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& j, bool& out, const RefMap&) {
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number_integer())
            out = j.get<int>() != 0;
        else
            return false;
        return true;
    }
    static void Copy(bool& dst, const bool& src, const RefMap&) { dst = src; }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const nlohmann::json& j, T& out, const RefMap&) {
        using U = std::underlying_type_t<T>;
        int64_t v = 0;
        if (!j.is_number_integer() ||
            !json_value::Whole(j, v, int64_t(std::numeric_limits<U>::min()), int64_t(std::numeric_limits<U>::max())))
            return false;
        out = static_cast<T>(U(v));
        return true;
    }
    static void Copy(T& dst, const T& src, const RefMap&) { dst = src; }
};

template <> struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out, const RefMap&) {
        if (!j.is_string())
            return false;
        out = j.get<std::string>();
        return true;
    }
    static void Copy(std::string& dst, const std::string& src, const RefMap&) { dst = src; }
};

namespace detail {
bool ReadFloats(const nlohmann::json& j, float* out, int min, int max);
} // namespace detail

template <> struct FieldCodec<Vector2> {
    static bool Read(const nlohmann::json& j, Vector2& v, const RefMap&) {
        float f[2] = {0, 0};
        if (!detail::ReadFloats(j, f, 2, 2))
            return false;
        v = {f[0], f[1]};
        return true;
    }
    static void Copy(Vector2& d, const Vector2& s, const RefMap&) { d = s; }
};

template <> struct FieldCodec<Vector3> {
    static bool Read(const nlohmann::json& j, Vector3& v, const RefMap&) {
        float f[3] = {0, 0, 0};
        if (!detail::ReadFloats(j, f, 2, 3))
            return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static void Copy(Vector3& d, const Vector3& s, const RefMap&) { d = s; }
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <> struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& j, Color& c, const RefMap&);
    static void Copy(Color& d, const Color& s, const RefMap&) { d = s; }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static bool Read(const nlohmann::json& j, std::vector<T>& out, const RefMap& refs) {
        if (!j.is_array())
            return false;
        std::vector<T> tmp(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<T>::Read(j[i], tmp[i], refs))
                return false;
        out = std::move(tmp);
        return true;
    }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, const RefMap& refs) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i)
            FieldCodec<T>::Copy(d[i], s[i], refs);
    }
};

namespace detail {
GameObject* ResolveTemplatePath(const RefMap& refs, const std::string& path);
Component* RemapComponent(const RefMap& refs, Component* src);
} // namespace detail

// Handles in templates are object paths relative to the template's root; a
// component handle names the object and takes its first component of the type.
template <class T> struct FieldCodec<Handle<T>> {
    static bool Read(const nlohmann::json& j, Handle<T>& out, const RefMap& refs) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string())
            return false;
        if (!refs.templateRoot)
            return true; // checking only
        GameObject* o = detail::ResolveTemplatePath(refs, j.get<std::string>());
        if (!o)
            return false;
        if constexpr (std::is_same_v<T, GameObject>)
            out = Handle<T>(o);
        else {
            T* c = o->GetComponent<T>();
            if (!c)
                return false;
            out = Handle<T>(c);
        }
        return true;
    }
    static void Copy(Handle<T>& d, const Handle<T>& s, const RefMap& refs) {
        T* src = s.Get();
        if (!src) {
            d = nullptr;
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            d = Handle<T>(refs.remap(src));
        } else {
            Component* base;
            if constexpr (std::is_base_of_v<Component, T>)
                base = src;
            else
                base = dynamic_cast<Component*>(src);
            Component* mapped = detail::RemapComponent(refs, base);
            if (mapped == base)
                d = s;
            else
                d = Handle<T>(dynamic_cast<T*>(mapped));
        }
    }
};

// One registered component type: how to make it and its fields.
struct ComponentType {
    struct Field {
        std::string name;
        std::function<bool(Component&, const nlohmann::json&, const RefMap&)> read;
        std::function<void(Component&, const Component&, const RefMap&)> copy;
    };
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    ComponentClass& (*cls)() = nullptr; // the record of its class, for lookups by type
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    std::vector<Field> fields;
    const Field* FindField(std::string_view n) const;
};

// The list a component type fills in its static Reflect(Fields<T>&).
template <class T> class Fields {
public:
    explicit Fields(ComponentType& type) : m_type(type) {}
    // `member` may belong to a base of T (a base's Reflect lists its fields this way).
    template <class M, class B> Fields& Field(std::string name, M B::*member) {
        static_assert(std::is_base_of_v<B, T> || std::is_same_v<B, T>);
        m_type.fields.push_back({std::move(name),
                                 [member](Component& c, const nlohmann::json& j, const RefMap& refs) {
                                     return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, refs);
                                 },
                                 [member](Component& d, const Component& s, const RefMap& refs) {
                                     FieldCodec<M>::Copy(static_cast<T&>(d).*member, static_cast<const T&>(s).*member,
                                                         refs);
                                 }});
        return *this;
    }

private:
    ComponentType& m_type;
};

class ComponentRegistry {
public:
    // Registers T under `name`. T may have `static void Reflect(Fields<T>&)`
    // listing its fields; a base's fields are listed by calling the base's
    // Reflect from the derived one.
    template <class T> static void Register(std::string name);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);

private:
    static void Add(ComponentType type);
};

template <class T> void ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType t;
    t.name = std::move(name);
    t.type = typeid(T);
    t.make = [] { return std::unique_ptr<Component>(new T()); };
    t.cls = &ComponentClass::Of<T>;
    t.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    t.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    if constexpr (requires(Fields<T> & f) { T::Reflect(f); }) {
        Fields<T> f(t);
        T::Reflect(f);
    }
    Add(std::move(t));
}

struct TemplateError {
    std::string file;
    std::string message;
};

class Templates {
public:
    // Instantiates the template `name` (assets/templates/<name>.json) under
    // `parent` (or at the root); returns null after logging on a load error.
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    static GameObject* Instantiate(std::string_view name, Vector3 position, GameObject* parent = nullptr);
    // Builds from a JSON tree that did not come from a file; `origin` names it in errors.
    static GameObject* FromJson(const nlohmann::json& tree, std::string_view origin, GameObject* parent = nullptr);
    // Checks a template without making anything.
    static std::optional<TemplateError> Check(std::string_view name);
    static std::optional<TemplateError> CheckJson(const nlohmann::json& tree, std::string_view origin);
    // Copies a live object (see the header comment).
    static GameObject* Copy(GameObject& source, GameObject* parent = nullptr);
    // The last load error (tests and the content checker read it).
    static const std::optional<TemplateError>& LastError();
    // Forgets parsed files (tests that write templates).
    static void ClearCache();
};

// Registers the platform's own components (colliders, cameras, ...). The
// engine calls it when it is made.
void RegisterPlatformComponents();

} // namespace lw
