/*
 * Runs the power-off sequence in a fixed order: save, ask the PowerService whether power-off is
 * allowed, and only then request it. Every outcome ends in a single call to `done` with a Spanish
 * notice, which is empty when the request was accepted.
 */
#include "poweroff.h"

#include <utility>

namespace numira::platform {

namespace {

const QString kPrefix = QStringLiteral("No se apaga el equipo: ");

}  // namespace

void powerOffAfterSaving(const std::function<bool(QString* why)>& saveAll, PowerService& power,
                         std::function<void(const QString& notice)> done) {
  QString why;
  if (!saveAll(&why)) {
    done(kPrefix + QStringLiteral("no se pudo guardar ") + why);
    return;
  }
  // Cleared so that text left by a successful saveAll cannot leak into the power-off notice.
  why.clear();
  switch (power.canPowerOff(&why)) {
    case PowerAnswer::Yes:
    case PowerAnswer::Challenge:
      break;
    case PowerAnswer::Absent:
      done(kPrefix + QStringLiteral("el sistema no ofrece el apagado (") + why + QLatin1Char(')'));
      return;
    case PowerAnswer::No:
    case PowerAnswer::NotAvailable:
      done(kPrefix + QStringLiteral("el sistema no lo autoriza"));
      return;
  }
  // The answer may come after the desktop asked for a password: `done` goes
  // with the request.
  power.powerOff([done = std::move(done)](bool ok, const QString& reason) {
    done(ok ? QString() : kPrefix + reason);
  });
}

}  // namespace numira::platform
