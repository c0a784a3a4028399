/*
 * Turns scenario text into a list of typed steps, or into a list of errors. Each line is cut into
 * tokens, a reader hands them out from left to right, and the first word picks either the header
 * or a row of the step table, whose function reads the arguments. Any helper that meets something
 * wrong throws, and the line loop catches it, records the error and goes on to the next line once
 * a header has been seen. Conditions are type-checked here, so a comparison that makes no sense is
 * reported before the game starts.
 */
#include "autopilot/ScenarioParser.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/StartClock.h"
#include "levels/LevelScenes.h"

namespace tsim {

namespace {

// Thrown inside one line's parse; the caller turns it into that line's error.
struct BadLine {
    std::string why;
};

// The kind is kept beside the text because quotes change the meaning: a quoted "true" is a text,
// while the bare word is a truth value.
struct Token {
    enum class Kind { Word, Quoted, Operator };
    Kind kind;
    std::string text;
};

// A lone = or ! counts too, so a mistyped comparison such as => stays one token and can be named
// whole in the error.
bool isOperatorChar(char c) { return c == '<' || c == '>' || c == '=' || c == '!'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Only an exact match counts: "=" and "=<" give none, which condition() reports as not a
// comparison.
std::optional<ScenarioCompare> operatorOf(const std::string& text) {
    if (text == "==") return ScenarioCompare::Equal;
    if (text == "!=") return ScenarioCompare::NotEqual;
    if (text == "<") return ScenarioCompare::Less;
    if (text == "<=") return ScenarioCompare::LessOrEqual;
    if (text == ">") return ScenarioCompare::Greater;
    if (text == ">=") return ScenarioCompare::GreaterOrEqual;
    return std::nullopt;
}

// Words, "quoted texts" (with \" and \\) and comparison operators; `#` outside quotes ends
// the line. `code` receives the line without its comment, trimmed, for messages.
std::vector<Token> tokenize(std::string_view line, std::string& code) {
    std::vector<Token> tokens;
    size_t i = 0, end = line.size();
    // Held back instead of thrown at once, so that `code` is filled first and the error can show
    // the line's text.
    std::string error;
    while (i < end) {
        const char c = line[i];
        if (isSpace(c)) {
            ++i;
        } else if (c == '#') {
            // Shortening the end stops the loop and also cuts the comment from the text kept for
            // messages.
            end = i;
        } else if (c == '"') {
            std::string text;
            bool closed = false;
            for (++i; i < end; ++i) {
                if (line[i] == '\\' && i + 1 < end && (line[i + 1] == '"' || line[i + 1] == '\\')) text += line[++i];
                else if (line[i] == '"') { closed = true; ++i; break; }
                else text += line[i];
            }
            if (!closed && error.empty()) error = "a text in quotes is not closed";
            // An empty pair of quotes still makes a token, so a saved text can be compared with or
            // set to an empty one.
            tokens.push_back({Token::Kind::Quoted, std::move(text)});
        } else if (isOperatorChar(c)) {
            const size_t start = i;
            while (i < end && isOperatorChar(line[i])) ++i;
            // Operators need no spaces around them: a>=3 gives a word, an operator and a word.
            tokens.push_back({Token::Kind::Operator, std::string(line.substr(start, i - start))});
        } else {
            const size_t start = i;
            while (i < end && !isSpace(line[i]) && line[i] != '"' && line[i] != '#' && !isOperatorChar(line[i])) ++i;
            // At least one character is taken here, as the branches above caught each character
            // that would stop this loop, so the scan moves on. A name holding =, <, >, ! or # must
            // therefore be quoted.
            tokens.push_back({Token::Kind::Word, std::string(line.substr(start, i - start))});
        }
    }
    const std::string_view kept = line.substr(0, end);
    const size_t first = kept.find_first_not_of(" \t\r");
    code = first == std::string_view::npos ? "" : std::string(kept.substr(first, kept.find_last_not_of(" \t\r") - first + 1));
    if (!error.empty()) throw BadLine{error};
    return tokens;
}

// A decimal number, all of the word; none for anything else (names, "inf", "0x10").
std::optional<double> numberOf(const std::string& word) {
    // The first character is checked because strtod would also accept leading spaces and names
    // such as "inf" and "nan".
    if (word.empty() || !(std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' || word[0] == '+' || word[0] == '.'))
        return std::nullopt;
    if (word.find_first_of("xXpP") != std::string::npos) return std::nullopt;
    char* stop = nullptr;
    const double value = std::strtod(word.c_str(), &stop);
    // The whole word must be used up, so "12abc" fails, and so does a lone "-", where strtod reads
    // nothing. The finite check refuses "-inf", which passes the first test, and "1e999", which
    // overflows.
    if (stop != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Judged by the spelling, not the value: "5" is whole, "5.0" and "1e3" are not.
bool looksWhole(const std::string& word) { return word.find_first_of(".eE") == std::string::npos; }

// A whole number kept as one: written without a fraction, and small enough to be exact.
bool isWholeConstant(const std::string& word, double value) { return looksWhole(word) && std::abs(value) < 1e15; }

std::string fieldList() {
    std::string out;
    // Built from the field table, so the error for an unknown field lists a new field without a
    // change here.
    for (const ScenarioField& f : ScenarioFields::all()) out += (out.empty() ? "" : ", ") + std::string(f.name);
    return out;
}

// One line's tokens, read left to right.
class LineReader {
public:
    // The tokens do not change after this, so references and pointers handed out by take() and
    // peek() hold for as long as the reader does.
    explicit LineReader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool atEnd() const { return next_ >= tokens_.size(); }
    const Token* peek() const { return atEnd() ? nullptr : &tokens_[next_]; }
    bool peekWord(const char* word) const { return peek() && peek()->kind == Token::Kind::Word && peek()->text == word; }

    // `what` is the phrase that opens the error message, so callers word it as the thing expected:
    // "the level is missing".
    const Token& take(const std::string& what) {
        if (atEnd()) throw BadLine{what + " is missing"};
        return tokens_[next_++];
    }
    // Refuses quoted text, so keywords and numbers have to be written bare.
    std::string word(const std::string& what) {
        const Token& t = take(what);
        if (t.kind != Token::Kind::Word) throw BadLine{what + " is missing before \"" + t.text + "\""};
        return t.text;
    }
    // A name: a word, or a text in quotes for names with spaces.
    std::string name(const std::string& what) {
        const Token& t = take(what);
        if (t.kind == Token::Kind::Operator) throw BadLine{what + " is missing before \"" + t.text + "\""};
        return t.text;
    }
    double number(const std::string& what) {
        const std::string w = word(what);
        if (auto n = numberOf(w)) return *n;
        throw BadLine{what + " must be a number, not \"" + w + "\""};
    }
    int wholeNumber(const std::string& what, int low, int high) {
        const std::string w = word(what);
        const auto n = numberOf(w);
        // The range is tested on the double before the cast, so the cast cannot overflow. The
        // spelling counts as well: "3.0" is refused where "3" is fine.
        if (!n || !looksWhole(w) || *n < low || *n > high)
            throw BadLine{what + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                          ", not \"" + w + "\""};
        return static_cast<int>(*n);
    }
    // Seconds: a number of zero or more (more than zero when `positive`), "s" optional: 5, 2.5s.
    double seconds(const std::string& what, bool positive) {
        std::string w = word(what);
        // Drops one trailing s: "2.5s" becomes "2.5", while a lone "s" is left to fail as a
        // number. The error quotes the token itself, because this copy may have lost its s.
        if (w.size() > 1 && w.back() == 's') w.pop_back();
        const auto n = numberOf(w);
        if (!n || *n < 0 || (positive && *n == 0))
            throw BadLine{what + " must be a number of seconds" + (positive ? " above 0" : " of 0 or more") + ", not \"" +
                          tokens_[next_ - 1].text + "\""};
        return *n;
    }
    void end() {
        // Without this check, extra words after a complete step would be silently ignored.
        if (const Token* t = peek()) throw BadLine{"unexpected \"" + t->text + "\" at the end of the line"};
    }

private:
    std::vector<Token> tokens_;
    size_t next_ = 0;
};

// Reads one side of a comparison. Quoted text is settled first; then the bare word is tried as a
// truth value, a number, a saved-key or object prefix, and last as a field name, so the earlier
// meanings win over a field spelled the same.
ScenarioCondition::Operand operand(LineReader& in) {
    using Kind = ScenarioCondition::Operand::Kind;
    ScenarioCondition::Operand o;
    const Token& t = in.take("a value");
    if (t.kind == Token::Kind::Operator) throw BadLine{"a value is missing before \"" + t.text + "\""};
    if (t.kind == Token::Kind::Quoted) {
        o.constant = ScenarioValue::ofText(t.text);
        return o;
    }
    const std::string& w = t.text;
    if (w == "true" || w == "false") {
        o.constant = ScenarioValue::ofBool(w == "true");
    } else if (const auto n = numberOf(w)) {
        // "12" becomes an int, "12.0" and "1e3" become floats. So does 2000000000000000, which is
        // past the limit of 1e15; below that limit a double holds every whole number exactly.
        o.constant = isWholeConstant(w, *n) ? ScenarioValue::ofInt(static_cast<long long>(*n)) : ScenarioValue::ofFloat(*n);
    } else if (w == "int" || w == "float" || w == "string") {
        o.kind = w == "int" ? Kind::SavedInt : w == "float" ? Kind::SavedFloat : Kind::SavedString;
        o.name = in.name("the saved key after \"" + w + "\"");
    } else if (w == "active" || w == "text") {
        o.kind = w == "active" ? Kind::Active : Kind::Label;
        o.name = in.name("the object's name after \"" + w + "\"");
    } else if (const ScenarioField* f = ScenarioFields::find(w)) {
        o.kind = Kind::Field;
        // Points at the table's row instead of copying it, so the table must outlive the scenario.
        o.field = f;
    } else {
        throw BadLine{"unknown field \"" + w + "\" (texts go in quotes; the fields are " + fieldList() + ")"};
    }
    return o;
}

// Reads either a single truth value or a left side, an operator and a right side. It stops before
// `within` and leaves that word to the caller: `wait until` reads it, while for `expect` it is
// left over and end() reports it.
ScenarioCondition condition(LineReader& in) {
    using Kind = ScenarioCondition::Operand::Kind;
    ScenarioCondition::Operand left = operand(in);
    if (in.atEnd() || in.peekWord("within")) {
        // A constant on its own, or two constants compared, would give the same answer whatever
        // the game does, so it is taken for a mistake.
        if (left.kind == Kind::Constant) throw BadLine{"the condition reads nothing of the game"};
        if (left.type() != ScenarioType::Bool)
            throw BadLine{left.written() + " is " + ScenarioValue::typeName(left.type()) + ": compare it with something"};
        return ScenarioCondition(std::move(left));
    }
    const Token& opToken = in.take("a comparison");
    const auto op = opToken.kind == Token::Kind::Operator ? operatorOf(opToken.text) : std::nullopt;
    if (!op) throw BadLine{"\"" + opToken.text + "\" is not a comparison (==, !=, <, <=, >, >=)"};
    ScenarioCondition::Operand right = operand(in);
    if (left.kind == Kind::Constant && right.kind == Kind::Constant) throw BadLine{"the condition reads nothing of the game"};
    // Both types are known before anything runs, so a mismatch becomes an error of this line and
    // not a failed check in the middle of a run.
    if (!ScenarioValue::comparable(left.type(), *op, right.type())) {
        const char* l = ScenarioValue::typeName(left.type());
        const char* r = ScenarioValue::typeName(right.type());
        // Both numbers would have been comparable: the same kind here is two texts or truth values.
        throw BadLine{left.type() == right.type() ? std::string(l) + " compares only with == and !="
                          : left.written() + " is " + l + " and " + right.written() + " is " + r};
    }
    return ScenarioCondition(std::move(left), *op, std::move(right));
}

void header(LineReader& in, Scenario& s) {
    s.level = in.wholeNumber("the level", 0, LevelScenes::kLevelCount - 1);
    // Options may come in any order. A repeated one is not an error; for `train` the later number
    // wins.
    while (!in.atEnd()) {
        const std::string option = in.word("a header option");
        if (option == "train") {
            s.train = in.wholeNumber("the train", 1, 4);
        } else if (option == "fresh") {
            s.freshPlayer = true;
        } else if (option == "autopilot") {
            // The mode is optional: Drive is assumed, and the next word is consumed only if it
            // names a mode. Otherwise it stays for the loop to read as the next option.
            s.autopilot = AutopilotMode::Drive;
            if (in.peek() && in.peek()->kind == Token::Kind::Word)
                if (const auto mode = parseAutopilotMode(in.peek()->text)) {
                    s.autopilot = mode;
                    in.word("the mode");
                }
        } else {
            throw BadLine{"unknown header option \"" + option + "\" (train N, fresh, autopilot [MODE])"};
        }
    }
}

// What a `set` step writes: the key's type word, then the key, then a value of that type.
void setStep(LineReader& in, ScenarioStep& s) {
    s.kind = ScenarioStep::Kind::Set;
    const std::string type = in.word("the key's type (int, float or string)");
    s.name = in.name("the saved key");
    if (type == "int") {
        // The limits are those of int because the runner casts the value to int when it stores it.
        s.value = ScenarioValue::ofInt(in.wholeNumber("the value", INT_MIN, INT_MAX));
    } else if (type == "float") {
        s.value = ScenarioValue::ofFloat(in.number("the value"));
    } else if (type == "string") {
        const Token& t = in.take("the value");
        if (t.kind == Token::Kind::Operator) throw BadLine{"the value is missing before \"" + t.text + "\""};
        // A bare word is accepted as well as a quoted one, so `set string key 5` stores the text
        // "5".
        s.value = ScenarioValue::ofText(t.text);
    } else {
        throw BadLine{"set takes int, float or string before the key, not \"" + type + "\""};
    }
}

// `clock "2024-01-01 09:00"`: the device's local date and time from now on.
void clockStep(LineReader& in, ScenarioStep& s) {
    s.kind = ScenarioStep::Kind::Clock;
    s.name = in.name("the local date and time, \"YYYY-MM-DD HH:MM[:SS]\"");
    // Only checks that the text can be read as a moment; the step keeps the text itself.
    if (!parseLocalMoment(s.name)) throw BadLine{"\"" + s.name + "\" is not a date and time (YYYY-MM-DD HH:MM[:SS])"};
}

// `relaunch after SECONDS`: the game quits, that much time passes on the clock, and it starts
// again on the same saved data.
void relaunchStep(LineReader& in, ScenarioStep& s) {
    s.kind = ScenarioStep::Kind::Relaunch;
    if (in.word("\"after\"") != "after") throw BadLine{"relaunch takes \"after SECONDS\""};
    s.number = in.seconds("the time away", true);
}

// One row per step word: adding a step is a row here, a case in ScenarioRunner::play and a row
// in the format's README.
struct StepCommand {
    const char* word;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they work
    // on comes in through the two arguments.
    void (*read)(LineReader& in, ScenarioStep& s);
};

// By the time a row's function runs, the step word is already taken, so it reads just the
// arguments. It need not check for leftovers, as parse() calls end() after it.
const StepCommand kSteps[] = {
    {"press",
     [](LineReader& in, ScenarioStep& s) {
         s.kind = ScenarioStep::Kind::Press;
         s.name = in.name("the button's name");
         // "press NAME refused": the button is there and does not take the press (a lock).
         if (in.peekWord("refused")) {
             in.word("refused");
             // The name is read before this word is looked for, so `press refused` presses a
             // button called refused, and `press refused refused` expects it not to take the
             // press.
             s.kind = ScenarioStep::Kind::PressRefused;
         }
     }},
    {"tap",
     [](LineReader& in, ScenarioStep& s) {
         s.kind = ScenarioStep::Kind::Tap;
         s.name = in.name("the object's name");
     }},
    {"hold",
     [](LineReader& in, ScenarioStep& s) {
         s.kind = ScenarioStep::Kind::Hold;
         s.name = in.name("the object's name");
     }},
    {"release",
     [](LineReader& in, ScenarioStep& s) {
         s.kind = ScenarioStep::Kind::Release;
         s.name = in.name("the object's name");
     }},
    {"back", [](LineReader&, ScenarioStep& s) { s.kind = ScenarioStep::Kind::Back; }},
    {"slider",
     [](LineReader& in, ScenarioStep& s) {
         s.kind = ScenarioStep::Kind::Slider;
         s.name = in.name("the slider's name");
         s.number = in.number("the slider's value");
     }},
    {"wait",
     [](LineReader& in, ScenarioStep& s) {
         // Two steps share this word: `wait 5` lets time pass, `wait until` watches a condition.
         if (!in.peekWord("until")) {
             s.kind = ScenarioStep::Kind::Wait;
             s.number = in.seconds("the time to wait", false);
             return;
         }
         in.word("until");
         s.kind = ScenarioStep::Kind::WaitUntil;
         s.condition = condition(in);
         // The default goes in first and is replaced if the line has `within`. For this kind of
         // step the number is the longest wait, not a fixed one.
         s.number = ScenarioParser::kDefaultWithinSeconds;
         if (in.peekWord("within")) {
             in.word("within");
             s.number = in.seconds("the time after \"within\"", true);
         }
     }},
    {"expect",
     [](LineReader& in, ScenarioStep& s) {
         s.kind = ScenarioStep::Kind::Expect;
         s.condition = condition(in);
     }},
    {"autopilot",
     [](LineReader& in, ScenarioStep& s) {
         const std::string onOff = in.word("on or off");
         if (onOff != "on" && onOff != "off") throw BadLine{"autopilot takes on or off, not \"" + onOff + "\""};
         s.kind = onOff == "on" ? ScenarioStep::Kind::AutopilotOn : ScenarioStep::Kind::AutopilotOff;
     }},
    {"set", setStep},
    {"clock", clockStep},
    {"relaunch", relaunchStep},
    {"seed",
     [](LineReader& in, ScenarioStep& s) {
         s.kind = ScenarioStep::Kind::Seed;
         s.number = in.number("the seed");
         // Tested by value and not by spelling, so "1e3" is accepted as 1000, while 1.5 and 0 are
         // refused.
         if (s.number < 1 || s.number != std::floor(s.number)) throw BadLine{"the seed is a whole number from 1"};
     }},
};

ScenarioStep step(LineReader& in, const std::string& command) {
    ScenarioStep s;
    for (const StepCommand& c : kSteps) {
        if (command != c.word) continue;
        c.read(in, s);
        return s;
    }
    // Reached when no row matched. The list of known words comes from the table, so it stays in
    // step with it.
    std::string words;
    for (const StepCommand& c : kSteps) words += (words.empty() ? "" : ", ") + std::string(c.word);
    throw BadLine{"unknown step \"" + command + "\" (" + words + ")"};
}

}  // namespace

std::optional<Scenario> ScenarioParser::parse(std::string_view source, const std::string& file,
                                              std::vector<ScenarioError>& errors) {
    if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);  // a byte-order mark some editors write
    // The caller's list may already hold errors of other files, so success is judged by whether it
    // grew, not by whether it is empty.
    const size_t errorsBefore = errors.size();
    Scenario scenario;
    scenario.file = file;
    bool haveHeader = false;
    int lineNo = 0;
    size_t at = 0;
    // With <=, the text after the last newline is looked at even when it is empty. "home\n" gives
    // two lines, the second blank and skipped; an empty source gives one blank line and then the
    // error about the missing header.
    while (at <= source.size()) {
        const size_t eol = std::min(source.find('\n', at), source.size());
        const std::string_view line = source.substr(at, eol - at);
        at = eol + 1;
        ++lineNo;
        std::string code;
        try {
            LineReader in(tokenize(line, code));
            // Blank lines and pure comments end here. They were counted already, so the line
            // numbers in messages match the file.
            if (in.atEnd()) continue;
            const Token& first = in.take("a step");
            if (first.kind != Token::Kind::Word) throw BadLine{"a line starts with a step's name, not \"" + first.text + "\""};
            const std::string command = first.text;
            if (command == "level" || command == "home") {
                if (haveHeader) throw BadLine{"a second header line"};
                if (!scenario.steps.empty()) throw BadLine{"the header line must come before the steps"};
                // Set before the options are read, so a header with a bad option is reported and
                // the steps below it are still checked in the same pass.
                haveHeader = true;
                if (command == "home") {
                    scenario.atHome = true;
                    in.end();
                } else {
                    header(in, scenario);
                }
            } else {
                if (!haveHeader)
                    throw BadLine{"the first line must be the header: home, or level N [train N] [fresh] [autopilot [MODE]]"};
                ScenarioStep s = step(in, command);
                in.end();
                // The runner puts the line number and text into its report, so they are stored
                // with the step.
                s.line = lineNo;
                s.text = code;
                scenario.steps.push_back(std::move(s));
            }
        } catch (const BadLine& bad) {
            errors.push_back({file, lineNo, code, bad.why});
            // Without the header, every later step would repeat the same complaint.
            if (!haveHeader) return std::nullopt;
        }
    }
    // Reached without errors only if the source held nothing but blank lines and comments; any
    // other first line without a header has returned already.
    if (!haveHeader && errors.size() == errorsBefore) errors.push_back({file, 0, "", "has no header line (home, or level N ...)"});
    if (errors.size() != errorsBefore) return std::nullopt;
    return scenario;
}

std::optional<Scenario> ScenarioParser::parseFile(const std::string& path, std::vector<ScenarioError>& errors) {
    std::error_code ignored;
    // Checked first because on some systems a folder can be opened as a stream and fails only when
    // read. The error code keeps this call from throwing; a path that does not exist goes on and
    // fails to open below.
    if (std::filesystem::is_directory(path, ignored)) {
        errors.push_back({path, 0, "", "is a folder, not a scenario file"});
        return std::nullopt;
    }
    // Binary mode leaves Windows line ends as they are; the tokenizer treats the \r as a space.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Tests the input stream only. An empty file sets the failure flag on the output stream
    // instead, so it goes on to parse() and gets the clearer message about the header.
    if (!in || in.bad()) {
        errors.push_back({path, 0, "", "cannot be read"});
        return std::nullopt;
    }
    return parse(text.str(), path, errors);
}

}  // namespace tsim
