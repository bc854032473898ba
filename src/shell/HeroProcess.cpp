/*
 * Turns a level and two experience numbers into widget contents; Setup keeps the clamped fill in
 * m_fill and pushes it to whichever widgets resolve.
 */
#include "shell/HeroProcess.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace lw {

float HeroProcess::Fill(int expCurrent, int expMax) {
    if (expMax <= 0)
        return 1;
    return std::clamp(float(expCurrent) / float(expMax), 0.0f, 1.0f);
}

void HeroProcess::Setup(int level, int expCurrent, int expMax) {
    m_fill = Fill(expCurrent, expMax);
    if (Text* t = levelText.Get())
        t->text = std::to_string(level);
    if (Image* b = fillImage.Get()) {
        b->fillAmount = m_fill;
        // With no sprite the bar's width comes from the anchors: anchorMin.x 0.2 and fill 0.5 give
        // anchorMax.x 0.6.
        if (b->sprite.empty())
            if (RectTransform* r = b->gameObject()->GetComponent<RectTransform>())
                r->anchorMax.x = r->anchorMin.x + m_fill * (1 - r->anchorMin.x);
    }
    if (Text* t = processText.Get())
        t->text = std::to_string(expCurrent) + "/" + std::to_string(expMax);
}

} // namespace lw
