/*
 * Clamps the build's progress to [0, 1] before scaling the bar in x alone, so 1.3 shows a full
 * bar; without a bar the value is still kept.
 */
#include "towers/BuildProcess.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace lw {

void BuildProcess::SetValue(float value) {
    m_value = std::clamp(value, 0.f, 1.f);
    if (GameObject* bar = processBar.Get()) {
        Transform& t = bar->transform();
        t.SetLocalScale({m_value, t.localScale().y, t.localScale().z});
    }
}

void BuildProcess::Active(bool value) {
    gameObject()->SetActive(value);
}

} // namespace lw
