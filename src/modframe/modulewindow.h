#pragma once

#include <QSet>
#include <QString>
#include <QWidget>
#include <optional>

#include "base/inifile.h"
#include "base/services.h"
#include "frame/framelesswindow.h"
#include "modframe/framerules.h"
#include "modframe/moduleinfo.h"
#include "modframe/pagefactory.h"

class QComboBox;
class QLabel;
class QStackedWidget;
class QToolButton;

namespace numira::frame {
class TitleStrip;
}

namespace numira::widgets {
class NumericEdit;
class TabBar;
}  // namespace numira::widgets

namespace numira::modframe {

class PrintService;

// The main window `TForm1` of a module, on the frame all programs share:
// the title strip (status label `Estado` as drag handle, the picture
// `Imagetitulo`, the title buttons the module's description lists), the
// module's page controls with the tab bars that stand for their tabs, the
// precision selector, the print view and, where the description asks for
// them, the calculator dialog and the width grip. What sets the modules
// apart is data of their description, not branches here; the contents of
// the pages come from the module's page factory, each page built the first
// time it is shown.
class ModuleWindow : public frame::FramelessWindow {
  Q_OBJECT

public:
  // The suite's language is read from "Numira.ini" in settingsFolder (empty:
  // the program folder, as in a portable copy).
  ModuleWindow(Module module, PageFactory pages, QString programFolder, base::Services& services,
               PrintService& printer, QWidget* parent = nullptr, QString settingsFolder = {},
               QString dataFolder = {});
  ~ModuleWindow() override;

  Module module() const { return module_; }
  // The program folder, ending in '/' (empty: the working folder).
  QString programFolder() const { return folder_; }
  QString moduleTitle() const { return titulo_; }
  // Where the module keeps the files the user changes (estadistica's data
  // tables): the program folder of a portable copy, per user otherwise.
  QString dataFolder() const { return dataFolder_.isEmpty() ? folder_ : dataFolder_; }
  // `polinomio`: the mask results are written with.
  QString displayMask() const { return precision_.mask(); }
  // The precision last applied by `deci1`.
  int precisionDecimals() const { return precision_.decimals(); }

  // The services and the print service the window was given, for its pages.
  base::Services& services() const { return services_; }
  PrintService& printer() const { return printer_; }
  // A text of the module's pages by key (section textsSection), the
  // built-in Spanish text when the language file lacks it.
  QString text(const QString& key, const QString& builtIn) const;

  QStackedWidget* pageControl(const QString& name) const;
  widgets::TabBar* tabBar(const QString& name) const;
  QWidget* page(const QString& name) const;
  // Makes a page current, with the pages that hold it, and builds it if it
  // was never shown. Returns its sheet, nullptr for an unknown page.
  QWidget* showPage(const QString& name);
  // Whether the page's contents were built (it has been shown).
  bool isPageBuilt(const QString& name) const { return built_.contains(name); }

  // Handlers of the frame, named as the controls' events.
  void DisplayHint(const QString& hint);
  void deci1Change();
  void suma1Change(widgets::NumericEdit* edit);
  void impri1Click();
  void MaximizarClick();
  void salir2Click();
  void Calculator1Click();

  // Result fields of `estadistica` share suma1Change; the window registers
  // the tag-1 fields of each page it builds, pages may register others.
  void registerResultEdit(widgets::NumericEdit* edit);

signals:
  // The window is closing (after its pages were asked nothing): modules
  // write back what they keep.
  void closing();
  // The precision selector applied a new number of decimals.
  void precisionChanged(int decimals);
  // The active page of a page control changed (pages react to being shown);
  // a page shown for the first time is built before this is sent.
  void pageShown(const QString& pageName);

protected:
  void showStatusHint(const QString& hint) override { DisplayHint(hint); }
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void buildTitleBar();
  void buildPages();
  void FormCreate();
  void translateFrame();
  void restoreTypedPrecision();
  void updateMaximizeIcon();

  // The page control's description for one of its sheets, and the sheet
  // that holds that page control (nullptr for the main one).
  const PageControlInfo* controlOf(const QWidget* sheet) const;
  QWidget* holderOf(const QWidget* sheet) const;
  // A sheet is shown when it is current in its page control and the page
  // holding that control is shown.
  bool isShown(const QWidget* sheet) const;
  void buildShownPages();
  void buildPage(QWidget* sheet);
  void pageBuilt(QWidget* page);
  void applyPrecision(QWidget* root, const PrecisionChange& change);
  void applyUpDownHint(QWidget* root);

  Module module_;
  PageFactory pages_;
  QString folder_;
  QString settingsFolder_;
  QString dataFolder_;
  base::Services& services_;
  PrintService& printer_;
  PrecisionSelector precision_;
  // The language file read at creation; pages built later are translated
  // from it.
  base::IniFile language_;
  // The precision last applied by `deci1`, for pages built after it (none
  // while the fields keep their designed decimals).
  std::optional<PrecisionChange> precisionApplied_;
  QSet<QString> built_;

  QString titulo_;
  QString aviso_;  // the status label's text beside the title when no hint shows
  bool centred_ = false;

  frame::TitleStrip* Paneltitulo_ = nullptr;
  QLabel* Estado_ = nullptr;
  QToolButton* Maximizar_ = nullptr;
  QComboBox* deci1_ = nullptr;
  QWidget* Panel1_ = nullptr;
  QLabel* Image5_ = nullptr;
};

}  // namespace numira::modframe
