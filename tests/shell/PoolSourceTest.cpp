/*
 * Checks how PoolingManager::SourceOf turns a template path into a pool source, kept under a
 * holder named by the caller or under an object the caller passes. SourceOf is static and finds
 * the manager by itself, so a test must call MakeManager before it expects anything but null.
 * HoldersNamed then looks below the manager's object to prove that repeated calls share one
 * holder.
 */
#include "ShellTestSupport.h"

#include "shell/PoolingManager.h"

namespace lw {
namespace {

constexpr const char* kTemplate = "shell/Cameras";

class PoolSourceTest : public ShellTest {
protected:
    // The object is created inactive and switched on last, so the component is in place before it
    // wakes.
    PoolingManager* MakeManager() {
        GameObject* o = CreateObject("Pooling", nullptr, false);
        auto* m = o->AddComponent<PoolingManager>();
        o->SetActive(true);
        return m;
    }

    static size_t HoldersNamed(GameObject* parent, const std::string& name) {
        size_t n = 0;
        // A child already marked destroyed doesn't count, even if it is still in the list.
        for (GameObject* c : parent->children())
            n += !c->IsDestroyed() && c->name == name;
        return n;
    }
};

TEST_F(PoolSourceTest, ASourceIsMadeOnceUnderItsInactiveHolderAndNamedAfterItsTemplate) {
    PoolingManager* pool = MakeManager();
    GameObject* source = PoolingManager::SourceOf("ItemPoolSources", kTemplate);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->name, kTemplate);
    GameObject* holder = source->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name, "ItemPoolSources");
    EXPECT_EQ(holder->parent(), pool->gameObject());
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(source->activeInHierarchy()) << "a source never wakes";

    EXPECT_EQ(PoolingManager::SourceOf("ItemPoolSources", kTemplate), source);
    EXPECT_EQ(PoolingManager::SourceOf(holder, kTemplate), source) << "both forms find the same source";
    EXPECT_EQ(holder->children().size(), 1u);
    EXPECT_EQ(HoldersNamed(pool->gameObject(), "ItemPoolSources"), 1u);

    GameObject* other = PoolingManager::SourceOf("SoldierPoolSources", kTemplate);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, source) << "each holder keeps its own sources";
    EXPECT_EQ(other->parent()->name, "SoldierPoolSources");

    GameObject* own = CreateObject("Own", nullptr, false);
    GameObject* kept = PoolingManager::SourceOf(own, kTemplate);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->parent(), own) << "a caller's own holder stays where it is";

    // The step lets the destruction finish before the source is asked for again.
    Destroy(source);
    driver.Step();
    GameObject* again = PoolingManager::SourceOf("ItemPoolSources", kTemplate);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->parent(), holder) << "a destroyed source is made again in the same holder";
}

TEST_F(PoolSourceTest, NothingWithoutAPoolANameOrATemplateThatLoads) {
    // These calls must come before MakeManager, as they rely on no manager being awake.
    EXPECT_EQ(PoolingManager::SourceOf("ItemPoolSources", kTemplate), nullptr) << "no pool";
    EXPECT_EQ(PoolingManager::SourceOf(static_cast<GameObject*>(nullptr), kTemplate), nullptr) << "no holder";

    PoolingManager* pool = MakeManager();
    EXPECT_EQ(PoolingManager::SourceOf("ItemPoolSources", ""), nullptr);
    EXPECT_EQ(HoldersNamed(pool->gameObject(), "ItemPoolSources"), 0u) << "an empty name makes no holder";
    // The second call finds the holder already there and must still give null, so a failed load
    // isn't remembered as a source.
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(PoolingManager::SourceOf("ItemPoolSources", "no/such/template"), nullptr) << call;
    GameObject* holder = pool->gameObject()->Find("ItemPoolSources");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->children().empty()) << "a failed load leaves nothing behind";
    EXPECT_NE(PoolingManager::SourceOf("ItemPoolSources", kTemplate), nullptr) << "the holder still serves";
}

} // namespace
} // namespace lw
