#pragma once

#include <QObject>

class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::stats {

class ListResults;

// One of the list's three result pages: "Medidas de posición" (`TabSheet6`),
// "Medidas de dispersión" (`TabSheet7`) and "Momentos" (`TabSheet8`). Each
// field is a result edit (tag 1) under its label; the page shows the
// module's last results whenever they change and when it is built, a
// result the data leave undefined as an empty field.
class ListResultsPage : public QObject {
  Q_OBJECT

public:
  ListResultsPage(QWidget* sheet, modframe::ModuleWindow& window);

private:
  void show();

  QWidget* sheet_;
  ListResults& results_;
};

}  // namespace numira::stats
