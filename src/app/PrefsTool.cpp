/*
 * Serves two command-line tools that reach the saved data by different ways. runPrefsTool works
 * through PrefStore, which the caller must have opened, and commits after a change. runStoreCheck
 * reads a store file directly into a list and hands it to checkSavedData, leaving PrefStore alone.
 * Both return the process exit status.
 */
#include "app/PrefsTool.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <variant>

#include "platform/store/FilePrefBackend.h"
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

}  // namespace

int runPrefsTool(const std::string& action, const std::string& key, const std::string& type, const std::string& value) {
    if (action == "dump") {
        for (const PrefEntry& e : PrefStore::entries()) std::printf("%s = %s\n", e.key.c_str(), valueText(e.value).c_str());
        return 0;
    }
    if (action == "get") {
        // Looks through the entries instead of calling a typed getter, because the caller does not
        // say which type the key holds and a missing key has to be reported.
        for (const PrefEntry& e : PrefStore::entries())
            if (e.key == key) {
                std::printf("%s\n", valueText(e.value).c_str());
                return 0;
            }
        std::fprintf(stderr, "prefs: no key \"%s\"\n", key.c_str());
        return 1;
    }
    if (action == "set") {
        if (type == "string") {
            PrefStore::SetString(key, value);
            return PrefStore::commit() ? 0 : 1;
        }
        if (type != "int" && type != "float") {
            std::fprintf(stderr, "prefs: the type must be int, float or string\n");
            return 1;
        }
        try {
            size_t used = 0;
            // Only the conversion for the requested type runs. Each one throws on text that is no
            // number or is out of range, and the handler below reports it.
            const int i = type == "int" ? std::stoi(value, &used) : 0;
            const float f = type == "float" ? std::stof(value, &used) : 0.0f;
            // Rejects leftovers after the number: \"3.5\" as an int stops after 1 of 3 characters,
            // and \"12abc\" after 2 of 5.
            if (used != value.size()) throw std::invalid_argument(value);
            if (type == "int" && key == keys::TOTAL_XP) {
                // The wallet goes through the ledger so that the change is booked along with the
                // new amount. A refusal returns before the commit.
                if (!Ledger::apply(Ledger::settingWallet(LedgerKind::Adjustment, i))) {
                    std::fprintf(stderr, "prefs: the wallet cannot be set below 0\n");
                    return 1;
                }
            } else if (type == "int") {
                PrefStore::SetInt(key, i);
            } else {
                PrefStore::SetFloat(key, f);
            }
        } catch (const std::exception&) {
            std::fprintf(stderr, "prefs: \"%s\" is not a valid %s\n", value.c_str(), type.c_str());
            return 1;
        }
        return PrefStore::commit() ? 0 : 1;
    }
    std::fprintf(stderr, "prefs: the action must be dump, get or set\n");
    return 1;
}

int runStoreCheck(const std::string& path, std::ostream& out, std::ostream& err) {
    std::vector<PrefEntry> entries;
    std::string error;
    if (!readFileStore(path, entries, error)) {
        err << "check: cannot read the saved data " << path << ": " << error << "\n";
        return 2;
    }
    // Broken rules are findings, not failures of the tool, so they go to the normal output and
    // give status 1. Status 2 is kept for a file that could not be read.
    const CheckReport report = checkSavedData(entries);
    for (const CheckProblem& p : report.problems) out << p.line() << "\n";
    out << report.summaryJson() << std::endl;
    return report.problems.empty() ? 0 : 1;
}

}  // namespace tsim
