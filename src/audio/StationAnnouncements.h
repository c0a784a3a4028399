#pragma once
// The platform's announcement of a station by name ("This is Surat."): the words before the
// name and the name itself, spoken at build time (scripts/speak-stations) into the speech
// folder, joined into one clip of the clip library the first time a station is announced.
#include <string>

namespace tsim {

class StationAnnouncements {
public:
    // The build's speech folder unless set (tests may point elsewhere).
    static const std::string& folder();
    static void setFolder(std::string folder);

    // The clip's name in the clip library; empty when the station's words are missing (said once).
    static std::string clipFor(const std::string& station);
};

}  // namespace tsim
