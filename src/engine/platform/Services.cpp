#include "engine/platform/Services.h"

namespace marlovex {

// Values follow the field order of ServiceEvents, so reordering either misplaces lists.
ServiceEvents RecordingServices::takeEvents() {
    return {audio.takePlayed(), host.takeCalls(), browser.takeUrls(), audio.takeMissing(), audio.musicPlaying()};
}

} // namespace marlovex
