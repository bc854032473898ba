/*
 * Writes small JSON templates into a scratch folder, instantiates them and compares the objects
 * made with the text. The fixture points Assets at that folder and empties the template cache
 * around each test, so a template name leads to the text the test has just written. Tower offers
 * reflected fields of different kinds, plus a value recorded in Awake that exposes the order of
 * loading. Valid templates are checked for values, handles and copies, and the table of bad ones
 * for a null result, an unchanged object count and an error naming file and culprit.
 */
#include "PlatformTestSupport.h"

#include "platform/Assets.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Templates.h"
#include "platform/testing/TestDriver.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace lw {
namespace {

// The numbers matter: a template gives the enum as its value, so "kind": 2 has to arrive as C.
enum class Kind { A = 0, B = 1, C = 2 };

class Tower : public Component {
public:
    int level = 1;
    float reload = 1;
    bool flying = false;
    std::string sprite;
    Vector3 offset{};
    Color tint{};
    Kind kind = Kind::A;
    std::vector<float> ranges;
    // Written in JSON as a path of child names such as "Body/Muzzle". The body field takes a path
    // too, but resolves to the collider on the object found there.
    ObjectHandle muzzle;
    Handle<CircleCollider2D> body;
    // What reload held when Awake ran; -1 means Awake has not run. With 0.75 in the template, a 1
    // here would mean Awake came before the fields were filled.
    float reloadAtAwake = -1;
    void Awake() override { reloadAtAwake = reload; }
    static void Reflect(Fields<Tower>& f) {
        // These strings are the JSON keys. A key that is not listed, such as "lvl", makes the
        // whole template fail.
        f.Field("level", &Tower::level)
            .Field("reload", &Tower::reload)
            .Field("flying", &Tower::flying)
            .Field("sprite", &Tower::sprite)
            .Field("offset", &Tower::offset)
            .Field("tint", &Tower::tint)
            .Field("kind", &Tower::kind)
            .Field("ranges", &Tower::ranges)
            .Field("muzzle", &Tower::muzzle)
            .Field("body", &Tower::body);
    }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates name their components by this string, so registration has to precede the first
        // Instantiate.
        ComponentRegistry::Register<Tower>("Tower");
        dir = test::TestFolder("templates");
        std::filesystem::create_directories(dir / "templates");
        Assets::SetRoot(dir.string());
        // The bad cases all write the same file name with different text, so nothing cached for an
        // earlier one may carry over.
        Templates::ClearCache();
    }
    void TearDown() override {
        Assets::SetRoot("");
        Templates::ClearCache();
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Instantiate reads it.
        std::ofstream(dir / "templates" / (name + ".json")) << text;
    }
    std::filesystem::path dir;
    TestDriver driver;
};

TEST_F(TemplateTest, InstantiatesTreeWithFieldValuesBeforeAwake) {
    Write("Archer", R"({
      "name": "Archer", "tag": "Tower", "layer": 8, "position": [1, 2, 2],
      "components": [
        {"type": "Tower", "level": 3, "reload": 0.75, "flying": true, "sprite": "archer_1",
         "offset": [0, 1], "tint": "#FF000080", "kind": 2, "ranges": [2.5, 3, 3.5],
         "muzzle": "Body/Muzzle", "body": "Body"}
      ],
      "children": [
        {"name": "Body", "components": [{"type": "CircleCollider2D", "radius": 0.4, "isTrigger": true}],
         "children": [{"name": "Muzzle", "position": [0, 0.5]}]},
        {"name": "Hidden", "active": false}
      ]
    })");
    GameObject* o = Templates::Instantiate("Archer");
    ASSERT_NE(o, nullptr);
    auto* t = o->GetComponent<Tower>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->level, 3);
    EXPECT_FLOAT_EQ(t->reloadAtAwake, 0.75f);
    EXPECT_TRUE(t->flying);
    EXPECT_EQ(t->sprite, "archer_1");
    EXPECT_EQ(t->kind, Kind::C);
    // These three values are exact in binary floating point, so plain equality is enough.
    EXPECT_EQ(t->ranges, (std::vector<float>{2.5f, 3, 3.5f}));
    // The last two hex digits are alpha: 0x80 is 128, giving 128 / 255, about 0.502.
    EXPECT_NEAR(t->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(t->muzzle.Get(), o->Find("Body/Muzzle"));
    EXPECT_EQ(t->body.Get(), o->Find("Body")->GetComponent<CircleCollider2D>());
    EXPECT_EQ(o->tag, "Tower");
    EXPECT_EQ(o->layer(), 8);
    EXPECT_FALSE(o->Find("Hidden")->activeSelf());
    // Heights add up along the parents: 2 for the root, 0 for Body, which gives no position, and
    // 0.5 for Muzzle.
    EXPECT_FLOAT_EQ(o->Find("Body/Muzzle")->transform().position().y, 2.5f);
}

TEST_F(TemplateTest, NestedTemplateAndCopyRemapsInternalHandles) {
    Write("Muzzle", R"({"name": "Muzzle", "position": [0, 0.5]})");
    // The muzzle path names a child that comes from another template, so the include has to be
    // expanded before the handle is resolved.
    Write("Gun", R"({"name": "Gun", "components": [{"type": "Tower", "muzzle": "Muzzle", "level": 2}],
                     "children": [{"template": "Muzzle"}]})");
    GameObject* o = Templates::Instantiate("Gun", Vector3{3, 0, 0});
    ASSERT_NE(o, nullptr);
    o->GetComponent<Tower>()->level = 5; // copies take live values
    GameObject* copy = Instantiate(o);
    ASSERT_NE(copy, nullptr);
    auto* t = copy->GetComponent<Tower>();
    EXPECT_EQ(t->level, 5);
    // A handle into the copied tree has to lead to the copy's own child; copying the member as it
    // is would still lead to the child of o.
    EXPECT_EQ(t->muzzle.Get(), copy->Find("Muzzle"));
    EXPECT_NE(t->muzzle.Get(), o->Find("Muzzle"));
    EXPECT_FLOAT_EQ(copy->transform().position().x, 3);
}

// A template included in another keeps the links written from its own root;
// a path that names an object from the outer root still means that object.
TEST_F(TemplateTest, AnIncludedTemplatesLinksResolveFromItsOwnRootWhenTheOuterRootHasNone) {
    Write("Point", R"({"name": "Point",
                       "components": [{"type": "Tower", "muzzle": "Flag", "body": "Ring"}],
                       "children": [{"name": "Flag"},
                                    {"name": "Ring", "components": [{"type": "CircleCollider2D"}]}]})");
    // Both roots have a Flag, but only Point has a Ring directly below it. The include's "name"
    // replaces "Point", hence the path Deck/Spot.
    Write("Platform", R"({"name": "Platform",
                          "children": [{"name": "Flag"},
                                       {"name": "Deck", "children": [{"template": "Point", "name": "Spot"}]}]})");
    std::vector<std::string> errors;
    test::LogRecorder log(errors);
    // Listening starts before Instantiate, so a link reported as broken on the way to its fallback
    // would be caught.
    log.Listen(LogLevel::Error);
    GameObject* o = Templates::Instantiate("Platform");
    ASSERT_NE(o, nullptr);
    auto* t = o->Find("Deck/Spot")->GetComponent<Tower>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->body.Get(), o->Find("Deck/Spot/Ring")->GetComponent<CircleCollider2D>()) << "from its own root";
    EXPECT_EQ(t->muzzle.Get(), o->Find("Flag")) << "the outer root's object comes first";
    EXPECT_EQ(errors, std::vector<std::string>{});
    GameObject* alone = Templates::Instantiate("Point");
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetComponent<Tower>()->muzzle.Get(), alone->Find("Flag"));
}

struct BadCase {
    // Also becomes the suffix of the test's name, so it has to be unique and alphanumeric.
    const char* name;
    const char* json;
    const char* expect; // a word the message must contain
};

class BadTemplateTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplateTest, IsRejectedWithItsFileNamedAndNothingMade) {
    Write("Bad", GetParam().json);
    // The fault may sit in a child, as in BadChild; a root made before that was noticed would show
    // up as one object too many.
    size_t before = driver.engine().ObjectCount();
    EXPECT_EQ(Templates::Instantiate("Bad"), nullptr);
    EXPECT_EQ(driver.engine().ObjectCount(), before);
    ASSERT_TRUE(Templates::LastError().has_value());
    EXPECT_NE(Templates::LastError()->file.find("templates/Bad.json"), std::string::npos);
    EXPECT_NE(Templates::LastError()->message.find(GetParam().expect), std::string::npos)
        << Templates::LastError()->message;
}

// The numeric cases guard against silent conversion: 4294967296 is 2^32 and would wrap to 0 in 32
// bits, 2.5 would lose its fraction, and 1e300 is far above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateTest,
    ::testing::Values(
        BadCase{"UnknownType", R"({"name":"X","components":[{"type":"Nope"}]})", "Nope"},
        BadCase{"UnknownField", R"({"name":"X","components":[{"type":"Tower","lvl":1}]})", "lvl"},
        BadCase{"WrongKind", R"({"name":"X","components":[{"type":"Tower","level":"high"}]})", "level"},
        BadCase{"BadChild", R"({"name":"X","children":[{"name":"C","layer":40}]})", "layer"},
        BadCase{"UnknownKey", R"({"name":"X","colour":1})", "colour"},
        BadCase{"MissingInclude", R"({"name":"X","children":[{"template":"Ghost"}]})", "Ghost"},
        BadCase{"HugeWhole", R"({"name":"X","components":[{"type":"Tower","level":1e300}]})", "level"},
        BadCase{"FractionForWhole", R"({"name":"X","components":[{"type":"Tower","level":2.5}]})", "level"},
        BadCase{"WholeOverInt", R"({"name":"X","components":[{"type":"Tower","level":4294967296}]})", "level"},
        BadCase{"HugeFloat", R"({"name":"X","components":[{"type":"Tower","reload":1e300}]})", "reload"},
        BadCase{"HugeEnum", R"({"name":"X","components":[{"type":"Tower","kind":9999999999}]})", "kind"},
        BadCase{"NotJson", R"({"name": )", "JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

// Expanding Loop would never end by itself, so the loader has to give up with an error that speaks
// of nesting.
TEST_F(TemplateTest, SelfIncludingTemplateIsRejected) {
    Write("Loop", R"({"name":"Loop","children":[{"template":"Loop"}]})");
    EXPECT_EQ(Templates::Instantiate("Loop"), nullptr);
    EXPECT_NE(Templates::LastError()->message.find("nest"), std::string::npos);
}

} // namespace
} // namespace lw
