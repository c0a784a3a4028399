/*
 * Checks the type registry: which members a described type reports, how components are created and
 * found by type name, and what happens when two types share a name. A type describes its own
 * members only, and the registry joins them with those of its bases. Its entries last for the
 * whole process while worlds come and go, which the name clash test has to allow for.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

class RegistryBase : public Behaviour {
    TSIM_TYPE(RegistryBase, Behaviour)
public:
    // Lists this class's own members; the base named in TSIM_TYPE leads to the rest. The order of
    // the calls is the order in which the fields are reported.
    static void describe(TypeInfo& t) {
        t.field("first", &RegistryBase::first);
        t.method("Poke", &RegistryBase::Poke);
    }
    int first = 0;
    void Poke() {}
};

class RegistryDerived : public RegistryBase {
    TSIM_TYPE(RegistryDerived, RegistryBase)
public:
    static void describe(TypeInfo& t) {
        t.field("second", &RegistryDerived::second);
        t.field("third", &RegistryDerived::third);
    }
    float second = 0;
    std::string third;
};
TSIM_REGISTER(RegistryDerived);

TEST(TypeRegistry, ListsFieldsBaseFirstInDeclarationOrderAndFindsInheritedMembers) {
    const TypeInfo& info = TypeRegistry::get<RegistryDerived>();
    std::vector<std::string> names;
    for (const FieldInfo* f : info.fields()) names.push_back(f->name);
    // "enabled" comes from Behaviour, two levels up. The order runs from the outermost base to the
    // type itself, so code that walks the fields meets inherited ones first.
    EXPECT_EQ(names, (std::vector<std::string>{"enabled", "first", "second", "third"}));
    // Poke is described by the base only, so finding it here means the search goes up the chain.
    EXPECT_NE(info.findMethod("Poke"), nullptr);
    EXPECT_NE(info.findField("first"), nullptr);
    EXPECT_TRUE(info.isA("RegistryBase"));
    EXPECT_TRUE(info.isA("Behaviour"));
    EXPECT_FALSE(info.isA("Transform"));
}

TEST(TypeRegistry, CreatesComponentsByName) {
    test::TestWorld world;
    SceneObject* o = world.create("o");
    Component* c = o->AddComponent("RegistryDerived");
    ASSERT_NE(c, nullptr);
    // The name alone must yield the real derived class, not just some component; the cast checks
    // the object's actual type.
    EXPECT_NE(dynamic_cast<RegistryDerived*>(c), nullptr);
    EXPECT_EQ(o->GetComponent("RegistryBase"), c);
    // An unknown name gives null, so callers that take names from data have to check the result.
    EXPECT_EQ(o->AddComponent("NoSuchType"), nullptr);
}

// Two classes that happen to share a name, as two Parts or two test files might.
namespace one {
class Twin : public Behaviour {
    TSIM_TYPE(Twin, Behaviour)
public:
    static void describe(TypeInfo& t) { t.field("a", &Twin::a); }
    // The two classes describe differently named fields, so the test can tell which description it
    // was handed.
    int a = 1;
};
}  // namespace one
namespace two {
class Twin : public Behaviour {
    TSIM_TYPE(Twin, Behaviour)
public:
    static void describe(TypeInfo& t) { t.field("b", &Twin::b); }
    int b = 2;
};
}  // namespace two

TEST(TypeRegistry, ASecondTypeOfTheSameNameIsReportedAndBothStayUsable) {
    // Created before the types are asked for, so that its error list is there when the clash is
    // reported.
    test::TestWorld world;
    // Must be read before the calls to get below, which enter the name. On a repeated run in the
    // same process the entry already exists.
    const bool registeredNow = TypeRegistry::find("Twin") == nullptr;  // once per process
    // The order of these two calls decides who owns the name: the first keeps it, and the second
    // can be reached by its type only.
    const TypeInfo& first = TypeRegistry::get<one::Twin>();
    const TypeInfo& second = TypeRegistry::get<two::Twin>();
    EXPECT_NE(first.findField("a"), nullptr);
    EXPECT_EQ(first.findField("b"), nullptr);
    EXPECT_NE(second.findField("b"), nullptr);
    EXPECT_EQ(TypeRegistry::find("Twin"), &first);
    // The clash is reported once, when the second type is entered. On a repeat there is nothing
    // new to report, and the error check would fail.
    if (!registeredNow) return;
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("Twin"), std::string::npos) << world.errors[0];
}

}  // namespace
}  // namespace tsim
