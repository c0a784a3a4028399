#include "platform/media/Renderer.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Materials.h"

namespace tsim {

TSIM_REGISTER(Renderer);

void Renderer::describe(TypeInfo& t) { t.materialNames("materials", &Renderer::materials_); }

void Renderer::setEnabled(bool on) {
    Component::setEnabled(on);
    noticeChange();
}

void Renderer::setMaterials(std::vector<std::string> names) {
    materials_ = std::move(names);
    dropStaleCopies();
    noticeChange();
}

void Renderer::setMaterial(long long slot, const std::string& name) {
    at(materials_, slot, *this, "materials") = name;
    dropStaleCopies();
    noticeChange();
}

void Renderer::dropStaleCopies() {
    // Otherwise putting the old name back would bring an old copy back to life.
    if (copies_.size() > materials_.size()) copies_.resize(materials_.size());
    // Names are compared slot by slot: going from A, B to B, A drops both copies, even though each
    // name is still in the list.
    for (size_t i = 0; i < copies_.size(); ++i)
        if (copies_[i].source != materials_[i]) copies_[i] = OwnCopy{};
}

std::shared_ptr<Material> Renderer::sharedMaterial(long long slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= materials_.size()) return nullptr;
    return Materials::get(materials_[static_cast<size_t>(slot)]);
}

const Renderer::OwnCopy* Renderer::ownCopy(size_t slot) const {
    // Callers check slot against materials_ first; copies_ may be shorter, and an entry without a
    // material is a slot with no copy at present.
    if (slot >= copies_.size() || !copies_[slot].material) return nullptr;
    // A copy belongs to the name it was made from; a new name in the slot retires it.
    return copies_[slot].source == materials_[slot] ? &copies_[slot] : nullptr;
}

Material& Renderer::material(long long slot) {
    const std::string& name = at(materials_, slot, *this, "materials");
    const auto i = static_cast<size_t>(slot);
    if (const OwnCopy* own = ownCopy(i)) return *own->material;
    auto shared = Materials::get(name);
    if (!shared) throwSceneError(*this, "materials", "slot " + std::to_string(slot) + " names no known material \"" + name + "\"");
    // A first copy of slot 2 out of three makes three entries, the other two empty.
    if (copies_.size() < materials_.size()) copies_.resize(materials_.size());
    copies_[i] = OwnCopy{name, std::make_shared<Material>(*shared)};
    noticeChange();  // drawn from the copy from now on
    return *copies_[i].material;
}

const Material* Renderer::drawnMaterial(long long slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= materials_.size()) return nullptr;
    if (const OwnCopy* own = ownCopy(static_cast<size_t>(slot))) return own->material.get();
    return Materials::get(materials_[static_cast<size_t>(slot)]).get();
}

}  // namespace tsim
