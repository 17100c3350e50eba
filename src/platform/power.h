#pragma once

#include <QString>

#include <functional>

namespace numira::platform {

// What the system answers when asked whether this user may power the machine off.
enum class PowerAnswer { Yes, Challenge, No, NotAvailable, Absent };

class PowerService {
public:
  virtual ~PowerService() = default;
  // Whether the system would power off for this user; `why` says more when
  // the answer is not Yes/Challenge (Absent: no logind on the bus, with the
  // bus error).
  virtual PowerAnswer canPowerOff(QString* why) = 0;
  // Asks the system to power off, letting the desktop ask for authorisation;
  // `done` is called once, later or at once, with false and the reason when
  // the request was refused or failed. Never blocks the event loop.
  virtual void powerOff(std::function<void(bool ok, const QString& why)> done) = 0;
};

// The service of everything that must never switch the machine off (tests,
// the other programs): answers Absent and refuses.
class NoPowerService : public PowerService {
public:
  PowerAnswer canPowerOff(QString* why) override {
    if (why) *why = QStringLiteral("power-off is not offered by this program");
    return PowerAnswer::Absent;
  }
  void powerOff(std::function<void(bool ok, const QString& why)> done) override {
    if (done) done(false, QStringLiteral("power-off is not offered by this program"));
  }
};

}  // namespace numira::platform
