#include "platform/backends/gl/SpriteShapes.h"

#include <cctype>
#include <string_view>

namespace tsim::gl {

// Splits at punctuation, at camel case and between letters and digits, dropping the separators:
// "HUDPanel_rank10" gives "hud", "panel", "rank", "10". A name without letters or digits gives an
// empty list.
std::vector<std::string> spriteWords(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        // The cctype functions are undefined for negative values, which a plain char may hold,
        // hence the unsigned casts.
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) {
            flush();
            continue;
        }
        // A non-empty word means the previous character was a letter or digit of that same word,
        // so name[i - 1] exists.
        if (!word.empty()) {
            const auto prev = static_cast<unsigned char>(name[i - 1]);
            const bool nextLower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
            // The second case ends a run of capitals one letter early: in "HUDPanel" the P follows
            // a capital but precedes a lower-case letter, so it starts a new word.
            const bool camel = std::isupper(c) && (std::islower(prev) || (std::isupper(prev) && nextLower));
            const bool digits = std::isdigit(c) != std::isdigit(prev);
            if (camel || digits) flush();
        }
        word.push_back(static_cast<char>(std::tolower(c)));
    }
    // The last word has no separator after it to push it.
    flush();
    return words;
}

namespace {

// One row of the word table in SpriteShapes.h: any of `words`, and also one of `with` when it
// is not empty.
struct ShapeRule {
    // Entries must be whole lower-case words, since they are compared for equality: "wheels" does
    // not match "wheel".
    std::vector<std::string_view> words;
    std::vector<std::string_view> with;
    SpriteShape shape;
};

const std::vector<ShapeRule> kRules = {
    {{"circle", "knob", "round", "dot", "handle", "ring", "lamp"}, {}, SpriteShape::Circle},
    {{"panel", "bg", "background", "frame", "plate", "card", "bar", "fill", "track", "none"}, {}, SpriteShape::Rounded},
    {{"left"}, {}, SpriteShape::ArrowLeft},
    {{"right"}, {}, SpriteShape::ArrowRight},
    {{"up"}, {}, SpriteShape::ArrowUp},
    {{"down"}, {}, SpriteShape::ArrowDown},
    {{"horn"}, {}, SpriteShape::Horn},
    {{"coins"}, {}, SpriteShape::Coins},
    {{"coin"}, {}, SpriteShape::Coin},
    {{"lock", "locked"}, {}, SpriteShape::Lock},
    {{"star", "stars"}, {"empty"}, SpriteShape::StarEmpty},
    {{"star", "stars"}, {"glyph"}, SpriteShape::StarGlyph},
    {{"star", "stars"}, {}, SpriteShape::Star},
    {{"pause"}, {}, SpriteShape::Pause},
    {{"play"}, {}, SpriteShape::Play},
    {{"close", "cross"}, {}, SpriteShape::Cross},
    {{"wiper", "wipers"}, {}, SpriteShape::Wiper},
    {{"light", "headlight"}, {}, SpriteShape::Light},
    {{"train"}, {"1"}, SpriteShape::Train1},
    {{"train"}, {"2"}, SpriteShape::Train2},
    {{"train"}, {"3"}, SpriteShape::Train3},
    {{"train"}, {"4"}, SpriteShape::Train4},
    {{"gear", "settings"}, {}, SpriteShape::Gear},
    {{"sound"}, {"off", "mute"}, SpriteShape::SoundOff},
    {{"sound"}, {}, SpriteShape::Sound},
    {{"music"}, {"off", "mute"}, SpriteShape::MusicOff},
    {{"music"}, {}, SpriteShape::Music},
    {{"info"}, {}, SpriteShape::Info},
    {{"home"}, {}, SpriteShape::Home},
    {{"back"}, {}, SpriteShape::Back},
    {{"shop"}, {}, SpriteShape::Shop},
    {{"fuel"}, {}, SpriteShape::Fuel},
    {{"repair"}, {}, SpriteShape::Repair},
    {{"wash"}, {}, SpriteShape::Wash},
    {{"coach"}, {}, SpriteShape::Coach},
    {{"bank"}, {"glyph"}, SpriteShape::BankGlyph},
    {{"bank"}, {}, SpriteShape::Bank},
    {{"gift"}, {"glyph"}, SpriteShape::GiftGlyph},
    {{"gift"}, {}, SpriteShape::Gift},
    {{"quest"}, {"glyph"}, SpriteShape::QuestGlyph},
    {{"quest"}, {}, SpriteShape::Quest},
    {{"rank"}, {"0"}, SpriteShape::Rank0},
    {{"rank"}, {"1"}, SpriteShape::Rank1},
    {{"rank"}, {"2"}, SpriteShape::Rank2},
    {{"rank"}, {"3"}, SpriteShape::Rank3},
    {{"rank"}, {"4"}, SpriteShape::Rank4},
    {{"rank"}, {"5"}, SpriteShape::Rank5},
    {{"rank"}, {"6"}, SpriteShape::Rank6},
    {{"rank"}, {"7"}, SpriteShape::Rank7},
    {{"rank"}, {"8"}, SpriteShape::Rank8},
    {{"rank"}, {"9"}, SpriteShape::Rank9},
    {{"rank"}, {"10"}, SpriteShape::Rank10},
    {{"rank"}, {}, SpriteShape::Rank},
    {{"video"}, {"glyph"}, SpriteShape::VideoGlyph},
    {{"video"}, {}, SpriteShape::Video},
    {{"clock"}, {}, SpriteShape::Clock},
    {{"check"}, {}, SpriteShape::Check},
    {{"exit"}, {}, SpriteShape::Exit},
    {{"map"}, {"glyph"}, SpriteShape::MapGlyph},
    {{"map"}, {}, SpriteShape::Map},
    {{"pointer"}, {}, SpriteShape::Pointer},
    {{"wheel"}, {"glyph"}, SpriteShape::WheelGlyph},
    {{"wheel"}, {}, SpriteShape::Wheel},
    {{"upgrade"}, {"glyph"}, SpriteShape::UpgradeGlyph},
    {{"upgrade"}, {}, SpriteShape::Upgrade},
    {{"speed"}, {}, SpriteShape::Speed},
    {{"brake"}, {}, SpriteShape::Brake},
    {{"control"}, {}, SpriteShape::Control},
};

}  // namespace

SpriteShape spriteShape(const std::string& name) {
    if (name.empty()) return SpriteShape::Flat;
    const std::vector<std::string> words = spriteWords(name);
    auto has = [&](const std::vector<std::string_view>& list) {
        for (const std::string& w : words)
            for (std::string_view candidate : list)
                if (w == candidate) return true;
        return false;
    };
    // Word order in the name does not matter: "train_2" and "2_train" both give Train2. A "train"
    // without a number from 1 to 4 matches no train row.
    for (const ShapeRule& rule : kRules)
        if (has(rule.words) && (rule.with.empty() || has(rule.with))) return rule.shape;
    return SpriteShape::Rounded;
}

// Here the order in the name decides: "green_red" is green.
Color spriteTint(const std::string& name) {
    for (const std::string& w : spriteWords(name)) {
        if (w == "red") return {0.92f, 0.16f, 0.12f, 1};
        if (w == "amber" || w == "yellow") return {1.0f, 0.72f, 0.1f, 1};
        if (w == "green") return {0.18f, 0.86f, 0.3f, 1};
    }
    return {1, 1, 1, 1};
}

// Relies on the order of the enum: ArrowLeft and whatever is declared after it count as icons, so
// a new shape's position there matters.
bool isIcon(SpriteShape shape) { return static_cast<int>(shape) >= static_cast<int>(SpriteShape::ArrowLeft); }

}  // namespace tsim::gl
