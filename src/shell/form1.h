#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/services.h"
#include "calc/calculator.h"
#include "shell/language.h"
#include "shell/views.h"
#include "frame/dragrules.h"
#include "frame/skinsurface.h"

class QAbstractButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QCloseEvent;
class QMouseEvent;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPixmap;
class QPushButton;

namespace numira::widgets {
class TabBar;
}

namespace numira::table {
class Table;
}

namespace numira::shell {

class CurrencyDisplay;
using frame::SkinSurface;

// The main window of the calculator program. It renders a Calculator and
// forwards every click and key to it; it computes nothing itself.
class TForm1 : public QMainWindow {
  Q_OBJECT

public:
  TForm1(calc::Calculator& calc, base::Services& services, QWidget* parent = nullptr);
  ~TForm1() override;

  // A numeric box of another page. Keys typed into it reach the calculator
  // first, as everywhere in the window; the calculator then undoes its
  // reaction (`nonumeros`) and the box receives the character it returns
  // ("." becomes the decimal separator unless `keepsDot`).
  void registerNumericBox(QWidget* box, bool keepsDot);

  // The display menu opened by a double click on a display; later features
  // add its entries.
  QMenu* displayMenu() const { return PopupMenu1; }

  // The dual display: mode keys, indicator, exchange group and mode entries.
  CurrencyDisplay& currency() const { return *currency_; }
  // The exchange table the exchange group edits (DataModule1::cambios).
  void setExchangeTable(table::Table& cambios);

  // A second start of the program asked this copy forward: restore it from
  // the minimised state and bring it to the front.
  void bringToFront();

  // ---- window settings, read and written by the start-up code
  // The folder the skin and button pictures are looked up in.
  void setProgramFolder(const QString& folder);
  // Selects a view as its menu entry does.
  void setView(View view);
  // The view in use: 1 standard, 2 extended, 3 compact (iconizing keeps it).
  int vistaactual() const { return vistaactual_; }
  // The view whose menu entry carries the check mark.
  View checkedView() const;
  void setStayOnTop(bool on);
  bool stayOnTop() const;
  // 0 opaque, 1 opacity 220 of 255, 2 opacity 120 of 255.
  void setTransparency(int index);
  int transparency() const { return transparency_; }
  // Applies a stored skin name (FondoClick).
  void applySkin(const QString& name);
  QString skinName() const { return skinName_; }

  // A skin chosen from the menu, reported before it is applied so it can be
  // written to the settings at once.
  std::function<void(const QString&)> onSkinChosen;
  // The file dialog of "Cargar fondo..."; an empty answer is a cancel.
  std::function<QString(const QString& title, const QString& folder, const QString& filter)> chooseFile;
  // Whether the window system keeps a window above the others.
  std::function<bool()> stayOnTopAllowed;

  // ---- languages
  // A language chosen in the menu `Idioma1` (its code), or through
  // "Cargar otro..." (the chosen file's path, checked by the start-up code).
  std::function<void(const QString& code)> onLanguageChosen;
  std::function<void(const QString& file)> onLanguageFileChosen;
  // "Exportar idioma...".
  std::function<void()> onExportLanguage;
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
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  class KeyPreview;

  enum class KeyAction { Digit, Comma, Backspace, Clear, Operator, OpenBracket, CloseBracket };

  void buildTitleStrip(QWidget* parent);
  void buildToolBar(QWidget* parent);
  void buildLanguageMenu(QMenu* parent);
  void buildPages(QWidget* parent);
  QToolButton* makeStripButton(QWidget* parent, const char* name, const QString& caption, const QString& hint);
  void buildDisplays(QWidget* parent);
  QWidget* buildKeypad(QWidget* parent);
  QWidget* buildSidePanel(QWidget* parent);
  QWidget* buildFoldPanel(QWidget* parent);
  QPushButton* makeKey(QWidget* parent, const char* name, const QString& caption, const char* kind);
  void connectKey(QPushButton* key, KeyAction action, int argument);

  // Runs a model operation; a fault becomes a message instead of reaching
  // Qt's event loop.
  void guarded(const std::function<void()>& action);

  // Handlers, named after the controls and events they serve.
  void numeClick(calc::EntryKey key);
  void operarClick(char op);
  void inicia();
  void PantaeClick();
  void pantae2DblClick();
  void pantap2DblClick();
  void LabelinfMouseMove();
  void nume7MouseDown();
  void redondeo4Click();
  bool FormKeyDown(const QKeyEvent& event);
  // Key preview for the whole window; true when the key was consumed.
  bool numeKeyPress(QWidget* target, QKeyEvent& event);

  // Views, skins and window behaviour.
  void Estandard1Click();
  void Extendida1Click();
  void Compacta1Click();
  void Minimizada1Click();
  void Fuentegrande1Click();
  void Fuentemediana1Click();
  void Fuentepequea1Click();
  void Fondo1Click(QAction* entry);
  void FondoClick(const QString& name);
  void Transparente1Click(int index);
  void Siemprevisible2Click();
  void Despliega1Click();
  void Despliega2Click();
  void Despliega3Click();
  void botonesClick(QAbstractButton* button);
  void SpeedButtonSIClick();
  void MouseDown(QMouseEvent* event);
  void MouseMove(QMouseEvent* event);
  void MouseUp();
  void Image3MouseMove(QMouseEvent* event);
  void Image3MouseUp();
  void EstadoClick();
  void salirclic();
  void cierralista();
  void PantaeMouseMove();
  void PantapMouseMove();
  void showStatusHint(QWidget* control);
  void setStatus(const QString& text);
  void finishView(View view);
  void layoutWindow();
  ViewMetrics viewMetrics() const;
  void applyButtonPictures();
  QPixmap programPicture(const QString& relative) const;
  bool isDragSurface(QObject* watched) const;

  void showDisplayMenu();
  void setDisplayFont(calc::DisplayFont font);
  void renderDisplays();
  void renderMemo();
  QLineEdit* activeDisplay() const;
  std::optional<bool> numericBoxOf(QWidget* widget) const;

  calc::Calculator& calc_;
  base::Services& services_;
  bool forwardingKey_ = false;
  QHash<QWidget*, bool> numericBoxes_;  // box -> keeps "."
  std::vector<std::string> shownMemo_;  // history lines Memo1 already holds

  QLabel* Estado = nullptr;
  QFrame* displays = nullptr;
  QLineEdit* Pantae = nullptr;
  QLineEdit* Pantap = nullptr;
  QLineEdit* cienti = nullptr;
  QLineEdit* hexa = nullptr;
  QLineEdit* otronum = nullptr;
  QLineEdit* Labelinf = nullptr;
  SkinSurface* Panel1 = nullptr;
  QPushButton* numecoma = nullptr;
  QGroupBox* trigono = nullptr;
  QGroupBox* memobox = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QGroupBox* GroupDecimales = nullptr;
  QComboBox* Decimales = nullptr;
  QCheckBox* redondeorequerido = nullptr;
  QMenu* PopupMenu1 = nullptr;
  CurrencyDisplay* currency_ = nullptr;
  std::vector<QAbstractButton*> mouseDownKeys_;  // keys that run nume7MouseDown

  // Window parts.
  SkinSurface* central_ = nullptr;      // window background
  SkinSurface* Imagetitulo2 = nullptr;  // title strip
  QWidget* calcColumn_ = nullptr;       // display strip and keypad
  SkinSurface* Imagef4 = nullptr;       // display strip
  SkinSurface* Imagef0 = nullptr;       // keypad picture
  SkinSurface* Imagecabecera = nullptr; // page header behind TabBar1
  QToolBar* ToolBar1 = nullptr;
  QToolButton* salir2 = nullptr;
  QToolButton* minimizabutton = nullptr;
  QToolButton* bestd = nullptr;
  QToolButton* bextd = nullptr;
  QToolButton* bcomp = nullptr;
  QToolButton* Bmini = nullptr;
  QButtonGroup* viewButtons_ = nullptr;
  std::vector<QToolButton*> stripButtons_;  // dressed with the button pictures
  QWidget* Panelext = nullptr;
  QWidget* Image3 = nullptr;
  QWidget* Paneldespliega = nullptr;
  QToolButton* Despliega1 = nullptr;
  QToolButton* Despliega2 = nullptr;
  QToolButton* Despliega3 = nullptr;
  QToolButton* SpeedButtonSI = nullptr;
  QGroupBox* Panelctes = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QTabWidget* Pagecontrol2 = nullptr;
  QTabWidget* Pagecontrol3 = nullptr;
  QMenu* Idioma1 = nullptr;
  widgets::TabBar* TabBar1 = nullptr;
  widgets::TabBar* TabBar2 = nullptr;
  widgets::TabBar* TabBar3 = nullptr;
  QHash<QAbstractButton*, int> sectionTabs_;  // section button -> tab of TabBar1

  QAction* estandard1 = nullptr;
  QAction* extendida1 = nullptr;
  QAction* compacta1 = nullptr;
  QAction* minimizada1 = nullptr;
  QAction* Saliraction = nullptr;
  QAction* Siemprevisible2 = nullptr;
  QAction* viewMenu_[4] = {};  // Estandardmenu ... Minimizadamenu, by view number - 1
  QActionGroup* viewGroup_ = nullptr;
  QAction* Fuentegrande1 = nullptr;
  QAction* Fuentemediana1 = nullptr;
  QAction* Fuentepequea1 = nullptr;
  QActionGroup* skinGroup_ = nullptr;
  QHash<QAction*, int> skinEntries_;  // Fondo1 ... Fondo5 -> SkinEntry
  QActionGroup* transparencyGroup_ = nullptr;

  QString programFolder_;
  QString skinName_;
  int vistaactual_ = 1;
  int transparency_ = 0;
  frame::WindowDrag drag_;
  bool dragPending_ = false;  // pressed on a drag surface, not moved yet
  int image3PressX_ = 0;
  QVBoxLayout* memoHome_ = nullptr;  // the history box's place in the keypad panel
};

}  // namespace numira::shell
