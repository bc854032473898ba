#pragma once
// The component on every pooled copy: when the copy is switched off (itself
// or through a parent) it goes back to the end of its waiting list and
// switches itself off, so a copy switched off through a parent stays off
// when the parent comes back.
//
// - `pool` is the waiting list the copy belongs to, shared with its pool
//   (PoolingManager, or a caller of PoolingObject::GetFromPool). A copy is
//   never in its list twice; with no list set, switching off only switches
//   the object off.
// - With `poolObjectOnDisable` false the copy is not put back, but still
//   switches itself off.
// - A copy that is destroyed never enters its list.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <memory>
#include <vector>

namespace lw {

// A waiting list: first in, first out (hand-out takes the front).
using PoolList = std::vector<ObjectHandle>;

class ObjectPooled final : public Component {
public:
    bool poolObjectOnDisable = true;
    std::shared_ptr<PoolList> pool;

    void SetPool(std::shared_ptr<PoolList> list) { pool = std::move(list); }
    // Appends the object to its list unless the list holds it already.
    void PoolObject();

    void OnDisable() override;

    static void Reflect(Fields<ObjectPooled>& f) { f.Field("poolObjectOnDisable", &ObjectPooled::poolObjectOnDisable); }
};

} // namespace lw
