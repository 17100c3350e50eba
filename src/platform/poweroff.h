#pragma once

#include <QString>

#include <functional>

#include "platform/power.h"

namespace numira::platform {

// Everything the program saves at exit is saved first; nothing is switched
// off when a save failed or the system refuses.
// saveAll: true when every save succeeded, else false with the reason in *why.
// done: called once with the notice to show (empty when the power-off
// request was accepted by the system).
void powerOffAfterSaving(const std::function<bool(QString* why)>& saveAll, PowerService& power,
                         std::function<void(const QString& notice)> done);

}  // namespace numira::platform
