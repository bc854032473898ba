#include "platform/ComponentClass.h"

#include <algorithm>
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

TypeId detail::TypeIdFor(const std::type_info& type) {
    auto& ids = TheComponentClassTables().ids;
    auto [it, added] = ids.try_emplace(std::type_index(type), TypeId(ids.size()));
    return it->second;
}

ComponentClass& ComponentClass::For(const std::type_info& concrete) {
    auto& classes = TheComponentClassTables().classes;
    auto it = classes.find(std::type_index(concrete));
    if (it == classes.end())
        it = classes
                 .emplace(std::type_index(concrete),
                          std::unique_ptr<ComponentClass>(new ComponentClass(detail::TypeIdFor(concrete))))
                 .first;
    return *it->second;
}

void ComponentClass::Learn(TypeId t, std::ptrdiff_t offset) {
    if (t >= m_offsets.size()) {
        // Room for every type known so far and for many not asked yet, so
        // that a later first ask (in a battle frame, of a type first asked
        // there) rarely grows the table.
        const size_t known = std::max(size_t(t) + 1, TheComponentClassTables().ids.size());
        m_offsets.resize(known + kTypesAhead, kUnknown);
    }
    m_offsets[t] = offset;
}

} // namespace lw
