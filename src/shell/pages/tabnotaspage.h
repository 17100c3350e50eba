#pragma once

#include "shell/pages/page.h"

namespace numira::shell {

// The page "Tabnotas". The notes of the organizer. Its controls arrive with that feature; until
// then it is an empty sheet.
class TabnotasPage : public EmptyPage {
  Q_OBJECT

public:
  explicit TabnotasPage(QWidget* parent = nullptr) : EmptyPage("Tabnotas", QString::fromUtf8("Notas"), parent) {}
};

}  // namespace numira::shell
