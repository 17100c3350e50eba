#include "application.h"

#include "base/notation.h"
#include "calc/calculator.h"
#include "organizer/organizertables.h"
#include "platform/power.h"
#include "platform/poweroff.h"
#include "platform/singleinstance.h"
#include "shell/form1.h"

namespace numira::shell {

NumiraApplication::NumiraApplication(const QString& programFolder, const QString& dataFolder,
                                     std::unique_ptr<base::Services> services,
                                     std::unique_ptr<platform::PowerService> power)
    : services_(std::move(services)), power_(std::move(power)), startup_(std::make_unique<Startup>(programFolder)) {
  if (!power_) power_ = std::make_unique<platform::NoPowerService>();
  startup_->cargainis(QStringLiteral("carga"));
  base::Notation::setCurrent(startup_->settings.notation());
  data_ = std::make_unique<organizer::DataModule1>(dataFolder);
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
  startup_->attachData(*data_);
  startup_->FormCreate();
}

}  // namespace numira::shell
