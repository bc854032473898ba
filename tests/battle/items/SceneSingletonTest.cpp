/*
 * Checks that the scene singletons do not survive the engine they were made in. Each case
 * registers a component in one engine, ends that engine, and fills the same slot in a second one
 * with an unrelated component. The instance must stay null until a new component is added, and
 * become null again once that one is destroyed.
 */
#include "battle/hud/HeroTable.h"
#include "battle/items/ItemTable.h"
#include "battle/items/MagicHand.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace lw {
namespace {

class Filler : public Component {};

struct SingletonCase {
    const char* name;
    // Plain function pointers let one loop drive three unrelated types.
    Component* (*add)(GameObject*);
    Component* (*instance)();
};

template <class T> Component* Add(GameObject* o) {
    return o->AddComponent<T>();
}
template <class T> Component* InstanceOf() {
    return T::Instance();
}

// A battle's table left registered past its engine must not come back as the
// instance when the next engine puts a component in the same slot.
TEST(SceneSingletonTest, TheInstanceOfAnEarlierEngineStaysGone) {
    const SingletonCase cases[] = {
        {"ItemTable", &Add<ItemTable>, &InstanceOf<ItemTable>},
        {"HeroTable", &Add<HeroTable>, &InstanceOf<HeroTable>},
        {"MagicHand", &Add<MagicHand>, &InstanceOf<MagicHand>},
    };
    for (const SingletonCase& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t slot = 0;
        {
            TestDriver battle;
            Component* table = c.add(CreateObject(c.name));
            ASSERT_EQ(c.instance(), table);
            slot = table->slotIndex();
        }
        EXPECT_EQ(c.instance(), nullptr) << "no engine";

        TestDriver next;
        GameObject* holder = CreateObject("Holder");
        Component* reused = nullptr;
        // Adds fillers until one lands on the remembered slot; slot + 1 tries are enough if slots
        // are handed out from zero upwards.
        for (int i = 0; i <= int(slot) && !reused; ++i) {
            Component* f = holder->AddComponent<Filler>();
            if (f->slotIndex() == slot)
                reused = f;
        }
        ASSERT_NE(reused, nullptr) << "the next engine reuses the slot";
        EXPECT_EQ(c.instance(), nullptr);

        Component* fresh = c.add(CreateObject(c.name));
        EXPECT_EQ(c.instance(), fresh);
        // The instance must be gone at once, without a frame in between.
        Destroy(fresh->gameObject());
        EXPECT_EQ(c.instance(), nullptr);
    }
}

} // namespace
} // namespace lw
