/*
 * Spawns pooled copies of the hero and keeps them in a list ordered by age. CallShadow sets a copy
 * up, runs its Init and subscribes to its despawn signal; that signal leads to RemoveShadow, which
 * takes the entry out again. OnDestroy drops the subscriptions still held.
 */
#include "allies/heroes/stickmen/Stickmen_Shadow.h"

#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/stickmen/Stickmen_AutoDestruct.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "data/SourceLinks.h"
#include "data/StickmenDatabase.h"
#include "platform/GameObject.h"
#include "shell/PoolingManager.h"

namespace lw {

void Stickmen_Shadow::Awake() {
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    m_shadows.reserve(8);
}

void Stickmen_Shadow::OnDestroy() {
    for (Listed& l : m_shadows)
        if (GameObject* o = l.object.Get())
            if (ObjectInit* init = o->GetComponent<ObjectInit>())
                init->onObjectDestroyedParam.Remove(l.subscription);
    m_shadows.clear();
}

void Stickmen_Shadow::CallShadow() {
    const Hero_Data* own = hero_Data.Get();
    if (!own || shadowSource.empty())
        return;
    // A new copy finds its definition when it wakes, as the hero's own copies do.
    SourceLinks<HeroDatabase>::Link(shadowSource, own->database);
    GameObject* source = PoolingManager::SourceOf("Stickmen", shadowSource);
    GameObject* shadow = source ? PoolingManager::GetObjectPooled(source, transform().position()) : nullptr;
    ObjectInit* init = shadow ? shadow->GetComponent<ObjectInit>() : nullptr;
    if (!init)
        return;
    // Definition and lifetime are written before Init, so that whatever reads them at spawn finds
    // this hero's values and not those of the copy's previous use.
    if (Hero_Data* d = shadow->GetComponent<Hero_Data>())
        d->database = own->database;
    const StickmenData* stats = own->current<StickmenData>();
    if (Stickmen_AutoDestruct* life = shadow->GetComponent<Stickmen_AutoDestruct>())
        life->timeLife = stats ? stats->timeShadowIntrinsic3 : 0.0f;
    init->Init();
    Handle<Stickmen_Shadow> self(this);
    const auto id = init->onObjectDestroyedParam.Add([self](GameObject* o) {
        if (Stickmen_Shadow* s = self.Get())
            s->RemoveShadow(o);
    });
    m_shadows.push_back({ObjectHandle(shadow), id});
    // With maxShadow 3, the fourth copy makes the size 4 and the front one is despawned. Its entry
    // is not erased here: the despawn signal calls RemoveShadow.
    if (int(m_shadows.size()) <= maxShadow)
        return;
    GameObject* oldest = m_shadows.front().object.Get();
    const Base_Healthy* hp = oldest ? oldest->GetComponent<Base_Healthy>() : nullptr;
    if (hp && hp->IsLife())
        if (ObjectInit* oldInit = oldest->GetComponent<ObjectInit>())
            oldInit->DestroyObject();
}

void Stickmen_Shadow::RemoveShadow(GameObject* shadow) {
    for (size_t i = 0; i < m_shadows.size(); ++i) {
        if (m_shadows[i].object.Get() != shadow)
            continue;
        // The pool can hand the same object out again; a subscription left on it would be joined
        // by a second one at the next CallShadow.
        if (ObjectInit* init = shadow->GetComponent<ObjectInit>())
            init->onObjectDestroyedParam.Remove(m_shadows[i].subscription);
        // Erasing in place keeps the order, which CallShadow needs to find the oldest at the
        // front.
        m_shadows.erase(m_shadows.begin() + std::ptrdiff_t(i));
        return;
    }
}

} // namespace lw
