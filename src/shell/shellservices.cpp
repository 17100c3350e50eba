#include "shellservices.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QString>

#include "aviso.h"
#include "base/paths.h"
#include "platform/alarmplayer.h"

namespace numira::shell {

NumiraServices::NumiraServices() : aviso_(std::make_unique<Taviso>()) {}

NumiraServices::~NumiraServices() = default;

void NumiraServices::setNoticeTexts(const std::string& title, const std::string& button) {
  aviso_->setTexts(QString::fromStdString(title), QString::fromStdString(button));
}

// The sound is made at the first alarm: most runs never ring, so the audio
// libraries are loaded only then, from the module beside the program. Where
// the module cannot be loaded the alarm beeps.
void NumiraServices::alarm(int times, int gapMs) {
  if (!alarm_ && !alarmTried_) {
    alarmTried_ = true;
    QLibrary module(QDir(base::programFolder()).filePath(QString::fromLatin1(platform::kAlarmModuleName)));
    if (auto create = reinterpret_cast<platform::CreateAlarmPlayer>(module.resolve(platform::kCreateAlarmPlayer))) {
      alarm_.reset(create(base::programFolder() + QStringLiteral("/sounds/alarma.wav"), [] { QApplication::beep(); }));
    }
  }
  if (alarm_)
    alarm_->ring(times, gapMs);
  else
    widgets::QtServices::alarm(times, gapMs);
}

void NumiraServices::notice(const std::string& text) { aviso_->muestraaviso(QString::fromStdString(text)); }

}  // namespace numira::shell
