#pragma once
// The map gimmicks on their shipped templates (the game's own assets), in
// the combat fixture with the shells' pools and the sounds kept, beside
// test units on the enemy and ally layers.

#include "gimmicks/GimmickComponents.h"
#include "platform/Assets.h"
#include "platform/Templates.h"
#include "towers/projectiles/HeavyShotTestSupport.h"

#include <string>

namespace lw::test {

class GimmickTest : public HeavyShotTest {
protected:
    GimmickTest() {
        RegisterGimmickComponents();
        Assets::SetRoot(Assets::BuiltInRoot());
        Templates::ClearCache();
    }
    ~GimmickTest() override {
        Assets::SetRoot("");
        Templates::ClearCache();
    }

    template <class T> T* Gimmick(const char* templateName, Vector3 at) {
        GameObject* o = Templates::Instantiate(templateName, at);
        T* gimmick = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(gimmick, nullptr) << templateName;
        return gimmick;
    }
    GameObject* Ally(const std::string& name, Vector3 at, float maxHp = 1000) {
        return Spawn({.name = name, .position = at, .layer = kAllyLayer, .maxHp = maxHp, .boxWidth = 0.4f});
    }
};

} // namespace lw::test
