/*
 * Turns JSON templates into trees of game objects and copies live trees. A template is loaded into
 * a cache, Expand merges the templates it includes into one plain tree, CheckTree tests that tree
 * against the registered component types, and Build makes the objects. Build and Copy both work in
 * two passes, first the whole tree with an inactive root, then the fields, so that a field can
 * refer to an object made later; the root gets its active state last. The registry, the cache and
 * the last error are shared by all calls, and component types must be registered before a template
 * uses them.
 */
#include "platform/Templates.h"

#include "platform/Assets.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"

#include <map>

namespace lw {
namespace {

// Both maps hold indexes into types, which stay right when the vector grows. Pointers handed out
// by Find do not: an Add of a new name may move the elements.
struct Registry {
    std::vector<ComponentType> types;
    std::map<std::string, size_t, std::less<>> byName;
    std::map<std::type_index, size_t> byType;
};

// Made on first use, so a call during another file's static initialisation finds it ready.
Registry& Reg() {
    static Registry r;
    return r;
}

// Parsed templates by name, as loaded and not expanded. Map nodes do not move, so a pointer to one
// entry stays good while Expand loads further templates.
std::map<std::string, nlohmann::json, std::less<>>& Cache() {
    static std::map<std::string, nlohmann::json, std::less<>> c;
    return c;
}

// Written by SetError alone; a later success leaves the old error in place.
std::optional<TemplateError>& LastErr() {
    static std::optional<TemplateError> e;
    return e;
}

// Counts levels of children and of includes together, starting from 0 at the root, so depth 16
// still passes and 17 fails. It also bounds how deep the recursion over the expanded tree goes in
// CheckTree and BuildNode.
constexpr int kMaxNesting = 16;
// Set by Expand on a node that came from an included template.
constexpr const char* kIncludeMark = "$include";

// Returns a pointer into the cache, or null with the error set. Failures are not cached, so the
// next request tries to load again.
const nlohmann::json* LoadTemplateJson(std::string_view name, std::string* error) {
    auto it = Cache().find(name);
    if (it != Cache().end())
        return &it->second;
    std::optional<nlohmann::json> j = Assets::LoadJson("templates/" + std::string(name));
    if (!j) {
        *error = "template not found or not valid JSON";
        return nullptr;
    }
    if (!j->is_object()) {
        *error = "a template must be a JSON object";
        return nullptr;
    }
    return &Cache().emplace(std::string(name), std::move(*j)).first->second;
}

// A node's name where it can be shown: its "name" when that is text, else its position.
std::string ChildName(const nlohmann::json& node, size_t index) {
    if (node.is_object())
        if (auto n = node.find("name"); n != node.end() && n->is_string())
            return n->get<std::string>();
    return std::to_string(index);
}

// Names of templates are relative paths of plain names: never absolute and never "..".
bool IsTemplateName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    // Starts as a slash so that a slash is accepted only after a plain character: "enemies/slime"
    // passes and "enemies//slime" fails. A dot is not plain, which rules out "..".
    char previous = '/';
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain && !(c == '/' && previous != '/'))
            return false;
        previous = c;
    }
    return true;
}

// Resolves "template" children into one plain tree, checking as it goes.
bool Expand(const nlohmann::json& in, nlohmann::json& out, const std::string& where, int depth, std::string& err) {
    if (!in.is_object()) {
        err = where + ": an object entry must be a JSON object";
        return false;
    }
    // Tested before the template is loaded, so a template that includes itself ends here with an
    // error and does not recurse without end.
    if (depth > kMaxNesting) {
        err = where + ": templates nest too deeply (a template that includes itself?)";
        return false;
    }
    // Holds the included template, already expanded, and stays an empty object when the node
    // includes none.
    nlohmann::json base = nlohmann::json::object();
    if (auto t = in.find("template"); t != in.end()) {
        if (!t->is_string() || !IsTemplateName(t->get_ref<const std::string&>())) {
            err = where + ": \"template\" must be a template name (letters, digits, '_', '-', folders by '/')";
            return false;
        }
        std::string loadErr;
        const nlohmann::json* inner = LoadTemplateJson(t->get<std::string>(), &loadErr);
        if (!inner) {
            err = where + ": template '" + t->get<std::string>() + "': " + loadErr;
            return false;
        }
        if (!Expand(*inner, base, where + " <" + t->get<std::string>() + ">", depth + 1, err))
            return false;
    }
    // The node starts as the included template and its own keys are laid over it. If the template
    // has name "Bar" and layer 3 and the node says only name "Boss", the result is "Boss" on layer
    // 3.
    out = base;
    // Marks the node for the handle lookups of the components inside it.
    if (in.contains("template"))
        out[kIncludeMark] = true;
    // A misspelt key is an error because it is missing here. A new key must be added to this list,
    // checked in CheckTree and read in BuildNode. The include mark is left out on purpose of the
    // check: a template that spells it itself is refused.
    static const char* kKeys[] = {"name", "active", "tag",        "layer",    "position", "angle",
                                  "flip", "scale",  "components", "children", "template", "comment"};
    for (auto& [k, v] : in.items()) {
        bool known = false;
        for (const char* key : kKeys)
            known |= (k == key);
        if (!known) {
            err = where + ": unknown key \"" + k + "\"";
            return false;
        }
        if (k == "template" || k == "comment")
            continue;
        if (k == "components") {
            if (!v.is_array()) {
                err = where + ": \"components\" must be a list";
                return false;
            }
            // Components of an included template come first, then these.
            nlohmann::json& list = out["components"];
            // Indexing a missing key creates a null, which becomes an empty list here.
            if (!list.is_array())
                list = nlohmann::json::array();
            // Entries are appended and not merged by type, so naming a type that the included
            // template already has adds a second component.
            for (auto& c : v)
                list.push_back(c);
            continue;
        }
        if (k == "children") {
            if (!v.is_array()) {
                err = where + ": \"children\" must be a list";
                return false;
            }
            nlohmann::json& list = out["children"];
            if (!list.is_array())
                list = nlohmann::json::array();
            // Each child is expanded in turn and appended after the children that came from the
            // included template.
            for (size_t i = 0; i < v.size(); ++i) {
                nlohmann::json child;
                if (!Expand(v[i], child, where + "/" + ChildName(v[i], i), depth + 1, err))
                    return false;
                list.push_back(std::move(child));
            }
            continue;
        }
        // Any other key replaces the included value whole: a position given here takes nothing
        // from the old one.
        out[k] = v;
    }
    return true;
}

// The node a path names below `from`, as GameObject::Find walks the made tree.
const nlohmann::json* FindNode(const nlohmann::json* from, std::string_view path) {
    const nlohmann::json* cur = from;
    // An empty path names the starting node itself. "Body/Arm" first finds the child "Body", then
    // looks for "Arm" among its children; a part that is not found leaves cur null and ends the
    // walk.
    while (cur && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const nlohmann::json* next = nullptr;
        if (auto ch = cur->find("children"); ch != cur->end() && ch->is_array())
            for (const nlohmann::json& c : *ch) {
                // A child without a name counts as "Object", the name BuildNode gives it. Of
                // several children with the same name the first is taken.
                auto n = c.find("name");
                std::string_view name = n != c.end() && n->is_string()
                                            ? std::string_view(n->get_ref<const std::string&>())
                                            : std::string_view("Object");
                if (name == head) {
                    next = &c;
                    break;
                }
            }
        cur = next;
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return cur;
}

// Where a check asks for handle paths too (Templates::Check; a template that
// is made logs them instead and goes on): the tree's root and the root of
// the included template the node lies in.
struct PathScope {
    // Null turns the path check off, as when a template is made and not just checked.
    const nlohmann::json* root = nullptr;
    const nlohmann::json* includeRoot = nullptr;
};

// While a check probes a field, the handle paths its codec asks to resolve
// are collected here instead of resolved (ResolveTemplatePath), so that the
// check learns which texts of any field type are object paths.
struct PathProbe {
    // Only set around the one read in MissingObject; while it is on, ResolveTemplatePath answers
    // null to every request on this thread.
    bool active = false;
    std::vector<std::string> paths;
};
PathProbe& Probe() {
    thread_local PathProbe p;
    return p;
}

// Whether `path` names an object of the tree as the game resolves it: from
// the root, else from the included template's root. A template that an
// outer one includes (and may rename) names objects from that outer root,
// which its own check cannot see: there the path passes when what follows
// one of its parts names an object below this root, or when it ends in this
// root's name; the outer template's own check resolves it in full.
bool PathResolves(const PathScope& scope, std::string_view path) {
    if (FindNode(scope.root, path) || (scope.includeRoot && FindNode(scope.includeRoot, path)))
        return true;
    // Drops leading parts one at a time: for "Boss/Body/Arm" it looks for "Body/Arm" below this
    // root, then for "Arm".
    for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1))
        if (FindNode(scope.root, path.substr(slash + 1)))
            return true;
    // Or the root itself, by its own name.
    auto name = scope.root->find("name");
    size_t last = path.rfind('/');
    // "Stage/Boss" passes when this root is named "Boss", while a path without a slash does not
    // get this far.
    return last != std::string_view::npos && name != scope.root->end() && name->is_string() &&
           path.substr(last + 1) == name->get_ref<const std::string&>();
}

// The first path that the field's value names and the tree lacks, if any.
std::optional<std::string> MissingObject(const ComponentType::Field& f, Component& probe, const nlohmann::json& value,
                                         const PathScope& scope) {
    if (!scope.root)
        return std::nullopt;
    static char sentinel;
    RefMap refs;
    // Never dereferenced: in a probe ResolveTemplatePath answers null.
    refs.templateRoot = reinterpret_cast<GameObject*>(&sentinel);
    // The result of the read is ignored, since the null answers may make it fail. What counts is
    // the list of paths, and CheckTree has tested the value's kind before this call.
    Probe().active = true;
    Probe().paths.clear();
    f.read(probe, value, refs);
    Probe().active = false;
    for (const std::string& path : Probe().paths)
        if (!PathResolves(scope, path))
            return path;
    return std::nullopt;
}

// Takes a tree that went through Expand and stops at the first error, before any object exists, so
// a bad template leaves nothing half made. BuildNode relies on it: the JSON value() calls there
// throw on a value of the wrong type. The scope is passed by value, so an include affects only its
// own subtree.
bool CheckTree(const nlohmann::json& node, const std::string& where, std::string& err, PathScope scope = {}) {
    // The innermost include wins for the nodes below it.
    if (scope.root && node.contains(kIncludeMark))
        scope.includeRoot = &node;
    RefMap none;
    auto isNum = [](const nlohmann::json& j) {
        float f = 0;
        return json_value::Float(j, f);
    };
    if (auto n = node.find("name"); n != node.end() && !n->is_string())
        return err = where + ": \"name\" must be text", false;
    if (auto a = node.find("active"); a != node.end() && !a->is_boolean())
        return err = where + ": \"active\" must be true or false", false;
    if (auto t = node.find("tag"); t != node.end() && !t->is_string())
        return err = where + ": \"tag\" must be text", false;
    if (auto l = node.find("layer"); l != node.end() && !(l->is_number_integer() && *l >= 0 && *l < 32))
        return err = where + ": \"layer\" must be 0 to 31", false;
    if (auto a = node.find("angle"); a != node.end() && !isNum(*a))
        return err = where + ": \"angle\" must be a number", false;
    if (auto f = node.find("flip"); f != node.end() && !f->is_boolean())
        return err = where + ": \"flip\" must be true or false", false;
    for (const char* key : {"position", "scale"})
        if (auto p = node.find(key); p != node.end()) {
            // Sized for the upper limit of 3 passed to ReadFloats; the numbers themselves are
            // dropped.
            float tmp[3];
            if (!detail::ReadFloats(*p, tmp, 2, 3))
                return err = where + ": \"" + key + "\" must be [x, y] or [x, y, z]", false;
        }
    if (auto comps = node.find("components"); comps != node.end()) {
        for (size_t i = 0; i < comps->size(); ++i) {
            const nlohmann::json& c = (*comps)[i];
            std::string cwhere = where + " component " + std::to_string(i);
            // The key is tested before it is indexed, because indexing a missing key of a const
            // JSON object is undefined.
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return err = cwhere + ": needs a \"type\"", false;
            const std::string type = c["type"].get<std::string>();
            const ComponentType* ct = ComponentRegistry::Find(type);
            if (!ct)
                return err = cwhere + ": unknown component type \"" + type + "\"", false;
            // A throwaway instance checks each value's kind.
            std::unique_ptr<Component> probe = ct->make();
            for (auto& [k, v] : c.items()) {
                if (k == "type" || k == "comment")
                    continue;
                const ComponentType::Field* f = ct->FindField(k);
                if (!f)
                    return err = cwhere + " (" + type + "): unknown field \"" + k + "\"", false;
                if (!f->read(*probe, v, none))
                    return err = cwhere + " (" + type + "): bad value for \"" + k + "\"", false;
                if (std::optional<std::string> missing = MissingObject(*f, *probe, v, scope))
                    return err = cwhere + " (" + type + "): \"" + k + "\" names no object '" + *missing +
                                 "' of the template",
                           false;
            }
        }
    }
    if (auto ch = node.find("children"); ch != node.end())
        for (size_t i = 0; i < ch->size(); ++i)
            if (!CheckTree((*ch)[i], where + "/" + ChildName((*ch)[i], i), err, scope))
                return false;
    return true;
}

Vector3 ReadVec3(const nlohmann::json& node, const char* key, Vector3 def) {
    auto it = node.find(key);
    if (it == node.end())
        return def;
    // Starting from the default lets a pair leave z alone: position [3, 4] gives z 0 and scale [2,
    // 2] gives z 1. The result of ReadFloats needs no test, as CheckTree has already accepted the
    // shape.
    float f[3] = {def.x, def.y, def.z};
    if (it->size() == 2)
        f[2] = def.z;
    detail::ReadFloats(*it, f, 2, 3);
    return {f[0], f[1], f[2]};
}

// One component whose fields wait until the whole tree exists. The values point into the expanded
// tree, which must outlive the second pass in Build.
struct PendingFields {
    Component* component;
    const ComponentType* type;
    const nlohmann::json* values;
    GameObject* includeRoot;
};

// Makes a node, then its components, then its children, and only queues the fields in that order.
GameObject* BuildNode(Engine& e, const nlohmann::json& node, GameObject* parent, bool isRoot, GameObject* includeRoot,
                      std::vector<PendingFields>& fields) {
    // The root is made inactive so that nothing wakes before fields are set.
    bool active = node.value("active", true);
    GameObject* o = e.CreateObject(node.value("name", std::string("Object")), parent, isRoot ? false : active);
    o->tag = node.value("tag", std::string());
    o->SetLayer(node.value("layer", 0));
    Transform& t = o->transform();
    t.SetLocalPosition(ReadVec3(node, "position", {}));
    t.SetLocalAngleZ(node.value("angle", 0.0f));
    t.SetLocalFlipY(node.value("flip", false));
    t.SetLocalScale(ReadVec3(node, "scale", {1, 1, 1}));
    // Replaces the parameter for this node and everything below it; siblings keep the one they
    // were given.
    if (node.value(kIncludeMark, false))
        includeRoot = o;
    if (auto comps = node.find("components"); comps != node.end())
        for (const nlohmann::json& c : *comps) {
            // The lookup cannot miss here, because CheckTree refuses unknown types before Build
            // runs.
            const ComponentType* ct = ComponentRegistry::Find(c["type"].get<std::string>());
            Component* comp =
                o->AddComponentPtr(ct->make(), ct->hasUpdate, ct->hasLateUpdate, ct->cls ? &ct->cls() : nullptr);
            if (comp)
                fields.push_back({comp, ct, &c, includeRoot});
        }
    if (auto ch = node.find("children"); ch != node.end())
        for (const nlohmann::json& c : *ch)
            BuildNode(e, c, o, false, includeRoot, fields);
    return o;
}

GameObject* Build(const nlohmann::json& expanded, GameObject* parent) {
    Engine* e = Engine::Current();
    if (!LW_CHECK(e != nullptr))
        return nullptr;
    std::vector<PendingFields> fields;
    GameObject* root = BuildNode(*e, expanded, parent, true, nullptr, fields);
    RefMap refs;
    refs.templateRoot = root;
    for (PendingFields& p : fields) {
        // Differs from component to component, while the template root is the same for the whole
        // tree.
        refs.includeRoot = p.includeRoot;
        for (auto& [k, v] : p.values->items()) {
            if (k == "type" || k == "comment")
                continue;
            const ComponentType::Field* f = p.type->FindField(k);
            // The kinds of the values have passed CheckTree, so a failure here is logged and the
            // remaining fields are still set.
            if (f && !f->read(*p.component, v, refs))
                LW_LOG_ERROR("template field \"" + k + "\" of " + p.type->name + " on " +
                             p.component->gameObject()->Path() + " names no matching object");
        }
    }
    // Comes last, so that components wake with their fields set and with the whole tree in place.
    root->SetActive(expanded.value("active", true));
    return root;
}

void SetError(std::string file, std::string message) {
    // Logged before the strings are moved into the stored error.
    LW_LOG_ERROR("template " + file + ": " + message);
    LastErr() = TemplateError{std::move(file), std::move(message)};
}

} // namespace

namespace detail {

// The caller's array must hold max floats. Elements that the list does not reach keep their
// values, which is how callers supply defaults; after a false some may already be overwritten.
bool ReadFloats(const nlohmann::json& j, float* out, int min, int max) {
    if (!j.is_array() || int(j.size()) < min || int(j.size()) > max)
        return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!json_value::Float(j[i], out[i]))
            return false;
    }
    return true;
}

GameObject* ResolveTemplatePath(const RefMap& refs, const std::string& path) {
    if (Probe().active) {
        Probe().paths.push_back(path);
        return nullptr;
    }
    if (!refs.templateRoot)
        return nullptr;
    if (path.empty())
        return refs.templateRoot;
    // The outer root is searched first, so an outer object wins over one of the same path inside
    // the included template. The fallback lets an included template name its own objects without
    // knowing where it was placed.
    GameObject* o = refs.templateRoot->Find(path);
    if (!o && refs.includeRoot && refs.includeRoot != refs.templateRoot)
        o = refs.includeRoot->Find(path);
    return o;
}

Component* RemapComponent(const RefMap& refs, Component* src) {
    GameObject* so = src->gameObject();
    // Without a remap function, or for an object outside the copied tree, both are the same object
    // and the reference is kept as it is.
    GameObject* mo = refs.remap ? refs.remap(so) : so;
    if (mo == so)
        return src;
    const auto& sl = so->components();
    const auto& ml = mo->components();
    for (size_t i = 0; i < sl.size() && i < ml.size(); ++i)
        if (sl[i].get() == src)
            return ml[i].get();
    return nullptr;
}

} // namespace detail

// Accepts "#RRGGBB", "#RRGGBBAA" or a list of three or four floats. The colour is written only on
// success.
bool FieldCodec<Color>::Read(const nlohmann::json& j, Color& c, const RefMap&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9)
            return false;
        if (s[0] != '#')
            return false;
        // Alpha starts at 255, so six digits give an opaque colour.
        unsigned v[4] = {0, 0, 0, 255};
        // Runs 3 times for 7 characters and 4 times for 9. In "#ff8000" the second pair is 8 * 16
        // + 0 = 128, which becomes about 0.502.
        for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
            unsigned x = 0;
            for (int k = 0; k < 2; ++k) {
                char ch = s[1 + i * 2 + size_t(k)];
                x *= 16;
                if (ch >= '0' && ch <= '9')
                    x += unsigned(ch - '0');
                else if (ch >= 'a' && ch <= 'f')
                    x += unsigned(ch - 'a' + 10);
                else if (ch >= 'A' && ch <= 'F')
                    x += unsigned(ch - 'A' + 10);
                else
                    return false;
            }
            v[i] = x;
        }
        c = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
        return true;
    }
    float f[4] = {1, 1, 1, 1};
    if (!detail::ReadFloats(j, f, 3, 4))
        return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

const ComponentType::Field* ComponentType::FindField(std::string_view n) const {
    for (const Field& f : fields)
        if (f.name == n)
            return &f;
    return nullptr;
}

void ComponentRegistry::Add(ComponentType type) {
    Registry& r = Reg();
    auto it = r.byName.find(type.name);
    if (it != r.byName.end()) {
        // Registering again (each engine registers its components) replaces.
        r.byType[type.type] = it->second;
        r.types[it->second] = std::move(type);
        return;
    }
    // Taken before the push, when the size equals the index the new entry will get.
    size_t idx = r.types.size();
    r.byName.emplace(type.name, idx);
    r.byType[type.type] = idx;
    r.types.push_back(std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Reg().byName.find(name);
    return it == Reg().byName.end() ? nullptr : &Reg().types[it->second];
}

// Matches the exact type only: a class derived from a registered one is not found through its
// base.
const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    auto it = Reg().byType.find(std::type_index(type));
    return it == Reg().byType.end() ? nullptr : &Reg().types[it->second];
}

// A check also resolves every handle path, which a made template only logs.
std::optional<TemplateError> Templates::CheckJson(const nlohmann::json& tree, std::string_view origin) {
    // The scope given to CheckTree points at this tree, so it has to live until the check returns.
    nlohmann::json expanded;
    std::string err;
    std::string where(origin);
    if (!Expand(tree, expanded, where, 0, err) || !CheckTree(expanded, where, err, PathScope{&expanded}))
        return TemplateError{std::string(origin), err};
    return std::nullopt;
}

std::optional<TemplateError> Templates::Check(std::string_view name) {
    std::string err;
    const nlohmann::json* j = LoadTemplateJson(name, &err);
    std::string file = "templates/" + std::string(name) + ".json";
    if (!j)
        return TemplateError{file, err};
    return CheckJson(*j, file);
}

// Makes nothing unless both steps pass. CheckTree gets no scope here, so a path that names no
// object does not stop the template; Build logs it.
GameObject* Templates::FromJson(const nlohmann::json& tree, std::string_view origin, GameObject* parent) {
    nlohmann::json expanded;
    std::string err;
    std::string where(origin);
    if (!Expand(tree, expanded, where, 0, err) || !CheckTree(expanded, where, err)) {
        SetError(std::string(origin), err);
        return nullptr;
    }
    return Build(expanded, parent);
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
    std::string err;
    // Used only to name the template in errors.
    std::string file = "templates/" + std::string(name) + ".json";
    const nlohmann::json* j = LoadTemplateJson(name, &err);
    if (!j) {
        SetError(file, err);
        return nullptr;
    }
    return FromJson(*j, file, parent);
}

GameObject* Templates::Instantiate(std::string_view name, Vector3 position, GameObject* parent) {
    GameObject* o = Instantiate(name, parent);
    // The position is set after Build has already applied the active state, and in place of the
    // one in the template.
    if (o)
        o->transform().SetPosition(position);
    return o;
}

GameObject* Templates::Copy(GameObject& source, GameObject* parent) {
    Engine* e = Engine::Current();
    if (!LW_CHECK(e != nullptr))
        return nullptr;
    // The pairs of source and copy are kept from one copy to the next, so
    // that a copy made in a steady frame allocates no list; a copy started
    // while they are in use has its own.
    static std::vector<std::pair<GameObject*, GameObject*>> keptPairs;
    static bool keptPairsInUse = false;
    std::vector<std::pair<GameObject*, GameObject*>> ownPairs;
    // Only the copy that took the kept list may release it, so a nested copy leaves the flag
    // alone.
    const bool useKept = !keptPairsInUse;
    auto& pairs = useKept ? keptPairs : ownPairs;
    keptPairsInUse = true;
    pairs.clear();
    // Build the copied tree inactive first.
    auto makeTree = [&](auto& self, GameObject* src, GameObject* dstParent, bool isRoot) -> GameObject* {
        GameObject* o = e->CreateObject(src->name, dstParent, isRoot ? false : src->activeSelf());
        o->tag = src->tag;
        o->SetLayer(src->layer());
        o->transform().SetLocalPosition(src->transform().localPosition());
        o->transform().SetLocalAngleZ(src->transform().localAngleZ());
        o->transform().SetLocalFlipY(src->transform().localFlipY());
        o->transform().SetLocalScale(src->transform().localScale());
        pairs.emplace_back(src, o);
        for (const auto& c : src->components()) {
            // The field pass below skips the same components; the two rules must stay alike or its
            // index into the copy's components would drift.
            if (c->IsDestroyed())
                continue;
            const ComponentType* ct = ComponentRegistry::Find(typeid(*c));
            if (!ct) {
                LW_LOG_ERROR(std::string("a component of type ") + typeid(*c).name() + " on " + src->Path() +
                             " is not registered and is not copied");
                continue;
            }
            Component* nc =
                o->AddComponentPtr(ct->make(), ct->hasUpdate, ct->hasLateUpdate, ct->cls ? &ct->cls() : nullptr);
            nc->SetEnabled(c->enabled());
        }
        for (GameObject* child : src->children())
            if (!child->IsDestroyed())
                self(self, child, o, false);
        return o;
    };
    GameObject* root = makeTree(makeTree, &source, parent, true);
    if (!parent) {
        // A root copy keeps the source's world placement.
        root->transform().SetPosition(source.transform().position());
    }
    RefMap refs;
    // An object outside the copied tree maps to itself, so a reference to it is shared by source
    // and copy.
    refs.remap = [&pairs](GameObject* src) {
        for (auto& [s, d] : pairs)
            if (s == src)
                return d;
        return src;
    };
    for (auto& [src, dst] : pairs) {
        // Counts only the components that were copied: with a destroyed one in the middle of
        // three, the third of the source pairs with the second of the copy.
        size_t di = 0;
        for (const auto& c : src->components()) {
            if (c->IsDestroyed())
                continue;
            const ComponentType* ct = ComponentRegistry::Find(typeid(*c));
            if (!ct)
                continue;
            Component* nc = dst->components()[di++].get();
            for (const ComponentType::Field& f : ct->fields)
                f.copy(*nc, *c, refs);
        }
    }
    // Emptied and released before the activation, so that a copy started by a waking component can
    // use the kept list. Clearing keeps the vector's capacity.
    pairs.clear();
    if (useKept)
        keptPairsInUse = false;
    root->SetActive(source.activeSelf());
    return root;
}

const std::optional<TemplateError>& Templates::LastError() {
    return LastErr();
}

// Templates are loaded again when next asked for. It must not run during an Expand, which holds
// pointers into the cache.
void Templates::ClearCache() {
    Cache().clear();
}

} // namespace lw
