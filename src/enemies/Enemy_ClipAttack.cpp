/*
 * Runs an attack from the length of its clip: PlayAttack starts the clip and a countdown, the
 * listener added in Start passes the clip's events to the derived attack, and Update ends the
 * attack when the countdown runs out. The flag m_playing ties the three together, since events and
 * countdown count only while it is set.
 */
#include "enemies/Enemy_ClipAttack.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonAnimation.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ThrownBall.h"

namespace lw {

void Enemy_ClipAttack::Start() {
    Enemy_Attack::Start();
    if (BaseAnimate* a = animate.Get()) {
        // The listener stays with the animation component, so it holds a handle and looks the
        // attack up at each event instead of keeping a bare pointer.
        Handle<Enemy_ClipAttack> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& e) {
            Enemy_ClipAttack* k = self.Get();
            if (k && k->m_playing && entry.trackIndex() == 1)
                k->OnAttackEvent(entry.animationName(), e);
        });
    }
}

bool Enemy_ClipAttack::PlayAttack(const std::string* state) {
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && state ? a->ForceAnimation(*state, 1, AttackSpeed()) : nullptr;
    if (!entry || entry->animationDuration() <= 0)
        return false;
    m_playing = true;
    // A clip of 1.2 s at attack speed 1.5 gives a countdown of 0.8 s.
    m_left = entry->animationDuration() / AttackSpeed();
    return true;
}

void Enemy_ClipAttack::Update() {
    Enemy_Attack::Update();
    if (!m_playing)
        return;
    // The clip runs at the skeleton's time scale: a stunned or frozen enemy's
    // clip waits with it, and raises its events when it goes on.
    BaseAnimate* a = animate.Get();
    const SkeletonAnimation* skeleton = a ? a->skeletonAnimation() : nullptr;
    m_left -= Time::deltaTime() * (skeleton ? skeleton->timeScale : 1.f);
    if (m_left > 0)
        return;
    // Cleared before EndAttack, so that a clip started from inside that call would keep its own
    // flag.
    m_playing = false;
    EndAttack();
}

Vector3 Enemy_ClipAttack::PointOf(const ObjectHandle& at) const {
    const GameObject* o = at.Get();
    return o ? o->transform().position() : transform().position();
}

void Enemy_ClipAttack::ThrowBall(const std::string& source, const ObjectHandle& from, GameObject* target) {
    GameObject* o = ProjectileSources::Spawn(source, PointOf(from));
    ThrownBall* ball = o ? o->GetComponent<ThrownBall>() : nullptr;
    // A spawned object without a ThrownBall is switched off at once, or it would stay on the map
    // with nothing to move it.
    if (!ball) {
        if (o)
            o->SetActive(false);
        return;
    }
    ball->damager = damager();
    ball->Fire(target);
}

} // namespace lw
