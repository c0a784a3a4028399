/*
 * Reads and writes a material's named properties, routing kMainColor to color_ so that it never
 * lands in colors_.
 */
#include "platform/media/Material.h"

namespace tsim {

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& property, float value) { floats_[property] = value; }

Color Material::GetColor(const std::string& property) const {
    if (property == kMainColor) return color_;
    // Uses find because indexing would add the missing property.
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{} : it->second;
}

void Material::SetColor(const std::string& property, const Color& value) {
    // setColor also moves the main colour counter; other colours leave it alone.
    if (property == kMainColor)
        setColor(value);
    else
        colors_[property] = value;
}

bool Material::HasProperty(const std::string& property) const {
    return property == kMainColor || floats_.count(property) || colors_.count(property);
}

}  // namespace tsim
