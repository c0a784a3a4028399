#include "platform/core/TypeInfo.h"

#include "platform/core/Log.h"

namespace tsim {

bool TypeInfo::isA(const std::string& typeName) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t->name_ == typeName) return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::fields() const {
    std::vector<const FieldInfo*> out = base_ ? base_->fields() : std::vector<const FieldInfo*>{};
    // These point into fields_, so adding a field to the type afterwards may leave them dangling.
    for (const FieldInfo& f : fields_) out.push_back(&f);
    return out;
}

const std::vector<const FieldInfo*>& TypeInfo::checkedFields() const {
    if (!checked_) {
        std::vector<const FieldInfo*> out = base_ ? base_->checkedFields() : std::vector<const FieldInfo*>{};
        for (const FieldInfo& f : fields_)
            if (f.needed || f.names != NameOf::Nothing) out.push_back(&f);
        checked_ = std::move(out);
    }
    return *checked_;
}

std::string noneNamed(NameOf kind, const std::string& name) {
    switch (kind) {
        case NameOf::Sound: return "no sound named \"" + name + "\"";
        case NameOf::Material: return "no material named \"" + name + "\"";
        case NameOf::Nothing: break;
    }
    return "nothing named \"" + name + "\"";
}

const FieldInfo* TypeInfo::findField(const std::string& name) const {
    // Own fields come first, so a name declared again hides the base's.
    for (const FieldInfo& f : fields_)
        if (f.name == name) return &f;
    return base_ ? base_->findField(name) : nullptr;
}

const MethodInfo* TypeInfo::findMethod(const std::string& name) const {
    for (const MethodInfo& m : methods_)
        if (m.name == name) return &m;
    return base_ ? base_->findMethod(name) : nullptr;
}

std::vector<const MethodInfo*> TypeInfo::methods() const {
    std::vector<const MethodInfo*> out = base_ ? base_->methods() : std::vector<const MethodInfo*>{};
    for (const MethodInfo& m : methods_) out.push_back(&m);
    return out;
}

namespace {
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> owned;  // every type ever built; get<T>() keeps references
    std::map<std::string, const TypeInfo*> byName;   // the first type of each name
};
Registry& registry() {
    // Built on first use, because registrars in other source files run during static
    // initialisation in no fixed order.
    static Registry r;
    return r;
}
}  // namespace

const TypeInfo& TypeRegistry::add(std::unique_ptr<TypeInfo> info) {
    Registry& r = registry();
    // Moving the unique_ptr does not move the TypeInfo, so this reference stays valid.
    const TypeInfo& added = *info;
    r.owned.push_back(std::move(info));
    // emplace leaves an existing entry alone; a duplicate is still owned and returned, but not
    // found by name.
    if (!r.byName.emplace(added.name(), &added).second)
        log::error("two component types are named \"" + added.name() + "\"; content files get the first one");
    return added;
}

const TypeInfo* TypeRegistry::find(const std::string& name) {
    auto it = registry().byName.find(name);
    return it == registry().byName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : registry().byName) out.push_back(info);
    return out;
}

bool holdsRefs(const FieldType& type) {
    switch (type.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
        case FieldKind::Call: return true;
        case FieldKind::Array: return holdsRefs(*type.element);
        default: return false;
    }
}

void remapRefs(const FieldType& type, void* addr, const std::unordered_map<const Object*, Object*>& copyOf) {
    if (type.kind == FieldKind::Array) {
        const FieldType& el = *type.element;
        if (!holdsRefs(el)) return;
        for (size_t i = 0, n = type.size(addr); i < n; ++i) remapRefs(el, type.at(addr, i), copyOf);
    } else if (holdsRefs(type)) {
        // A target outside the copied tree is not listed and keeps its reference: copying A, which
        // refers to its child B and an outsider C, redirects B only.
        auto it = copyOf.find(type.getRef(addr));
        if (it != copyOf.end()) type.setRef(addr, it->second);
    }
}

}  // namespace tsim
