// kill-campaign: the whole game survives SIGKILL. Plays `train-sim campaign` on a fresh data
// folder, lets it die by SIGKILL at seeded moments (in a drive, in the menus, in the middle of a
// purchase, or from outside after a random time, wherever the program is), starts it again on the
// same folder each time and after every kill requires:
//   - the saved data opens as it was left, without a notice, and the campaign takes up from it;
//   - `train-sim check` finds nothing broken, and the wallet is the ledger's start plus its sum;
//   - a drive cut off is refunded exactly once, by its fuel, at the next start.
// At the end the campaign finishes all twelve levels, and one more start says so at once.
//   kill-campaign TRAIN_SIM CONTENT_DIR [--kills N] [--seed S] [--kinds drive,menus,purchase,outside] [--keep]
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ChildRun.h"

namespace fs = std::filesystem;
using nlohmann::json;
using killtest::ChildRun;

namespace {

constexpr int kLevels = 12;
constexpr int kRunSeconds = 600;    // one run of the campaign, wall time, before it counts as hung
constexpr int kToolSeconds = 60;

// Where the kills fall. A level's drive takes 8000 to 28000 frames and its menus about a hundred,
// so kills land early and late in drives and some runs get a level or two further before they
// die; purchases come three to five per level. A kill from outside comes after a number of
// milliseconds: a whole campaign takes about a dozen seconds.
struct KillKind {
    const char* name;
    long upTo;  // the kill moment is drawn from 1 .. upTo
};
constexpr KillKind kKinds[] = {{"drive", 20000}, {"menus", 300}, {"purchase", 8}, {"outside", 12000}};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

struct Args {
    std::string trainSim, content;
    int kills = 10;
    std::uint64_t seed = 1;
    bool keep = false;
    std::vector<int> kinds = {0, 1, 2};  // indexes into kKinds (the kills from outside when asked)
};

// "drive,purchase" -> their indexes; nothing when a name is unknown or none is given.
std::optional<std::vector<int>> parseKinds(const std::string& text) {
    std::vector<int> out;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::string name = text.substr(from, comma - from);
        int found = -1;
        for (int i = 0; i < kKindCount; ++i)
            if (name == kKinds[i].name) found = i;
        if (found < 0) return std::nullopt;
        out.push_back(found);
        from = comma + 1;
    }
    return out;
}

std::optional<Args> parseArgs(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() < 2) return std::nullopt;
    Args args{a[0], a[1]};
    for (size_t i = 2; i < a.size(); ++i) {
        if (a[i] == "--keep") {
            args.keep = true;
        } else if (a[i] == "--kinds" && i + 1 < a.size()) {
            auto kinds = parseKinds(a[++i]);
            if (!kinds) return std::nullopt;
            args.kinds = *kinds;
        } else if ((a[i] == "--kills" || a[i] == "--seed") && i + 1 < a.size()) {
            char* end = nullptr;
            const unsigned long long v = std::strtoull(a[i + 1].c_str(), &end, 10);
            if (*end != '\0' || a[i + 1].empty()) return std::nullopt;
            if (a[i] == "--kills") args.kills = static_cast<int>(std::min(v, 100000ULL));
            else args.seed = v;
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return args;
}

std::optional<json> jsonLine(const std::string& line) {
    if (line.empty() || line[0] != '{') return std::nullopt;
    json j = json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// The last lines of a run, for a message about it.
std::string tail(const ChildRun& run) {
    std::string out;
    const size_t from = run.lines.size() > 4 ? run.lines.size() - 4 : 0;
    for (size_t i = from; i < run.lines.size(); ++i) out += "\n    " + run.lines[i];
    if (!run.errors.empty()) out += "\n    stderr: " + run.errors.substr(run.errors.size() > 600 ? run.errors.size() - 600 : 0);
    return out;
}

class KillCampaign {
public:
    explicit KillCampaign(const Args& args) : args_(args), random_(args.seed) {}

    int run() {
        char pattern[] = "/tmp/kill-campaign-XXXXXX";
        if (!::mkdtemp(pattern)) return std::cerr << "kill-campaign: cannot make a temporary folder\n", 2;
        root_ = pattern;
        startRound();

        std::vector<int> order = args_.kinds;
        const int kinds = static_cast<int>(order.size());
        while (kills_ < args_.kills && failures_.empty()) {
            // Every few kills cover each kind once, in a seeded order.
            if (kills_ % kinds == 0) std::shuffle(order.begin(), order.end(), random_);
            const KillKind& kind = kKinds[order[kills_ % kinds]];
            const long n = std::uniform_int_distribution<long>(1, kind.upTo)(random_);
            playUntilKilled(kind, std::string(kind.name) + ":" + std::to_string(n));
        }
        if (failures_.empty()) finish();

        report();
        const bool ok = failures_.empty();
        if (ok && !args_.keep) fs::remove_all(root_);
        else std::cout << "kill-campaign: the data folders are kept in " << root_ << "\n";
        return ok ? 0 : 1;
    }

private:
    struct Saved {
        std::map<std::string, std::string> values;  // key -> "int 5", as the prefs tool prints them
        long long integer(const std::string& key) const {
            auto it = values.find(key);
            if (it == values.end() || it->second.rfind("int ", 0) != 0) return 0;
            return std::atoll(it->second.c_str() + 4);
        }
    };

    std::vector<std::string> sim(std::vector<std::string> tail) const {
        std::vector<std::string> argv = {args_.trainSim, "--content", args_.content, "--data-dir", data_.string()};
        argv.insert(argv.end(), tail.begin(), tail.end());
        return argv;
    }

    void fail(const std::string& what) { failures_.push_back(what); }

    void startRound() {
        ++rounds_;
        data_ = root_ / ("round" + std::to_string(rounds_));
        fs::create_directories(data_);
        abandoned_ = false;
        coinsAtKill_.reset();
    }

    ChildRun campaign(const std::optional<std::string>& killAt) {
        std::vector<std::string> tail = {"--seed", std::to_string(random_()), "campaign"};
        long killAfterMs = -1;
        if (killAt && killAt->rfind("outside:", 0) == 0)
            killAfterMs = std::atol(killAt->c_str() + 8);
        else if (killAt)
            tail.insert(tail.end(), {"--kill-at", *killAt});
        ++runs_;
        return ChildRun::run(sim(tail), kRunSeconds, killAfterMs);
    }

    // What every start must show, killed or not: the saved data as the last kill left it, and
    // each refund paying the cut-off drive's fuel.
    std::optional<json> checkStart(const ChildRun& run, const std::string& label) {
        std::optional<json> resume;
        for (const std::string& line : run.lines) {
            const auto j = jsonLine(line);
            if (!j) continue;
            if (j->contains("resume") && !resume) resume = *j;
            if (j->contains("refund")) {
                ++refunds_;
                ++refundsThisRun_;
                const long long paid = (*j)["coinsAfter"].get<long long>() - (*j)["coinsBefore"].get<long long>();
                if (paid != (*j)["refund"].get<long long>())
                    fail(label + ": the refund of " + (*j)["refund"].dump() + " changed the wallet by " + std::to_string(paid));
                if (resume && (*j)["refund"] != (*resume)["fuel"]) fail(label + ": refunded " + (*j)["refund"].dump() +
                                                                        " for a drive whose fuel was " + (*resume)["fuel"].dump());
            }
        }
        if (!resume) return fail(label + ": no resume line (" + run.status() + ")" + tail(run)), std::nullopt;
        if (!(*resume)["notice"].get<std::string>().empty())
            fail(label + ": the store opened with a notice: " + (*resume)["notice"].get<std::string>());
        if (coinsAtKill_) {
            const long long lost = *coinsAtKill_ - (*resume)["coins"].get<long long>();
            if (lost != 0) {
                coinsLost_ += std::llabs(lost);
                fail(label + ": the wallet was " + std::to_string(*coinsAtKill_) + " after the kill and " +
                     (*resume)["coins"].dump() + " at the restart");
            }
        }
        if ((*resume)["abandonedDrive"].get<bool>() != abandoned_)
            fail(label + ": the start " + ((*resume)["abandonedDrive"].get<bool>() ? "found" : "did not find") +
                 " a drive left half-way, the saved data after the kill " + (abandoned_ ? "held one" : "did not"));
        return resume;
    }

    void playUntilKilled(const KillKind& kind, const std::string& killAt) {
        const std::string label = "run " + std::to_string(runs_ + 1) + " (" + killAt + ")";
        refundsThisRun_ = 0;
        const ChildRun run = campaign(killAt);
        const bool beforeFirstLine = std::none_of(run.lines.begin(), run.lines.end(), [](const std::string& l) { return jsonLine(l).has_value(); });
        if (run.killedBy(SIGKILL) && beforeFirstLine && killAt.rfind("outside:", 0) == 0) {
            // Killed from outside while the game was still starting: the saved data must hold.
            ++kills_;
            ++killsOf_[kind.name];
            const Saved saved = afterKill(label);
            coinsAtKill_ = saved.integer("TOTAL_XP");
            std::cout << "kill " << kills_ << " at " << killAt << " while starting: wallet " << *coinsAtKill_ << std::endl;
            return;
        }
        const auto resume = checkStart(run, label);
        if (!resume) return;
        if (run.exited(0)) {
            // All twelve done before the moment came: a fresh install takes the next kills.
            std::cout << label << ": the campaign finished first; a fresh folder for the next kills\n";
            if (refundsThisRun_ == 0 && abandoned_) fail(label + ": finished without refunding the drive left half-way");
            startRound();
            return;
        }
        if (!run.killedBy(SIGKILL)) return fail(label + ": ended with " + run.status() + tail(run));

        ++kills_;
        ++killsOf_[kind.name];
        const Saved saved = afterKill(label);
        const bool cutOff = saved.integer("ROUTE_COMP_OR_NOT_CHK") == 1;
        // A drive started since the last kill (a refund cleared the last one's flag, or none was
        // pending) and cut off by this one.
        if (cutOff && (!abandoned_ || refundsThisRun_ > 0)) ++drivesCutOff_;
        abandoned_ = cutOff;
        coinsAtKill_ = saved.integer("TOTAL_XP");
        std::cout << "kill " << kills_ << " at " << killAt << " (the run began with " << (*resume)["completed"].get<int>() << " levels done): wallet "
                  << saved.integer("TOTAL_XP") << ", loan " << saved.integer("Total_Borrow_Money")
                  << (cutOff ? ", a drive cut off" : "") << std::endl;
    }

    Saved afterKill(const std::string& label) {
        Saved saved;
        const ChildRun dump = ChildRun::run(sim({"prefs", "dump"}), kToolSeconds);
        if (!dump.exited(0)) fail(label + ": prefs dump after the kill: " + dump.status() + tail(dump));
        for (const std::string& line : dump.lines) {
            const size_t eq = line.find(" = ");
            if (eq != std::string::npos) saved.values[line.substr(0, eq)] = line.substr(eq + 3);
        }
        check(label);
        return saved;
    }

    // `train-sim check`: exit 0 sound, 1 problems, 2 unreadable; its last line a JSON summary.
    void check(const std::string& label) {
        const ChildRun run = ChildRun::run(sim({"check"}), kToolSeconds);
        const auto last = run.lines.empty() ? std::nullopt : jsonLine(run.lines.back());
        if (!last || !last->contains("check")) return fail(label + ": check printed no summary (" + run.status() + ")" + tail(run));
        ++checks_;
        const long long problems = (*last)["problems"].get<long long>();
        tornOrBroken_ += problems;
        const long long drift = (*last)["wallet"].get<long long>() - (*last)["ledgerStart"].get<long long>() -
                                (*last)["ledgerSum"].get<long long>();
        coinsLost_ += std::llabs(drift);
        if (!run.exited(0) || problems != 0 || drift != 0) fail(label + ": check (" + run.status() + ")" + tail(run));
    }

    // The campaign played to its end without a kill, then started once more.
    void finish() {
        refundsThisRun_ = 0;
        const ChildRun last = campaign(std::nullopt);
        if (!checkStart(last, "the last run")) return;
        if (!last.exited(0)) return fail("the last run did not finish the campaign (" + last.status() + ")" + tail(last));
        if (abandoned_ && refundsThisRun_ == 0) fail("the last run did not refund the drive left half-way");
        abandoned_ = false;
        coinsAtKill_.reset();
        check("the last run");

        refundsThisRun_ = 0;
        const ChildRun again = campaign(std::nullopt);
        const auto resume = checkStart(again, "the restart after the end");
        if (!resume) return;
        levelsAtEnd_ = (*resume)["completed"].get<int>();
        if (!again.exited(0) || levelsAtEnd_ != kLevels)
            fail("the restart after the end found " + std::to_string(levelsAtEnd_) + " levels done (" + again.status() + ")" + tail(again));
        if (refunds_ != drivesCutOff_)
            fail(std::to_string(drivesCutOff_) + " drives were cut off and " + std::to_string(refunds_) + " refunds paid");
    }

    void report() const {
        for (const std::string& f : failures_) std::cout << "FAILED: " << f << "\n";
        std::cout << "kill-campaign: seed " << args_.seed << ", " << runs_ << " runs in " << rounds_ << " campaign(s)\n";
        std::cout << "  kills survived: " << kills_ << " of " << args_.kills << " (";
        for (int i = 0; i < kKindCount; ++i) {
            const auto it = killsOf_.find(kKinds[i].name);
            std::cout << (i ? ", " : "") << kKinds[i].name << " " << (it == killsOf_.end() ? 0 : it->second);
        }
        std::cout << ")\n";
        std::cout << "  coins lost beyond the frame in progress: " << coinsLost_ << "\n";
        std::cout << "  torn purchases and other broken values found: " << tornOrBroken_ << " in " << checks_ << " checks\n";
        std::cout << "  drives cut off: " << drivesCutOff_ << ", refunds paid: " << refunds_ << "\n";
        std::cout << "  levels completed after the last restart: " << levelsAtEnd_ << " of " << kLevels << "\n";
    }

    Args args_;
    std::mt19937_64 random_;
    fs::path root_, data_;
    int rounds_ = 0, runs_ = 0, kills_ = 0, checks_ = 0, refunds_ = 0, refundsThisRun_ = 0, drivesCutOff_ = 0, levelsAtEnd_ = 0;
    std::map<std::string, int> killsOf_;
    long long coinsLost_ = 0, tornOrBroken_ = 0;
    bool abandoned_ = false;  // the saved data holds a drive cut off and not yet refunded
    std::optional<long long> coinsAtKill_;
    std::vector<std::string> failures_;
};

}  // namespace

int main(int argc, char** argv) {
    const auto args = parseArgs(argc, argv);
    if (!args) {
        std::cerr << "usage: kill-campaign TRAIN_SIM CONTENT_DIR [--kills N] [--seed S] [--kinds drive,menus,purchase] [--keep]\n";
        return 2;
    }
    return KillCampaign(*args).run();
}
