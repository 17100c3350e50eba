// The alarm sound as a module of its own, loaded on the first alarm: only
// then does the program load the audio libraries.
#include "platform/alarmsound.h"

extern "C" __attribute__((visibility("default"))) numira::platform::AlarmPlayer* numira_create_alarm_player(
    const QString& wavPath, std::function<void()> beep) {
  return new numira::platform::AlarmSound(wavPath, std::move(beep));
}
