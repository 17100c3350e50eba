#include <QApplication>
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

  // A portable copy keeps the settings in its program folder and finds the
  // organizer's tables in the working folder; an installed one keeps both
  // per user, first copied from what it ships. The system's power-off
  // service is made here and nowhere else, so no test can reach it.
  const QString program = base::programFolder();
  const base::UserFolders user = base::userFolders(program);
  shell::NumiraApplication numira({program, user.settings, user.data, !user.portable},
                                  std::make_unique<shell::NumiraServices>(),
                                  std::make_unique<platform::LogindPowerService>());
  numira.start(&instance);

  // A start in the iconized view leaves the window minimised.
  if (!(numira.form().windowState() & Qt::WindowMinimized)) numira.form().show();
  return QApplication::exec();
}
