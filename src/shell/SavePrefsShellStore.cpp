#include "shell/SavePrefsShellStore.h"

#include "data/SavePrefs.h"
#include "platform/PrefStore.h"
#include "shell/IShellStore.h"

#include <string>
#include <vector>

namespace lw {
namespace {

// A read of the scrambling store encodes its key and asks the file, and
// every sound played reads the volume: the numbers are read from the store
// once and kept, and every write goes through to the store at once and
// drops the kept number, so the next read takes the stored one. What is
// kept holds while the store's revision does: another store put in place
// (SetPrefs), a batch (a cloud restore writes the volumes in one) or any
// other write starts afresh, as does a new installation.
class SavePrefsShellStore final : public IShellStore {
public:
    float GetFloat(std::string_view key, float valueDefault) override {
        Follow();
        for (const Kept& k : m_kept)
            if (k.key == key && k.valueDefault == valueDefault)
                return k.value;
        const float value = SavePrefs::GetFloat(key, valueDefault);
        m_kept.push_back({std::string(key), valueDefault, value});
        return value;
    }
    void SetFloat(std::string_view key, float value) override {
        Follow();
        SavePrefs::SetFloat(key, value);
        std::erase_if(m_kept, [key](const Kept& k) { return k.key == key; });
    }
    void Forget() {
        m_kept.clear();
        m_revision = PrefsRevision();
    }

private:
    struct Kept {
        std::string key;
        float valueDefault;
        float value;
    };
    void Follow() {
        if (m_revision != PrefsRevision())
            Forget();
    }

    std::vector<Kept> m_kept;
    uint64_t m_revision = 0;
};

} // namespace

void InstallSavePrefsShellStore() {
    static SavePrefsShellStore store;
    store.Forget();
    SetShellStore(&store);
}

} // namespace lw
