#include <QApplication>
#include <exception>

#include "base/notation.h"
#include "calc/calculator.h"
#include "shell/form1.h"
#include "shell/shellservices.h"

int main(int argc, char** argv) {
  using namespace numira;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("numira"));
  QApplication::setApplicationDisplayName(QStringLiteral("Numira"));

  // European until the settings choose the notation.
  base::Notation::setCurrent(base::Notation::european());

  shell::NumiraServices services;
  calc::Calculator calc(base::Notation::current(), services);
  shell::TForm1 form(calc, services);

  // Pressing "=" once starts the displays and the history from a computed 0.
  try {
    calc.operarClick('=');
  } catch (const std::exception&) {
    services.message("Error en expresión");
  }

  form.show();
  return QApplication::exec();
}
