#include <QApplication>
#include <QDir>
#include <memory>

#include "base/paths.h"
#include "platform/logindpower.h"
#include "platform/singleinstance.h"
#include "shell/application.h"
#include "shell/form1.h"
#include "shell/shellservices.h"

int main(int argc, char** argv) {
  using namespace numira;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("numira"));
  QApplication::setApplicationDisplayName(QStringLiteral("Numira"));

  // One running copy: a second start of this program file brings the first
  // one forward and ends here without a window.
  platform::SingleInstance instance(QStringLiteral("numira"), QCoreApplication::applicationFilePath());
  if (instance.start() != platform::SingleInstance::Outcome::First) return 0;

  // The organizer's table files are looked up in the current folder. The
  // system's power-off service is made here and nowhere else, so no test can
  // reach it.
  shell::NumiraApplication numira(base::programFolder(), QDir::currentPath(), std::make_unique<shell::NumiraServices>(),
                                  std::make_unique<platform::LogindPowerService>());
  numira.start(&instance);

  // A start in the iconized view leaves the window minimised.
  if (!(numira.form().windowState() & Qt::WindowMinimized)) numira.form().show();
  return QApplication::exec();
}
