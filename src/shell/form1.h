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

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace numira::shell {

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

public slots:
  // Shows the calculator's whole state; runs after every model change.
  void render();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  class KeyPreview;

  enum class KeyAction { Digit, Comma, Backspace, Clear, Operator, OpenBracket, CloseBracket };

  void buildDisplays(QWidget* parent);
  QWidget* buildKeypad(QWidget* parent);
  QWidget* buildSidePanel(QWidget* parent);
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
  QFrame* Panel1 = nullptr;
  QPushButton* numecoma = nullptr;
  QGroupBox* trigono = nullptr;
  QGroupBox* memobox = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QGroupBox* GroupDecimales = nullptr;
  QComboBox* Decimales = nullptr;
  QCheckBox* redondeorequerido = nullptr;
  QMenu* PopupMenu1 = nullptr;
  std::vector<QAbstractButton*> mouseDownKeys_;  // keys that run nume7MouseDown
};

}  // namespace numira::shell
