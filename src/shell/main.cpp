#include <QApplication>
#include <QDir>
#include <exception>

#include "base/notation.h"
#include "base/paths.h"
#include "calc/calculator.h"
#include "organizer/organizertables.h"
#include "platform/singleinstance.h"
#include "shell/form1.h"
#include "shell/shellservices.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  using namespace numira;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("numira"));
  QApplication::setApplicationDisplayName(QStringLiteral("Numira"));

  // One running copy: a second start of this program file brings the first
  // one forward and ends here without a window.
  platform::SingleInstance instance(QStringLiteral("numira"), QCoreApplication::applicationFilePath());
  if (instance.start() != platform::SingleInstance::Outcome::First) return 0;

  shell::Startup startup(base::programFolder());
  startup.cargainis(QStringLiteral("carga"));
  base::Notation::setCurrent(startup.settings.notation());

  // The organizer's table files are looked up in the current folder.
  organizer::DataModule1 data(QDir::currentPath());
  shell::NumiraServices services;
  calc::Calculator calc(base::Notation::current(), services);
  shell::TForm1 form(calc, services);
  startup.attach(form, calc, services);
  startup.attachData(data);
  startup.FormCreate();

  QObject::connect(&instance, &platform::SingleInstance::activationRequested, &form, &shell::TForm1::bringToFront);

  // A start in the iconized view leaves the window minimised.
  if (!(form.windowState() & Qt::WindowMinimized)) form.show();
  return QApplication::exec();
}
