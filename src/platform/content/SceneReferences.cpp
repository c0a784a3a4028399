#include "platform/content/SceneReferences.h"

#include "platform/core/Component.h"
#include "platform/core/SceneError.h"
#include "platform/core/TypeInfo.h"
#include "platform/media/AudioClips.h"

namespace tsim {

ReferenceNames ReferenceNames::ofTheGame() { return {[](const std::string& name) { return AudioClips::has(name); }}; }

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
        if (field->names == NameOf::Sound && names.sound) {
            const std::string& name = *static_cast<const std::string*>(address);
            if (!name.empty() && !names.sound(name)) out.push_back({label, noneNamed(NameOf::Sound, name), false});
        }
    }
    return out;
}

}  // namespace tsim
