#pragma once
// Hypnosis: for its time the enemy fights for the player. It walks back
// along its lane (the motor's factor turns negative), its finders look on
// layerTarget instead of their opponent layers, it is tinted, and its object
// sits on the OpponentAll layer, where the other enemies look for it.
//
// Contract
// - Hypnosis(time) is ignored on a dead enemy; with canHypnosis false it
//   shows the "Immunity" visual instead. Else a stack of `time` seconds:
//   the first tints the skeleton (1, 0.4, 1, 1) and moves the object to the
//   OpponentAll layer; the end of the last removes the tint and puts back
//   the layer the object had when it started.
// - Despawn ends every stack at once; a knock-down does not.

#include "battle/core/IHypnosis.h"
#include "battle/core/IObjectDestroy.h"
#include "enemies/EnemyStacks.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <cstdint>

namespace lw {

class BaseAnimate;
class Base_Affect;
class Base_Healthy;

class Enemy_Hypnosis : public Component, public IHypnosis, public IObjectDestroy {
public:
    uint32_t layerTarget = 0;
    bool canHypnosis = true;
    Handle<BaseAnimate> animate;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Affect> base_Affect;
    int layer = 0;

    void Hypnosis(float time) override;
    bool IsHypnosis() const override { return m_stacks.count() > 0; }
    uint32_t LayerTarget() const override { return layerTarget; }
    int count() const { return m_stacks.count(); }
    void OnDestroyObject() override;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<Enemy_Hypnosis>& f) {
        f.Field("layerTarget", &Enemy_Hypnosis::layerTarget).Field("canHypnosis", &Enemy_Hypnosis::canHypnosis);
    }

private:
    void End();

    EnemyStacks m_stacks;
};

} // namespace lw
