#pragma once

#include "shell/pages/page.h"

namespace numira::shell {

// The page "ofimatica". Paper and clothing sizes. Its controls arrive with that feature; until
// then it is an empty sheet.
class OfimaticaPage : public EmptyPage {
  Q_OBJECT

public:
  explicit OfimaticaPage(QWidget* parent = nullptr) : EmptyPage("ofimatica", QString::fromUtf8("C. Ofi."), parent) {}
};

}  // namespace numira::shell
