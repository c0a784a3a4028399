#pragma once
// Draws its object with a list of material slots. Each slot names a shared material of the
// library; material(i) gives the renderer its own copy of slot i (made on first use), so
// changing it leaves the other users of the shared material alone. Putting another name in
// a slot drops that slot's copy. Instantiate copies the names, not the copies.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tsim {

class Material;

class Renderer : public Component {
    TSIM_TYPE(Renderer, Component)
public:
    static void describe(TypeInfo& t);

    void setEnabled(bool on) override;

    const std::vector<std::string>& materials() const { return materials_; }
    void setMaterials(std::vector<std::string> names);
    // A slot outside the list is a scene error.
    void setMaterial(long long slot, const std::string& name);
    size_t materialCount() const { return materials_.size(); }

    // The library's material of a slot; null for a slot outside the list or an unknown name.
    std::shared_ptr<Material> sharedMaterial(long long slot = 0) const;
    // This renderer's own copy of a slot's material. A slot outside the list or a name the
    // library does not know is a scene error.
    Material& material(long long slot = 0);
    // What is drawn in a slot: the renderer's copy if it has one, else the shared material
    // (null when neither exists). Valid until the slot or the library entry changes.
    const Material* drawnMaterial(long long slot) const;

private:
    struct OwnCopy {
        std::string source;  // the slot's name when the copy was made
        std::shared_ptr<Material> material;
    };
    const OwnCopy* ownCopy(size_t slot) const;
    void dropStaleCopies();

    std::vector<std::string> materials_;
    std::vector<OwnCopy> copies_;
};

}  // namespace tsim
