/*
 * Keeps one map of shared materials by name for the whole program, made on first use.
 */
#include "platform/media/Materials.h"

#include <map>

namespace tsim {

namespace {
std::map<std::string, std::shared_ptr<Material>>& library() {
    static std::map<std::string, std::shared_ptr<Material>> materials;
    return materials;
}
}  // namespace

std::shared_ptr<Material> Materials::get(const std::string& name) {
    auto it = library().find(name);
    return it == library().end() ? nullptr : it->second;
}

bool Materials::has(const std::string& name) { return library().count(name) > 0; }

std::shared_ptr<Material> Materials::add(Material material) {
    auto shared = std::make_shared<Material>(std::move(material));
    // Takes the name from the new object, as the argument has been moved from. Holders of a
    // replaced material keep the old one.
    library()[shared->name()] = shared;
    return shared;
}

std::vector<std::string> Materials::names() {
    std::vector<std::string> out;
    for (const auto& [name, m] : library()) out.push_back(name);
    return out;
}

}  // namespace tsim
