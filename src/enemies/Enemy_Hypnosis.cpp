/*
 * Keeps the timed state in which an enemy changes sides, shown by a tint and a change of layer.
 * Hypnosis opens it with the first stack, and Update or a despawn closes it through End. Other
 * components ask IsHypnosis and act on it themselves.
 */
#include "enemies/Enemy_Hypnosis.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Healthy.h"
#include "enemies/EnemyLayers.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Enemy_Hypnosis::Awake() {
    GameObject* o = gameObject();
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    base_Affect = Handle<Base_Affect>(o->GetComponent<Base_Affect>());
}

void Enemy_Hypnosis::Start() {
    layer = gameObject()->layer();
}

void Enemy_Hypnosis::Hypnosis(float time) {
    const Base_Healthy* h = base_Healthy.Get();
    if (h && !h->IsLife())
        return;
    if (!canHypnosis) {
        if (Base_Affect* a = base_Affect.Get())
            a->CallImmunityEffect();
        return;
    }
    // Only the first stack changes tint and layer; further ones just add their time.
    if (m_stacks.count() == 0) {
        if (BaseAnimate* a = animate.Get())
            a->FillColor({1, 0.4f, 1, 1});
        gameObject()->SetLayer(EnemyLayers::kOpponentAll);
    }
    m_stacks.Add(time);
}

void Enemy_Hypnosis::Update() {
    if (m_stacks.count() > 0 && m_stacks.Expire() > 0 && m_stacks.count() == 0)
        End();
}

void Enemy_Hypnosis::End() {
    if (BaseAnimate* a = animate.Get())
        a->FillColor({1, 1, 1, 1});
    gameObject()->SetLayer(layer);
}

void Enemy_Hypnosis::OnDestroyObject() {
    // Without a stack there is nothing to undo, and before Start has run `layer` is still 0, so
    // End would move the object to the wrong layer.
    if (m_stacks.count() == 0)
        return;
    m_stacks.Clear();
    End();
}

} // namespace lw
