#include "platform/backends/web/IndexedDbPrefBackend.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

// Each of these answers through the page's store object (IndexedDbPrefBackend.pre.js).
EM_JS(char*, tsim_prefs_problem, (), {
    var p = Module["tsimPrefs"];
    return Module["tsimString"](p ? p.problem : "the page did not open the saved data");
});

EM_JS(char*, tsim_prefs_snapshot, (), { return Module["tsimString"](Module["tsimPrefs"].snapshot()); });

EM_JS(char*, tsim_prefs_commit, (const char* json), { return Module["tsimString"](Module["tsimPrefs"].commit(UTF8ToString(json))); });

EM_JS(char*, tsim_prefs_set_aside, (), { return Module["tsimString"](Module["tsimPrefs"].setAside()); });

EM_JS(char*, tsim_prefs_location, (), { return Module["tsimString"](Module["tsimPrefs"].location()); });

namespace tsim {

namespace {

// Takes a string the page allocated.
std::string take(char* text) {
    std::string out = text ? text : "";
    // The text is copied before it is freed; a null pointer gives an empty string, and free()
    // accepts null.
    std::free(text);
    return out;
}

}  // namespace

bool IndexedDbPrefBackend::parseRecords(const std::string& text, std::vector<PrefEntry>& entries, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value. That is not an array, so
    // it ends in the same error as valid JSON of the wrong shape.
    const nlohmann::json records = nlohmann::json::parse(text, nullptr, false);
    if (!records.is_array()) {
        error = "the stored records are not a list";
        return false;
    }
    // A failure further down leaves the records read so far in the list, so callers must not use
    // it after a false return.
    entries.clear();
    for (size_t i = 0; i < records.size(); ++i) {
        const nlohmann::json& r = records[i];
        const std::string where = "record " + std::to_string(i + 1);
        if (!r.is_object() || !r.contains("key") || !r["key"].is_string() || !r.contains("type") || !r.contains("value")) {
            error = where + " is not a (key, type, value) record";
            return false;
        }
        const std::string key = r["key"].get<std::string>();
        const nlohmann::json& type = r["type"];
        const nlohmann::json& value = r["value"];
        // The range is checked before narrowing: 2147483648 is one above the int32_t maximum, so
        // it falls through to the error instead of wrapping. A type that is not a string compares
        // unequal and ends there too.
        if (type == "int" && value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int32_t>::min() &&
            value.get<long long>() <= std::numeric_limits<int32_t>::max()) {
            // Whole numbers pass as floats as well, because JSON may write 2.0 as 2. A magnitude
            // such as 1e39 is refused, since it lies beyond the largest float.
            entries.push_back({key, static_cast<int32_t>(value.get<long long>())});
        } else if (type == "float" && value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            entries.push_back({key, value.get<float>()});
        } else if (type == "string" && value.is_string()) {
            entries.push_back({key, value.get<std::string>()});
        } else {
            // One misfit record fails the whole read. dump() can print the type whatever JSON kind
            // it turns out to be.
            error = where + " (\"" + key + "\") holds a value that does not fit its type " + type.dump();
            return false;
        }
    }
    return true;
}

std::string IndexedDbPrefBackend::recordsJson(const std::vector<PrefEntry>& entries) {
    nlohmann::json out = nlohmann::json::array();
    for (const PrefEntry& e : entries) {
        nlohmann::json r{{"key", e.key}};
        if (const auto* i = std::get_if<int32_t>(&e.value)) {
            r["type"] = "int";
            r["value"] = *i;
        } else if (const auto* f = std::get_if<float>(&e.value)) {
            r["type"] = "float";
            // A finite float widens to the JSON number's double exactly, so parseRecords() narrows
            // it back to the same value.
            r["value"] = *f;
        } else {
            r["type"] = "string";
            // The last branch expects a string; std::get would throw if the entry held another
            // alternative.
            r["value"] = std::get<std::string>(e.value);
        }
        out.push_back(std::move(r));
    }
    // Texts that are not valid UTF-8 are stored with replacement characters rather than lost.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

IndexedDbPrefBackend::Opened IndexedDbPrefBackend::open() {
    Opened opened;
    opened.error = take(tsim_prefs_problem());
    if (!opened.error.empty()) return opened;
    std::vector<PrefEntry> entries;
    // These entries serve just to test the records and are dropped; loadAll() parses a snapshot
    // again.
    if (!parseRecords(take(tsim_prefs_snapshot()), entries, opened.unreadableReason)) {
        opened.movedTo = take(tsim_prefs_set_aside());
        // Without a place for the unreadable records no backend is returned, so no commit can
        // write over them.
        if (opened.movedTo.empty()) {
            opened.error = "the saved data could not be read (" + opened.unreadableReason + ") nor set aside";
            return opened;
        }
    }
    // The constructor is private, so std::make_unique could not call it.
    opened.backend.reset(new IndexedDbPrefBackend());
    return opened;
}

bool IndexedDbPrefBackend::loadAll(std::vector<PrefEntry>& entries, std::string& error) {
    return parseRecords(take(tsim_prefs_snapshot()), entries, error);
}

bool IndexedDbPrefBackend::commit(const std::vector<PrefEntry>& batch, std::string& error) {
    // The write itself finishes after this frame; a failure is reported at the next commit,
    // and the page writes the failed records again with it.
    error = take(tsim_prefs_commit(recordsJson(batch).c_str()));
    return error.empty();
}

std::string IndexedDbPrefBackend::location() const { return take(tsim_prefs_location()); }

OpenedFileBackend openPageBackend() {
    IndexedDbPrefBackend::Opened opened = IndexedDbPrefBackend::open();
    // The values are matched to the result's fields by position, so their order matters.
    return {std::move(opened.backend), std::move(opened.movedTo), std::move(opened.unreadableReason),
            std::move(opened.error)};
}

bool readFileStore(const std::string& path, std::vector<PrefEntry>&, std::string& error, std::string*) {
    error = "the browser has no store file " + path;
    return false;
}

}  // namespace tsim
