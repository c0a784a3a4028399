// Reading scenario files: what each kind of line becomes, and a clear error (file, line, text,
// why) for every bad one, with nothing returned to run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "autopilot/ScenarioParser.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/ResetGameState.h"

namespace tsim::test {
namespace {

using Kind = ScenarioStep::Kind;

// Every in-memory text goes in under the fixed file name "t.scenario", so the expected messages
// below can spell out the whole "file:line" prefix. An empty result means the text was refused,
// and the reasons are in `errors`.
std::optional<Scenario> parse(const std::string& text, std::vector<ScenarioError>& errors) {
    return ScenarioParser::parse(text, "t.scenario", errors);
}

// The one step of "level 0" followed by `line`; fails the test when it does not parse.
ScenarioStep stepOf(const std::string& line) {
    std::vector<ScenarioError> errors;
    const auto s = parse("level 0\n" + line + "\n", errors);
    // EXPECT, not ASSERT: a fatal gtest assertion needs a function returning void. The test
    // therefore runs on after a failure, and the next line hands back a default step to compare
    // with.
    EXPECT_TRUE(s) << (errors.empty() ? "" : errors.front().str());
    if (!s || s->steps.size() != 1) return {};
    return s->steps.front();
}

// `name` is empty and `number` is 0 for steps that carry neither. For a wait with a condition,
// `number` is its time limit in seconds, not a plain waiting time.
struct GoodLine {
    const char* line;
    Kind kind;
    const char* name;
    double number;
};

class ScenarioGoodLine : public ::testing::TestWithParam<GoodLine> {};

// Checks all the fields at once, so a value that strays into the wrong field fails too, for
// example a name left on a `wait`. The last check ties the condition to just two kinds: it must be
// there for WaitUntil and Expect and absent for the others.
TEST_P(ScenarioGoodLine, BecomesItsStep) {
    const GoodLine& g = GetParam();
    const ScenarioStep s = stepOf(g.line);
    EXPECT_EQ(s.kind, g.kind);
    EXPECT_EQ(s.name, g.name);
    EXPECT_DOUBLE_EQ(s.number, g.number);
    EXPECT_EQ(s.line, 2);
    EXPECT_EQ(s.condition.has_value(), g.kind == Kind::WaitUntil || g.kind == Kind::Expect);
}

// Some rows pin a rule that is easy to break: the seconds may carry an "s" or not, `wait 0` is
// allowed, and a `wait until` without `within` takes the default limit. The `set` rows expect 0 in
// `number` even for -40, because what is to be saved travels in the step's `value`.
const GoodLine kGoodLines[] = {
    {"press HornBtn", Kind::Press, "HornBtn", 0},
    {"press \"Two \\\"quoted\\\" words\"", Kind::Press, "Two \"quoted\" words", 0},
    {"tap PauseBtn", Kind::Tap, "PauseBtn", 0},
    {"slider SpeedSlider 42.5", Kind::Slider, "SpeedSlider", 42.5},
    {"slider SpeedSlider -3", Kind::Slider, "SpeedSlider", -3},
    {"wait 5", Kind::Wait, "", 5},
    {"wait 2.5s", Kind::Wait, "", 2.5},
    {"wait 0", Kind::Wait, "", 0},
    {"wait until isTrainStop", Kind::WaitUntil, "", ScenarioParser::kDefaultWithinSeconds},
    {"wait until speed>=50 within 12", Kind::WaitUntil, "", 12},
    {"wait until active FailurePopup within 0.5s", Kind::WaitUntil, "", 0.5},
    {"expect failReason == \"Station Missed\"   # the reason's own text", Kind::Expect, "", 0},
    {"expect int TOTAL_XP > 100", Kind::Expect, "", 0},
    {"expect 60 >= speed", Kind::Expect, "", 0},
    {"expect speed <= speedLimit", Kind::Expect, "", 0},
    {"expect text SpeedLbl != \"0\"", Kind::Expect, "", 0},
    {"  autopilot on\t", Kind::AutopilotOn, "", 0},
    {"autopilot off", Kind::AutopilotOff, "", 0},
    {"press LevelBtn_3 refused", Kind::PressRefused, "LevelBtn_3", 0},
    {"hold BrakeBtn", Kind::Hold, "BrakeBtn", 0},
    {"release BrakeBtn", Kind::Release, "BrakeBtn", 0},
    {"back", Kind::Back, "", 0},
    {"set int TOTAL_XP -40", Kind::Set, "TOTAL_XP", 0},
    {"set string ACCEPT_DAY \"Monday\"", Kind::Set, "ACCEPT_DAY", 0},
};

// Cases are named by index because gtest allows only letters, digits and underscores in these
// names, and the lines hold spaces and quotes. A failing "line8" is the ninth row, `wait until
// isTrainStop`. A row put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Lines, ScenarioGoodLine, ::testing::ValuesIn(kGoodLines),
                         [](const auto& info) { return "line" + std::to_string(info.index); });

TEST(ScenarioParser, KeepsTheLineAsWrittenWithoutItsComment) {
    // Only the ends are cut: the indentation and the comment go, while the two spaces after
    // `expect` stay, since reports quote the line as its writer typed it.
    EXPECT_EQ(stepOf("   expect  speed==50   # at the top of the band").text, "expect  speed==50");
    // A # between quotes belongs to the name; only the one after the closing quote starts a
    // comment.
    EXPECT_EQ(stepOf("press \"Hash # inside\"  # a comment").name, "Hash # inside");
}

struct BadLine {
    const char* line;
    const char* why;  // a part of the message
};

class ScenarioBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScenarioBadLine, IsReportedWithFileLineAndText) {
    const BadLine& b = GetParam();
    std::vector<ScenarioError> errors;
    // The bad line is the third: the leading comment counts as a line, and the header follows it.
    // The good step after it shows that parsing picks up again without blaming a neighbour.
    const auto s = parse("# a scenario\nlevel 0\n" + std::string(b.line) + "\npress HornBtn\n", errors);
    EXPECT_FALSE(s) << "a file with a bad line gives nothing to run";
    // Exactly one error, so a single mistake must not set off follow-up messages. It is an ASSERT
    // because the lines below index `errors[0]`.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "t.scenario");
    EXPECT_EQ(errors[0].line, 3);
    EXPECT_NE(errors[0].why.find(b.why), std::string::npos) << errors[0].why;
    // `rfind` with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(errors[0].str().rfind("t.scenario:3: ", 0), 0u) << errors[0].str();
}

// Each `why` is a fragment, so wording around it may change without touching the table. Some
// limits shown here: `within 0` is refused although `wait 0` is fine, 3000000000 is refused
// because it is above the 32-bit maximum of 2147483647, and a condition made of constants alone,
// such as `1 < 2`, is an error because the game could never change its outcome.
const BadLine kBadLines[] = {
    {"pres HornBtn", "unknown step \"pres\""},
    {"press", "the button's name is missing"},
    {"press A B", "unexpected \"B\""},
    {"press ==", "the button's name is missing before \"==\""},
    {"slider SpeedSlider", "the slider's value is missing"},
    {"slider SpeedSlider fast", "the slider's value must be a number, not \"fast\""},
    {"slider SpeedSlider inf", "must be a number"},
    {"wait", "the time to wait is missing"},
    {"wait -1", "of 0 or more, not \"-1\""},
    {"wait soon", "must be a number of seconds"},
    {"wait until speed > 5 within 0", "above 0, not \"0\""},
    {"wait until speed > 5 within", "the time after \"within\" is missing"},
    {"wait until speed > 5 for 3", "unexpected \"for\""},
    {"expect", "a value is missing"},
    {"expect spead == 5", "unknown field \"spead\""},
    {"expect failReason == Station", "unknown field \"Station\" (texts go in quotes"},
    {"expect speed", "speed is a number: compare it with something"},
    {"expect speed >", "a value is missing"},
    {"expect speed = 5", "\"=\" is not a comparison"},
    {"expect speed => 5", "\"=>\" is not a comparison"},
    {"expect speed 5", "\"5\" is not a comparison"},
    {"expect speed == \"fast\"", "speed is a number and \"fast\" is a text"},
    {"expect isTrainStop == 1", "isTrainStop is a truth value and 1 is a number"},
    {"expect failReason < \"Z\"", "a text compares only with == and !="},
    {"expect isGameOver > false", "a truth value compares only with == and !="},
    {"expect 1 < 2", "reads nothing of the game"},
    {"expect true", "reads nothing of the game"},
    {"expect int", "the saved key after \"int\" is missing"},
    {"expect active", "the object's name after \"active\" is missing"},
    {"expect failReason == \"Station Missed", "a text in quotes is not closed"},
    {"autopilot", "on or off is missing"},
    {"autopilot maybe", "autopilot takes on or off, not \"maybe\""},
    {"level 1", "a second header line"},
    {"home", "a second header line"},
    {"set bool X 1", "set takes int, float or string before the key, not \"bool\""},
    {"set int TOTAL_XP 2.5", "the value must be a whole number"},
    {"set int TOTAL_XP 3000000000", "the value must be a whole number"},
    {"set float FREECOIN_ENABLE_TIME soon", "the value must be a number"},
    {"set string", "the saved key is missing"},
    {"set int TOTAL_XP", "the value is missing"},
    {"back now", "unexpected \"now\""},
    {"== 5", "a line starts with a step's name"},
};

INSTANTIATE_TEST_SUITE_P(Lines, ScenarioBadLine, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return "line" + std::to_string(info.index); });

struct BadHeader {
    const char* header;
    const char* why;
};

class ScenarioBadHeader : public ::testing::TestWithParam<BadHeader> {};

TEST_P(ScenarioBadHeader, IsReported) {
    std::vector<ScenarioError> errors;
    EXPECT_FALSE(parse(std::string(GetParam().header) + "\nwait 1\n", errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].line, 1);
    EXPECT_NE(errors[0].why.find(GetParam().why), std::string::npos) << errors[0].why;
}

// Ranges are inclusive: levels run from 0 to 11, so 12 is the first one refused, and trains from 1
// to 4. A `home` header takes no options, which is why `fresh` is unexpected there although a
// `level` header accepts it.
const BadHeader kBadHeaders[] = {
    {"level", "the level is missing"},
    {"level 12", "from 0 to 11, not \"12\""},
    {"level 1.5", "a whole number"},
    {"level 0 train 5", "the train must be a whole number from 1 to 4"},
    {"level 0 train", "the train is missing"},
    {"level 0 quick", "unknown header option \"quick\""},
    {"press HornBtn", "the first line must be the header"},
    {"home fresh", "unexpected \"fresh\""},
};

INSTANTIATE_TEST_SUITE_P(Headers, ScenarioBadHeader, ::testing::ValuesIn(kBadHeaders),
                         [](const auto& info) { return "header" + std::to_string(info.index); });

TEST(ScenarioParser, AHomeHeaderStartsAFreshInstallAndSetKeepsTheKeysType) {
    std::vector<ScenarioError> errors;
    const auto s = parse("home\nset int TOTAL_XP -40\nset float WATCH_VIDEO_CALL 2\nset string ACCEPT_DAY \"Monday\"\n", errors);
    ASSERT_TRUE(s) << (errors.empty() ? "" : errors[0].str());
    EXPECT_TRUE(s->atHome);
    ASSERT_EQ(s->steps.size(), 3u);
    EXPECT_EQ(s->steps[0].value->type(), ScenarioType::Int);
    EXPECT_EQ(s->steps[0].value->number(), -40);
    // The 2 in the file has no fraction, yet the value is a Float: the type comes from the word
    // after `set`, not from how the number looks. That matters because a key read back as another
    // type gives only its default.
    EXPECT_EQ(s->steps[1].value->type(), ScenarioType::Float);
    EXPECT_EQ(s->steps[2].value->text(), "Monday");
}

TEST(ScenarioParser, ReadsTheHeaderOptionsCommentsAndLineNumbers) {
    std::vector<ScenarioError> errors;
    const auto s = parse(
        "\xEF\xBB\xBF# leading comment\r\n"
        "\r\n"
        "level 3 train 2 fresh autopilot pass-station   # the header\r\n"
        "wait 1\r\n"
        "   # indented comment\r\n"
        "expect outcome == \"failed\"\r\n",
        errors);
    ASSERT_TRUE(s) << errors.front().str();
    EXPECT_EQ(s->file, "t.scenario");
    EXPECT_EQ(s->level, 3);
    EXPECT_EQ(s->train, 2);
    EXPECT_TRUE(s->freshPlayer);
    EXPECT_EQ(s->autopilot, AutopilotMode::PassStation);
    ASSERT_EQ(s->steps.size(), 2u);
    EXPECT_EQ(s->steps[0].line, 4);
    EXPECT_EQ(s->steps[1].line, 6);
    EXPECT_EQ(s->steps[1].text, "expect outcome == \"failed\"");
}

TEST(ScenarioParser, AutopilotInTheHeaderDrivesWellUnlessAModeFollows) {
    std::vector<ScenarioError> errors;
    // `fresh` is not an autopilot mode, so it must be read as the next header option while the
    // autopilot falls back to Drive.
    const auto plain = parse("level 0 autopilot fresh\n", errors);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->autopilot, AutopilotMode::Drive);
    EXPECT_TRUE(plain->freshPlayer);
    const auto none = parse("level 0\n", errors);
    ASSERT_TRUE(none);
    // No autopilot in the header is an empty optional, which differs from every mode, and train 0
    // stands for "none named", since valid trains start at 1.
    EXPECT_FALSE(none->autopilot);
    EXPECT_EQ(none->train, 0);
    EXPECT_FALSE(none->freshPlayer);
}

TEST(ScenarioParser, ReportsEveryBadLineOfAFile) {
    std::vector<ScenarioError> errors;
    EXPECT_FALSE(parse("level 0\npress\nwait 1\nexpect spead > 1\nwait until\n", errors));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(errors[1].line, 4);
    EXPECT_EQ(errors[2].line, 5);
    EXPECT_EQ(errors[1].text, "expect spead > 1");
}

TEST(ScenarioParser, AFileWithoutAHeaderOrThatCannotBeReadIsOneErrorOfTheFile) {
    std::vector<ScenarioError> errors;
    EXPECT_FALSE(parse("# only a comment\n\n", errors));
    ASSERT_EQ(errors.size(), 1u);
    // An error of the whole file has no line to point at, so its text goes from the file name
    // straight to the reason, without a number between them.
    EXPECT_EQ(errors[0].str(), "t.scenario: has no header line (home, or level N ...)");

    errors.clear();
    const std::string missing = ::testing::TempDir() + "no-such.scenario";
    EXPECT_FALSE(ScenarioParser::parseFile(missing, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].str(), missing + ": cannot be read");

    errors.clear();
    // This path exists but is a directory, which needs a reason of its own: the message has to
    // mention a folder.
    EXPECT_FALSE(ScenarioParser::parseFile(::testing::TempDir(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].why.find("folder"), std::string::npos);
}

TEST(ScenarioParser, ReadsAFile) {
    const std::string path = ::testing::TempDir() + "read.scenario";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the parser opens it. The last line must count although nothing ends it.
    std::ofstream(path) << "level 5\nexpect levelNo == 5";  // no newline at the end
    std::vector<ScenarioError> errors;
    const auto s = ScenarioParser::parseFile(path, errors);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->file, path);
    EXPECT_EQ(s->level, 5);
    ASSERT_EQ(s->steps.size(), 1u);
    std::filesystem::remove(path);
}

// What a parsed condition says of the game state it reads.
struct ConditionCase {
    // The text without its leading `expect`, which the test puts in front.
    const char* condition;
    bool holds;
};

class ScenarioConditionHolds : public ::testing::TestWithParam<ConditionCase> {
protected:
    void SetUp() override {
        resetGameState();
        PrefStore::useMemory();
        GameManager::speed = 50;
        GameManager::speedLimit = 60;
        GameManager::isTrainStop = true;
        GameManager::failReason = "Station Missed";
        PrefStore::Named::SetInt("TOTAL_XP", 24100);
        PrefStore::Named::SetFloat("RATE", 1.5f);
        PrefStore::Named::SetFloat("KM", 16.1f);
        PrefStore::Named::SetString("NAME", "Vapi");
    }
    void TearDown() override {
        resetGameState();
        PrefStore::useMemory();
    }
};

TEST_P(ScenarioConditionHolds, AsTheGameStateSays) {
    const ScenarioStep s = stepOf(std::string("expect ") + GetParam().condition);
    ASSERT_TRUE(s.condition);
    // 12.5 is what the field `time` reads and 2 is what `errors` reads; the last two rows of the
    // table depend on them.
    const ScenarioContext now{12.5, 2};
    EXPECT_EQ(s.condition->holds(now), GetParam().holds) << s.condition->observed(now);
}

// Several rows guard the arithmetic. `50.5 > speed` fails if the constant is cut to 50, and the
// twenty-digit constant fits no 64-bit integer, so the comparison must not squeeze it into one.
// Texts compare with case, and `string TOTAL_XP` gives an empty text because that key was saved as
// an int.
const ConditionCase kConditions[] = {
    {"speed == 50", true},
    {"speed != 50", false},
    {"speed < 50", false},
    {"speed <= 50", true},
    {"speed > 49", true},
    {"speed >= 51", false},
    {"speed <= speedLimit", true},
    {"speedLimit < speed", false},
    {"50.5 > speed", true},
    {"speed == 50.0", true},
    {"isTrainStop", true},
    {"isTrainStop == false", false},
    {"isGameOver", false},
    {"isGameOver != true", true},
    {"failReason == \"Station Missed\"", true},
    {"failReason == \"station missed\"", false},
    {"failReason != \"\"", true},
    {"int TOTAL_XP == 24100", true},
    {"int TOTAL_XP > 25000", false},
    {"int NO_SUCH_KEY == 0", true},
    {"float RATE == 1.5", true},
    {"float KM == 16.1", true},  // the float the game holds, not the nearest double
    {"float KM < 16.1", false},
    {"int TOTAL_XP < 99999999999999999999", true},
    {"int RATE == 0", true},  // a key read as another type reads its default, as the game reads it
    {"string NAME == \"Vapi\"", true},
    {"string TOTAL_XP == \"\"", true},
    {"time == 12.5", true},
    {"errors == 2", true},
};

INSTANTIATE_TEST_SUITE_P(Conditions, ScenarioConditionHolds, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return "condition" + std::to_string(info.index); });

// `observed` lists what was read from the game, left to right, whichever side of the operator it
// stands on; repeating the 40 would tell the reader nothing new. Texts appear in quotes, so even
// an empty one can be seen.
TEST(ScenarioCondition, ShowsWhatItReadsButNotItsConstants) {
    resetGameState();
    GameManager::speed = 42;
    GameManager::speedLimit = 60;
    const ScenarioContext now;
    EXPECT_EQ(stepOf("expect speed <= 40").condition->observed(now), "speed is 42");
    EXPECT_EQ(stepOf("expect 40 >= speed").condition->observed(now), "speed is 42");
    EXPECT_EQ(stepOf("expect speed <= speedLimit").condition->observed(now), "speed is 42, speedLimit is 60");
    EXPECT_EQ(stepOf("expect failReason == \"x\"").condition->observed(now), "failReason is \"\"");
    resetGameState();
}

TEST(ScenarioParser, AnErrorOnAHugeLineShowsItsStartNotTheWholeLine) {
    std::vector<ScenarioError> errors;
    const std::string deep = "check " + std::string(100000, '(') + "1" + std::string(100000, ')') + " == 1";
    EXPECT_FALSE(parse("level 0\n" + deep + "\n", errors));
    ASSERT_FALSE(errors.empty());
    const std::string message = errors[0].str();
    EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
    EXPECT_NE(message.find("t.scenario:2: check ((("), std::string::npos) << message.substr(0, 400);
    EXPECT_NE(message.find(std::to_string(deep.size()) + " characters"), std::string::npos) << message.substr(0, 400);
}

}  // namespace
}  // namespace tsim::test
