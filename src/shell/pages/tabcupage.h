#pragma once

#include "shell/pages/page.h"

namespace numira::shell {

// The page "Tabcu". The universal converter. Its controls arrive with that feature; until
// then it is an empty sheet.
class TabcuPage : public EmptyPage {
  Q_OBJECT

public:
  explicit TabcuPage(QWidget* parent = nullptr) : EmptyPage("Tabcu", QString::fromUtf8("C. Univ."), parent) {}
};

}  // namespace numira::shell
