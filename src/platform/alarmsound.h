#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

#include "platform/alarmplayer.h"

class QSoundEffect;

namespace numira::platform {

// The alarm of the timers: the shipped sound played a number of times, a
// gap apart, from the event loop (never a blocking wait). A ring that
// cannot sound (no audio output, the file missing, the sound reporting an
// error) calls `beep` instead, so an alarm is never silent.
class AlarmSound : public QObject, public AlarmPlayer {
public:
  AlarmSound(QString wavPath, std::function<void()> beep, QObject* parent = nullptr);
  ~AlarmSound() override;

  // The first ring at once, then one every `gapMs` until `times` rang. A
  // new call replaces the rings still due.
  void ring(int times, int gapMs) override;

private:
  void ringOnce();
  bool canSound();

  QString path_;
  std::function<void()> beep_;
  QSoundEffect* effect_ = nullptr;
  QTimer timer_;
  int left_ = 0;
};

}  // namespace numira::platform
