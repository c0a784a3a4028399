/*
 * Guards the names that content depends on: the type names under which widgets are created, the
 * names of their fields and the spelling of enum values. Each is looked up as a string through the
 * type registry or a component's type information, so renaming one in the code without its
 * registration staying the same fails here instead of when content is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// Content files create widgets by type name and set their fields by these names.
TEST(UiTypes, WidgetsCanBeCreatedByNameWithTheirFields) {
    const struct {
        const char* type;
        std::vector<std::string> fields;
    } types[] = {
        {"Canvas", {"referenceResolution", "scaleMode", "screenMatchMode", "matchWidthOrHeight", "sortingOrder"}},
        {"RectTransform", {"anchorMin", "anchorMax", "pivot", "offsetMin", "offsetMax"}},
        {"Text", {"color", "raycastTarget", "text", "fontSize", "alignment", "richText"}},
        {"Image", {"color", "raycastTarget", "sprite", "type", "fillMethod", "fillAmount"}},
        {"RawImage", {"color", "raycastTarget", "texture"}},
        {"Button", {"enabled", "interactable", "onClick"}},
        {"Slider", {"interactable", "minValue", "maxValue", "wholeNumbers", "value", "direction", "onValueChanged"}},
        {"DragArea", {"dragScale", "onPointerDown", "onDrag", "onPointerUp"}},
    };
    test::TestWorld world;
    SceneObject* o = world.create("o");
    for (const auto& t : types) {
        Component* c = o->AddComponent(t.type);
        // Has to stop the test, because the next lines read the component's type information.
        ASSERT_NE(c, nullptr) << t.type;
        EXPECT_EQ(c->typeInfo().name(), t.type);
        for (const std::string& f : t.fields) EXPECT_NE(c->typeInfo().findField(f), nullptr) << t.type << "." << f;
    }
    // The shared bases are not placed on their own.
    for (const char* base : {"Graphic", "Selectable", "PointerHandler"}) EXPECT_EQ(o->AddComponent(base), nullptr) << base;
}

TEST(UiTypes, EnumFieldsUseTheirValueNames) {
    const TypeInfo* slider = TypeRegistry::find("Slider");
    ASSERT_NE(slider, nullptr);
    const FieldInfo* direction = slider->findField("direction");
    ASSERT_NE(direction, nullptr);
    // The whole list is compared, so the order of the names counts as well as their spelling.
    EXPECT_EQ(direction->type->enumNames,
              (std::vector<std::string>{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}));
    // onClick is a list, so the kind to check belongs to its element type: each entry is a bound
    // call.
    EXPECT_EQ(TypeRegistry::find("Button")->findField("onClick")->type->element->kind, FieldKind::Call);
}

}  // namespace
}  // namespace tsim
