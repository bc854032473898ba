#pragma once
// Wukong's body animation: every frame while he is alive, track 0 plays
// `stateIdle` when his motor's speed is 0, else `stateFly` while he flies,
// else `stateRun`.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/CharacterAnimate.h"

#include <string>

namespace lw {

class Wukong_Motor;

class WukongAnimate final : public CharacterAnimate {
public:
    std::string stateFly;
    Handle<Wukong_Motor> wukong_Motor;

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<WukongAnimate>& f) {
        ReflectBase(f);
        f.Field("stateFly", &WukongAnimate::stateFly);
    }
};

} // namespace lw
