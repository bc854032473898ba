#pragma once
// Stats records: the numbers a unit fights with. Each record kind adds its
// fields to its base's, and content names the kind of every record
// ({"kind": "EnemyData", "maxHp": 1200, ...}).
//
// Contract
// - The authored records belong to their definitions and are never changed
//   while the game runs; level formulas and units work on a Clone.
// - Clone gives a new record of the same concrete kind with every field
//   copied; the copy belongs to the caller.
// - AssignFrom copies every field of a record of the same concrete kind into
//   this one and answers true; a record of another kind changes nothing and
//   answers false. Units that respawn from a pool copy in place with it, so
//   a respawn allocates nothing.
// - Read fills the fields of the kind from a content object, the base's
//   fields first, checking each value's range (see ContentReader).

#include "data/ContentReader.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace lw {

class BaseData {
public:
    // Hit points.
    float maxHp = 0;
    // World units per second.
    float speedMovement = 0;

    virtual ~BaseData() = default;

    virtual std::unique_ptr<BaseData> Clone() const = 0;
    virtual bool AssignFrom(const BaseData& other) = 0;
    virtual std::string_view Kind() const = 0;
    virtual void Read(ContentReader& r);

protected:
    BaseData() = default;
    BaseData(const BaseData&) = default;
    BaseData& operator=(const BaseData&) = default;
};

// The Clone and Kind of a concrete record: Derived names itself in kKind.
template <class Derived, class Base> class DataKind : public Base {
public:
    std::unique_ptr<BaseData> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    bool AssignFrom(const BaseData& other) override {
        if (typeid(other) != typeid(Derived))
            return false;
        static_cast<Derived&>(*this) = static_cast<const Derived&>(other);
        return true;
    }
    std::string_view Kind() const override { return Derived::kKind; }
};

// The record as a T, or null when it is of another kind (or null).
template <class T> const T* DataAs(const BaseData* data) {
    return dynamic_cast<const T*>(data);
}
template <class T> T* DataAs(BaseData* data) {
    return dynamic_cast<T*>(data);
}

// DataAs<T> of the record last asked about, kept while the record at that
// address is of the same concrete kind (the cast depends on nothing else),
// so that a read every frame casts only when the record changed.
template <class T> class KeptDataAs {
public:
    T* Of(BaseData* data) const {
        const std::type_info* kind = data ? &typeid(*data) : nullptr;
        if (data != m_record || kind != m_kind) {
            m_record = data;
            m_kind = kind;
            m_as = DataAs<T>(data);
        }
        return m_as;
    }

private:
    mutable const BaseData* m_record = nullptr;
    mutable const std::type_info* m_kind = nullptr;
    mutable T* m_as = nullptr;
};

// A Clone of the record as a T; null when the record is null or no T.
template <class T> std::unique_ptr<T> CloneAs(const BaseData* data) {
    if (!data || !dynamic_cast<const T*>(data))
        return nullptr;
    std::unique_ptr<BaseData> copy = data->Clone();
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

} // namespace lw
