#include "run.h"

#include <QApplication>

#include "base/paths.h"
#include "widgets/hintstyle.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "platform/singleinstance.h"
#include "widgets/qtservices.h"

namespace numira::modframe {

int runModule(int argc, char** argv, Module module, PageFactory pages) {
  const ModuleInfo& info = moduleInfo(module);
  QApplication app(argc, argv);
  QApplication::setApplicationName(info.program);
  QApplication::setApplicationDisplayName(info.caption);

  // The lock names differ from the main program's, so a module never takes
  // its place; a second start of this file wakes the running copy.
  platform::SingleInstance instance(info.lockName, QCoreApplication::applicationFilePath());
  if (instance.start() != platform::SingleInstance::Outcome::First) return 0;

  widgets::installHintStyle(app);
  widgets::QtServices services;
  QtPrintService printer;
  // The modules only read the settings numira writes: in the program folder
  // of a portable copy, per user for an installed one.
  const QString program = base::programFolder();
  const base::UserFolders folders = base::userFolders(program);
  // A portable copy keeps the module's data beside the program.
  ModuleWindow window(module, std::move(pages), program, services, printer, nullptr, folders.settings,
                      folders.portable ? program : folders.data);
  QObject::connect(&instance, &platform::SingleInstance::activationRequested, &window,
                   [&window] { window.bringToFront(); });
  window.show();
  return QApplication::exec();
}

}  // namespace numira::modframe
