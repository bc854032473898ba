#pragma once
// A knocked-down pet's death and the grave it leaves.
//
// Contract
// - At the knock-down: every skeleton under the pet has its tracks cleared
//   and plays one of `stateDies` (one cosmetic draw per skeleton) once on
//   track 1; one of `sounds` plays. Empty lists are skipped. The death
//   routine then waits the death clip of the last skeleton (0 without one),
//   lowers every skeleton's alpha from 1 by the frame time each frame (a
//   1 s fade) and despawns the pet (ObjectInit::DestroyObject).
// - The despawn (whoever calls it, the angel's sacrifice too): a pooled
//   grave of `ripSource` at the pet's position starts its rebirth (see
//   RipDiePet); every skeleton's tracks are cleared and its alpha set back
//   to 1 for the next life. The event log gets "pet_died" (pet, revive time).
// - The object is the same for the whole battle; only the grave is pooled.
// - Frame loop only; a death and a grave allocate nothing once warm.

#include "battle/core/IObjectDestroy.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class Pet_Data;

class Pet_Destroy : public Component, public IObjectDestroy {
public:
    static constexpr float kFade = 1;

    std::string ripSource;
    std::vector<std::string> sounds;
    std::vector<std::string> stateDies;
    Handle<Base_Healthy> base_Healthy;
    Handle<Pet_Data> pet_Data;
    std::vector<Handle<BaseAnimate>> animates;

    void OnKnockedDown();
    void OnDestroyObject() override;
    // The grave of the last despawn (null before the first).
    GameObject* grave() const { return m_grave.Get(); }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Pet_Destroy>& f) {
        f.Field("ripSource", &Pet_Destroy::ripSource)
            .Field("sounds", &Pet_Destroy::sounds)
            .Field("stateDies", &Pet_Destroy::stateDies);
    }

private:
    Routine IEDestroy(float time);
    void SetAlpha(float alpha);

    ObjectHandle m_grave;
};

} // namespace lw
