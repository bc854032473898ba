/*
 * Routes the shell's stored floats to an installed store, or to a pass-through over Prefs() while
 * none is installed.
 */
#include "shell/IShellStore.h"

#include "platform/PrefStore.h"

namespace lw {
namespace {

class PlainShellStore final : public IShellStore {
public:
    float GetFloat(std::string_view key, float valueDefault) override { return Prefs().GetFloat(key, valueDefault); }
    void SetFloat(std::string_view key, float value) override { Prefs().SetFloat(key, value); }
};

PlainShellStore& Plain() {
    static PlainShellStore s;
    return s;
}

IShellStore*& Installed() {
    static IShellStore* store = nullptr;
    return store;
}

} // namespace

IShellStore& ShellStore() {
    // Chosen anew on each call, so a replacement takes effect from the next ShellStore() call.
    IShellStore* s = Installed();
    return s ? *s : Plain();
}

void SetShellStore(IShellStore* store) {
    Installed() = store;
}

} // namespace lw
