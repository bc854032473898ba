#include "platform/PrefStore.h"

namespace lw {
namespace {

std::unique_ptr<IPrefStore>& Current() {
    static std::unique_ptr<IPrefStore> store;
    return store;
}

} // namespace

IPrefStore& Prefs() {
    auto& store = Current();
    if (!store)
        store = MakeMemoryPrefStore();
    return *store;
}

void SetPrefs(std::unique_ptr<IPrefStore> store) {
    Current() = std::move(store);
}

} // namespace lw
