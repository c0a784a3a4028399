#include "audio/StationAnnouncements.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioClips.h"
#include "platform/media/WavFile.h"

namespace tsim {

namespace {

std::string& folderSetting() {
    static std::string folder = TSIM_SPEECH_DIR;
    return folder;
}

// A breath between the words before the name and the name.
constexpr double kPauseSeconds = 0.12;

std::optional<WavData> words(const std::string& file) {
    std::string problem;
    auto wav = WavFile::read(StationAnnouncements::folder() + "/" + file, problem);
    if (!wav || wav->channels != 1) {
        log::errorOnce("announcement:" + file, "no spoken announcement: " + (wav ? file + " is not mono" : problem));
        return std::nullopt;
    }
    return wav;
}

}  // namespace

const std::string& StationAnnouncements::folder() { return folderSetting(); }

void StationAnnouncements::setFolder(std::string folder) { folderSetting() = std::move(folder); }

std::string StationAnnouncements::clipFor(const std::string& station) {
    if (station.empty()) return "";
    const std::string name = "announce:" + station;
    if (AudioClips::has(name)) return name;
    std::string file = station;
    std::replace(file.begin(), file.end(), ' ', '_');
    const auto said = words("announce_" + file + ".wav");
    if (!said) return "";
    std::vector<float> samples;
    if (const auto lead = words("announce_lead.wav"); lead && lead->sampleRate == said->sampleRate) {
        samples = lead->samples;
        samples.resize(samples.size() + static_cast<size_t>(kPauseSeconds * said->sampleRate), 0.0f);
    }
    samples.insert(samples.end(), said->samples.begin(), said->samples.end());
    AudioClips::add(std::make_shared<const AudioClip>(name, std::move(samples), said->sampleRate));
    return name;
}

}  // namespace tsim
