#pragma once
// The pool sources of shots and effects named by their object template
// (assets/templates/<name>.json), so that every shooter of one kind draws
// from one pool however many towers, heroes or enemies carry the name.
//
// Contract
// - Get(name) is the scene pool's registered source of that name when the
//   scene's PoolingManager has one; else a copy of the template made once
//   per scene (PoolingManager::SourceOf), inactive, under this component's
//   object (made on first use at the scene's root, the copies under its
//   inactive child). An unknown template is logged once per scene and gives
//   null; so does a scene without a pooling manager.
// - Spawn forms take a pooled copy as the PoolingManager forms of the same
//   arguments do; null wherever Get is null. A caller treats null as "no
//   shot" and does nothing more.
// - Reserve(name, count) gives the pool of `name` room for `count` copies
//   at once: while fewer have been made, the missing ones are made now,
//   switched on and at once off again, so that they wait in the pool (they
//   wake, and take no other step). For shooters whose shots come in bursts
//   (a rain, a volley): the burst that finds its room made allocates
//   nothing. Making copies allocates; with the room made, Reserve does not.
// - A known name is looked up without allocating. Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace lw {

class ProjectileSources final : public Component {
public:
    static ProjectileSources* Instance();

    static GameObject* Get(std::string_view templateName);
    static GameObject* Spawn(std::string_view templateName);
    static GameObject* Spawn(std::string_view templateName, Vector3 position);
    static GameObject* Spawn(std::string_view templateName, GameObject* parent, Vector3 localPosition);
    static void Reserve(std::string_view templateName, size_t count);

    void Awake() override;
    void OnDestroy() override;

private:
    GameObject* Find(std::string_view templateName);

    // Template name → its source copy; null entries remember a failed load.
    std::map<std::string, ObjectHandle, std::less<>> m_sources;
    ObjectHandle m_holder;
};

} // namespace lw
