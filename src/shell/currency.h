#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "base/services.h"
#include "calc/calculator.h"
#include "organizer/exchangerows.h"
#include "shell/settings.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace numira::table {
class Table;
class TableModel;
}  // namespace numira::table

namespace numira::shell {

// The mode keys of the keypad: `euros`, `pesetas` and `cal`, one group of
// which exactly one key is down.
class CurrencyKeys : public QFrame {
  Q_OBJECT

public:
  explicit CurrencyKeys(QWidget* parent = nullptr);

  QPushButton* euros = nullptr;
  QPushButton* pesetas = nullptr;
  QPushButton* cal = nullptr;
  QButtonGroup* group = nullptr;
};

// The small indicator keys inside the display area: `Indie`, `Indip` and
// `indic`, one group of which exactly one key is down.
class CurrencyIndicator : public QFrame {
  Q_OBJECT

public:
  explicit CurrencyIndicator(QWidget* parent = nullptr);

  QPushButton* Indie = nullptr;
  QPushButton* Indip = nullptr;
  QPushButton* indic = nullptr;
  QButtonGroup* group = nullptr;
};

// The exchange group: the row in use ("Actual:") and an editor bound to the
// current row of the exchange table ("Cambiar a:").
class ExchangeGroup : public QGroupBox {
  Q_OBJECT

public:
  explicit ExchangeGroup(QWidget* parent = nullptr);

  // The row in use.
  QLineEdit* monedap = nullptr;
  QLineEdit* simbolo_basep = nullptr;
  QLineEdit* cambiop = nullptr;
  QLineEdit* simbolop = nullptr;
  // The row editor.
  QLineEdit* moneda = nullptr;
  QComboBox* DBLookupComboBox2 = nullptr;
  QLineEdit* simbolo_base = nullptr;
  QLineEdit* cambio = nullptr;
  QLineEdit* simbolo = nullptr;
  QLabel* Moneda_escala = nullptr;
  QPushButton* Nuevamoneda = nullptr;
  QPushButton* Borrarmoneda = nullptr;
  QPushButton* Infor2 = nullptr;
  QPushButton* consulweb = nullptr;
  QPushButton* cambiomoneda = nullptr;
};

// The window side of the dual display: builds the mode keys, the indicator,
// the exchange group and the mode menu entries, forwards their clicks to the
// calculator and renders its mode. The window places the three panels and
// the entries; it calls render() whenever the calculator changed.
class CurrencyDisplay : public QObject {
  Q_OBJECT

public:
  // The exchange table `cambios` may be given later (setTable); it is
  // opened when first used. Without it the row keys do nothing.
  CurrencyDisplay(calc::Calculator& calc, base::Services& services, table::Table* cambios = nullptr,
                  QObject* parent = nullptr);
  ~CurrencyDisplay() override;

  // Creates the panels under their parents (the window's keypad side, its
  // display area and its page area). Call once, before using them.
  void build(QWidget* keysParent, QWidget* indicatorParent, QWidget* exchangeParent);

  // Binds the row editor and the description list to the exchange table.
  void setTable(table::Table& cambios);

  // The window's displays, whose hints and pointers follow the mode.
  void attachDisplays(QWidget* displays, QWidget* pantae, QWidget* pantap);

  // The settings the dual display reads and writes: `cambio` (row in use),
  // `idioma` (notice language) and `webconsul` (exchange-rate page). Until
  // bound, a record with the defaults of its own is used.
  void bindSettings(Settings& settings) { settings_ = &settings; }
  Settings& settings() { return *settings_; }

  CurrencyKeys* Panelconver = nullptr;
  CurrencyIndicator* indicador = nullptr;
  ExchangeGroup* Cajacambio = nullptr;

  // Edit-menu entries (one group) and display pop-up entries (another).
  QAction* Pesetas2 = nullptr;
  QAction* Euros2 = nullptr;
  QAction* Calculadora1 = nullptr;
  QAction* Pesetas1 = nullptr;
  QAction* Euros1 = nullptr;

  // Handlers, named after the controls and events they serve.
  void pesetasClick();
  void eurosClick();
  void calClick();
  void indipClick();
  void indieClick();
  // The calculator key pressed on the user's behalf; the key shows pressed
  // for kPressedMs.
  void pasaacalculadora();
  // Makes the row named by the setting `cambio` the row in use.
  void aplicacambio();
  void cambiomonedaClick();
  void NuevamonedaClick(QPushButton* sender);
  void consulwebClick();
  void Infor2Click();

  // Shows the calculator's mode, the row in use and the current table row.
  void render();

  // How long the calculator key shows pressed when the switch is automatic.
  static constexpr int kPressedMs = 250;

  // The information notice of a caller ("cambiomoneda", "Infor2"); the
  // window wires it to its language notices.
  std::function<void(const QString& caller)> showInfo;
  // Opens the exchange-rate page; the desktop's browser by default.
  std::function<void(const QString& url)> openUrl;
  // Told when a drag of the window should end (the local-currency indicator
  // ends one in progress).
  std::function<void()> endDrag;

private:
  void buildActions();
  void wire();
  void guarded(const std::function<void()>& action);
  void showRow();       // the current table row into the row editor
  void storeField(QLineEdit* edit, const char* field);
  void storeValor();
  void storeEditor();   // every row-editor field into the current row
  void applyHints();    // captions and hints that follow the row in use
  void showRowInUse();  // the "Actual:" fields from the calculator
  void setHintOf(QObject* control, const QString& hint);
  QString hintOf(QObject* control) const;

  calc::Calculator& calc_;
  base::Services& services_;
  table::Table* table_ = nullptr;
  std::unique_ptr<organizer::ExchangeRows> rows_;  // the rules of `table_`
  table::TableModel* descriptions_ = nullptr;  // the list of DBLookupComboBox2
  Settings ownSettings_;
  Settings* settings_ = &ownSettings_;
  QActionGroup* editGroup_ = nullptr;
  QActionGroup* popupGroup_ = nullptr;
  QTimer* pressTimer_ = nullptr;
  QWidget* displays_ = nullptr;
  QWidget* pantae_ = nullptr;
  QWidget* pantap_ = nullptr;
  bool indipHighlighted_ = false;  // "Aplicar" marks the local indicator until the next mode change
  bool showingRow_ = false;
};

}  // namespace numira::shell
