#include "ShellTestSupport.h"

#include "platform/GameObject.h"
#include "shell/HeroProcess.h"

namespace lw {
namespace {

class HeroProcessTest : public ShellTest {};

// The fill is a float share of the level's need, full when the level needs
// nothing, and the texts show the numbers as they are.
TEST_F(HeroProcessTest, TheBarFillsByShareAndIsFullWhenNothingIsNeeded) {
    GameObject* bar = CreateObject("Bar");
    GameObject* fill = CreateObject("Fill", bar);
    auto* process = bar->AddComponent<HeroProcess>();
    auto* level = bar->AddComponent<Text>();
    process->levelText = Handle<Text>(level);
    process->fillImage = Handle<Image>(fill->AddComponent<Image>());
    process->processText = Handle<Text>(CreateObject("Text", bar)->AddComponent<Text>());
    fill->GetComponent<Image>()->sprite = "bar";
    struct Case {
        int exp, max;
        float fill;
        const char* text;
    };
    for (const Case& c :
         {Case{0, 3000, 0, "0/3000"}, Case{1, 3000, 1.0f / 3000, "1/3000"}, Case{1500, 3000, 0.5f, "1500/3000"},
          Case{4000, 3000, 1, "4000/3000"}, Case{5, 0, 1, "5/0"}, Case{0, -1, 1, "0/-1"}}) {
        SCOPED_TRACE(c.text);
        process->Setup(7, c.exp, c.max);
        EXPECT_FLOAT_EQ(process->fill(), c.fill);
        EXPECT_FLOAT_EQ(fill->GetComponent<Image>()->fillAmount, c.fill);
        EXPECT_EQ(process->processText.Get()->text, c.text);
        EXPECT_EQ(level->text, "7");
    }
}

} // namespace
} // namespace lw
