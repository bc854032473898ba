#pragma once
// The combat fixture with the projectiles registered and the arrow
// templates built the way their template files are: a look, a broken look,
// a body and the mover on one inactive source object.

#include "battle/CombatTestSupport.h"
#include "platform/Assets.h"
#include "shell/ParabolMove.h"
#include "shell/PointerMove.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/ArrowPointer.h"
#include "towers/projectiles/ArrowPointerStraight.h"
#include "towers/projectiles/ProjectileComponents.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw::test {

class ProjectileTest : public CombatTest {
protected:
    ProjectileTest() {
        RegisterProjectileComponents();
        pool = MakePool({"Hit", "CritPop", "HeadshotPop", "Immunity", "Stun", "Rope", "Heal", "ArrowHit"});
        sources = CreateObject("ShotSources", nullptr, false);
    }

    // A source object with its normal and broken looks (and a body for the pointer forms).
    GameObject* Source(const std::string& name, bool withBody) {
        GameObject* o = CreateObject(name, sources);
        GameObject* holder = o;
        if (withBody)
            holder = CreateObject("Body", o);
        CreateObject("Normal", holder);
        CreateObject("Broken", holder)->SetActive(false);
        return o;
    }

    GameObject* ArrowSource(bool followTarget = true) {
        GameObject* o = Source(followTarget ? "Arrow" : "ArrowFixed", false);
        o->AddComponent<ParabolMove>();
        auto* arrow = o->AddComponent<Arrow>();
        arrow->normalObj = ObjectHandle(o->Find("Normal"));
        arrow->brokenObj = ObjectHandle(o->Find("Broken"));
        arrow->followTarget = followTarget;
        return o;
    }

    template <class T> GameObject* PointerSource(const std::string& name) {
        GameObject* o = Source(name, true);
        if constexpr (std::is_same_v<T, ArrowPointer>)
            o->AddComponent<ParabolMove>();
        auto* arrow = o->AddComponent<T>();
        if constexpr (std::is_same_v<T, ArrowPointerStraight>)
            arrow->speed = 12;
        arrow->normalObj = ObjectHandle(o->Find("Body/Normal"));
        arrow->brokenObj = ObjectHandle(o->Find("Body/Broken"));
        arrow->body = ObjectHandle(o->Find("Body"));
        return o;
    }

    template <class T> T* Take(GameObject* source, Vector3 at) {
        GameObject* o = PoolingManager::GetObjectPooled(source, at);
        return o ? o->GetComponent<T>() : nullptr;
    }

    static bool Shows(GameObject* o, const char* path) {
        GameObject* part = o->Find(path);
        return part && part->activeInHierarchy();
    }

    static float Hp(GameObject* unit) { return unit->GetComponent<Base_Healthy>()->hp; }

    PoolingManager* pool = nullptr;
    GameObject* sources = nullptr;
};

// The shots on their shipped templates (the game's own assets), taken from
// their pools by template name, and an enemy that triggers contacts.
class ShippedShotTest : public ProjectileTest {
protected:
    ShippedShotTest() {
        Assets::SetRoot(Assets::BuiltInRoot());
        Templates::ClearCache();
    }
    ~ShippedShotTest() override {
        Assets::SetRoot("");
        Templates::ClearCache();
    }

    template <class T> T* Take(const char* templateName, Vector3 at) {
        GameObject* o = ProjectileSources::Spawn(templateName, at);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // An enemy that triggers contacts (a trigger box) at `at`.
    GameObject* Walker(Vector3 at, float hp = 100) {
        GameObject* e = Spawn({.name = "walker", .position = at, .maxHp = hp, .boxWidth = 0.3f});
        e->GetComponent<BoxCollider2D>()->isTrigger = true;
        return e;
    }
    static size_t Active(const char* templateName) {
        GameObject* source = ProjectileSources::Get(templateName);
        return source ? PoolingManager::Instance()->CountActive(source) : 0;
    }
};

} // namespace lw::test
