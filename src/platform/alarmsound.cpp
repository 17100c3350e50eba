#include "alarmsound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace numira::platform {

AlarmSound::AlarmSound(QString wavPath, std::function<void()> beep, QObject* parent)
    : QObject(parent), path_(std::move(wavPath)), beep_(std::move(beep)) {
  // A coarse timer may fire up to 5% early, which would bunch the rings up.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &AlarmSound::ringOnce);
}

AlarmSound::~AlarmSound() = default;

void AlarmSound::ring(int times, int gapMs) {
  timer_.stop();
  left_ = std::max(times, 0);
  if (left_ == 0) return;
  timer_.setInterval(std::max(gapMs, 0));
  ringOnce();
  if (left_ > 0) timer_.start();
}

void AlarmSound::ringOnce() {
  if (left_ <= 0) {
    timer_.stop();
    return;
  }
  if (--left_ == 0) timer_.stop();
  if (canSound()) {
    effect_->play();
  } else if (beep_) {
    beep_();
  }
}

// The sound is loaded the first time it may play; a file that is missing,
// or a machine without an audio output, never touches the audio system.
bool AlarmSound::canSound() {
  if (!QFileInfo::exists(path_)) return false;
  if (QMediaDevices::audioOutputs().isEmpty()) return false;
  if (!effect_) {
    effect_ = new QSoundEffect(this);
    effect_->setSource(QUrl::fromLocalFile(path_));
  }
  return effect_->status() != QSoundEffect::Error;
}

}  // namespace numira::platform
