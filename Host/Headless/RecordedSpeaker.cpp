/*
 * Notes sounds as events instead of playing them, and keeps the state of the current music. Music
 * that does not loop gets its length from the file, and advance() counts that down on the virtual
 * clock.
 */
#include "RecordedSpeaker.h"

#include "Host/Shared/BigEndian.h"

namespace host {
namespace {

std::string bareName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// From the count of frames that the encoder leaves in the first one, so that nothing need be decoded.
float secondsOfMp3(std::string_view file) {
    constexpr float SECONDS_PER_FRAME = 1152.0f / 44100;
    // npos is the largest value, so min picks whichever tag exists. The count follows 4 bytes of
    // tag and 4 of flags; 1000 frames make about 26.1 seconds.
    const size_t header = std::min(file.find("Xing"), file.find("Info"));
    return header == file.npos ? 0 : float(bigEndian(file, header + 8, 4)) * SECONDS_PER_FRAME;
}

}  // namespace

void RecordedSpeaker::advance(float seconds) {
    // Paused music fails the first test, so its remaining time stands still.
    if (current.isPlaying() && !current.loops && (secondsLeft -= seconds) <= 0) stopMusic();
}

void RecordedSpeaker::preload(const std::string& path) { preloads.push_back(bareName(path)); }

void RecordedSpeaker::playEffect(const std::string& path, float volume) {
    events.push_back({.kind = Event::Kind::Effect, .file = bareName(path), .volume = volume});
}

void RecordedSpeaker::playMusic(const std::string& path, bool loop) {
    // The volume carries over from the last music, while a pause does not.
    current = {.file = bareName(path), .volume = current.volume, .loops = loop};
    // A missing file or one without the tag has length 0 and ends at the next advance.
    if (!loop) secondsLeft = secondsOfMp3(storage.readAsset(path).value_or(""));
    events.push_back({.kind = Event::Kind::Music, .file = current.file, .volume = current.volume});
}

}  // namespace host
