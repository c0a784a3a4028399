/*
 * Turns colour markup into runs of plain text with one colour each. The text is first cut into
 * literal, open and close tokens, then tags are paired, and last a stack of colours is walked
 * along the tokens. Pairing needs its own pass because an open tag can be judged only once the
 * text after it is known. Tokens hold byte positions into the source, and the finished runs own
 * copies of their text.
 */
#include "platform/ui/RichText.h"

#include <optional>

namespace tsim {

namespace {

constexpr std::string_view kOpenPrefix = "<color=#";
constexpr std::string_view kClose = "</color>";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA" without the '#'.
std::optional<Color> parseHexColor(std::string_view hex) {
    // The even length also keeps the hex[i + 1] read below within bounds.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The pair "80" becomes 8 * 16 + 0 = 128, about 0.502.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

struct Token {
    enum Kind { Literal, Open, Close } kind;
    size_t begin, end;  // the token's bytes in the source
    Color color;        // Open only
    bool paired = false;
};

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> tokens;
    size_t literalStart = 0;
    // Literal text is gathered lazily: literalStart marks where it began, and it becomes a token
    // only when a tag or the end of the text is reached. Adjacent tags therefore leave no empty
    // token between them.
    auto flushLiteral = [&](size_t upTo) {
        if (upTo > literalStart) tokens.push_back({Token::Literal, literalStart, upTo, {}});
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = s.substr(i);
        if (rest.substr(0, kClose.size()) == kClose) {
            flushLiteral(i);
            tokens.push_back({Token::Close, i, i + kClose.size(), {}});
            i += kClose.size();
            literalStart = i;
            continue;
        }
        if (rest.substr(0, kOpenPrefix.size()) == kOpenPrefix) {
            // For "<color=#FF0000>" the '>' is at 14, leaving six digits after the 8-byte prefix
            // and a token of 15 bytes.
            const size_t gt = rest.find('>', kOpenPrefix.size());
            if (gt != std::string_view::npos) {
                if (auto color = parseHexColor(rest.substr(kOpenPrefix.size(), gt - kOpenPrefix.size()))) {
                    flushLiteral(i);
                    tokens.push_back({Token::Open, i, i + gt + 1, *color});
                    i += gt + 1;
                    literalStart = i;
                    continue;
                }
            }
        }
        // Stepping a single byte past a rejected tag lets a valid tag further inside the same
        // stretch still be found.
        ++i;  // any other '<' is plain text
    }
    flushLiteral(s.size());
    return tokens;
}

// Pairs each close with the nearest open before it; whatever is left unpaired is text.
void pairTags(std::vector<Token>& tokens) {
    // Indices of opens still waiting for a close, the nearest last. In two opens followed by one
    // close, the second open is paired and the first stays text.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) open.push_back(i);
        if (tokens[i].kind == Token::Close && !open.empty()) {
            tokens[open.back()].paired = true;
            tokens[i].paired = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const Color& base) {
    std::vector<Token> tokens = tokenize(text);
    pairTags(tokens);

    std::vector<TextRun> runs;
    // The base colour stays at the bottom: each paired close follows its own paired open, so a pop
    // removes only a pushed colour.
    std::vector<Color> colors{base};
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!runs.empty() && runs.back().color == colors.back())
            runs.back().text.append(piece);
        else
            runs.push_back({std::string(piece), colors.back()});
    };
    for (const Token& t : tokens) {
        const std::string_view source = text.substr(t.begin, t.end - t.begin);
        if (!t.paired) {
            append(source);
        } else if (t.kind == Token::Open) {
            Color c = t.color;
            // Scaled by the base alpha alone, not by that of an enclosing tag: 0.5 under a base of
            // 0.5 gives 0.25 at any depth.
            c.a *= base.a;
            colors.push_back(c);
        } else {
            colors.pop_back();
        }
    }
    return runs;
}

}  // namespace tsim
