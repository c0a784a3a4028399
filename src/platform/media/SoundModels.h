#pragma once
// Sounds made by modelling what makes them, rather than from plain waves: a diesel's cylinders
// firing in turn, a wheel striking a rail joint, brake shoes, an air horn's chord and its echo,
// raindrops, a crowd. Each model has named parameters with defaults; content picks a model by
// name and sets what it wants. Rendering is deterministic for a seed. Loops come out seamless:
// periodic models fit whole cycles in their length, noisy ones are cross-faded end to start.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tsim {

class SoundModels {
public:
    using Params = std::map<std::string, float>;

    static bool known(const std::string& model);
    // The parameters a model takes, with their defaults (empty for an unknown model).
    static const Params& defaults(const std::string& model);
    static std::vector<std::string> names();

    // Mono samples of `seconds` (a periodic model may round it to whole cycles). Unknown
    // parameters are ignored; missing ones take their defaults.
    static std::vector<float> render(const std::string& model, const Params& params, float seconds, int sampleRate,
                                     std::uint32_t seed);
};

}  // namespace tsim
