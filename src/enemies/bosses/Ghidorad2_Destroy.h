#pragma once
// Ghidorad2's two lives and its skins.
//
// Contract
// - Ghidorad2_Skin: SetSkin(index) sets the skeleton skin skins[index] and
//   switches bloods[j] on exactly for j == index (an index past the list
//   shows no skin change and no blood).
// - Ghidorad2_Destroy: Init (spawn fan-out) sets 2 lives (skin 0). At the
//   knock-down of base_Healthy `sound` plays and, with 2 lives, IERevival:
//   "boss_phase" "lifeLost", stateHit forced on track 3 and waited for (0
//   hp meanwhile, so the dragon is not alive), 1 life (skin 1), full health
//   again and "recovered"; with 1 life, IEDestroy: the HUD countdown hides
//   at once (Timer::Stop), every track clears, stateDie plays once on track
//   3 and is waited for, 0 lives, 5 s, the skeleton fades out at 1 alpha
//   per second of game time, then the alpha is back at 1 and the object's
//   despawn fan-out runs (the dragon leaves the count there).
// Frame loop only.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Healthy;

class Ghidorad2_Skin final : public Component {
public:
    std::vector<std::string> skins;
    std::vector<ObjectHandle> bloods;
    Handle<BaseAnimate> animate;

    void SetSkin(int index);
    void Awake() override;

    static void Reflect(Fields<Ghidorad2_Skin>& f) {
        f.Field("skins", &Ghidorad2_Skin::skins).Field("bloods", &Ghidorad2_Skin::bloods);
    }
};

class Ghidorad2_Destroy final : public Component, public IObjectInit {
public:
    static constexpr float kWaitDead = 5;

    std::string sound;
    std::string stateHit;
    std::string stateDie;
    Handle<Base_Healthy> base_Healthy;
    Handle<Ghidorad2_Skin> skin;
    Handle<BaseAnimate> animate;

    int Healthy() const { return m_healthy; }
    void SetHealthy(int lives);

    void Init() override;
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Ghidorad2_Destroy>& f) {
        f.Field("sound", &Ghidorad2_Destroy::sound)
            .Field("stateHit", &Ghidorad2_Destroy::stateHit)
            .Field("stateDie", &Ghidorad2_Destroy::stateDie);
    }

private:
    void OnKnockDown();
    Routine IERevival();
    Routine IEDestroy();
    int m_healthy = 0;
    bool m_subscribed = false;
};

} // namespace lw
