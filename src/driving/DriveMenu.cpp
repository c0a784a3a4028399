/*
 * Reaches the menu behaviour by strings alone, so its class definition is not needed here. find
 * looks the menu up in the scene on each call and keeps no pointer between calls. required turns a
 * missing menu into a scene error for call and drivingView, while callIfPresent and sound treat it
 * as nothing to do.
 */
#include "driving/DriveMenu.h"

#include <string>

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"

namespace tsim::driveMenu {

namespace {

const std::string kWhere = std::string(kType) + " on \"" + kObject + "\"";

Component& required(const Component& caller) {
    Component* menu = find();
    if (!menu) throwSceneError(caller, kType, "no " + kWhere + " in the scene");
    return *menu;
}

}  // namespace

Component* find() {
    SceneObject* scripts = SceneObject::Find(kObject);
    return scripts ? scripts->GetComponent(kType) : nullptr;
}

void call(const Component& caller, const char* method) {
    Component& menu = required(caller);
    const MethodInfo* m = menu.typeInfo().findMethod(method);
    if (!m) throwSceneError(caller, kType, std::string("has no method ") + method);
    m->call(menu, {});
}

// An unknown method name is skipped as quietly as a missing menu, unlike in call.
void callIfPresent(const char* method) {
    if (Component* menu = find())
        if (const MethodInfo* m = menu->typeInfo().findMethod(method)) m->call(*menu, {});
}

// Null also covers an unknown field, a field that holds no reference, and a reference to something
// other than an AudioSource.
AudioSource* sound(const char* field) {
    Component* menu = find();
    if (!menu) return nullptr;
    const FieldInfo* f = menu->typeInfo().findField(field);
    if (!f || !f->type->getRef) return nullptr;
    return dynamic_cast<AudioSource*>(f->type->getRef(f->address(*menu)));
}

Camera& drivingView(const Component& caller, std::size_t index) {
    Component& menu = required(caller);
    const char* field = "variousTrainCamera";
    const FieldInfo* f = menu.typeInfo().findField(field);
    void* list = f ? f->address(menu) : nullptr;
    // The type must offer both size and element before the list is read.
    if (!list || !f->type->size || !f->type->element) throwSceneError(menu, field, "is not a list of cameras");
    const std::size_t count = f->type->size(list);
    if (index >= count)
        throwSceneError(menu, field,
                        "index " + std::to_string(index) + " is outside the array of " + std::to_string(count));
    auto* camera = dynamic_cast<Camera*>(f->type->element->getRef(f->type->at(list, index)));
    if (!camera) throwSceneError(menu, field, "is not set");
    return *camera;
}

}  // namespace tsim::driveMenu
