/*
 * Shows an amount as "+25" for 25, in a Text that Awake looks up when none is set.
 */
#include "battle/CoinPop.h"

#include "platform/GameObject.h"

#include <string>

namespace lw {

void CoinPop::Awake() {
    if (!countText)
        countText = Handle<Text>(gameObject()->GetComponentInChildren<Text>());
}

void CoinPop::SetValue(int value) {
    if (Text* t = countText.Get())
        t->text = "+" + std::to_string(value);
}

} // namespace lw
