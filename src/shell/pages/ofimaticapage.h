#pragma once

#include "shell/pages/page.h"

namespace numira::calc {
class Calculator;
}

namespace numira::shell {

class NumberBasePanel;

// The page "ofimatica" ("C. Ofi."): the number-base panel at the top left;
// the paper and clothing sizes beside it and the byte row below it arrive
// with their features.
class OfimaticaPage : public Page {
  Q_OBJECT

public:
  explicit OfimaticaPage(calc::Calculator& calc, QWidget* parent = nullptr);

  // The number-base panel, once the page is built.
  NumberBasePanel* numberBases() const { return numberBases_; }

protected:
  void build() override;

private:
  calc::Calculator& calc_;
  NumberBasePanel* numberBases_ = nullptr;
};

}  // namespace numira::shell
