#pragma once

#include "shell/pages/page.h"

namespace numira::shell {

// The page "TabTareas". The tasks of the organizer. Its controls arrive with that feature; until
// then it is an empty sheet.
class TabTareasPage : public EmptyPage {
  Q_OBJECT

public:
  explicit TabTareasPage(QWidget* parent = nullptr) : EmptyPage("TabTareas", QString::fromUtf8("Tareas"), parent) {}
};

}  // namespace numira::shell
