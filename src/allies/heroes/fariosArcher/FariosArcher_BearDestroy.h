#pragma once
// The bear form's fall: the hero does not die, the on-foot form takes over.
//
// Contract
// - On the bear's knock-down: every track cleared, `stateDie` once on
//   track 1, one of `sounds` at random and "fariosArcher_bearDie"; after
//   that clip's length, every track cleared and the slot swaps in
//   `fariosArcherSource` where the bear lay (HeroUI::ReplaceHero, which
//   keeps the pet, facing and charges and despawns the bear). A bear with
//   no slot stays down: nothing more happens.
// - The bear carries no ally death, so its slot starts no countdown.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class Hero_Data;

class FariosArcher_BearDestroy final : public Component {
public:
    std::vector<std::string> sounds;
    std::string stateDie;
    std::string fariosArcherSource;
    Handle<Base_Healthy> base_Healthy;
    Handle<Hero_Data> hero_Data;
    Handle<BaseAnimate> animate;

    void OnKnockedDown();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<FariosArcher_BearDestroy>& f) {
        f.Field("sounds", &FariosArcher_BearDestroy::sounds)
            .Field("stateDie", &FariosArcher_BearDestroy::stateDie)
            .Field("fariosArcherSource", &FariosArcher_BearDestroy::fariosArcherSource);
    }

private:
    Routine IEHandOver(float time);
};

} // namespace lw
