#include "platform/content/JsonDocument.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/content/ContentReport.h"

namespace tsim {

namespace {

using nlohmann::json;

// A pass that builds nothing and keeps only the first error with its byte position: the
// tree parser's own exceptions do not all carry one (a number too large for a double).
struct ErrorFinder : nlohmann::json_sax<json> {
    size_t offset = 0;
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        offset = position > 0 ? position - 1 : 0;  // the parser counts the byte it stopped on from 1
        message = e.what();
        return false;
    }
};

// "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error while parsing
// value - unexpected ']'" -> "syntax error while parsing value - unexpected ']'". Our own
// position replaces the parser's, and raw bytes it quotes from a broken file are made printable.
std::string cleanParserMessage(const std::string& what) {
    std::string m = what;
    if (const size_t bracket = m.find("] "); m.rfind("[json.exception", 0) == 0 && bracket != std::string::npos)
        m.erase(0, bracket + 2);
    if (m.rfind("parse error", 0) == 0)
        if (const size_t colon = m.find(": "); colon != std::string::npos) m.erase(0, colon + 2);
    for (char& c : m)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return m;
}

// The offset where nesting first goes deeper than the limit, outside strings.
std::optional<size_t> tooDeep(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

void addSyntaxError(ContentReport& report, const std::string& path, const JsonPositions& positions, size_t offset,
                    std::string message) {
    ContentError e;
    e.file = path;
    const LineColumn at = positions.at(offset);
    e.line = at.line;
    e.column = at.column;
    e.message = std::move(message);
    report.add(std::move(e));
}

}  // namespace

namespace {

// Documents parsed ahead, by path, each until it is asked for.
std::map<std::string, std::shared_ptr<const JsonDocument>>& parsedAhead() {
    static std::map<std::string, std::shared_ptr<const JsonDocument>> documents;
    return documents;
}

}  // namespace

void JsonDocument::parseAhead(const std::string& path) {
    ContentReport unreported;
    if (auto doc = fromFile(path, unreported)) parsedAhead()[path] = std::move(doc);
}

std::shared_ptr<const JsonDocument> JsonDocument::fromFile(const std::string& path, ContentReport& report) {
    if (auto ahead = parsedAhead().find(path); ahead != parsedAhead().end()) {
        std::shared_ptr<const JsonDocument> doc = std::move(ahead->second);
        parsedAhead().erase(ahead);
        return doc;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ContentError e;
        e.file = path;
        e.message = "cannot open the file";
        report.add(std::move(e));
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return fromText(path, text.str(), report);
}

std::shared_ptr<const JsonDocument> JsonDocument::fromText(const std::string& path, std::string text,
                                                           ContentReport& report) {
    if (const auto deep = tooDeep(text, kMaxDepth)) {
        addSyntaxError(report, path, JsonPositions(text), *deep,
                       "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return nullptr;
    }
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& treeError) {
        ErrorFinder finder;
        try {
            json::sax_parse(text, &finder);
        } catch (const json::exception&) {
        }
        std::string message = cleanParserMessage(finder.message.empty() ? treeError.what() : finder.message);
        if (message.rfind("syntax error", 0) != 0) message = "syntax error: " + message;
        addSyntaxError(report, path, JsonPositions(text), finder.offset, std::move(message));
        return nullptr;
    }
    return std::make_shared<const JsonDocument>(path, std::move(root), std::move(text));
}

}  // namespace tsim
