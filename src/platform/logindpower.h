#pragma once

#include "platform/power.h"

namespace numira::platform {

// Power-off through logind on the system bus (org.freedesktop.login1). Only
// the calculator program makes one; everything else uses NoPowerService.
class LogindPowerService : public PowerService {
public:
  PowerAnswer canPowerOff(QString* why) override;
  void powerOff(std::function<void(bool ok, const QString& why)> done) override;
};

}  // namespace numira::platform
