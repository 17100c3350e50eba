#pragma once

#include "shell/pages/page.h"

namespace numira::shell {

// The page "Conversor". Imperial units, temperatures and the angle conversions. Its controls arrive with that feature; until
// then it is an empty sheet.
class ConversorPage : public EmptyPage {
  Q_OBJECT

public:
  explicit ConversorPage(QWidget* parent = nullptr) : EmptyPage("Conversor", QString::fromUtf8("C. Ang."), parent) {}
};

}  // namespace numira::shell
