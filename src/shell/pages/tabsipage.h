#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/pages/page.h"

class QLabel;
class QToolButton;

namespace numira::base {
class Services;
}
namespace numira::calc {
class Calculator;
}

namespace numira::shell {

class SiRowPanel;

// The page "C. SI": the title strip `TituloSMI` with the information key
// `infor12`, the column headings and the five rows of SI multiples
// (length, area, volume, mass, capacity), each a `SiRowPanel`.
class TabSIPage : public Page {
  Q_OBJECT

public:
  TabSIPage(calc::Calculator& calc, base::Services& services, QWidget* parent = nullptr);

  // The rows once the page is built, top to bottom.
  const std::array<SiRowPanel*, 5>& rows() const { return rows_; }

  // The unit names of the five rows in the language in use; kept until the
  // page is built.
  void setNames(const std::array<std::vector<std::string>, 5>& names);

  // `infor12`: the information notice of the caller.
  std::function<void(const QString& caller)> showInfo;

protected:
  void build() override;

private:
  calc::Calculator& calc_;
  base::Services& services_;
  QLabel* TituloSMI = nullptr;
  QToolButton* infor12 = nullptr;
  std::array<SiRowPanel*, 5> rows_{};
  std::optional<std::array<std::vector<std::string>, 5>> names_;
};

}  // namespace numira::shell
