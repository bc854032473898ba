#pragma once
// Keeps at most one of its toggles on: a toggle switched on switches the
// others off. Unless allowSwitchOff, a click on the toggle that is on does
// nothing, and when the group starts with toggles but none on, the first is
// switched on.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    bool AnyTogglesOnBesides(const Toggle* toggle) const;
    // The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

    void Start() override;

    // Used by Toggle.
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);

    static void Reflect(Fields<ToggleGroup>& f) { f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

private:
    std::vector<Handle<Toggle>> m_toggles;
};

} // namespace lw
