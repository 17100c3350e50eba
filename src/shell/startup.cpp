#include "startup.h"

#include <exception>

#include "base/inifile.h"
#include "organizer/organizertables.h"
#include "shell/currency.h"
#include "shell/form1.h"
#include "shell/language.h"
#include "shell/views.h"

namespace numira::shell {

Startup::Startup(QString programFolder, QObject* parent)
    : QObject(parent), folder_(std::move(programFolder)), file_(folder_ + kSettingsFile) {}

void Startup::cargainis(const QString& mode) {
  // The view in use is taken from the view menu's check mark first; a load
  // then replaces it with the stored value.
  if (form_) {
    const View checked = form_->checkedView();
    if (checked != View::Iconized) settings.vista = static_cast<int>(checked);
  }
  if (mode == QStringLiteral("carga")) {
    file_.load(settings);
    return;
  }
  QString error;
  if (!file_.save(settings, &error) && services_) {
    services_->notice("Para actualizar necesita privilegios de administrador");
  }
}

void Startup::attach(TForm1& form, calc::Calculator& calc, base::Services& services) {
  form_ = &form;
  calc_ = &calc;
  services_ = &services;
  form_->setProgramFolder(folder_);
  form_->onSkinChosen = [this](const QString& name) { FondoChosen(name); };
  connect(form_, &TForm1::closing, this, &Startup::FormClose);
}

void Startup::attachData(organizer::DataModule1& data) {
  data_ = &data;
  form_->currency().bindSettings(settings);
  form_->currency().showInfo = [this](const QString& caller) {
    services_->notice(inforText(folder_, settings.idioma, caller).toStdString());
  };
  // The exchange table opens with the window; without it the dual display
  // keeps its built-in row.
  QString error;
  if (!data.cambios.isOpen() && !data.cambios.open(&error)) {
    services_->message("Error al cargar datos. Compruebe si tiene privilegios");
  }
  form_->setExchangeTable(data.cambios);
  data.onWriteFailed = [this](const QString& table, const QString& message) {
    services_->message(QStringLiteral("No se pudo guardar %1: %2").arg(table, message).toStdString());
  };
}

void Startup::FormCreate() {
  try {
    form_->setView(viewFromNumber(settings.vista));
    aplicaconfig(false);
    Idiomaclick(form_, folder_, settings.idioma);
    if (data_) form_->currency().aplicacambio();
  } catch (const std::exception&) {
    form_->currency().calClick();
    form_->setView(View::Standard);
    services_->message("Es posible que la aplicación ya esté en uso. Compruebe que no está iconizada");
  }

  // Reset the calculator, apply the skin, and press "=" once.
  calc_->Pantae = "0";
  calc_->Pantap = "0";
  calc_->setLabelinf({});
  form_->applySkin(settings.Fondo);
  try {
    calc_->operarClick('=');
  } catch (const std::exception&) {
    services_->message("Error en expresión");
  }
}

void Startup::aplicaconfig(bool fromPanel) {
  form_->setEnabled(true);
  if (!fromPanel) form_->move(settings.Izquierda, settings.Superior);
  form_->setStayOnTop(settings.Delante);
  form_->setTransparency(settings.Transparente);
  calc_->decimales = settings.decimales;
  calc_->redondeorequerido = settings.redondeo;
  calc_->redondeo4Click();
  const bool calculatorMode = settings.modo == QStringLiteral("Calculadora") ||
                              (settings.modo == QStringLiteral("Auto") && settings.modoauto == QStringLiteral("Calculadora"));
  if (calculatorMode) form_->currency().calClick();
}

void Startup::FormClose() {
  if (calc_) {
    settings.modoauto = calc_->calculatorMode ? QStringLiteral("Calculadora") : QStringLiteral("Conversor");
  }
  cargainis(QStringLiteral("guardar"));
  // Tables that were opened are written back; failures are reported.
  if (data_) data_->closeAll();
}

void Startup::FondoChosen(const QString& name) {
  settings.Fondo = name;
  QString error;
  if (!base::writeIniKey(folder_ + kSettingsFile, kSettingsSection, QStringLiteral("Fondo"), name, &error) &&
      services_) {
    services_->notice("Para actualizar necesita privilegios de administrador");
  }
}

void ejecutaarchivo(base::Services& services, const std::string& name) {
  if (!services.openFile(name)) services.message("Error en la configuración del programa");
}

}  // namespace numira::shell
