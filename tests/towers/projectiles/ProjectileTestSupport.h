#pragma once
// The combat fixture with the projectiles registered and the arrow
// templates built the way their template files are: a look, a broken look,
// a body and the mover on one inactive source object.

#include "battle/CombatTestSupport.h"
#include "shell/ParabolMove.h"
#include "shell/PointerMove.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/ArrowPointer.h"
#include "towers/projectiles/ArrowPointerStraight.h"
#include "towers/projectiles/ProjectileComponents.h"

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
        else
            o->AddComponent<PointerMove>()->speed = 12;
        auto* arrow = o->AddComponent<T>();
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

} // namespace lw::test
