#pragma once

#include <memory>
#include <string>

#include "widgets/qtservices.h"

namespace numira::shell {

class Taviso;

// The services of the calculator program: notices go to its own notice
// window `aviso`, created with the services and reused for every notice.
class NumiraServices : public widgets::QtServices {
public:
  NumiraServices();
  ~NumiraServices() override;

  void notice(const std::string& text) override;
  void setNoticeTexts(const std::string& title, const std::string& button) override;

  Taviso& aviso() { return *aviso_; }

private:
  std::unique_ptr<Taviso> aviso_;
};

}  // namespace numira::shell
