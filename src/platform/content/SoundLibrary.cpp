#include "platform/content/SoundLibrary.h"

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "platform/content/Content.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/media/SoundModels.h"

namespace tsim {

namespace {

using nlohmann::json;

// Names are matched exactly, including case. The error message in wave lists them again, so a new
// entry has to be added there and counted in the array size.
constexpr std::array<std::pair<const char*, SynthWave>, 5> kWaves{{
    {"sine", SynthWave::Sine},
    {"square", SynthWave::Square},
    {"saw", SynthWave::Saw},
    {"triangle", SynthWave::Triangle},
    {"noise", SynthWave::Noise},
}};

// Equal temperament around note 69 at 440 Hz, with a doubling every 12 notes: 81 gives 880 Hz and
// 57 gives 220 Hz.
float noteFrequency(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// Reads one sound; a problem is reported and makes the whole sound unusable.
class SoundReader {
public:
    SoundReader(ContentReport& report, ErrorPlace place) : report_(report), place_(std::move(place)) {}

    std::optional<SynthRecipe> recipe(const json& value) {
        if (!value.is_object()) return fail(place_, "a sound is an object with \"length\" and \"layers\" or \"melodies\"");
        keysAmong(value, place_, {"comment", "length", "layers", "melodies", "model", "params"});
        SynthRecipe r;
        r.length = number(value, place_, "length", 0, 600, std::nullopt);
        if (value.contains("model")) model(value, r);
        else if (value.contains("params")) fail(place_.key("params"), "\"params\" belong to a \"model\"");
        if (value.contains("layers")) list(value, "layers", [&](const json& v, const ErrorPlace& at) { layer(v, at, r); });
        if (value.contains("melodies")) list(value, "melodies", [&](const json& v, const ErrorPlace& at) { melody(v, at, r); });
        if (r.layers.empty() && r.model.empty() && ok_) fail(place_, "a sound needs a model, a layer or a melody note");
        if (!ok_) return std::nullopt;
        return r;
    }

private:
    // Returning nullopt lets recipe report and leave in one statement; the other callers ignore it
    // and rely on ok_.
    std::nullopt_t fail(const ErrorPlace& at, const std::string& message) {
        report_.add(at, message);
        ok_ = false;
        return std::nullopt;
    }

    void keysAmong(const json& object, const ErrorPlace& at, std::set<std::string> allowed) {
        for (const auto& [key, v] : object.items())
            if (!allowed.count(key)) fail(at.key(key), "unknown key \"" + key + "\"");
    }

    // A number in [lo, hi]; `fallback` when absent, else required.
    float number(const json& object, const ErrorPlace& at, const char* key, double lo, double hi,
                 std::optional<float> fallback) {
        // A missing key has no position of its own, so it is reported at the enclosing object. The
        // fallback is not checked against the range.
        if (!object.contains(key)) {
            if (!fallback) fail(at, std::string("\"") + key + "\" is missing");
            return fallback.value_or(0);
        }
        const json& v = object[key];
        if (!v.is_number()) {
            fail(at.key(key), std::string("\"") + key + "\" must be a number");
            return 0;
        }
        const double d = v.get<double>();
        // Both ends are allowed. The negated form also turns away NaN, which fails every
        // comparison.
        if (!(d >= lo && d <= hi)) {
            fail(at.key(key), std::string("\"") + key + "\" must lie between " + trim(lo) + " and " + trim(hi));
            return 0;
        }
        return static_cast<float>(d);
    }

    static std::string trim(double d) {
        // to_string writes six decimals: "600.000000" shrinks to "600" and "0.001000" to "0.001".
        // Once the dot is removed the loop ends, which keeps the zeros of 600.
        std::string s = std::to_string(d);
        while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) s.pop_back();
        return s;
    }

    SynthWave wave(const json& object, const ErrorPlace& at) {
        const auto it = object.find("wave");
        if (it != object.end() && it->is_string())
            for (const auto& [name, w] : kWaves)
                if (*it == name) return w;
        // Sine is only a placeholder that lets reading continue; the failure already rules out the
        // sound.
        fail(it == object.end() ? at : at.key("wave"), "\"wave\" is one of sine, square, saw, triangle, noise");
        return SynthWave::Sine;
    }

    template <class Fn>
    void list(const json& object, const char* key, Fn each) {
        // The place is built from the sound's own, so this works only for keys directly in the
        // sound.
        const ErrorPlace at = place_.key(key);
        const json& v = object[key];
        if (!v.is_array()) {
            fail(at, std::string("\"") + key + "\" is a list");
            return;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_object()) {
                fail(at.index(i), "each entry is an object");
                continue;
            }
            each(v[i], at.index(i));
        }
    }

    // A model of the source by name, with the parameters it knows.
    void model(const json& value, SynthRecipe& r) {
        const json& name = value["model"];
        if (!name.is_string() || !SoundModels::known(name.get<std::string>())) {
            std::string all;
            for (const std::string& m : SoundModels::names()) all += (all.empty() ? "" : ", ") + m;
            fail(place_.key("model"), "\"model\" is one of: " + all);
            return;
        }
        r.model = name.get<std::string>();
        if (!value.contains("params")) return;
        const json& params = value["params"];
        const ErrorPlace at = place_.key("params");
        if (!params.is_object()) {
            fail(at, "\"params\" is an object of numbers");
            return;
        }
        const SoundModels::Params& known = SoundModels::defaults(r.model);
        for (const auto& [key, v] : params.items()) {
            if (!known.count(key)) {
                std::string all;
                for (const auto& [k, d] : known) all += (all.empty() ? "" : ", ") + k;
                fail(at.key(key), "the " + r.model + " model has no \"" + key + "\" (it takes " + all + ")");
            } else if (!v.is_number()) {
                fail(at.key(key), "a number");
            } else {
                r.params[key] = v.get<float>();
            }
        }
    }

    void layer(const json& v, const ErrorPlace& at, SynthRecipe& r) {
        keysAmong(v, at, {"wave", "start", "duration", "note", "frequency", "frequencyEnd", "gain", "attack", "release",
                          "decay", "smoothing"});
        SynthLayer l;
        l.wave = wave(v, at);
        l.start = number(v, at, "start", 0, 600, 0.0f);
        l.duration = number(v, at, "duration", 0, 600, std::nullopt);
        // Noise needs no pitch: without a note, such a layer keeps SynthLayer's default frequency.
        // Every other wave requires a note or a frequency.
        const bool noise = l.wave == SynthWave::Noise;
        if (v.contains("note") && v.contains("frequency")) fail(at.key("note"), "give a \"note\" or a \"frequency\", not both");
        if (v.contains("note"))
            l.frequency = noteFrequency(static_cast<int>(number(v, at, "note", 0, 127, std::nullopt)));
        else if (!noise)
            l.frequency = number(v, at, "frequency", 1, 20000, std::nullopt);
        l.frequencyEnd = number(v, at, "frequencyEnd", 0, 20000, 0.0f);
        // From here on the fallback is the value the new layer already holds, so these defaults
        // live in SynthLayer alone.
        l.gain = number(v, at, "gain", 0, 4, l.gain);
        l.attack = number(v, at, "attack", 0, 600, l.attack);
        l.release = number(v, at, "release", 0, 600, l.release);
        l.decay = number(v, at, "decay", 0, 1000, l.decay);
        l.smoothing = number(v, at, "smoothing", 0.001, 1, l.smoothing);
        // Added even after a problem, since recipe then discards the whole result.
        r.layers.push_back(l);
    }

    // One note per step (0 = a rest), each held 95% of its step with a short fade.
    void melody(const json& v, const ErrorPlace& at, SynthRecipe& r) {
        keysAmong(v, at, {"wave", "step", "gain", "notes"});
        const SynthWave w = wave(v, at);
        // If step or gain is missing, reading goes on with 0 so that faulty notes are still
        // reported.
        const float step = number(v, at, "step", 0.01, 60, std::nullopt);
        const float gain = number(v, at, "gain", 0, 4, std::nullopt);
        const auto notes = v.find("notes");
        if (notes == v.end() || !notes->is_array()) {
            fail(notes == v.end() ? at : at.key("notes"), "\"notes\" is a list of MIDI note numbers (0 = a rest)");
            return;
        }
        for (size_t i = 0; i < notes->size(); ++i) {
            const json& n = (*notes)[i];
            // The integer test comes first, and the range is tested as long long, so a huge number
            // is refused before it could be narrowed to int.
            if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > 127) {
                fail(at.key("notes").index(i), "a note is a MIDI number from 1 to 127, or 0 for a rest");
                continue;
            }
            if (n.get<int>() == 0) continue;
            SynthLayer l;
            l.wave = w;
            // The start comes from the index, so rests still take up their step. With step 0.5 and
            // notes 60, 0, 64, the two layers start at 0 and 1.0, last 0.475 each and have a
            // release of 0.2.
            l.start = step * static_cast<float>(i);
            l.duration = step * 0.95f;
            l.frequency = noteFrequency(n.get<int>());
            l.gain = gain;
            l.attack = 0.01f;
            l.release = step * 0.4f;
            l.decay = 2;
            r.layers.push_back(l);
        }
    }

    ContentReport& report_;
    ErrorPlace place_;
    bool ok_ = true;
};

// The recipes of the content folder in use, read again when that folder changes.
const std::map<std::string, SynthRecipe>& contentRecipes() {
    static std::map<std::string, SynthRecipe> recipes;
    static std::optional<std::string> readFrom;
    // An empty readFrom differs from any folder, so the first call always reads. It is set before
    // reading, so a missing or broken file is not tried again on every call. After a change of
    // folder the same map is refilled, so references to its old entries no longer hold.
    if (readFrom != contentDirectory()) {
        readFrom = contentDirectory();
        ContentReport report;
        recipes = SoundLibrary::readFile(SoundLibrary::pathIn(*readFrom), report);
        report.log();
    }
    return recipes;
}

// The comma expression makes the assignment part of a variable's initialisation. Only the
// function's address is stored, so no file is read yet.
[[maybe_unused]] const bool kSoundsFromContent = (AudioSynth::recipeSource() = &contentRecipes, true);

}  // namespace

std::map<std::string, SynthRecipe> SoundLibrary::read(const JsonDocument& doc, ContentReport& report) {
    std::map<std::string, SynthRecipe> out;
    const ErrorPlace top(&doc);
    if (!doc.root().is_object()) {
        report.add(top, "a sounds file is an object of sounds by name");
        return out;
    }
    for (const auto& [name, value] : doc.root().items()) {
        // A fresh reader starts with ok_ true, so one faulty sound does not spoil the next.
        SoundReader reader(report, top.key(name));
        if (auto recipe = reader.recipe(value)) out.emplace(name, std::move(*recipe));
    }
    return out;
}

std::map<std::string, SynthRecipe> SoundLibrary::readFile(const std::string& path, ContentReport& report) {
    auto doc = JsonDocument::fromFile(path, report);
    // A file that gave no document yields an empty map.
    return doc ? read(*doc, report) : std::map<std::string, SynthRecipe>{};
}

}  // namespace tsim
