#pragma once
// A pooled hit or burst effect of a shot: shown when taken from its pool,
// it switches itself off (back to its pool) after `life` seconds of game
// time. Counted in Update, so showing one allocates nothing.
//
// The look: the SpriteRenderer on its object (when there is one) bursts
// open from `grow` of its size to the full size over the first
// kOpenShare of the life, and fades from its own alpha to nothing over the
// last kFadeShare. Its authored size and colour (read when it wakes) are
// put back when it switches off. Drawing only: nothing of the battle reads
// them.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class SpriteRenderer;

class ShotEffect final : public Component {
public:
    static constexpr float kOpenShare = 0.35f;
    static constexpr float kFadeShare = 0.5f;

    float life = 0.3f;
    // The size the burst opens from, as a share of its full size (1: no growing).
    float grow = 0.55f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(Fields<ShotEffect>& f) { f.Field("life", &ShotEffect::life).Field("grow", &ShotEffect::grow); }

private:
    void Look(float age);

    Handle<SpriteRenderer> m_sprite;
    float m_left = 0;
    Vector2 m_drawSize{}; // as authored (0: the image's own size)
    Vector2 m_size{};     // the full size drawn
    Color m_color{};
};

} // namespace lw
