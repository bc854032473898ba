#include "platform/ComponentClass.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace lw {
namespace {

struct ComponentClassTables {
    std::unordered_map<std::type_index, TypeId> ids;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> classes;
};

ComponentClassTables& TheComponentClassTables() {
    static ComponentClassTables t;
    return t;
}

} // namespace

// Every class's table has a slot for every id given out, so that a first
// ask of a pair during play writes a slot and never grows a table: tables
// grow only here, when a type is first named, in steps of kTableStep.
constexpr size_t kTableStep = 64;

size_t TableSizeFor(size_t idCount) {
    return (idCount + kTableStep - 1) / kTableStep * kTableStep;
}

TypeId detail::TypeIdFor(const std::type_info& type) {
    ComponentClassTables& tables = TheComponentClassTables();
    auto [it, added] = tables.ids.try_emplace(std::type_index(type), TypeId(tables.ids.size()));
    if (added)
        for (auto& [_, cls] : tables.classes)
            cls->Cover(tables.ids.size());
    return it->second;
}

void ComponentClass::Cover(size_t idCount) {
    if (m_offsets.size() < idCount)
        m_offsets.resize(TableSizeFor(idCount), kUnknown);
}

ComponentClass& ComponentClass::For(const std::type_info& concrete) {
    auto& classes = TheComponentClassTables().classes;
    auto it = classes.find(std::type_index(concrete));
    if (it == classes.end())
        it = classes
                 .emplace(std::type_index(concrete),
                          std::unique_ptr<ComponentClass>(new ComponentClass(detail::TypeIdFor(concrete))))
                 .first;
    it->second->Cover(TheComponentClassTables().ids.size());
    return *it->second;
}

void ComponentClass::Learn(TypeId t, std::ptrdiff_t offset) {
    Cover(size_t(t) + 1);
    m_offsets[t] = offset;
}

} // namespace lw
