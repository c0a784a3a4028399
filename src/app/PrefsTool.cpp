#include "app/PrefsTool.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <variant>

#include "platform/store/FilePrefBackend.h"
#include "platform/store/PrefLimits.h"
#include "platform/store/PrefStore.h"
#include "rules/Ledger.h"
#include "rules/LedgerCheck.h"
#include "state/PrefKeys.h"

namespace tsim {
namespace {

std::string valueText(const PrefValue& v) {
    if (auto i = std::get_if<int32_t>(&v)) return "int " + std::to_string(*i);
    if (auto f = std::get_if<float>(&v)) {
        char buf[32];
        // Nine significant digits are enough to get exactly the same float back when the printed
        // text is read again.
        std::snprintf(buf, sizeof buf, "float %.9g", static_cast<double>(*f));
        return buf;
    }
    return "string \"" + std::get<std::string>(v) + "\"";
}

// The value as `type` says, or none (told on stderr).
std::optional<PrefValue> parseValue(const std::string& type, const std::string& value) {
    if (type == "string") return PrefValue{value};
    if (type != "int" && type != "float") {
        std::fprintf(stderr, "prefs: the type must be int, float or string\n");
        return std::nullopt;
    }
    try {
        size_t used = 0;
        const PrefValue parsed = type == "int" ? PrefValue{int32_t{std::stoi(value, &used)}} : PrefValue{std::stof(value, &used)};
        if (used == value.size()) return parsed;
    } catch (const std::exception&) {
    }
    std::fprintf(stderr, "prefs: \"%s\" is not a valid %s\n", value.c_str(), type.c_str());
    return std::nullopt;
}

}  // namespace

int runPrefsTool(const std::string& action, const std::string& key, const std::string& type, const std::string& value) {
    if (action == "dump") {
        for (const PrefEntry& e : PrefStore::entries()) std::printf("%s = %s\n", e.key.c_str(), valueText(e.value).c_str());
        return 0;
    }
    if (action == "get") {
        for (const PrefEntry& e : PrefStore::entries())
            if (e.key == key) {
                std::printf("%s\n", valueText(e.value).c_str());
                return 0;
            }
        std::fprintf(stderr, "prefs: no key \"%s\"\n", key.c_str());
        return 1;
    }
    if (action == "set") {
        std::optional<PrefValue> parsed = parseValue(type, value);
        if (!parsed) return 1;
        // Only what the game itself could hold: a value the next start would replace is refused,
        // not written (the wallet would read as 0, a NaN become a default).
        if (const PrefLimit* limit = PrefStore::limitOf(key)) {
            static constexpr const char* kTypeNames[] = {"int", "float", "string"};
            const char* held = kTypeNames[static_cast<int>(limit->type)];
            if (type != held) {
                std::fprintf(stderr, "prefs: \"%s\" holds values of type %s, not %s\n", key.c_str(), held, type.c_str());
                return 1;
            }
            if (std::optional<PrefValue> sound = limit->repair(*parsed)) {
                std::fprintf(stderr, "prefs: \"%s\" cannot hold %s; the game would read it as %s\n", key.c_str(),
                             describeValue(*parsed).c_str(), describeValue(*sound).c_str());
                return 1;
            }
        }
        if (key == keys::TOTAL_XP) {
            // Any wallet the tool sets is booked, so the books still balance.
            if (!std::holds_alternative<int32_t>(*parsed) ||
                !Ledger::apply(Ledger::settingWallet(LedgerKind::Adjustment, std::get<int32_t>(*parsed)))) {
                std::fprintf(stderr, "prefs: the wallet is a whole number of coins from 0\n");
                return 1;
            }
        } else if (const int32_t* i = std::get_if<int32_t>(&*parsed)) {
            PrefStore::Named::SetInt(key, *i);
        } else if (const float* f = std::get_if<float>(&*parsed)) {
            PrefStore::Named::SetFloat(key, *f);
        } else {
            PrefStore::Named::SetString(key, std::get<std::string>(*parsed));
        }
        if (!PrefStore::commit()) {
            std::fprintf(stderr, "prefs: the change could not be saved to %s\n", PrefStore::location().c_str());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "prefs: the action must be dump, get or set\n");
    return 1;
}

int runStoreCheck(const std::string& path, std::ostream& out, std::ostream& err) {
    std::vector<PrefEntry> entries;
    std::string error, notWritable;
    if (!readFileStore(path, entries, error, &notWritable)) {
        err << "check: cannot read the saved data " << path << ": " << error << "\n";
        return 2;
    }
    const CheckReport report = checkSavedData(entries);
    for (const CheckProblem& p : report.problems) out << p.line() << "\n";
    if (!notWritable.empty()) out << "the game cannot save to " << path << ": " << notWritable << "\n";
    out << report.summaryJson() << std::endl;
    return report.problems.empty() && notWritable.empty() ? 0 : 1;
}

}  // namespace tsim
