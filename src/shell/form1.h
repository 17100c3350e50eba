#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "base/paths.h"
#include "base/services.h"
#include "calc/calculator.h"
#include "frame/framelesswindow.h"
#include "dates/dayclock.h"
#include "dates/timerclock.h"
#include "shell/keymap.h"
#include "shell/launcher.h"
#include "shell/pages/datesbinding.h"
#include "shell/pages/organizerparts.h"
#include "shell/pages/tabcronopage.h"
#include "shell/language.h"
#include "shell/views.h"

class QAbstractButton;
class QButtonGroup;
class QCloseEvent;
class QLabel;
class QMenu;
class QToolButton;

namespace numira::frame {
class SkinSurface;
class TitleStrip;
}  // namespace numira::frame

namespace numira::table {
class Table;
}

namespace numira::shell {

class CurrencyDisplay;
class DisplayPanel;
class FoldPanel;
class KeyPreview;
class MemoryPanel;
class Keypad;
class Page;
class PageArea;
class CientificaPage;
class ConfigPanel;
class TabcuPage;
class ConversorPage;
class OfimaticaPage;
class TabSIPage;
class SidePanel;
class ToolStrip;
class WindowSkin;
class WindowViews;

// The main window of the calculator program. It assembles the title strip,
// the menu and tool strip, the display panel, the keypad with its side
// column and the page area, renders a Calculator and forwards clicks and
// keys to it; it computes nothing itself.
class TForm1 : public frame::FramelessWindow {
  Q_OBJECT

public:
  TForm1(calc::Calculator& calc, base::Services& services, QWidget* parent = nullptr);
  ~TForm1() override;

  // A numeric box of another page: keys typed into it go to the box; the
  // calculator only resets its entry (`nonumeros`) and "." becomes the
  // decimal separator unless `keepsDot`.
  void registerNumericBox(QWidget* box, bool keepsDot);

  // The display menu opened by a double click on a display; later features
  // add its entries.
  QMenu* displayMenu() const { return PopupMenu1; }

  // The dual display: mode keys, indicator, exchange group and mode entries.
  CurrencyDisplay& currency() const { return *currency_; }
  // The exchange table the exchange group edits (DataModule1::cambios).
  void setExchangeTable(table::Table& cambios);
  // The scientific page (constants list, extra panel).
  CientificaPage& cientifica() const;
  // The universal converter page "C. Univ.".
  TabcuPage& tabcu() const;
  // The page "C. Ang." (sizes table) and the page "C. Ofi." (paper table).
  ConversorPage& conversor() const;
  OfimaticaPage& ofimatica() const;
  // The page "C. SI".
  TabSIPage& tabsi() const;

  // Builds every page not built yet (the language template needs them all).
  void buildAllPages();
  // What the date pages are served with; start-up adds the planner folder
  // and the legend labels before they are built.
  DatesBinding& dates() { return dates_; }
  // At exit: the planner's year is written when its page was built.
  void savePlanner();
  // The planner's year written now, without a notice; false with the reason.
  bool savePlannerNow(QString* why);

  // The page "Crono-alarma" and what it is served with: the timer clock
  // (tests give a scripted one before the page is built), the information
  // notices and power-off (start-up fills them).
  TabcronoPage& crono() const;
  ChronoBinding& chronoBinding() { return chronoBinding_; }

  // The organizer pages and what they are served with: the data module
  // (start-up gives it), the print preview, the program folder.
  OrganizerBinding& organizerBinding() { return organizerBinding_; }
  void setOrganizerData(organizer::DataModule1& data);
  PageArea& pageArea() const { return *Panelext; }

  // ---- memories and history
  // The history key `lista` down or up, as a click leaves it (listaClick).
  void setHistoryListOpen(bool open);
  bool historyListOpen() const;
  // "Salva" saved the memories; the settings take them.
  std::function<void(const std::vector<std::string>& saved)> onMemoriesSaved;

  // ---- window settings, read and written by the start-up code
  // The folder the skin and button pictures are looked up in.
  void setProgramFolder(const QString& folder);
  // Where the history and the organizer's exports are proposed to be saved.
  void setUserFolder(const QString& folder);
  // Selects a view as its menu entry does.
  void setView(View view);
  // The view in use: 1 standard, 2 extended, 3 compact (iconizing keeps it).
  int vistaactual() const;
  // The view whose menu entry carries the check mark.
  View checkedView() const;
  void setStayOnTop(bool on);
  bool stayOnTop() const;
  // 0 opaque, 1 opacity 220 of 255, 2 opacity 120 of 255.
  void setTransparency(int index);
  int transparency() const;
  // Applies a stored skin name (FondoClick).
  void applySkin(const QString& name);
  QString skinName() const;

  // A skin chosen from the menu, reported before it is applied so it can be
  // written to the settings at once.
  std::function<void(const QString&)> onSkinChosen;
  // The file dialog of "Cargar fondo..." and "Cargar otro..."; an empty
  // answer is a cancel.
  std::function<QString(const QString& title, const QString& folder, const QString& filter)> chooseFile;
  // Whether the window system keeps a window above the others.
  std::function<bool()> stayOnTopAllowed;

  // ---- launcher, support page and about notice (start-up fills them)
  std::function<void(LaunchTarget)> onLaunch;
  std::function<QString(int row)> launcherHint;
  std::function<void()> onSupport;
  std::function<void()> onAbout;

  // ---- configuration panel
  // A menu entry or key asked for the panel: "config1" opens the settings,
  // any other caller (its name) the help.
  std::function<void(const QString& caller)> onConfig;
  ConfigPanel* configPanel() const;
  // The caption or hint of a named control or menu entry of the window, in
  // the language in use; empty when there is none.
  QString controlText(const QString& name, bool hint) const;
  // Shows the panel in place of the pages, in the extended view; closing
  // returns to the view the window had.
  void openConfigPanel();
  void closeConfigPanel();
  bool configPanelOpen() const;
  // Help pages are wide: the window takes the room to the work area's right
  // edge, up to 1000 pixels.
  void widenForHelp();
  // The language menu, opened where the pointer is (the panel's `Lenguaje`).
  void popupLanguageMenu();
  // Gives the keys under `keys` the pop-up menu whose entry opens their help.
  void offerKeyInformation(QWidget* keys);

  // ---- languages
  // A language chosen in the menu `Idioma1` (its code), or through
  // "Cargar otro..." (the chosen file's path, checked by the start-up code).
  std::function<void(const QString& code)> onLanguageChosen;
  std::function<void(const QString& file)> onLanguageFileChosen;
  // "Exportar idioma...".
  std::function<void()> onExportLanguage;
  // A page built after the language was applied is translated through this.
  std::function<void(QWidget* page)> translatePage;
  // What the window adds to a language pass: tab captions copied from the
  // pages, the dual display's texts.
  std::vector<LanguageHook> languageHooks();

signals:
  // The window is about to close; settings are saved here.
  void closing();

public slots:
  // Shows the calculator's whole state; runs after every model change.
  void render();

protected:
  void showStatusHint(const QString& hint) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void buildTitleStrip();
  void connectMenus();
  void pageBuilt(Page* page);
  void connectMemories();  // form1memories.cpp
  void Imprimir1Click(bool history);  // form1memories.cpp
  void passTextsToCalculator(const QString& code);
  void GuardarClick();
  void memoriasClick(bool open);

  // Runs a model operation; a fault becomes a message instead of reaching
  // Qt's event loop.
  void guarded(const char* handler, const std::function<void()>& action);
  // A key of the keypad or the keyboard; false when it does nothing now.
  bool runKey(KeyCommand command);

  // Handlers, named after the controls and events they serve.
  void nume7MouseDown();
  void redondeo4Click(int decimales, bool requeridos);
  void setDisplayFont(calc::DisplayFont font);
  void Siemprevisible2Click();
  void salirclic();
  void setStatus(const QString& text);

  calc::Calculator& calc_;
  base::Services& services_;
  dates::SystemDayClock clock_;
  DatesBinding dates_;
  dates::SystemTimerClock timerClock_;
  ChronoBinding chronoBinding_;
  OrganizerBinding organizerBinding_;
  std::unique_ptr<ReportPrinting> printing_;
  CurrencyDisplay* currency_ = nullptr;
  KeyPreview* keys_ = nullptr;
  std::unique_ptr<WindowSkin> skin_;
  std::unique_ptr<WindowViews> views_;

  frame::SkinSurface* central_ = nullptr;  // window background
  frame::TitleStrip* title_ = nullptr;
  QLabel* Estado = nullptr;
  QWidget* Indialarma = nullptr;  // shown while a countdown is armed
  QToolButton* alarma1 = nullptr;
  QButtonGroup* viewButtons_ = nullptr;
  QList<QToolButton*> titleButtons_;
  ToolStrip* ToolBar1 = nullptr;
  QWidget* calcColumn_ = nullptr;  // display strip and keypad
  DisplayPanel* Imagef4 = nullptr;
  Keypad* Panel1 = nullptr;
  SidePanel* side_ = nullptr;
  MemoryPanel* memories_ = nullptr;
  FoldPanel* Paneldespliega = nullptr;
  PageArea* Panelext = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupInfor = nullptr;
  QString informedKey_;  // the key the pop-up menu was opened on
  QString userFolder_ = base::programFolder();
};

}  // namespace numira::shell
