#pragma once
// The Verman's own end: from its spawn (Init) it has timeLife (200) seconds
// of game time. Every frame while it lives the `load` bar's x scale shows
// the share left (t / timeLife) and t drops by the frame's game time; the
// first frame that finds t at or below 0 knocks it down without a hit,
// which runs its death (Verman_Die) as a kill would.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Base_Healthy;

class Verman_Life final : public Component, public IObjectInit {
public:
    ObjectHandle load;
    Handle<Base_Healthy> base_Healthy;
    float timeLife = 200;

    float timeLeft() const { return m_left; }

    void Init() override { m_left = timeLife; }
    void Awake() override;
    void Update() override;

    static void Reflect(Fields<Verman_Life>& f) { f.Field("load", &Verman_Life::load); }

private:
    float m_left = 200;
};

} // namespace lw
