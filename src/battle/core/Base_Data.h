#pragma once
// A unit's stats: the authored record (`data`, shared and never changed)
// and the unit's own copy (`currentData`), which every battle code reads and
// changes.
//
// Contract
// - Awake makes `currentData` a Clone of `data` (a component without data
//   logs and keeps none). Derived data components (enemy, hero, pet,
//   soldier, tower) rebuild or rescale `currentData` in their own Init.
// - In a template, "data" is a record written in place:
//   {"type": "Base_Data", "data": {"kind": "AttackData", "damage": 10, ...}};
//   a copy of a live unit shares the authored record.

#include "data/BaseData.h"
#include "platform/Component.h"
#include "platform/Templates.h"

#include <memory>

namespace lw {

template <> struct FieldCodec<std::shared_ptr<const BaseData>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<const BaseData>& out, const RefMap& refs);
    static void Copy(std::shared_ptr<const BaseData>& d, const std::shared_ptr<const BaseData>& s, const RefMap&) {
        d = s;
    }
};

class Base_Data : public Component {
public:
    std::shared_ptr<const BaseData> data;
    std::unique_ptr<BaseData> currentData;

    void Awake() override;

    // The working copy as a T, or null when it is of another kind.
    template <class T> T* current() const { return DataAs<T>(currentData.get()); }

    static void Reflect(Fields<Base_Data>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) { f.Field("data", &T::data); }
};

} // namespace lw
