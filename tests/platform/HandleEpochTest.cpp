/*
 * Checks that handles taken under one engine read null once that engine is gone, and go on reading
 * null after a later engine has given the same slot indices to new objects. The first driver is
 * destroyed before the second is built.
 */
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace lw {
namespace {

class Marker : public Component {};

TEST(HandleEpochTest, AHandleOfAnEarlierEngineReadsNullInALaterOne) {
    auto first = std::make_unique<TestDriver>();
    GameObject* a = CreateObject("A");
    Marker* m = a->AddComponent<Marker>();
    ObjectHandle oldObject(a);
    Handle<Marker> oldMarker(m);
    Handle<Component> oldComponent(m);
    first.reset();
    EXPECT_EQ(oldObject.Get(), nullptr) << "no engine";
    EXPECT_EQ(oldMarker.Get(), nullptr);

    TestDriver second;
    GameObject* b = CreateObject("B");
    Marker* n = b->AddComponent<Marker>();
    // The new engine hands out the very slots the old one did.
    ASSERT_EQ(b->slotIndex(), oldObject.index());
    // Equal slots are the precondition of the test: with different ones, the null reads below
    // would say nothing about reuse.
    ASSERT_EQ(n->slotIndex(), oldMarker.index());
    EXPECT_EQ(oldObject.Get(), nullptr);
    EXPECT_EQ(oldMarker.Get(), nullptr);
    EXPECT_EQ(oldComponent.Get(), nullptr);
    EXPECT_FALSE(oldObject == ObjectHandle(b));
    EXPECT_EQ(ObjectHandle(b).Get(), b);
    EXPECT_EQ(Handle<Marker>(n).Get(), n);
}

} // namespace
} // namespace lw
