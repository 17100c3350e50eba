#pragma once

#include <QString>

#include <functional>

#include "platform/power.h"

namespace numira::testing {

// A power service that answers from a script and counts the power-off
// requests; nothing is ever switched off.
class FakePowerService : public platform::PowerService {
public:
  platform::PowerAnswer canPowerOff(QString* why) override {
    if (why) *why = answerWhy;
    return answer;
  }
  void powerOff(std::function<void(bool ok, const QString& why)> done) override {
    ++powerOffRequests;
    done(accepts, accepts ? QString() : refusal);
  }

  platform::PowerAnswer answer = platform::PowerAnswer::Yes;
  QString answerWhy;
  // What the system says to the request.
  bool accepts = true;
  QString refusal;
  int powerOffRequests = 0;
};

}  // namespace numira::testing
