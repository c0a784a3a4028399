#include "platform/media/SoundModels.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tsim {

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Rng {
    std::uint32_t state;
    explicit Rng(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float next() {  // -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    float unit() { return 0.5f * (next() + 1.0f); }  // 0..1
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
};

// Second-order filters after the audio-EQ cookbook.
struct Filter {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float run(float xf) {
        const double x = xf;
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return static_cast<float>(y);
    }
    static Filter make(double b0, double b1, double b2, double a0, double a1, double a2) {
        Filter f;
        f.b0 = b0 / a0, f.b1 = b1 / a0, f.b2 = b2 / a0, f.a1 = a1 / a0, f.a2 = a2 / a0;
        return f;
    }
    static Filter lowpass(double hz, double q, int rate) {
        const double w = kTwoPi * std::min(hz, rate * 0.45) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        return make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Filter highpass(double hz, double q, int rate) {
        const double w = kTwoPi * std::min(hz, rate * 0.45) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        return make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    // Peak gain 1 at the centre.
    static Filter bandpass(double hz, double q, int rate) {
        const double w = kTwoPi * std::min(hz, rate * 0.45) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        return make(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
    }
};

using Samples = std::vector<float>;
using Params = SoundModels::Params;

size_t count(double seconds, int rate) { return static_cast<size_t>(std::max(1.0, std::round(seconds * rate))); }

float param(const Params& p, const Params& defaults, const char* name) {
    if (auto it = p.find(name); it != p.end() && std::isfinite(it->second)) return it->second;
    auto d = defaults.find(name);
    return d == defaults.end() ? 0.0f : d->second;
}

// A frequency nudged so that a whole number of its cycles fits the loop.
double fitted(double hz, double loopSeconds) { return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds; }

void scaleTo(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m > 0)
        for (float& v : s) v *= peak / m;
}

// Adds `sample(t)` into `out` from `at` (seconds) for as long as a sound falling at
// `decayPerSecond` is heard (at most 4 s), wrapping round a loop or stopping at its end.
template <class Sample>
void addDecaying(Samples& out, int rate, double at, double decayPerSecond, bool wrap, Sample sample) {
    const size_t n = out.size();
    const size_t start = static_cast<size_t>(at * rate);
    const size_t length = static_cast<size_t>(std::min(6.0 / std::max(decayPerSecond, 0.1), 4.0) * rate);
    for (size_t j = 0; j < length; ++j) {
        size_t k = start + j;
        if (k >= n) {
            if (!wrap) break;
            k %= n;
        }
        out[k] += sample(static_cast<double>(j) / rate);
    }
}

// A decaying sine that starts at `at` (seconds) and adds into `out`, wrapping round a loop.
void ring(Samples& out, int rate, double at, double hz, double amplitude, double decayPerSecond, bool wrap = false) {
    addDecaying(out, rate, at, decayPerSecond, wrap, [&](double t) {
        return static_cast<float>(amplitude * std::exp(-decayPerSecond * t) * std::sin(kTwoPi * hz * t));
    });
}

// A burst of noise shaped by a fast attack and an exponential fall.
void burst(Samples& out, int rate, double at, double amplitude, double decayPerSecond, Rng& rng, Filter shape, bool wrap = false) {
    addDecaying(out, rate, at, decayPerSecond, wrap, [&](double t) {
        const double env = std::min(1.0, t * 2000.0) * std::exp(-decayPerSecond * t);
        return static_cast<float>(amplitude * env) * shape.run(rng.next());
    });
}

// Renders `seconds` plus a little more with `make`, then folds the extra over the start, so the
// end flows into the beginning when the clip loops.
Samples seamless(double seconds, int rate, const std::function<void(Samples&)>& make) {
    const size_t n = count(seconds, rate);
    const size_t fade = std::min(n / 2, static_cast<size_t>(0.25 * rate));
    Samples s(n + fade, 0.0f);
    make(s);
    for (size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        s[i] = s[i] * std::sqrt(w) + s[n + i] * std::sqrt(1 - w);
    }
    s.resize(n);
    return s;
}

void filterAll(Samples& s, Filter f) {
    for (float& v : s) v = f.run(v);
}

// Runs a filter over a loop twice, keeping the second pass: the filter's state at the start
// is the one the end leaves, so the loop has no seam.
void filterLoop(Samples& s, Filter f) {
    for (float v : s) f.run(v);
    for (float& v : s) v = f.run(v);
}

// ---- the models ----

Samples diesel(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    const double rpm = std::clamp(param(p, d, "rpm"), 100.0f, 3000.0f);
    const int cylinders = std::clamp(static_cast<int>(param(p, d, "cylinders")), 1, 20);
    const double cycle = 120.0 / rpm;  // a four-stroke fires each cylinder every second turn
    // Whole engine cycles fill the loop: the speed is nudged to fit.
    const int cycles = std::max(1, static_cast<int>(std::round(seconds / cycle)));
    Samples out(count(seconds, rate), 0.0f);
    const double loop = static_cast<double>(out.size()) / rate;
    // Cylinders differ a little, which gives a diesel its lumpy beat.
    std::vector<float> strength(static_cast<size_t>(cylinders));
    for (float& s : strength) s = rng.range(0.7f, 1.15f);
    const double interval = loop / (cycles * cylinders);
    const double body = param(p, d, "body");
    for (int k = 0; k < cycles * cylinders; ++k) {
        const double at = k * interval;
        const float a = strength[static_cast<size_t>(k % cylinders)];
        burst(out, rate, at, 0.9 * a, 70, rng, Filter::lowpass(900, 0.7, rate), true);
        ring(out, rate, at, body * (0.95 + 0.1 * rng.unit()), 0.7 * a, 38, true);
    }
    // The exhaust stack and block resonate; a turbo whistles faintly above.
    filterLoop(out, Filter::lowpass(param(p, d, "brightness"), 0.8, rate));
    const double turbo = fitted(param(p, d, "turbo"), loop);
    const float turboGain = param(p, d, "turboGain");
    for (size_t i = 0; i < out.size(); ++i) out[i] += turboGain * static_cast<float>(std::sin(kTwoPi * turbo * static_cast<double>(i) / rate));
    scaleTo(out, 0.9f);
    return out;
}

Samples electric(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    const double loop = static_cast<double>(count(seconds, rate)) / rate;
    const double whine = fitted(param(p, d, "whine"), loop), gear = fitted(param(p, d, "whine") * param(p, d, "gear"), loop);
    const double hum = fitted(param(p, d, "hum"), loop);
    Samples out = seamless(loop, rate, [&](Samples& s) {
        Filter fan = Filter::bandpass(700, 0.8, rate);
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            s[i] = static_cast<float>(0.5 * std::sin(kTwoPi * whine * t) + 0.18 * std::sin(kTwoPi * 2 * whine * t) +
                                      0.12 * std::sin(kTwoPi * gear * t) + 0.35 * std::sin(kTwoPi * hum * t) +
                                      0.15 * std::sin(kTwoPi * 3 * hum * t)) +
                   0.25f * fan.run(rng.next());
        }
    });
    scaleTo(out, 0.8f);
    return out;
}

Samples railClick(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    Samples out(count(seconds, rate), 0.0f);
    // The wheel strikes the raised end of the next rail: a hard tick, the rail ringing, a thud.
    burst(out, rate, 0, 0.9, 900, rng, Filter::highpass(1500, 0.7, rate));
    const double ringing = param(p, d, "ring");
    ring(out, rate, 0.0005, 1150, 0.35 * ringing, 45);
    ring(out, rate, 0.0005, 2380, 0.22 * ringing, 60);
    ring(out, rate, 0.0005, 3710, 0.12 * ringing, 80);
    ring(out, rate, 0.001, param(p, d, "thud"), 1.0, 32);
    scaleTo(out, 0.95f);
    return out;
}

Samples filteredNoise(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    const float low = param(p, d, "low"), high = param(p, d, "high"), sway = param(p, d, "sway");
    Samples out = seamless(seconds, rate, [&](Samples& s) {
        Filter hp = Filter::highpass(low, 0.7, rate), lp = Filter::lowpass(high, 0.7, rate), lp2 = Filter::lowpass(high, 0.7, rate);
        Filter slow = Filter::lowpass(1.5, 0.7, rate);
        for (float& v : s) {
            const float swell = 1.0f + sway * 40.0f * slow.run(rng.next());
            v = swell * lp2.run(lp.run(hp.run(rng.next())));
        }
    });
    scaleTo(out, 0.8f);
    return out;
}

Samples squeal(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    const double pitch = param(p, d, "pitch"), wobble = param(p, d, "wobble");
    Samples out = seamless(seconds, rate, [&](Samples& s) {
        Filter drift = Filter::lowpass(3, 0.7, rate), level = Filter::lowpass(2, 0.7, rate);
        double phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double f = pitch * (1 + 0.012 * std::sin(kTwoPi * wobble * t) + 0.6 * drift.run(rng.next()));
            phase += f / rate;
            const double amp = std::clamp(0.6 + 25.0 * level.run(rng.next()), 0.1, 1.0);
            s[i] = static_cast<float>(amp * (std::sin(kTwoPi * phase) + 0.35 * std::sin(kTwoPi * 2 * phase) +
                                             0.15 * std::sin(kTwoPi * 3.02 * phase)));
        }
    });
    scaleTo(out, 0.8f);
    return out;
}

// Air let out of a pipe: loud at first, falling away; `hold` keeps it up before it falls.
Samples air(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    Samples out(count(seconds, rate), 0.0f);
    Filter hp = Filter::highpass(param(p, d, "low"), 0.7, rate), lp = Filter::lowpass(param(p, d, "high"), 0.7, rate);
    const double hold = param(p, d, "hold"), fall = param(p, d, "fall");
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double env = std::min(1.0, t / 0.015) * (t < hold ? 1.0 : std::exp(-(t - hold) / fall)) *
                           std::clamp((seconds - t) / 0.05, 0.0, 1.0);
        out[i] = static_cast<float>(env) * lp.run(hp.run(rng.next()));
    }
    scaleTo(out, 0.8f);
    return out;
}

// Three air-horn bells sounding together: each a reed's buzz through a bell, rising onto pitch
// as the air comes up, then held, then let go.
void hornInto(Samples& out, const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    const float notes[] = {param(p, d, "note1"), param(p, d, "note2"), param(p, d, "note3")};
    const double attack = param(p, d, "attack"), tail = param(p, d, "tail");
    const double releaseAt = std::max(attack, seconds - tail);
    for (float note : notes) {
        if (note <= 0) continue;
        Filter bell = Filter::bandpass(note * 3.5, 0.9, rate);
        double phase = rng.unit();
        Filter breath = Filter::lowpass(6, 0.7, rate);
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double f = note * (1 - 0.04 * std::exp(-t / 0.06)) * (1 + 0.4 * breath.run(rng.next()));
            phase += f / rate;
            phase -= std::floor(phase);
            // A reed closes sharply: a narrow pulse rich in harmonics.
            const double reed = std::pow(std::max(0.0, std::sin(kTwoPi * phase)), 3.0) - 0.2;
            double env = 1 - std::exp(-t / (attack / 3));
            if (t > releaseAt) env *= std::exp(-(t - releaseAt) / (tail / 4));
            out[i] += static_cast<float>(env * (0.6 * reed + 1.6 * bell.run(static_cast<float>(reed))));
        }
    }
}

Samples horn(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    Samples out(count(seconds, rate), 0.0f);
    hornInto(out, p, d, seconds, rate, rng);
    scaleTo(out, 0.6f);
    return out;
}

// What comes back of the horn: in the open a hillside or two answers late and dull; in a
// tunnel the walls answer at once and keep answering.
Samples hornEcho(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    const float hornSeconds = param(p, d, "horn");
    Samples dry(count(hornSeconds, rate), 0.0f);
    hornInto(dry, p, d, hornSeconds, rate, rng);
    scaleTo(dry, 0.9f);
    Samples out(count(seconds, rate), 0.0f);
    if (param(p, d, "tunnel") > 0.5f) {
        const double delays[] = {0.031, 0.037, 0.043, 0.053, 0.061, 0.071};
        for (double delay : delays) {
            const size_t lag = static_cast<size_t>(delay * rate);
            Samples comb(out.size(), 0.0f);
            for (size_t i = 0; i < comb.size(); ++i) {
                const float in = i < dry.size() ? dry[i] : 0.0f;
                comb[i] = in + (i >= lag ? 0.8f * comb[i - lag] : 0.0f);
            }
            for (size_t i = 0; i < out.size(); ++i) out[i] += comb[i] / 6.0f;
        }
        // Only the reflections: the horn itself plays from its own source.
        for (size_t i = 0; i < out.size() && i < dry.size(); ++i) out[i] -= dry[i];
        filterAll(out, Filter::lowpass(1800, 0.7, rate));
        scaleTo(out, 0.55f);
    } else {
        const struct { double delay, gain, dull; } answers[] = {{0.42, 0.35, 2200}, {0.95, 0.18, 1400}, {1.6, 0.08, 900}};
        for (const auto& a : answers) {
            Filter dull = Filter::lowpass(a.dull, 0.7, rate);
            const size_t lag = static_cast<size_t>(a.delay * rate);
            for (size_t i = 0; i + lag < out.size() && i < dry.size(); ++i) out[i + lag] += static_cast<float>(a.gain) * dull.run(dry[i]);
        }
    }
    return out;
}

Samples rain(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    const float drops = param(p, d, "drops"), bed = param(p, d, "bed");
    Samples out = seamless(seconds, rate, [&](Samples& s) {
        const double span = static_cast<double>(s.size()) / rate;
        const int n = static_cast<int>(drops * span);
        for (int k = 0; k < n; ++k) {
            const double at = rng.unit() * span;
            const float size = std::pow(rng.unit(), 3.0f);  // many small drops, a few large
            burst(s, rate, at, 0.15 + 0.85 * size, 900 - 500 * size, rng, Filter::highpass(1200, 0.7, rate));
            ring(s, rate, at, rng.range(1800, 4200), 0.25 * size, 250);  // the roof panel answers
        }
        Filter lp = Filter::lowpass(2500, 0.7, rate), hp = Filter::highpass(300, 0.7, rate);
        for (float& v : s) v += bed * hp.run(lp.run(rng.next()));
    });
    scaleTo(out, 0.8f);
    return out;
}

// One sweep of a wiper: the motor, the rubber on wet glass, the knock at the end of its travel.
Samples wiper(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    Samples out(count(seconds, rate), 0.0f);
    const double stroke = std::min<double>(param(p, d, "stroke"), seconds - 0.1);
    Filter rubber = Filter::bandpass(1700, 3, rate), motorTone = Filter::lowpass(400, 0.7, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        if (t > stroke) break;
        const double u = t / stroke, swell = std::sin(M_PI * u);
        const double motor = 0.3 * std::sin(kTwoPi * 95 * t) + 0.15 * std::sin(kTwoPi * 190 * t);
        out[i] += static_cast<float>(swell * motor) + motorTone.run(0.1f * rng.next()) +
                  static_cast<float>(0.6 * swell * swell) * rubber.run(rng.next());
    }
    ring(out, rate, stroke, 70, 0.6, 30);
    burst(out, rate, stroke, 0.3, 120, rng, Filter::lowpass(1200, 0.7, rate));
    scaleTo(out, 0.8f);
    return out;
}

// People talking at once: each voice a pulse train through two moving formants, in syllables.
Samples murmur(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    const int voices = std::clamp(static_cast<int>(param(p, d, "voices")), 1, 40);
    Samples out = seamless(seconds, rate, [&](Samples& s) {
        const double span = static_cast<double>(s.size()) / rate;
        for (int v = 0; v < voices; ++v) {
            const double f0 = rng.range(95, 230);
            const float level = rng.range(0.3f, 1.0f);
            double t = rng.unit() * 0.5;
            while (t < span) {
                const double syllable = rng.range(0.09f, 0.28f);
                Filter f1 = Filter::bandpass(rng.range(300, 850), 4, rate), f2 = Filter::bandpass(rng.range(900, 2300), 5, rate);
                const double pitch = f0 * rng.range(0.9f, 1.15f);
                double phase = 0;
                const size_t a = static_cast<size_t>(t * rate), b = std::min(s.size(), static_cast<size_t>((t + syllable) * rate));
                for (size_t i = a; i < b; ++i) {
                    const double u = static_cast<double>(i - a) / static_cast<double>(b - a);
                    phase += pitch * (1 - 0.1 * u) / rate;
                    const float pulse = phase - std::floor(phase) < 0.08 ? 1.0f : 0.0f;
                    const float src = pulse + 0.05f * rng.next();
                    s[i] += level * static_cast<float>(std::sin(M_PI * u)) * (f1.run(src) + 0.6f * f2.run(src));
                }
                t += syllable + (rng.unit() < 0.25f ? rng.range(0.2f, 0.9f) : rng.range(0.02f, 0.08f));
            }
        }
        // Heard across a platform: the highs go first.
        filterAll(s, Filter::lowpass(2600, 0.7, rate));
    });
    scaleTo(out, 0.8f);
    return out;
}

// Sliding doors: air, the leaves running, the thump as they meet.
Samples doors(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    Samples out(count(seconds, rate), 0.0f);
    const double travel = param(p, d, "travel");
    Filter hiss = Filter::bandpass(2400, 1.2, rate), run = Filter::bandpass(300, 2, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        if (t > travel) break;
        const double env = std::min(1.0, t / 0.03) * std::exp(-t / 0.25);
        const double rumble = std::sin(M_PI * t / travel);
        out[i] += static_cast<float>(0.6 * env) * hiss.run(rng.next()) + static_cast<float>(0.5 * rumble) * run.run(rng.next());
    }
    ring(out, rate, travel, 85, 0.9, 25);
    burst(out, rate, travel, 0.5, 90, rng, Filter::lowpass(1500, 0.7, rate));
    scaleTo(out, 0.85f);
    return out;
}

// A bell's partials (not harmonics), struck in turn for each note.
Samples chime(const Params& p, const Params& d, float seconds, int rate, Rng&) {
    Samples out(count(seconds, rate), 0.0f);
    const float notes[] = {param(p, d, "note1"), param(p, d, "note2"), param(p, d, "note3")};
    const double gap = param(p, d, "gap");
    const struct { double ratio, gain, decay; } partials[] = {{1, 1, 2.2}, {2.0, 0.45, 3.5}, {2.76, 0.3, 5}, {5.4, 0.15, 9}, {0.5, 0.2, 1.6}};
    for (int k = 0; k < 3; ++k) {
        if (notes[k] <= 0) continue;
        for (const auto& part : partials) ring(out, rate, k * gap, notes[k] * part.ratio, part.gain, part.decay);
    }
    scaleTo(out, 0.85f);
    return out;
}

// A guard's pea whistle: a high tone warbled by the pea rattling in the air stream, with breath.
Samples whistle(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    Samples out(count(seconds, rate), 0.0f);
    const double pitch = param(p, d, "pitch"), trill = param(p, d, "trill");
    Filter breath = Filter::bandpass(pitch, 6, rate);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double pea = std::sin(kTwoPi * trill * t);
        phase += pitch * (1 + 0.035 * pea) / rate;
        const double env = std::min(1.0, t / 0.02) * std::clamp((seconds - t) / 0.06, 0.0, 1.0);
        out[i] = static_cast<float>(env * ((0.75 + 0.25 * pea) * std::sin(kTwoPi * phase) + 0.1 * std::sin(kTwoPi * 2 * phase))) +
                 static_cast<float>(0.5 * env) * breath.run(rng.next());
    }
    scaleTo(out, 0.8f);
    return out;
}

// A coin landing on others: a bright inharmonic clink, then a smaller bounce.
Samples coin(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    Samples out(count(seconds, rate), 0.0f);
    const double pitch = param(p, d, "pitch");
    const double ratios[] = {1, 1.58, 2.26, 2.98};
    const double strikes[][2] = {{0, 1.0}, {0.055, 0.45}};
    for (const auto& strike : strikes) {
        burst(out, rate, strike[0], 0.3 * strike[1], 1200, rng, Filter::highpass(3000, 0.7, rate));
        for (size_t k = 0; k < 4; ++k) ring(out, rate, strike[0], pitch * ratios[k] * (1 + 0.01 * rng.next()), strike[1] / (1 + k), 14 + 9 * k);
    }
    scaleTo(out, 0.8f);
    return out;
}

// A pawl snapping over a peg (the fortune wheel), or a switch's click: a tick and a small body.
Samples tick(const Params& p, const Params& d, float seconds, int rate, Rng& rng) {
    Samples out(count(seconds, rate), 0.0f);
    const double pitch = param(p, d, "pitch");
    burst(out, rate, 0, 0.8, 1500, rng, Filter::highpass(2000, 0.7, rate));
    ring(out, rate, 0, pitch, 0.6, 110);
    ring(out, rate, 0, pitch * 1.93, 0.3, 160);
    ring(out, rate, 0.0008, param(p, d, "body"), 0.5, 70);
    scaleTo(out, 0.9f);
    return out;
}

using Render = Samples (*)(const Params&, const Params&, float, int, Rng&);
struct Model {
    Render render;
    Params defaults;
};

const std::map<std::string, Model>& models() {
    static const std::map<std::string, Model> all = {
        {"diesel", {diesel, {{"rpm", 420}, {"cylinders", 12}, {"body", 62}, {"brightness", 1400}, {"turbo", 1900}, {"turboGain", 0.015f}}}},
        {"electric", {electric, {{"whine", 380}, {"gear", 4.6f}, {"hum", 100}}}},
        {"rail_click", {railClick, {{"ring", 1}, {"thud", 105}}}},
        {"noise_band", {filteredNoise, {{"low", 40}, {"high", 400}, {"sway", 0.3f}}}},
        {"squeal", {squeal, {{"pitch", 2800}, {"wobble", 5}}}},
        {"air", {air, {{"low", 1200}, {"high", 9000}, {"hold", 0.05f}, {"fall", 0.35f}}}},
        {"horn", {horn, {{"note1", 277.2f}, {"note2", 349.2f}, {"note3", 415.3f}, {"attack", 0.09f}, {"tail", 0.35f}}}},
        {"horn_echo", {hornEcho, {{"note1", 277.2f}, {"note2", 349.2f}, {"note3", 415.3f}, {"attack", 0.09f}, {"tail", 0.35f}, {"horn", 1.4f}, {"tunnel", 0}}}},
        {"rain", {rain, {{"drops", 260}, {"bed", 0.12f}}}},
        {"wiper", {wiper, {{"stroke", 0.55f}}}},
        {"murmur", {murmur, {{"voices", 12}}}},
        {"doors", {doors, {{"travel", 0.7f}}}},
        {"chime", {chime, {{"note1", 659.3f}, {"note2", 523.3f}, {"note3", 392.0f}, {"gap", 0.42f}}}},
        {"whistle", {whistle, {{"pitch", 2900}, {"trill", 27}}}},
        {"coin", {coin, {{"pitch", 2100}}}},
        {"tick", {tick, {{"pitch", 1900}, {"body", 420}}}},
    };
    return all;
}

}  // namespace

bool SoundModels::known(const std::string& model) { return models().count(model) > 0; }

const SoundModels::Params& SoundModels::defaults(const std::string& model) {
    static const Params none;
    auto it = models().find(model);
    return it == models().end() ? none : it->second.defaults;
}

std::vector<std::string> SoundModels::names() {
    std::vector<std::string> out;
    for (const auto& [name, m] : models()) out.push_back(name);
    return out;
}

std::vector<float> SoundModels::render(const std::string& model, const Params& params, float seconds, int sampleRate,
                                       std::uint32_t seed) {
    auto it = models().find(model);
    if (it == models().end() || sampleRate <= 0 || !(seconds > 0) || seconds > 600) return {};
    Rng rng(seed);
    Samples out = it->second.render(params, it->second.defaults, seconds, sampleRate, rng);
    for (float& v : out)
        if (!std::isfinite(v)) v = 0;
    return out;
}

}  // namespace tsim
