#include "application.h"

#include <QDir>
#include <QFileInfo>

#include "base/notation.h"
#include "base/paths.h"
#include "calc/calculator.h"
#include "organizer/organizertables.h"
#include "platform/power.h"
#include "platform/poweroff.h"
#include "platform/singleinstance.h"
#include "shell/form1.h"

namespace numira::shell {

namespace {

// The user's folder of a kind, made when missing; false with the reason.
bool makeFolder(const QString& folder, QStringList& problems) {
  if (QDir().mkpath(folder)) return true;
  problems << QStringLiteral("No se pudo crear la carpeta %1").arg(folder);
  return false;
}

// The user's copy of a shipped file, looked up in the program folder without
// regard to case; a copy that fails is kept for the report.
void copyShipped(const QString& programFolder, const QString& userFile, QStringList& problems) {
  const QString shipped = base::findFileNoCase(programFolder, QFileInfo(userFile).fileName());
  QString error;
  if (!shipped.isEmpty() && !base::ensureUserCopy(shipped, userFile, &error)) problems << error;
}

}  // namespace

NumiraApplication::NumiraApplication(const QString& programFolder, const QString& dataFolder,
                                     std::unique_ptr<base::Services> services,
                                     std::unique_ptr<platform::PowerService> power)
    : NumiraApplication(Folders{programFolder, programFolder, dataFolder}, std::move(services), std::move(power)) {}

NumiraApplication::NumiraApplication(const Folders& folders, std::unique_ptr<base::Services> services,
                                     std::unique_ptr<platform::PowerService> power)
    : services_(std::move(services)),
      power_(std::move(power)),
      startup_(std::make_unique<Startup>(folders.program, folders.settings, folders.data)) {
  if (!power_) power_ = std::make_unique<platform::NoPowerService>();
  if (folders.userCopies && makeFolder(folders.settings, copyProblems_)) {
    copyShipped(folders.program, QDir(folders.settings).filePath(kSettingsFile), copyProblems_);
  }
  startup_->cargainis(QStringLiteral("carga"));
  base::Notation::setCurrent(startup_->settings.notation());
  data_ = std::make_unique<organizer::DataModule1>(folders.data);
  if (folders.userCopies && makeFolder(folders.data, copyProblems_)) {
    for (const table::Table* table : data_->tables()) copyShipped(folders.program, table->fileName(), copyProblems_);
  }
  calc_ = std::make_unique<calc::Calculator>(base::Notation::current(), *services_);
  form_ = std::make_unique<TForm1>(*calc_, *services_);
  startup_->attach(*form_, *calc_, *services_);
  // A countdown that ends by powering off saves everything first; a failed
  // save, or a system that refuses, leaves the computer on and says why.
  form_->chronoBinding().powerOff = [this] {
    platform::powerOffAfterSaving([this](QString* why) { return startup_->saveEverything(why); }, *power_,
                                  [this](const QString& notice) {
                                    if (!notice.isEmpty()) services_->notice(notice.toStdString());
                                  });
  };
}

NumiraApplication::~NumiraApplication() = default;

void NumiraApplication::start(platform::SingleInstance* instance) {
  if (instance) {
    QObject::connect(instance, &platform::SingleInstance::activationRequested, form_.get(), &TForm1::bringToFront);
  }
  for (const QString& problem : copyProblems_) services_->message(problem.toStdString());
  startup_->attachData(*data_);
  startup_->FormCreate();
}

}  // namespace numira::shell
