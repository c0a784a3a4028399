#include "platform/device/SettingsLoader.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/content/JsonDocument.h"

namespace tsim {

namespace {

using nlohmann::json;

class Reader {
public:
    Reader(const JsonDocument& doc, ContentReport& report) : doc_(doc), report_(report) {}

    // `key` is the setting's dotted name ("ads.bannerFill"); the report gives its line and column.
    void problem(const std::string& key, const std::string& what) {
        std::string pointer;
        // Builds a JSON pointer from the dotted name. For "ads.bannerFill" the first pass stops at
        // the dot (3) and adds "/ads", the second runs to the end (14) and adds "/bannerFill";
        // start is then 15, which ends the loop.
        for (size_t start = 0; start <= key.size();) {
            const size_t dot = std::min(key.find('.', start), key.size());
            pointer += "/" + escapePointerSegment(key.substr(start, dot - start));
            start = dot + 1;
        }
        report_.add(ErrorPlace(&doc_, pointer).withField(key), what);
    }

    // Reads a string that `valid` accepts; otherwise reports and keeps the default.
    void text(const json& obj, const std::string& prefix, const char* key, std::string& out, const char* rule,
              const std::function<bool(const std::string&)>& valid) {
        const auto it = obj.find(key);
        if (it == obj.end()) return;
        const std::string name = prefix + key;
        if (!it->is_string()) {
            problem(name, std::string("must be a string; using \"") + out + "\"");
            return;
        }
        const std::string value = it->get<std::string>();
        if (!valid(value)) {
            problem(name, std::string("must be ") + rule + "; using \"" + out + "\"");
            return;
        }
        out = value;
    }

    void number(const json& obj, const std::string& prefix, const char* key, double& out, double lo, double hi) {
        const auto it = obj.find(key);
        if (it == obj.end()) return;
        const std::string name = prefix + key;
        // The type test must come first, since get<double>() throws on a value that is not a
        // number. Both bounds are inclusive: with 0 to 1, a fill of 1 is stored and 1.5 is
        // reported.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo || it->get<double>() > hi) {
            std::ostringstream msg;
            msg << "must be a number from " << lo << " to " << hi << "; using " << out;
            problem(name, msg.str());
            return;
        }
        out = it->get<double>();
    }

    void whole(const json& obj, const std::string& prefix, const char* key, int& out, int lo, int hi) {
        const auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_number_integer() || it->get<long long>() < lo || it->get<long long>() > hi) {
            problem(prefix + key, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                                      "; using " + std::to_string(out));
            return;
        }
        out = static_cast<int>(it->get<long long>());
    }

    void flag(const json& obj, const std::string& prefix, const char* key, bool& out) {
        const auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_boolean()) {
            problem(prefix + key, std::string("must be true or false; using ") + (out ? "true" : "false"));
            return;
        }
        out = it->get<bool>();
    }

    // Names are compared exactly, case included: "BannerFill" under "ads" is reported as unknown
    // while bannerFill silently keeps its default.
    void unknownKeys(const json& obj, const std::string& prefix, std::initializer_list<const char*> known) {
        for (const auto& [key, value] : obj.items()) {
            bool found = false;
            for (const char* k : known) found = found || key == k;
            if (!found) problem(prefix + key, "unknown setting, ignored");
        }
    }

private:
    const JsonDocument& doc_;
    ContentReport& report_;
};

// For failures that happen before there is a document to point into, so the problem carries a file
// name but no line or column.
void fileProblem(ContentReport& report, const std::string& file, const std::string& what) {
    ContentError e;
    e.file = file;
    e.message = what;
    report.add(std::move(e));
}

// The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative and
// pass for control characters.
bool hasControlOrSpace(const std::string& s) {
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) <= ' ' || ch == 0x7f) return true;
    return false;
}

// Unlike hasControlOrSpace, this lets spaces through, so a name may have several words.
bool nonEmptyPrintable(const std::string& s) {
    if (s.empty()) return false;
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) < ' ' || ch == 0x7f) return false;
    return true;
}

// The identifier also names the data folder, so no path separators or dot-only names.
bool validIdentifier(const std::string& s) {
    if (s.empty() || s.size() > 128 || s.find_first_not_of('.') == std::string::npos) return false;
    for (const char c : s) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool validPageBase(const std::string& s) {
    const std::string scheme = "https://";
    if (s.size() <= scheme.size() + 1 || s.compare(0, scheme.size(), scheme) != 0) return false;
    if (hasControlOrSpace(s) || s.find('?') == std::string::npos) return false;
    return s.back() == '?' || s.back() == '&';
}

void readInterstitialPolicy(const json& policy, Reader& r, InterstitialPolicy& out) {
    const std::string p = "ads.interstitialPolicy.";
    r.whole(policy, p, "firstAfterCompletedDrives", out.firstAfterCompletedDrives, 0, 1000);
    r.number(policy, p, "quietFirstSeconds", out.quietFirstSeconds, 0, 86400);
    r.number(policy, p, "minSecondsBetween", out.minSecondsBetween, 0, 86400);
    r.flag(policy, p, "noneOnPause", out.noneOnPause);
    r.whole(policy, p, "mostPerFailureRun", out.mostPerFailureRun, 0, 1000);
    r.unknownKeys(policy, p, {"firstAfterCompletedDrives", "quietFirstSeconds", "minSecondsBetween", "noneOnPause", "mostPerFailureRun"});
}

void readAds(const json& ads, Reader& r, AdSettings& out) {
    const std::string p = "ads.";
    r.text(ads, p, "appKey", out.appKey, "1 to 64 letters or digits", AdSettings::validAppKey);
    r.number(ads, p, "bannerFill", out.bannerFill, 0, 1);
    r.number(ads, p, "interstitialFill", out.interstitialFill, 0, 1);
    r.number(ads, p, "rewardedFill", out.rewardedFill, 0, 1);
    r.number(ads, p, "loadSeconds", out.loadSeconds, 0, 600);
    r.number(ads, p, "retrySeconds", out.retrySeconds, 0, 3600);
    r.number(ads, p, "interstitialSeconds", out.interstitialSeconds, 0, 600);
    r.number(ads, p, "rewardedSeconds", out.rewardedSeconds, 0, 600);

    if (const auto it = ads.find("seed"); it != ads.end()) {
        if (it->is_number_unsigned())
            out.seed = it->get<uint64_t>();
        else
            r.problem(p + "seed", "must be a whole number of at least 0; using " + std::to_string(out.seed));
    }
    if (const auto it = ads.find("demandOnlyInstances"); it != ads.end()) {
        bool ok = it->is_array();
        std::vector<std::string> ids;
        if (ok)
            for (const auto& id : *it) {
                if (!id.is_string() || !nonEmptyPrintable(id.get<std::string>())) {
                    ok = false;
                    break;
                }
                ids.push_back(id.get<std::string>());
            }
        if (ok)
            out.demandOnlyInstances = std::move(ids);
        else
            r.problem(p + "demandOnlyInstances", "must be a list of non-empty strings; using the default");
    }
    if (const auto it = ads.find("interstitialPolicy"); it != ads.end()) {
        if (it->is_object())
            readInterstitialPolicy(*it, r, out.interstitialPolicy);
        else
            r.problem(p + "interstitialPolicy", "must be an object; using the default policy");
    }
    r.unknownKeys(ads, p,
                  {"appKey", "bannerFill", "interstitialFill", "rewardedFill", "loadSeconds", "retrySeconds",
                   "interstitialSeconds", "rewardedSeconds", "seed", "demandOnlyInstances", "interstitialPolicy"});
}

}  // namespace

std::vector<std::string> LoadedSettings::problems() const {
    std::vector<std::string> lines;
    for (const ContentError& e : report.errors()) lines.push_back(e.toString());
    return lines;
}

LoadedSettings SettingsLoader::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LoadedSettings result;
        fileProblem(result.report, path, "cannot be read; using the built-in settings");
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

LoadedSettings SettingsLoader::parse(const std::string& text, const std::string& source) {
    LoadedSettings result;
    const auto doc = JsonDocument::fromText(source, text, result.report);
    if (!doc) return result;  // the report has the syntax error and its position
    const json& root = doc->root();
    if (!root.is_object()) {
        result.report.add(ErrorPlace(doc.get()), "must hold a JSON object; using the built-in settings");
        return result;
    }
    Reader r(*doc, result.report);

    AppInfo& info = result.info;
    r.text(root, "", "identifier", info.identifier, "letters, digits, '.', '_' or '-'", validIdentifier);
    // The identifier names the saved data's folder: a file without one would quietly save elsewhere.
    if (!root.contains("identifier"))
        result.report.add(ErrorPlace(doc.get()).withField("identifier"),
                          "missing: it names the folder of the saved data and the store page; using \"" + info.identifier + "\"");
    r.text(root, "", "productName", info.productName, "a non-empty text without control characters", nonEmptyPrintable);
    r.text(root, "", "companyName", info.companyName, "a non-empty text without control characters", nonEmptyPrintable);
    r.text(root, "", "storePage", info.storePageBase, "an https:// address ending in '?' or '&'", validPageBase);
    r.text(root, "", "developerPage", info.developerPageBase, "an https:// address ending in '?' or '&'", validPageBase);
    if (const auto it = root.find("ads"); it != root.end()) {
        if (it->is_object())
            readAds(*it, r, info.ads);
        else
            r.problem("ads", "must be an object; using the default ad settings");
    }
    r.unknownKeys(root, "", {"identifier", "productName", "companyName", "storePage", "developerPage", "ads"});
    return result;
}

}  // namespace tsim
