#include "shellservices.h"

#include <QApplication>
#include <QString>

#include "aviso.h"
#include "base/paths.h"
#include "platform/alarmsound.h"

namespace numira::shell {

NumiraServices::NumiraServices() : aviso_(std::make_unique<Taviso>()) {}

NumiraServices::~NumiraServices() = default;

void NumiraServices::setNoticeTexts(const std::string& title, const std::string& button) {
  aviso_->setTexts(QString::fromStdString(title), QString::fromStdString(button));
}

// The sound is made at the first alarm: most runs never ring.
void NumiraServices::alarm(int times, int gapMs) {
  if (!alarm_) {
    alarm_ = std::make_unique<platform::AlarmSound>(base::programFolder() + QStringLiteral("/sounds/alarma.wav"),
                                                     [] { QApplication::beep(); });
  }
  alarm_->ring(times, gapMs);
}

void NumiraServices::notice(const std::string& text) { aviso_->muestraaviso(QString::fromStdString(text)); }

}  // namespace numira::shell
