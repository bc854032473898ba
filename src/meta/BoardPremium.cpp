/*
 * Writes the four benefit lines of the premium offer once the base offer has started.
 */
#include "meta/BoardPremium.h"

#include "data/TextIcon.h"
#include "shell/LanguageManager.h"

namespace lw {

void BoardPremium::Start() {
    BoardSale::Start();
    // A line whose text object is missing is skipped, and the others are still filled. The
    // argument order must match the placeholders in the localised texts.
    auto fill = [](Handle<Text>& text, const char* key, std::vector<std::string> args) {
        if (Text* t = text.Get())
            t->text = LanguageManager::GetTextFormat(key, args);
    };
    fill(describe1, "premium_reward_describe_1", {TextIcon::gemLarge, std::to_string(gemBonus)});
    fill(describe2, "premium_reward_describe_2", {TextIcon::crystalLarge, std::to_string(crystalBonus)});
    fill(describe3, "premium_reward_describe_3", {TextIcon::crystalLarge});
    fill(describe4, "premium_reward_describe_4", {TextIcon::noAds});
}

} // namespace lw
