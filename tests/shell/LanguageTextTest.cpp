/*
 * Checks that a LanguageText component writes the text of its key into the Text beside it and
 * rewrites it when the language changes. The component listens to
 * LanguageManager::onChangeLanguage, so its listener has to go when its object does.
 */
#include "ShellTestSupport.h"

#include "platform/PrefStore.h"
#include "platform/ui/Text.h"
#include "shell/LanguageText.h"

#include <memory>

namespace lw {
namespace {

using LanguageTextTest = ShellTest;

TEST_F(LanguageTextTest, LabelFollowsTheLanguageUntilDestroyed) {
    UseSheets({"Key\tA\tB\ngreet\tHello {0}[*]bye\tSalut {0}\n"});
    LanguageManager::SetLanguage("A");
    // Created inactive so that key and formats are set before the component becomes active.
    GameObject* o = CreateObject("Label", nullptr, false);
    auto* label = o->AddComponent<Text>();
    auto* localised = o->AddComponent<LanguageText>();
    localised->key = "greet";
    localised->formats = {"Ann"};
    o->SetActive(true);
    driver.Step();
    EXPECT_EQ(label->text, "Hello Ann\nbye");

    LanguageManager::SetLanguage("B");
    EXPECT_EQ(label->text, "Salut Ann");
    size_t listeners = LanguageManager::onChangeLanguage.Count();
    Destroy(o);
    driver.Step();
    EXPECT_EQ(LanguageManager::onChangeLanguage.Count(), listeners - 1);
    // A listener left behind would now run for a destroyed label.
    LanguageManager::SetLanguage("A");
}

// One object has a key but no Text, the other a Text but no key; neither the start nor a language
// change may touch the authored text.
TEST_F(LanguageTextTest, LabelWithoutKeyOrTextComponentShowsNothing) {
    UseSheets({"Key\tA\nk\ta\n"});
    GameObject* bare = CreateObject("Bare");
    auto* noLabel = bare->AddComponent<LanguageText>();
    noLabel->key = "k";
    GameObject* keyless = CreateObject("Keyless");
    auto* label = keyless->AddComponent<Text>();
    label->text = "as authored";
    keyless->AddComponent<LanguageText>();
    driver.Step();
    EXPECT_EQ(label->text, "as authored");
    LanguageManager::SetLanguage("A");
    EXPECT_EQ(label->text, "as authored");
}

} // namespace
} // namespace lw
