#pragma once

#include "shell/pages/page.h"

namespace numira::shell {

// The page "Tabcrono". The chronometer, the countdown alarm and the power-off timer. Its controls arrive with that feature; until
// then it is an empty sheet.
class TabcronoPage : public EmptyPage {
  Q_OBJECT

public:
  explicit TabcronoPage(QWidget* parent = nullptr) : EmptyPage("Tabcrono", QString::fromUtf8("Crono-alarma"), parent) {}
};

}  // namespace numira::shell
