#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>

#include "base/paths.h"
#include "base/services.h"
#include "calc/calculator.h"
#include "shell/launcher.h"
#include "shell/settings.h"

namespace numira::shell {

class TForm1;
}  // namespace numira::shell

namespace numira::organizer {
class DataModule1;
}

namespace numira::shell {

// Starts and ends numira around its main window: reads the settings before
// the window exists (they choose the number notation), applies them to the
// window, and writes them back when the window closes.
class Startup : public QObject {
  Q_OBJECT

public:
  // A portable start: settings, planner and exports in the program folder.
  explicit Startup(QString programFolder, QObject* parent = nullptr);
  // The settings file "Numira.ini" in settingsFolder; the planner's years and
  // the proposed place of an exported language in dataFolder.
  Startup(QString programFolder, QString settingsFolder, QString dataFolder, QObject* parent = nullptr);

  // cargainis: "carga" reads the settings file; any other mode ("guardar")
  // writes the whole record. A failed save shows the notice about the
  // needed privileges once the window is attached.
  void cargainis(const QString& mode);

  // The window and the calculator, once created with the settings' notation.
  void attach(TForm1& form, calc::Calculator& calc, base::Services& services);
  // The organizer tables; the exchange table feeds the dual display.
  void attachData(organizer::DataModule1& data);

  // The steps of the window's creation that use the settings, ending with the
  // "=" press that starts the displays and history from a computed 0.
  void FormCreate();
  // Applies the record to the window; the configuration panel's accept
  // button passes true and then the window is neither moved nor its history
  // box reset. True when every setting took effect.
  bool aplicaconfig(bool fromPanel);
  // Shut-down: the mode in use and the settings are written.
  void FormClose();
  // What shut-down saves, saved now with the tables left open (before the
  // computer is powered off): the planner's year, the settings and every
  // table holding changes. False when any save failed, with the reasons.
  bool saveEverything(QString* why);

  // Languages: a code chosen in the menu, a file chosen with "Cargar
  // otro...", applying the language in use, exporting the template.
  void CatClick(const QString& code);
  void languageFileChosen(const QString& file);
  // False when the language file exists but cannot be read.
  bool applyLanguage();
  // Applies the language in use to a part of the window built after it was
  // applied (a page built when first shown).
  void applyLanguageTo(QObject* root);
  void CopialenguajeClick();
  // The save dialog of the export; an empty answer is a cancel.
  std::function<QString(const QString& title, const QString& folder, const QString& filter,
                        const QString& proposed)>
      chooseSaveFile;

  Settings settings;
  const QString& programFolder() const { return folder_; }
  // The information notice of a caller, in the language in use.
  void showInfo(const QString& caller);
  // The launcher's addresses and the about notice's lines, from the settings.
  LauncherTexts launcherTexts() const;

  // The configuration panel: opened for a caller ("config1": the settings;
  // a help entry or key: its help page), and accepted.
  void config1Click(const QString& caller);
  void salirconfigClick();
  // A help page of the language in use ("funciones.htm#10").
  QUrl helpPage(const QString& file) const;
  const QString& settingsFolder() const { return settingsFolder_; }
  const QString& dataFolder() const { return dataFolder_; }

private:
  void FondoChosen(const QString& name);

  QString folder_;
  QString settingsFolder_;
  QString dataFolder_;
  SettingsFile file_;
  TForm1* form_ = nullptr;
  calc::Calculator* calc_ = nullptr;
  base::Services* services_ = nullptr;
  organizer::DataModule1* data_ = nullptr;
};

// Opens a file, starts a program or opens a web or mail address by name
// through the services; reports a failure with the message "Error en la
// configuración del programa". Addresses beginning "http://", "https://" or
// "mailto:" go to the desktop; any other name is a file, a relative one taken
// from the program folder. Nothing is ever handed to a shell.
void ejecutaarchivo(base::Services& services, const std::string& name,
                    const QString& programFolder = base::programFolder());

}  // namespace numira::shell
