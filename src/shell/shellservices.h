#pragma once

#include <memory>
#include <string>

#include "widgets/qtservices.h"

namespace numira::platform {
class AlarmPlayer;
}

namespace numira::shell {

class Taviso;

// The services of the calculator program: notices go to its own notice
// window `aviso`, created with the services and reused for every notice;
// the alarm plays the shipped sound "sounds/alarma.wav" of the program
// folder, or beeps where it cannot.
class NumiraServices : public widgets::QtServices {
public:
  NumiraServices();
  ~NumiraServices() override;

  void notice(const std::string& text) override;
  void setNoticeTexts(const std::string& title, const std::string& button) override;
  void alarm(int times, int gapMs) override;

  Taviso& aviso() { return *aviso_; }

private:
  std::unique_ptr<Taviso> aviso_;
  std::unique_ptr<platform::AlarmPlayer> alarm_;
  bool alarmTried_ = false;
};

}  // namespace numira::shell
