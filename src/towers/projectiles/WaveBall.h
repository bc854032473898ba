#pragma once
// The shared part of the balls that fly a wavy curve (their WaveMove) to a
// target and hit it there: the ice tower's ball and the enemies' balls.
//
// Fire(target): no target (null or destroyed) switches the ball off; else
// it flies to the target's Body centre (the target without one), the curve
// shifting with the target. On arrival the subclass's Hit(target) runs
// (the target may be gone by then: null).
// Arming: damager, set by the shooter for each shot.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/WaveMove.h"

namespace lw {

class WaveBall : public Component {
public:
    Damager damager;
    Handle<WaveMove> waveMove;

    void Fire(GameObject* target);

    void Awake() override;

    template <class T> static void ReflectBase(Fields<T>& f) { f.Field("waveMove", &T::waveMove); }

protected:
    virtual void Hit(GameObject* target) = 0;

private:
    void OnArrived();

    ObjectHandle m_target;
};

} // namespace lw
