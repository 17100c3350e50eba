#pragma once

#include "shell/pages/page.h"

namespace numira::shell {

// The page "TabCaja". The cash book of the organizer. Its controls arrive with that feature; until
// then it is an empty sheet.
class TabCajaPage : public EmptyPage {
  Q_OBJECT

public:
  explicit TabCajaPage(QWidget* parent = nullptr) : EmptyPage("TabCaja", QString::fromUtf8("Caja"), parent) {}
};

}  // namespace numira::shell
