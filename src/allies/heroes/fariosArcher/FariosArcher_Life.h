#pragma once
// The on-foot form's life: at most kTimeLife seconds after each spawn.
//
// Contract
// - Init (every spawn): the life restarts at kTimeLife; every frame `load`
//   shows the share left, then the frame's time is taken off.
// - When none is left: a living form calls Revival; a fallen one does
//   nothing (its slot revives the hero as the bear).
// - Revival: every track cleared, the slot swaps in `fariosArcherBearSource`
//   where this form stands (HeroUI::ReplaceHero), the pooled "Reborn"
//   effect at (0, -0.1, -0.1) below, and "fariosArcher_revival". Without a
//   slot nothing happens.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <string>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class Hero_Data;

class FariosArcher_Life final : public Component, public IObjectInit {
public:
    static constexpr float kTimeLife = 40;
    static constexpr float kRebornEffectTime = 1;

    Handle<Image> load;
    std::string fariosArcherBearSource;
    Handle<Base_Healthy> base_Healthy;
    Handle<BaseAnimate> animate;
    Handle<Hero_Data> hero_Data;

    void Init() override;
    void Revival();
    float timeLeft() const { return m_left; }

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<FariosArcher_Life>& f) {
        f.Field("load", &FariosArcher_Life::load)
            .Field("fariosArcherBearSource", &FariosArcher_Life::fariosArcherBearSource);
    }

private:
    float m_left = 0;
    bool m_running = false;
};

} // namespace lw
