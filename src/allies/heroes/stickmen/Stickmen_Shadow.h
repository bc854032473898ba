#pragma once
// Stickmen's shadows: fighters in his likeness left at the spot he leaves.
//
// Contract
// - CallShadow: links `shadowSource` to Stickmen's definition, takes a
//   shadow from the pool at Stickmen's position, gives it his definition and a life of timeShadowIntrinsic3,
//   spawns it (full hp, fresh life) and lists it, oldest first. When more
//   than maxShadow (3) are listed and the oldest is alive, the oldest is
//   despawned; an oldest already dead stays listed until its own despawn.
// - Every shadow leaves the list at its despawn (RemoveShadow), whatever
//   despawned it; the subscription is removed with it.
// - Stickmen's own despawn leaves his shadows to their timers.
// - Allocation free once the list and the pool grew.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class Hero_Data;

class Stickmen_Shadow : public Component {
public:
    std::string shadowSource;
    int maxShadow = 3;
    Handle<Hero_Data> hero_Data;

    void CallShadow();
    void RemoveShadow(GameObject* shadow);
    // The live shadows, oldest first.
    size_t count() const { return m_shadows.size(); }
    GameObject* shadow(size_t index) const { return m_shadows[index].object.Get(); }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<Stickmen_Shadow>& f) {
        f.Field("shadowSource", &Stickmen_Shadow::shadowSource).Field("maxShadow", &Stickmen_Shadow::maxShadow);
    }

private:
    struct Listed {
        ObjectHandle object;
        Signal<GameObject*>::Id subscription = 0;
    };
    std::vector<Listed> m_shadows;
};

} // namespace lw
