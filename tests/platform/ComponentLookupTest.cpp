// Lookups by type: a class, a base of it, or an interface it implements,
// found by the table each concrete class keeps (its first ask and later ones).
#include "platform/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lw {
namespace {

class IPingable {
public:
    virtual ~IPingable() = default;
    virtual int Ping() const = 0;
};

class PlainPart : public Component {
public:
    int plain = 7;
};

class PingPart : public Component, public IPingable {
public:
    int Ping() const override { return 1; }
};

// The interface comes second, so that its part sits away from the component's start.
class DerivedPingPart final : public PlainPart, public IPingable {
public:
    int value = 2;
    int Ping() const override { return value; }
};

TEST(ComponentLookup, ClassesBasesAndInterfacesAreFoundOnEveryAsk) {
    TestDriver driver;
    GameObject* a = CreateObject("A");
    a->AddComponent<PlainPart>();
    a->AddComponent<PingPart>();
    GameObject* b = CreateObject("B");
    auto* derived = b->AddComponent<DerivedPingPart>();
    derived->value = 5;
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask == 0 ? "first ask" : "kept answer");
        ASSERT_NE(a->GetComponent<IPingable>(), nullptr);
        EXPECT_EQ(a->GetComponent<IPingable>()->Ping(), 1);
        EXPECT_EQ(a->GetComponent<DerivedPingPart>(), nullptr);
        EXPECT_EQ(a->GetComponent<PlainPart>()->plain, 7);
        ASSERT_NE(b->GetComponent<IPingable>(), nullptr);
        EXPECT_EQ(b->GetComponent<IPingable>()->Ping(), 5);
        EXPECT_EQ(b->GetComponent<PlainPart>(), derived);
        EXPECT_EQ(b->GetComponent<DerivedPingPart>(), derived);
        EXPECT_EQ(b->GetComponent<PingPart>(), nullptr);
        std::vector<IPingable*> all;
        a->GetComponents(all);
        b->GetComponents(all);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0]->Ping() + all[1]->Ping(), 6);
        std::vector<Component*> comps;
        a->GetComponents(comps);
        EXPECT_EQ(comps.size(), 2u);
    }
}

TEST(ComponentLookup, AComponentAddedWithoutItsClassAndADestroyedOne) {
    TestDriver driver;
    GameObject* o = CreateObject("O");
    // The template loader's road, when it has no class record at hand.
    o->AddComponentPtr(std::make_unique<DerivedPingPart>(), false, false);
    ASSERT_NE(o->GetComponent<IPingable>(), nullptr);
    EXPECT_EQ(o->GetComponent<IPingable>()->Ping(), 2);
    EXPECT_NE(o->GetComponent<DerivedPingPart>(), nullptr);
    auto* ping = o->AddComponent<PingPart>();
    Destroy(o->GetComponent<DerivedPingPart>());
    EXPECT_EQ(o->GetComponent<IPingable>(), ping);
    EXPECT_EQ(o->GetComponent<PlainPart>(), nullptr);
}

} // namespace
} // namespace lw
