#include "platform/backends/gl/SpriteShapes.h"

#include <cctype>
#include <initializer_list>

namespace tsim::gl {

std::vector<std::string> spriteWords(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) {
            flush();
            continue;
        }
        if (!word.empty()) {
            const auto prev = static_cast<unsigned char>(name[i - 1]);
            const bool nextLower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
            const bool camel = std::isupper(c) && (std::islower(prev) || (std::isupper(prev) && nextLower));
            const bool digits = std::isdigit(c) != std::isdigit(prev);
            if (camel || digits) flush();
        }
        word.push_back(static_cast<char>(std::tolower(c)));
    }
    flush();
    return words;
}

SpriteShape spriteShape(const std::string& name) {
    if (name.empty()) return SpriteShape::Flat;
    const std::vector<std::string> words = spriteWords(name);
    auto has = [&](std::initializer_list<const char*> list) {
        for (const std::string& w : words)
            for (const char* candidate : list)
                if (w == candidate) return true;
        return false;
    };
    if (has({"circle", "knob", "round", "dot", "handle", "ring", "lamp"})) return SpriteShape::Circle;
    if (has({"left"})) return SpriteShape::ArrowLeft;
    if (has({"right"})) return SpriteShape::ArrowRight;
    if (has({"up"})) return SpriteShape::ArrowUp;
    if (has({"down"})) return SpriteShape::ArrowDown;
    if (has({"horn"})) return SpriteShape::Horn;
    if (has({"coin", "coins"})) return SpriteShape::Coin;
    if (has({"star", "stars"})) return SpriteShape::Star;
    if (has({"pause"})) return SpriteShape::Pause;
    if (has({"play"})) return SpriteShape::Play;
    if (has({"close", "cross"})) return SpriteShape::Cross;
    if (has({"wiper", "wipers"})) return SpriteShape::Wiper;
    if (has({"light", "headlight"})) return SpriteShape::Light;
    return SpriteShape::Rounded;
}

Color spriteTint(const std::string& name) {
    for (const std::string& w : spriteWords(name)) {
        if (w == "red") return {0.92f, 0.16f, 0.12f, 1};
        if (w == "amber" || w == "yellow") return {1.0f, 0.72f, 0.1f, 1};
        if (w == "green") return {0.18f, 0.86f, 0.3f, 1};
    }
    return {1, 1, 1, 1};
}

bool isIcon(SpriteShape shape) { return static_cast<int>(shape) >= static_cast<int>(SpriteShape::ArrowLeft); }

}  // namespace tsim::gl
