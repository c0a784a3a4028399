#pragma once
// The level scenes are named "level" followed by the level's number, 0 to 11.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace tsim::rules {

inline constexpr int kLevels = 12;

inline std::string levelSceneName(int level) { return "level" + std::to_string(level); }

// The level a scene name stands for, or nothing for a menu scene or a number outside 0 to 11.
inline std::optional<int> levelOfScene(std::string_view scene) {
    constexpr std::string_view prefix = "level";
    if (!scene.starts_with(prefix) || scene.size() == prefix.size()) return std::nullopt;
    const std::string_view digits = scene.substr(prefix.size());
    int level = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.front() == '+') return std::nullopt;
    if (level < 0 || level >= kLevels || std::to_string(level) != digits) return std::nullopt;
    return level;
}

}  // namespace tsim::rules
