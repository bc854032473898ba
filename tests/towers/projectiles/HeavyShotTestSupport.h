#pragma once
// The combat fixture for the shells, bombs and rockets, fired from the
// game's own templates (through ProjectileSources, as their shooters take
// them) at test units on the enemy layer, with the sounds they play kept.

#include "battle/state/IBattleServices.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ProjectileTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lw::test {

class SoundLog final : public IBattleServices {
public:
    std::vector<std::string> sounds;
    AudioSource* PlaySound(std::string_view key) override {
        sounds.emplace_back(key);
        return nullptr;
    }
    int Count(std::string_view key) const { return int(std::count(sounds.begin(), sounds.end(), key)); }
};

class HeavyShotTest : public ProjectileTest {
protected:
    HeavyShotTest() { SetBattleServices(&sound); }
    ~HeavyShotTest() override { SetBattleServices(nullptr); }

    // A pooled shot of the template, armed against the enemy layer.
    template <class T> T* Shot(const char* templateName, Vector3 at) {
        GameObject* o = ProjectileSources::Spawn(templateName, at);
        T* shot = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(shot, nullptr) << templateName;
        if constexpr (std::is_base_of_v<Base_FindTarget, T>)
            if (shot)
                shot->layerOpponent = kEnemyMask;
        return shot;
    }
    // The active copies of a template (its shots or its effects) now.
    static size_t Active(const char* templateName) {
        GameObject* source = ProjectileSources::Get(templateName);
        return source ? PoolingManager::Instance()->CountActive(source) : 0;
    }
    // The active copies of a template, as objects.
    static std::vector<GameObject*> Copies(const char* templateName) {
        std::vector<GameObject*> out;
        GameObject* source = ProjectileSources::Get(templateName);
        if (!source)
            return out;
        std::vector<GameObject*> roots;
        Engine::Current()->GetRootObjects(roots);
        for (GameObject* root : roots)
            Collect(root, source, out);
        return out;
    }
    bool RunUntilOff(GameObject* shot, double seconds = 8) {
        return driver.RunUntil([&] { return !shot->activeSelf(); }, int(seconds * 60));
    }
    GameObject* Enemy(const std::string& name, Vector3 at, float boxWidth = 0.4f) {
        return Spawn({.name = name, .position = at, .maxHp = 1000, .boxWidth = boxWidth});
    }

    SoundLog sound;

private:
    static void Collect(GameObject* o, GameObject* source, std::vector<GameObject*>& out) {
        if (o != source && o->activeSelf() && o->name == source->name)
            out.push_back(o);
        for (GameObject* c : o->children())
            Collect(c, source, out);
    }
};

} // namespace lw::test
