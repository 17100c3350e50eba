#pragma once

#include <QString>

#include <functional>

namespace numira::platform {

// What rings the timers' alarm: the sound played `times` times, `gapMs`
// apart, from the event loop.
class AlarmPlayer {
public:
  virtual ~AlarmPlayer() = default;
  virtual void ring(int times, int gapMs) = 0;
};

// The sound library is loaded on the first alarm, so the programs do not
// load the audio stack at every start: `alarmModuleName` is its file name in
// the program folder and `kCreateAlarmPlayer` the function it exports, of
// type CreateAlarmPlayer (a new player over the WAV file; `beep` rings where
// the sound cannot).
inline constexpr const char* kAlarmModuleName = "libnumira_alarmsound.so";
inline constexpr const char* kCreateAlarmPlayer = "numira_create_alarm_player";
using CreateAlarmPlayer = AlarmPlayer* (*)(const QString& wavPath, std::function<void()> beep);

}  // namespace numira::platform
