// The layout cache: a text that changes every frame (a gold counter) is laid
// out without allocating once warm, and a reference from Get survives the
// rest of its frame however many other texts are laid out after it.
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include "support/AllocationCounter.h"

#include <cstdio>
#include <string>
#include <vector>

namespace lw {
namespace {

std::string Joined(const TextLayout& layout) {
    std::string s;
    for (const LaidLine& l : layout.lines) {
        if (!s.empty())
            s += '|';
        for (uint32_t r = l.firstRun; r < l.firstRun + l.runCount; ++r)
            s += layout.runs[r].text;
    }
    return s;
}

class TextLayoutCacheTest : public ::testing::Test {
protected:
    void SetUp() override { TextLayouter::Clear(); }
    void TearDown() override { TextLayouter::Clear(); }
};

TEST_F(TextLayoutCacheTest, AShortTextChangingEveryFrameAllocatesNothingOnceWarm) {
    char text[64];
    auto frame = [&text](int i) {
        // A plain counter, a rich one with a colour and a line break, and one that does not change.
        std::snprintf(text, sizeof text, "%d", 1000 + i);
        const TextLayout& plain = TextLayouter::Get(text, 24, 0, true);
        std::snprintf(text, sizeof text, "<color=#ffd700>%d</color>\ngold", 2000 + i);
        const TextLayout& rich = TextLayouter::Get(text, 20, 120, true);
        const TextLayout& still = TextLayouter::Get("Wave 3/10", 24, 0, true);
        bool ok = plain.lines.size() == 1 && rich.lines.size() == 2 && still.lines.size() == 1;
        TextLayouter::EndFrame();
        return ok;
    };
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(frame(i));

    test::AllocationCounter::Begin();
    bool ok = true;
    for (int i = 400; i < 1000; ++i)
        ok = frame(i) && ok;
    const long allocations = test::AllocationCounter::End();
    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Joined(TextLayouter::Get("1999", 24, 0, true)), "1999");
    EXPECT_EQ(Joined(TextLayouter::Get("<color=#ffd700>2999</color>\ngold", 20, 120, true)), "2999|gold");
}

TEST_F(TextLayoutCacheTest, ReferencesHoldUntilTheFrameEndsEvenPastThePoolsSize) {
    std::vector<std::string> texts;
    std::vector<const TextLayout*> layouts;
    for (int i = 0; i < 5000; ++i) {
        texts.push_back("text " + std::to_string(i));
        layouts.push_back(&TextLayouter::Get(texts.back(), 24, 0, false));
    }
    for (size_t i = 0; i < texts.size(); ++i)
        ASSERT_EQ(Joined(*layouts[i]), texts[i]) << i;
    // A text asked for again in the same frame is the same layout.
    EXPECT_EQ(&TextLayouter::Get(texts[7], 24, 0, false), layouts[7]);
    TextLayouter::EndFrame();

    // Next frame: the old texts give way to new ones, and whatever is found is right.
    for (int i = 0; i < 5000; ++i) {
        std::string t = "other " + std::to_string(i);
        ASSERT_EQ(Joined(TextLayouter::Get(t, 24, 0, false)), t);
        ASSERT_EQ(Joined(TextLayouter::Get(texts[size_t(i)], 24, 0, false)), texts[size_t(i)]);
    }
    EXPECT_LE(TextLayouter::CacheSize(), 2048u);
    TextLayouter::Clear();
    EXPECT_EQ(TextLayouter::CacheSize(), 0u);
}

} // namespace
} // namespace lw
