#pragma once
// The material library: shared materials by name. Renderers and the game's material fields
// hold names; changing a shared material here changes every renderer that uses it.
#include <memory>
#include <string>
#include <vector>

#include "platform/media/Material.h"

namespace tsim {

class Materials {
public:
    // Null for an unknown name.
    static std::shared_ptr<Material> get(const std::string& name);
    static bool has(const std::string& name);
    // Adds the material under its name, replacing any of that name.
    static std::shared_ptr<Material> add(Material material);
    static std::vector<std::string> names();
};

}  // namespace tsim
