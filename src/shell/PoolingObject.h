#pragma once
// The two ways of reusing scene objects.
//
// GetFromPool (under PoolingManager): take-or-make over a waiting list.
// The front live entry is taken off the list; with none, a copy of the
// template is made at the scene root with the template's world position and
// rotation, and given an ObjectPooled (added if the template has none) that
// belongs to `list`. Either way the object gets local scale 1 and is
// switched on. Entries whose object was destroyed are dropped, never handed
// out.
//
// LookUpFromPool (menu rows): a plain list that keeps every object it ever
// made. The first live object of the list that is switched off in itself is
// switched on and returned; with none, a copy of the template is appended
// and returned, switched on. No scale, parent or position is set. The usage:
// switch every object of the list off, then call it once per row to show.

#include "platform/GameObject.h"
#include "shell/ObjectPooled.h"

#include <memory>
#include <vector>

namespace lw {

class PoolingObject {
public:
    // `made` (optional) tells whether a new copy was made.
    static GameObject* GetFromPool(const std::shared_ptr<PoolList>& list, GameObject* source, bool* made = nullptr);
    static GameObject* LookUpFromPool(std::vector<ObjectHandle>& list, GameObject* source);
};

} // namespace lw
