#pragma once
// How a surface looks: a main colour, an optional generated texture, and named float and
// colour properties that shaders read ("_Rotation" turns the sky). Materials are assets
// shared by name through the Materials library; a renderer can also hold its own copy.
#include <map>
#include <string>

#include "platform/core/Math.h"

namespace tsim {

class Material {
public:
    static constexpr const char* kMainColor = "_Color";

    Material() = default;
    explicit Material(std::string name, Color color = {}) : name_(std::move(name)), color_(color) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Color color() const { return color_; }
    void setColor(const Color& c) {
        color_ = c;
        ++mainColorChanges_;
    }
    // Moves on whenever any material's main colour changes: a material has no list of who draws
    // with it, so a reader that keeps colours (the renderer) looks at them all again then.
    static unsigned long long mainColorChanges() { return mainColorChanges_; }
    // The name of a texture the renderer generates ("" draws the plain colour).
    const std::string& texture() const { return texture_; }
    void setTexture(std::string name) { texture_ = std::move(name); }

    // 0 for a property never set.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    // "_Color" is the main colour; other unset colours read white.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value);
    bool HasProperty(const std::string& property) const;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }

private:
    std::string name_;
    Color color_;
    std::string texture_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    static inline unsigned long long mainColorChanges_ = 0;
};

}  // namespace tsim
