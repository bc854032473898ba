/*
 * Tracks registered toggles and settles which may be on. A toggle going on calls NotifyToggleOn,
 * which calls Set(false) on the others that are on; Set in turn asks AnyTogglesOnBesides before it
 * lets a toggle go off. Registration order decides which toggle counts as first.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace lw {

void ToggleGroup::Register(Toggle* t) {
    Handle<Toggle> h(t);
    if (std::find(m_toggles.begin(), m_toggles.end(), h) == m_toggles.end())
        m_toggles.push_back(h);
}

void ToggleGroup::Unregister(Toggle* t) {
    Handle<Toggle> h(t);
    std::erase_if(m_toggles, [&](const Handle<Toggle>& x) { return x == h || !x; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

bool ToggleGroup::AnyTogglesOnBesides(const Toggle* toggle) const {
    for (const Handle<Toggle>& h : m_toggles)
        if (Toggle* t = h.Get(); t && t != toggle && t->isOn())
            return true;
    return false;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle>& h : m_toggles)
        if (Toggle* t = h.Get(); t && t->isOn())
            return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Without this, Set would refuse to switch off the last active toggle that is on.
    allowSwitchOff = true;
    for (size_t i = 0; i < m_toggles.size(); ++i)
        if (Toggle* t = m_toggles[i].Get())
            t->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // An index checked against the size each time stays usable when a listener run by Set
    // registers or unregisters a toggle.
    for (size_t i = 0; i < m_toggles.size(); ++i)
        if (Toggle* t = m_toggles[i].Get(); t && t != on && t->isOn())
            t->Set(false, notify);
}

void ToggleGroup::Start() {
    if (allowSwitchOff)
        return;
    Toggle* first = nullptr;
    for (const Handle<Toggle>& h : m_toggles)
        if (Toggle* t = h.Get()) {
            first = first ? first : t;
            if (t->isOn()) {
                // With several on at the start, the earliest registered stays on and the rest are
                // switched off with notification.
                NotifyToggleOn(t, true);
                return;
            }
        }
    if (first)
        first->SetIsOn(true);
}

} // namespace lw
