#include "platform/content/SceneReferences.h"

#include "platform/core/Component.h"
#include "platform/core/SceneError.h"
#include "platform/core/TypeInfo.h"
#include "platform/media/AudioClips.h"

namespace tsim {

ReferenceNames ReferenceNames::ofTheGame() { return {[](const std::string& name) { return AudioClips::has(name); }, {}}; }

namespace {

void checkNeeded(const FieldType& type, void* address, const std::string& label, std::vector<ReferenceProblem>& out) {
    if (type.kind == FieldKind::Array) {
        // Waypoint arrays hold thousands: an element's label is spelled only when it is at fault.
        const FieldType& element = *type.element;
        for (size_t i = 0, n = type.size(address); i < n; ++i) {
            void* at = type.at(address, i);
            if (element.kind == FieldKind::Array || !element.getRef || !element.getRef(at))
                checkNeeded(element, at, label + "[" + std::to_string(i) + "]", out);
        }
        return;
    }
    if (type.getRef && !type.getRef(address)) out.push_back({label, kNotSetText, true});
}

}  // namespace

std::vector<ReferenceProblem> referenceProblems(Component& component, const ReferenceNames& names) {
    std::vector<ReferenceProblem> out;
    const TypeInfo& info = component.typeInfo();
    for (const FieldInfo* field : info.checkedFields()) {
        const std::string label = info.name() + "." + field->name;
        void* address = field->address(component);
        if (field->needed) checkNeeded(*field->type, address, label, out);
        const std::function<bool(const std::string&)>* known = field->names == NameOf::Sound      ? &names.sound
                                                              : field->names == NameOf::Material ? &names.material
                                                                                                  : nullptr;
        if (!known || !*known) continue;
        const auto check = [&](const std::string& name, const std::string& at) {
            if (!name.empty() && !(*known)(name)) out.push_back({at, noneNamed(field->names, name), false});
        };
        if (field->type->kind == FieldKind::String) {
            check(*static_cast<const std::string*>(address), label);
        } else if (field->type->kind == FieldKind::Array && field->type->element->kind == FieldKind::String) {
            const auto& list = *static_cast<const std::vector<std::string>*>(address);
            for (size_t i = 0; i < list.size(); ++i) check(list[i], label + "[" + std::to_string(i) + "]");
        }
    }
    return out;
}

}  // namespace tsim
