#include "startup.h"

#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include "base/savefile.h"
#include <exception>
#include <optional>

#include "base/inifile.h"
#include "organizer/organizertables.h"
#include "shell/currency.h"
#include "shell/form1.h"
#include "shell/pages/cientificapage.h"
#include "shell/pages/conversorpage.h"
#include "shell/pages/ofimaticapage.h"
#include "shell/pages/page.h"
#include "shell/pages/tabcupage.h"
#include "shell/pages/tabsipage.h"
#include "shell/language.h"
#include "shell/launcher.h"
#include "shell/configpanel.h"
#include "platform/autostart.h"
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QScreen>
#include "shell/views.h"

namespace numira::shell {

namespace {

// Web and mail addresses are the only names the desktop opens as addresses.
bool isDesktopAddress(const QString& name) {
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    if (name.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) return true;
  }
  return false;
}

// Any other "scheme:" name ("file:", "javascript:", "smb:") is refused rather
// than taken for a file of the program folder.
bool hasScheme(const QString& name) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(name).hasMatch();
}

}  // namespace

Startup::Startup(QString programFolder, QObject* parent) : Startup(programFolder, programFolder, programFolder, parent) {}

Startup::Startup(QString programFolder, QString settingsFolder, QString dataFolder, QObject* parent)
    : QObject(parent),
      folder_(std::move(programFolder)),
      settingsFolder_(std::move(settingsFolder)),
      dataFolder_(std::move(dataFolder)),
      file_(QDir(settingsFolder_).filePath(kSettingsFile)) {}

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
  // What the user saves or exports is proposed in the user's folder (the
  // program folder is read-only once installed).
  form_->setUserFolder(dataFolder_);
  form_->onSkinChosen = [this](const QString& name) { FondoChosen(name); };
  form_->onLanguageChosen = [this](const QString& code) { CatClick(code); };
  form_->onLanguageFileChosen = [this](const QString& file) { languageFileChosen(file); };
  form_->onExportLanguage = [this] { CopialenguajeClick(); };
  // A page built later takes the language in use.
  form_->translatePage = [this](QWidget* page) { applyLanguageTo(page); };
  form_->tabcu().showInfo = [this](const QString& caller) { showInfo(caller); };
  form_->tabsi().showInfo = [this](const QString& caller) { showInfo(caller); };
  form_->chronoBinding().showInfo = [this](const QString& caller) { showInfo(caller); };
  // The launcher starts programs from the program folder; its addresses
  // and the about notice's lines are settings.
  form_->onLaunch = [this](LaunchTarget target) { startProgram(*services_, folder_, target, launcherTexts()); };
  form_->launcherHint = [this](int row) { return informodulos(folder_, settings.idioma, row); };
  form_->onSupport = [this] { ejecutaarchivo(*services_, settings.websoporte.toStdString(), folder_); };
  form_->onConfig = [this](const QString& caller) { config1Click(caller); };
  ConfigPanel* panel = form_->configPanel();
  panel->onAccept = [this] { salirconfigClick(); };
  panel->onInfo = [this] { showInfo(QStringLiteral("Infor1")); };
  panel->onExportLanguage = [this] { CopialenguajeClick(); };
  panel->onLanguageMenu = [this] { form_->popupLanguageMenu(); };
  panel->onCurrentPosition = [this] { form_->configPanel()->setPosition(form_->x(), form_->y()); };
  panel->onPositionArrows = [this](int left, int top) { form_->move(left, top); };
  panel->onTransparency = [this](int index) { form_->setTransparency(index); };
  form_->onAbout = [this] {
    services_->notice(aboutText(QStringLiteral(NUMIRA_VERSION), launcherTexts()).toStdString());
  };
  if (!chooseSaveFile) {
    chooseSaveFile = [this](const QString& title, const QString& folder, const QString& filter,
                            const QString& proposed) {
      const std::optional<std::string> chosen = services_->askSaveFile(
          title.toStdString(), folder.toStdString(), proposed.toStdString(), filter.toStdString());
      return chosen ? QString::fromStdString(*chosen) : QString();
    };
  }
  connect(form_, &TForm1::closing, this, &Startup::FormClose);
  // The planner's files lie beside the organizer tables; its legend labels
  // are settings.
  // The saved memories come back at start; "Salva" gives the settings new ones.
  std::vector<std::string> saved;
  for (const QString& memory : settings.m) saved.push_back(memory.toStdString());
  calc_->loadSavedMemories(saved);
  form_->onMemoriesSaved = [this](const std::vector<std::string>& memories) {
    for (std::size_t k = 0; k < settings.m.size() && k < memories.size(); ++k) {
      settings.m[k] = QString::fromStdString(memories[k]);
    }
  };
  form_->dates().folder = dataFolder_;
  form_->dates().legendLabels = settings.planing;
  form_->dates().legendChanged = [this](const std::array<QString, 5>& labels) { settings.planing = labels; };
}

void Startup::attachData(organizer::DataModule1& data) {
  data_ = &data;
  form_->currency().bindSettings(settings);
  form_->currency().showInfo = [this](const QString& caller) { showInfo(caller); };
  // The exchange table opens with the window; without it the dual display
  // keeps its built-in row.
  QString error;
  if (!data.cambios.isOpen() && !data.cambios.open(&error)) {
    services_->message("Error al cargar datos. Compruebe si tiene privilegios");
  }
  form_->setExchangeTable(data.cambios);
  form_->setOrganizerData(data);
  CientificaPage& cientifica = form_->cientifica();
  cientifica.setConstantsTable(data.Tablectes);
  cientifica.showInfo = [this](const QString& caller) { showInfo(caller); };
  cientifica.onConstantsFailed = [this](const QString&) {
    services_->message("Error al cargar datos. Compruebe si tiene privilegios");
  };
  OfimaticaPage& ofimatica = form_->ofimatica();
  ofimatica.setPaperTable(data.papel);
  ofimatica.onPaperFailed = [this](const QString&) {
    services_->message("Error al cargar datos. Compruebe si tiene privilegios");
  };
  ConversorPage& conversor = form_->conversor();
  conversor.setSizesTable(data.TableTallas);
  conversor.showInfo = [this](const QString& caller) { showInfo(caller); };
  data.onWriteFailed = [this](const QString& table, const QString& message) {
    services_->message(QStringLiteral("No se pudo guardar %1: %2").arg(table, message).toStdString());
  };
}

void Startup::FormCreate() {
  // The steps that apply the settings, in order. Each answers whether it took
  // effect; the first that did not, or that threw, ends the block and the
  // window falls back to the plain calculator in the standard view.
  const std::function<bool()> steps[] = {
      [this] {
        const View view = viewFromNumber(settings.vista);
        form_->setView(view);
        return form_->checkedView() == view;
      },
      [this] { return aplicaconfig(false); },
      [this] { return applyLanguage(); },
  };
  bool applied = true;
  try {
    for (const auto& step : steps) {
      if (!step()) {
        applied = false;
        break;
      }
    }
  } catch (const std::exception&) {
    applied = false;
  }
  if (!applied) {
    form_->currency().Cajacambio->cambiop->setText(QStringLiteral("0"));
    form_->currency().calClick();
    form_->setView(View::Standard);
    services_->message("Es posible que la aplicación ya esté en uso. Compruebe que no está iconizada");
  }

  // Reset the calculator, apply the skin, and press "=" once.
  calc_->setDisplays("0", "0");
  calc_->setLabelinf({});
  form_->applySkin(settings.Fondo);
  try {
    calc_->operarClick('=');
  } catch (const std::exception&) {
    services_->message("Error en expresión");
  }
}

bool Startup::aplicaconfig(bool fromPanel) {
  form_->setEnabled(true);
  if (!fromPanel) form_->move(settings.Izquierda, settings.Superior);
  form_->setStayOnTop(settings.Delante);
  form_->setTransparency(settings.Transparente);
  calc_->setDecimales(settings.decimales, settings.redondeo);
  const bool calculatorMode = settings.modo == QStringLiteral("Calculadora") ||
                              (settings.modo == QStringLiteral("Auto") && settings.modoauto == QStringLiteral("Calculadora"));
  if (calculatorMode) form_->currency().calClick();
  if (!fromPanel) form_->setHistoryListOpen(settings.lista);
  return true;
}

bool Startup::saveEverything(QString* why) {
  if (calc_) {
    settings.modoauto = calc_->state().calculatorMode() ? QStringLiteral("Calculadora") : QStringLiteral("Conversor");
  }
  QStringList problems;
  QString problem;
  if (form_ && !form_->savePlannerNow(&problem)) problems << problem;
  if (form_) {
    const View checked = form_->checkedView();
    if (checked != View::Iconized) settings.vista = static_cast<int>(checked);
  }
  problem.clear();
  if (!file_.save(settings, &problem)) problems << kSettingsFile + QStringLiteral(": ") + problem;
  QStringList tables;
  if (data_ && !data_->writeBackAll(&tables)) problems << tables;
  if (why) *why = problems.join(QStringLiteral("; "));
  return problems.isEmpty();
}

QUrl Startup::helpPage(const QString& file) const {
  // The pages of the language in use, English or Spanish; Spanish when a
  // page is missing in English.
  const QString name = file.section(u'#', 0, 0);
  const QString anchor = file.section(u'#', 1);
  QString language = settings.idioma.compare(QStringLiteral("engl"), Qt::CaseInsensitive) == 0 ? QStringLiteral("en")
                                                                                                : QStringLiteral("es");
  QString path = QDir(folder_).filePath(QStringLiteral("help/") + language + u'/' + name);
  if (!QFileInfo::exists(path)) path = QDir(folder_).filePath(QStringLiteral("help/es/") + name);
  QUrl url = QUrl::fromLocalFile(path);
  if (!anchor.isEmpty()) url.setFragment(anchor);
  return url;
}

void Startup::config1Click(const QString& caller) {
  form_->openConfigPanel();
  ConfigPanel* panel = form_->configPanel();
  const auto textOf = [this](const char* name, bool hint) { return form_->controlText(QLatin1String(name), hint); };
  if (caller == QStringLiteral("config1")) {
    const QString title = QStringLiteral("Numira. Configurar - ") + textOf("config1", false).remove(u'&');
    const std::array<QString, 4> views{textOf("bestd", true), textOf("bextd", true), textOf("bcomp", true),
                                       textOf("Bmini", true)};
    // The view offered is the one the window returns to, which is also the
    // one the settings will keep: accepting without a change keeps it.
    Settings shown = settings;
    shown.vista = form_->vistaactual();
    // The position arrows reach across the screen's free area.
    if (const QScreen* screen = form_->screen()) {
      const QRect free = screen->availableGeometry();
      panel->setPositionRange(free.right() - 40, free.bottom() - 40);
    }
    panel->showSettings(shown, title, views, textOf("Siemprevisible2", false));
    return;
  }
  // Help: each entry has its page; the title names the entry.
  static const QHash<QString, QString> pages = {{QStringLiteral("instrucciones1"), QStringLiteral("instrucciones.htm")},
                                                {QStringLiteral("Controles1"), QStringLiteral("controles.htm")},
                                                {QStringLiteral("Funciones1"), QStringLiteral("funciones.htm")},
                                                {QStringLiteral("Inforfunciones"), QStringLiteral("funciones.htm#10")},
                                                {QStringLiteral("Inforfiguras"), QStringLiteral("funciones.htm#formulario")}};
  const QString page = pages.value(caller, QStringLiteral("funciones.htm#") + caller);
  QString hint = textOf(caller.toLatin1().constData(), true);
  if (hint.isEmpty()) hint = textOf(caller.toLatin1().constData(), false);
  form_->widenForHelp();
  panel->showHelp(QStringLiteral("Ayuda Numira - ") + hint.remove(u'&'), helpPage(page));
}

void Startup::salirconfigClick() {
  ConfigPanel* panel = form_->configPanel();
  if (!panel->helpMode()) {
    panel->readBack(settings);
    // Starting at logon is the desktop's autostart entry; a failure to write
    // or remove it is said, not passed over.
    QString error;
    if (!platform::setAutostart(settings.iniciar, QCoreApplication::applicationFilePath(), &error)) {
      services_->notice(("No se pudo cambiar el inicio automático: " + error).toStdString());
    }
    showInfo(QStringLiteral("Infor1"));
  }
  const bool settingsMode = !panel->helpMode();
  const int chosenView = settings.vista;
  form_->closeConfigPanel();
  // The view chosen in the panel is the one the window takes now, and so
  // the one it starts with.
  if (settingsMode && chosenView >= 1 && chosenView <= 3 && chosenView != form_->vistaactual()) {
    form_->setView(static_cast<View>(chosenView));
  }
  cargainis(QStringLiteral("guardar"));
  aplicaconfig(true);
}

void Startup::showInfo(const QString& caller) {
  services_->notice(inforText(folder_, settings.idioma, caller).toStdString());
}

LauncherTexts Startup::launcherTexts() const {
  return {settings.webtessaro, settings.webbrevant, settings.websoporte, settings.creditos, settings.agradecimientos};
}

void Startup::FormClose() {
  if (calc_) {
    settings.modoauto = calc_->state().calculatorMode() ? QStringLiteral("Calculadora") : QStringLiteral("Conversor");
  }
  if (form_) form_->savePlanner();
  cargainis(QStringLiteral("guardar"));
  // Tables that were opened are written back; failures are reported.
  if (data_) data_->closeAll();
}

void Startup::FondoChosen(const QString& name) {
  settings.Fondo = name;
  QString error;
  if (!base::writeIniKey(file_.path(), kSettingsSection, QStringLiteral("Fondo"), name, &error) &&
      services_) {
    services_->notice("Para actualizar necesita privilegios de administrador");
  }
}

bool Startup::applyLanguage() {
  QString error;
  Idiomaclick(form_, folder_, settings.idioma, form_->languageHooks(), &error);
  if (data_) form_->currency().aplicacambio();
  return error.isEmpty();
}

void Startup::applyLanguageTo(QObject* root) {
  const base::IniFile file = Idiomaclick(root, folder_, settings.idioma);
  if (auto* page = qobject_cast<Page*>(root)) page->languageApplied(file);
}

void Startup::CatClick(const QString& code) {
  settings.idioma = code;
  if (!base::writeIniKey(file_.path(), kSettingsSection, QStringLiteral("idioma"), code)) {
    services_->notice("Para actualizar necesita privilegios de administrador");
  }
  applyLanguage();
}

void Startup::languageFileChosen(const QString& file) {
  const std::optional<QString> code = codeOfLanguageFile(file);
  if (!code) {
    services_->notice("No es un archivo de módulo de idioma");
    CatClick(settings.idioma);  // the code stays; it is written and applied all the same
    return;
  }
  CatClick(*code);
}

void Startup::CopialenguajeClick() {
  std::vector<std::string> lines;
  form_->buildAllPages();  // the template names the controls of every page
  for (const QString& line : exportTemplate(form_)) lines.push_back(line.toStdString());
  calc_->setMemo1(lines);
  showInfo(QStringLiteral("Copialenguaje"));
  const QString path = chooseSaveFile ? chooseSaveFile(QStringLiteral("Guardar lenguaje..."), dataFolder_,
                                                       QStringLiteral("Archivo de texto|*.txt"),
                                                       QStringLiteral("Lista1.txt"))
                                      : QString();
  if (path.isEmpty()) return;
  QByteArray text;
  for (const std::string& line : lines) text += QByteArray::fromStdString(line) + '\n';
  QString why;
  if (!base::writeFileAtomically(path, text, &why))
    services_->message("No se pudo guardar el archivo: " + why.toStdString());
}

void ejecutaarchivo(base::Services& services, const std::string& name, const QString& programFolder) {
  const QString text = QString::fromStdString(name).trimmed();
  bool opened = false;
  if (isDesktopAddress(text)) {
    opened = services.openUrl(text.toStdString());
  } else if (!text.isEmpty() && !hasScheme(text)) {
    const QString path = QDir::isAbsolutePath(text) ? text : QDir(programFolder).filePath(text);
    opened = services.openFile(QDir::cleanPath(path).toStdString());
  }
  if (!opened) services.message("Error en la configuración del programa");
}

}  // namespace numira::shell
