#pragma once
// The spawn and despawn protocol of a unit (tower, enemy, hero, pet,
// soldier, summon, boss part). Whoever brings the unit into play calls
// Init; whoever takes it out calls DestroyObject.
//
// Contract
// - Init collects every IObjectInit component of the unit's object and of its
//   active descendants (components on inactive child objects are skipped),
//   in listing order: the object's own components in their order, then its
//   children depth-first in sibling order. It then calls Init on each in that
//   order, sets `activate`, adds 1 to `life` and fires onObjectInited. So a
//   stats component that rebuilds the stats in its Init stands before the
//   health component (which refills hp from them) on the template.
// - DestroyObject collects the IObjectDestroy components the same way and
//   calls OnDestroyObject on each, clears `activate`, fires onObjectDestroyed
//   and then onObjectDestroyedParam(object) (listeners still see the object
//   active), and finally switches the object off: for a pooled unit its
//   return to the pool.
// - With `initOnEnable` set, every enabling of the object runs the virtual
//   Init (a spawner that also calls Init makes it run twice; units handed out
//   by the spawner leave it off).
// - A subclass (a unit that first plays an appearance) may run the base Init
//   later, when its appearance ends.
// - Init and DestroyObject allocate nothing once the unit has been through
//   them once.

#include "platform/Component.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

#include <cstdint>
#include <vector>

namespace lw {

class IObjectInit;
class IObjectDestroy;

class ObjectInit : public Component {
public:
    Signal<> onObjectInited;
    Signal<> onObjectDestroyed;
    Signal<GameObject*> onObjectDestroyedParam;
    bool initOnEnable = false;
    // True from Init until DestroyObject.
    bool activate = false;

    virtual void Init();
    void DestroyObject();

    // Counts the lives of the unit (each Init adds 1), so that a pooled
    // object that came back as a new unit can be told from the old one.
    uint32_t life() const { return m_life; }

    void OnEnable() override;

    static void Reflect(Fields<ObjectInit>& f) { f.Field("initOnEnable", &ObjectInit::initOnEnable); }

private:
    template <class I> void Collect(GameObject* object, std::vector<I*>& out, bool root);

    std::vector<IObjectInit*> m_inits;
    std::vector<IObjectDestroy*> m_destroys;
    uint32_t m_life = 0;
    int m_depth = 0;
};

} // namespace lw
