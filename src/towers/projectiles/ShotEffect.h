#pragma once
// A pooled hit or burst effect of a shot: shown when taken from its pool,
// it switches itself off (back to its pool) after `life` seconds of game
// time. Counted in Update, so showing one allocates nothing.

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class ShotEffect final : public Component {
public:
    float life = 0.3f;

    void OnEnable() override { m_left = life; }
    void Update() override;

    static void Reflect(Fields<ShotEffect>& f) { f.Field("life", &ShotEffect::life); }

private:
    float m_left = 0;
};

} // namespace lw
