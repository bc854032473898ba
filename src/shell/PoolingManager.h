#pragma once
// The scene's pool registry: copies of template objects handed out for
// reuse, by the template itself or by the object name of one of the
// registered templates (`sources`). Objects go back by being switched off
// (ObjectPooled); nothing is handed back by a call.
//
// Contract
// - Instance is the scene's manager from its Awake until it is destroyed;
//   null in a scene without one. Every GetObjectPooled form returns null then.
// - `sources` are registered by object name at Awake, in order. A name that
//   occurs twice is logged and the first entry keeps it; registration goes
//   on with the rest.
// - Any template object may be pooled by object, registered or not; each
//   has its own waiting list, made on its first request. Lists grow by one
//   copy whenever a request finds them empty, never shrink, and nothing is
//   made in advance. Pooled copies are never destroyed by the pool.
// - Every form returns the object switched on with local scale 1. The
//   (source) form leaves its parent and place as they were; the position
//   forms set the world position (all three coordinates as passed); the
//   parent forms make it a child at local position zero (or the given one)
//   with local scale 1.
// - An unregistered name is logged (the bare name) and gives null.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ObjectArena.h"
#include "platform/Templates.h"
#include "shell/ObjectPooled.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

class PoolingManager final : public Component {
public:
    static PoolingManager* Instance();

    std::vector<ObjectHandle> sources;

    static GameObject* GetObjectPooled(GameObject* source);
    static GameObject* GetObjectPooled(GameObject* source, Vector3 position);
    static GameObject* GetObjectPooled(GameObject* source, GameObject* parent);
    static GameObject* GetObjectPooled(GameObject* source, GameObject* parent, Vector3 localPosition);
    static GameObject* GetObjectPooled(std::string_view sourceName);
    static GameObject* GetObjectPooled(std::string_view sourceName, Vector3 position);
    static GameObject* GetObjectPooled(std::string_view sourceName, GameObject* parent);
    static GameObject* GetObjectPooled(std::string_view sourceName, GameObject* parent, Vector3 localPosition);

    // The battle's own source of a template (one that is not registered):
    // the live child of `holder` named `templateName`, else a copy of the
    // template made there and named after it, so it is found again. The
    // (holder name) form keeps `holder` as the named child of the scene
    // pool's object, made inactive on first need so that no source ever
    // wakes; sources made there die with the pool. Null without a pool (or
    // holder), for an empty name or for a template that does not load (its
    // failure is logged by the loader and tried again on the next call).
    // A source already made is found without allocating.
    static GameObject* SourceOf(std::string_view holder, std::string_view templateName);
    static GameObject* SourceOf(GameObject* holder, std::string_view templateName);

    // Registers one more source by its object name, as `sources` are at
    // Awake (a name already taken is logged and keeps its first source):
    // for sources that a part of the scene above the pool's own brings.
    void Register(GameObject* source);
    // Takes or makes a copy of `source` from its waiting list.
    GameObject* GetObject(GameObject* source);
    // The registered template of that name, or null.
    GameObject* FindSource(std::string_view name) const;

    // Inspection: copies of `source` made so far, those switched on (active
    // in the hierarchy) and those waiting in its list. All count live objects only.
    size_t CountMade(GameObject* source) const;
    size_t CountActive(GameObject* source) const;
    size_t CountWaiting(GameObject* source) const;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<PoolingManager>& f) { f.Field("sources", &PoolingManager::sources); }

private:
    struct Pool {
        std::shared_ptr<PoolList> waiting;
        // In the engine's arena, as the copies it lists are.
        ArenaVector<ObjectHandle> made;
    };
    using Key = std::pair<uint32_t, uint32_t>;
    static Key KeyOf(GameObject* source) { return {source->slotIndex(), source->slotGeneration()}; }
    const Pool* FindPool(GameObject* source) const;
    GameObject* ByName(std::string_view name);

    std::map<Key, Pool> m_dic;
    std::map<std::string, ObjectHandle, std::less<>> m_dicSource;
};

} // namespace lw
