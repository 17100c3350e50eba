#pragma once

#include "shell/pages/page.h"

namespace numira::shell {

// The page "TabSI". The SI multiples converter. Its controls arrive with that feature; until
// then it is an empty sheet.
class TabSIPage : public EmptyPage {
  Q_OBJECT

public:
  explicit TabSIPage(QWidget* parent = nullptr) : EmptyPage("TabSI", QString::fromUtf8("C. SI"), parent) {}
};

}  // namespace numira::shell
