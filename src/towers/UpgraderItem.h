#pragma once
// The base of the upgrade ring's two-tap buttons: the first tap selects the
// button, the second runs its Action. `dependent` is the button that stays
// selected while this one is (a branch button names its tower's button).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class TowerUpgraderTable;

class UpgraderItem : public Component {
public:
    ObjectHandle selectObj;
    Handle<UpgraderItem> dependent;
    Handle<TowerUpgraderTable> upgraderTable;

    virtual void Select(bool value);
    virtual void Action() = 0;
    // The tap handler.
    void Select();
    bool selected() const { return m_selected; }
    // The ring the button sits on, which its information panel keeps clear
    // of; null without one.
    GameObject* RingOf() const;

    void Awake() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("selectObj", &T::selectObj).Field("dependent", &T::dependent);
    }

private:
    bool m_selected = false;
};

} // namespace lw
