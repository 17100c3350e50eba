/*
 * Builds the dual display's controls and ties them to the calculator model. CurrencyKeys and
 * CurrencyIndicator each hold three checkable mode keys; ExchangeGroup shows the exchange row in
 * use and an editor for the current row of the exchange table. build creates these panels under
 * the parents it is given and wire connects them. Every mode change goes to the calculator first,
 * and then render copies the model's mode back onto the keys, the indicator marks and the menu
 * actions. setTable may run before or after build: showRow and render return early until the
 * panels exist.
 */
#include "currency.h"

#include "widgets/guard.h"
#include "widgets/messages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <optional>

#include "table/table.h"
#include "table/tablemodel.h"
#include "shell/keymap.h"
#include "shell/language.h"
#include "shell/style.h"

namespace numira::shell {

namespace {

using calc::DisplayMode;

// Captions and hints of every control of the dual display, in one place; the
// language files replace them by name later.
struct Text {
  const char* name;
  const char* caption;
  const char* hint;
};
// Entries are looked up by object name through textOf. An empty caption or hint leaves that text
// blank until a language file fills it.
const Text kTexts[] = {
    {"euros", "€", "Modo € - Av pág"},
    {"pesetas", "Pts", "Modo Pts - Re pág"},
    {"cal", "Calc", "Modo Calculadora"},
    {"Indie", "€", "Modo € - Av pág"},
    {"Indip", "Pts", "Modo Pts - Re pág"},
    {"indic", "Cal", "Modo calculadora automático"},
    {"Cajacambio", "Cambio Dual Display ", ""},
    {"Labelactual", "Actual:", ""},
    {"monedap", "", "Actual"},
    {"simbolo_basep", "", ""},
    {"cambiop", "", ""},
    {"simbolop", "", ""},
    {"Labelcambiar", "Cambiar a:", ""},
    {"Moneda_escala", "Moneda/escala/factor:", ""},
    {"moneda", "", ""},
    {"DBLookupComboBox2", "", ""},
    {"Labelsimb1", "Símb1", ""},
    {"simbolo_base", "", ""},
    {"Labelvalor", "Valor:", ""},
    {"cambio", "", ""},
    {"Labelsimb2", "Símb2", ""},
    {"simbolo", "", ""},
    {"Nuevamoneda", "Nueva", "Añadir nueva entrada"},
    {"Borrarmoneda", "Borrar", "Eliminar la entrada"},
    {"Infor2", "?", "Información"},
    {"consulweb", "Web", "Consultar los cambios del día"},
    {"cambiomoneda", "Aplicar", "Aplicar el cambio al display dual"},
    {"Pesetas2", "Moneda local", ""},
    {"Euros2", "Euros", ""},
    {"Calculadora1", "Calculadora", ""},
    {"Pesetas1", "Moneda local", ""},
    {"Euros1", "Euros", ""},
};

// A linear search with qstrcmp. A name that is not in the table gets the static empty entry, which
// has a blank caption and no hint.
const Text& textOf(const char* name) {
  for (const Text& t : kTexts) {
    if (qstrcmp(t.name, name) == 0) return t;
  }
  static const Text none{"", "", ""};
  return none;
}

// Both overloads read UTF-8, which the € sign and the accented captions need.
QString qs(const std::string& text) { return QString::fromStdString(text); }
QString qs(const char* text) { return QString::fromUtf8(text); }

// kMaroon marks the indicator key of the mode in use. kApplied colours Indip after an exchange row
// has been applied, until the next mode change.
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kApplied(255, 0, 128);

// The keys are checkable members of an exclusive group, so checking one unchecks the other two;
// render relies on this.
QPushButton* makeKey(QWidget* parent, const char* name, QButtonGroup* group, QSize size) {
  const Text& t = textOf(name);
  auto* key = new QPushButton(qs(t.caption), parent);
  key->setObjectName(QString::fromLatin1(name));
  key->setToolTip(qs(t.hint));
  key->setCheckable(true);
  key->setFocusPolicy(Qt::NoFocus);  // the focus stays on the display
  key->setFixedSize(size);
  group->addButton(key);
  return key;
}

// A width of 0 leaves the width to the layout. For example, monedap and moneda stretch with column
// 0.
QLineEdit* makeField(QWidget* parent, const char* name, int width, bool inTabOrder) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setToolTip(qs(textOf(name).hint));
  if (width > 0) field->setFixedWidth(width);
  if (!inTabOrder) {
    // Shown for reading: out of the Tab order, with the arrow pointer.
    field->setFocusPolicy(Qt::ClickFocus);
    field->setCursor(Qt::ArrowCursor);
  }
  return field;
}

QLabel* makeLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(qs(textOf(name).caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* makeButton(QWidget* parent, const char* name) {
  const Text& t = textOf(name);
  auto* button = new QPushButton(qs(t.caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(qs(t.hint));
  return button;
}

// QLineEdit::setText moves the cursor to the end and clears isModified even when the text is the
// same, so equal text is not set again.
void setTextIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// The palette is set only when the colour differs, so render can run often without repolishing the
// keys.
void setCaptionColour(QPushButton* key, const QColor& colour) {
  QPalette palette = key->palette();
  if (palette.color(QPalette::ButtonText) == colour) return;
  palette.setColor(QPalette::ButtonText, colour);
  key->setPalette(palette);
}

// Wraps a widget or action by its object name so that the shell's hint functions can find it.
Control controlOf(QObject* object) { return {object->objectName(), ControlKind::Other, 0, object}; }

// Passes the fields in the order description, SIMBOLO2, SIMBOLO1, value. The editor shows SIMBOLO2
// in simbolo_base, under "Símb1", and SIMBOLO1 in simbolo, under "Símb2".
calc::ExchangeRow toCalc(const organizer::ExchangeRow& row) {
  return {row.descripcio.toStdString(), row.simbolo2.toStdString(), row.simbolo1.toStdString(), row.valor};
}

}  // namespace

// ---------------------------------------------------------------- panels

CurrencyKeys::CurrencyKeys(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panelconver"));
  setStyleSheet(currencyKeysStyleSheet());
  group = new QButtonGroup(this);
  group->setExclusive(true);
  // All three big keys share one fixed size; the indicator's small keys use 32 by 18.
  const QSize size(36, 28);
  euros = makeKey(this, "euros", group, size);
  pesetas = makeKey(this, "pesetas", group, size);
  cal = makeKey(this, "cal", group, size);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(euros);
  layout->addWidget(pesetas);
  layout->addWidget(cal);
  layout->addStretch();
}

CurrencyIndicator::CurrencyIndicator(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("indicador"));
  setStyleSheet(currencyIndicatorStyleSheet());
  group = new QButtonGroup(this);
  group->setExclusive(true);
  const QSize size(32, 18);
  Indie = makeKey(this, "Indie", group, size);
  Indip = makeKey(this, "Indip", group, size);
  indic = makeKey(this, "indic", group, size);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(Indie);
  layout->addWidget(Indip);
  layout->addWidget(indic);
}

ExchangeGroup::ExchangeGroup(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("Cajacambio"));
  setTitle(qs(textOf("Cajacambio").caption));

  // Of the row in use, only cambiop is in the Tab order; the description and the two symbols are
  // shown for reading.
  monedap = makeField(this, "monedap", 0, false);
  simbolo_basep = makeField(this, "simbolo_basep", 40, false);
  cambiop = makeField(this, "cambiop", 96, true);
  cambiop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  simbolop = makeField(this, "simbolop", 40, false);

  moneda = makeField(this, "moneda", 0, true);
  // Only the drop-down button of the list shows, beside the description
  // field; its list opens wide enough to read the descriptions.
  DBLookupComboBox2 = new QComboBox(this);
  DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
  DBLookupComboBox2->setFixedWidth(22);
  DBLookupComboBox2->setFocusPolicy(Qt::NoFocus);
  // An explicit QListView makes the popup's minimum width apply, so a 22-pixel-wide button opens a
  // 240-pixel list.
  DBLookupComboBox2->setView(new QListView(DBLookupComboBox2));
  DBLookupComboBox2->view()->setMinimumWidth(240);
  simbolo_base = makeField(this, "simbolo_base", 40, true);
  cambio = makeField(this, "cambio", 96, true);
  cambio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  simbolo = makeField(this, "simbolo", 40, true);
  Moneda_escala = makeLabel(this, "Moneda_escala");

  Nuevamoneda = makeButton(this, "Nuevamoneda");
  Borrarmoneda = makeButton(this, "Borrarmoneda");
  Infor2 = makeButton(this, "Infor2");
  Infor2->setFixedWidth(28);
  consulweb = makeButton(this, "consulweb");
  cambiomoneda = makeButton(this, "cambiomoneda");

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 6, 8, 8);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  // Column 0 descriptions, 1 the list button, 2-4 symbol, factor, symbol.
  grid->addWidget(makeLabel(this, "Labelactual"), 0, 0, 1, 2);
  grid->addWidget(monedap, 1, 0, 1, 2);
  grid->addWidget(simbolo_basep, 1, 2);
  grid->addWidget(cambiop, 1, 3);
  grid->addWidget(simbolop, 1, 4);

  // What the description names: the currency, a scale or a factor.
  Moneda_escala->setStyleSheet(QStringLiteral("color: #5b6673;"));
  auto* cambiarRow = new QHBoxLayout;
  cambiarRow->setSpacing(8);
  cambiarRow->addWidget(makeLabel(this, "Labelcambiar"));
  cambiarRow->addWidget(Moneda_escala);
  cambiarRow->addStretch();
  grid->addLayout(cambiarRow, 2, 0, 1, 2);
  grid->addWidget(makeLabel(this, "Labelsimb1"), 2, 2);
  grid->addWidget(makeLabel(this, "Labelvalor"), 2, 3);
  grid->addWidget(makeLabel(this, "Labelsimb2"), 2, 4);
  grid->addWidget(moneda, 3, 0);
  grid->addWidget(DBLookupComboBox2, 3, 1);
  grid->addWidget(simbolo_base, 3, 2);
  grid->addWidget(cambio, 3, 3);
  grid->addWidget(simbolo, 3, 4);

  auto* keys = new QHBoxLayout;
  keys->setSpacing(4);
  keys->addWidget(Nuevamoneda);
  keys->addWidget(Borrarmoneda);
  keys->addWidget(Infor2);
  keys->addWidget(consulweb);
  keys->addStretch();
  keys->addWidget(cambiomoneda);
  grid->addLayout(keys, 4, 0, 1, 5);
  // Only column 0 stretches, so the symbol and value columns keep their fixed widths when the box
  // widens.
  grid->setColumnStretch(0, 1);
}

// ---------------------------------------------------------------- display

CurrencyDisplay::CurrencyDisplay(calc::Calculator& calc, base::Services& services, table::Table* cambios,
                                 QObject* parent)
    : QObject(parent), calc_(calc), services_(services) {
  // A single-shot timer that lets the cal key show a press for kPressedMs; wire connects its
  // timeout to release the key.
  pressTimer_ = new QTimer(this);
  pressTimer_->setSingleShot(true);
  pressTimer_->setInterval(kPressedMs);
  // These are the default handlers and can be replaced. This one ignores the topic it is given and
  // only reports that the help module is missing.
  showInfo = [this](const QString&) {
    services_.notice("No se encuentra módulo de ayuda de idioma - Language module not found");
  };
  openUrl = [this](const QString& url) { services_.openUrl(url.toStdString()); };
  // The model switches at once, so the key that asked for calculator mode
  // goes on in it; the key only shows the press for a moment.
  calc_.onPasaacalculadora = [this] {
    // The model may switch before build has created the keys; in that case there is nothing to
    // show.
    if (Panelconver == nullptr) return;
    calc_.setIndicHint(hintOf(indicador->indic).toStdString());
    Panelconver->cal->setDown(true);
    pressTimer_->start();
  };
  buildActions();
  // A null table is allowed; setTable can supply one later.
  if (cambios != nullptr) setTable(*cambios);
}

// The model holds a callback that captures this object, so the callback is cleared before the
// object goes away.
CurrencyDisplay::~CurrencyDisplay() { calc_.onPasaacalculadora = nullptr; }

void CurrencyDisplay::buildActions() {
  auto make = [this](const char* name, QActionGroup* group, KeyAction key) {
    const Text& t = textOf(name);
    auto* action = new QAction(qs(t.caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setActionGroup(group);
    // The function keys reach the window's key handler; the shortcut is
    // shown in the menus and works while a menu is open.
    action->setShortcut(QKeySequence(shortcutOf(key)));
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
  };
  // In the edit menu exactly one of the three modes is always checked.
  editGroup_ = new QActionGroup(this);
  editGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  Pesetas2 = make("Pesetas2", editGroup_, KeyAction::ModeLocal);
  Euros2 = make("Euros2", editGroup_, KeyAction::ModeEuro);
  Calculadora1 = make("Calculadora1", editGroup_, KeyAction::ModeCalculator);
  popupGroup_ = new QActionGroup(this);
  // The pop-up names the two currencies only: in calculator mode neither is marked.
  popupGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  Pesetas1 = make("Pesetas1", popupGroup_, KeyAction::ModeLocal);
  Euros1 = make("Euros1", popupGroup_, KeyAction::ModeEuro);
  // Both groups start with euros checked; render corrects them from the model's mode.
  Euros2->setChecked(true);
  Euros1->setChecked(true);

  // Each menu entry goes through indipClick or indieClick, which click the panel key. A menu
  // choice therefore takes the same path as a click on the key.
  connect(Pesetas2, &QAction::triggered, this, [this] { indipClick(); });
  connect(Pesetas1, &QAction::triggered, this, [this] { indipClick(); });
  connect(Euros2, &QAction::triggered, this, [this] { indieClick(); });
  connect(Euros1, &QAction::triggered, this, [this] { indieClick(); });
  connect(Calculadora1, &QAction::triggered, this, [this] { calClick(); });
}

// Must run once, after the parents exist. wire needs the widgets; the description model is
// attached here if setTable came first. The three refreshes then fill the editor, the row in use
// and the keys.
void CurrencyDisplay::build(QWidget* keysParent, QWidget* indicatorParent, QWidget* exchangeParent) {
  Panelconver = new CurrencyKeys(keysParent);
  indicador = new CurrencyIndicator(indicatorParent);
  Cajacambio = new ExchangeGroup(exchangeParent);
  wire();
  if (descriptions_ != nullptr) Cajacambio->DBLookupComboBox2->setModel(descriptions_);
  showRow();
  showRowInUse();
  render();
}

void CurrencyDisplay::setTable(table::Table& cambios) {
  // Drops the old table's connections so that a replaced table no longer refreshes the editor.
  if (table_ != nullptr) disconnect(table_, nullptr, this, nullptr);
  table_ = &cambios;
  // The rows take the model's number notation, so factors are read and shown in it. A failed open
  // here is not fatal, because every action that writes calls open again and returns if it fails.
  rows_ = std::make_unique<organizer::ExchangeRows>(cambios, calc_.notation());
  rows_->open();
  // The old description model is deleted before the new one is made, so each table has exactly one
  // model.
  delete descriptions_;
  descriptions_ = new table::TableModel(cambios, this);
  // The drop-down list shows only the DESCRIPCIO column.
  descriptions_->setColumns({QStringLiteral("DESCRIPCIO")});
  if (Cajacambio != nullptr) Cajacambio->DBLookupComboBox2->setModel(descriptions_);
  // Any move, edit or reset of the table refreshes the editor, and the showingRow_ guard stops
  // those refreshes from nesting.
  connect(table_, &table::Table::currentChanged, this, [this](int) { showRow(); });
  connect(table_, &table::Table::rowChanged, this, [this](int) { showRow(); });
  connect(table_, &table::Table::layoutReset, this, [this] { showRow(); });
  showRow();
}

// Any of the three may be null; every use below checks before touching it.
void CurrencyDisplay::attachDisplays(QWidget* displays, QWidget* pantae, QWidget* pantap) {
  displays_ = displays;
  pantae_ = pantae;
  pantap_ = pantap;
}

void CurrencyDisplay::wire() {
  CurrencyKeys* keys = Panelconver;
  connect(keys->euros, &QPushButton::clicked, this, [this] { eurosClick(); });
  connect(keys->pesetas, &QPushButton::clicked, this, [this] { pesetasClick(); });
  connect(keys->cal, &QPushButton::clicked, this, [this] { calClick(); });
  connect(indicador->Indie, &QPushButton::clicked, this, [this] { indieClick(); });
  connect(indicador->Indip, &QPushButton::clicked, this, [this] { indipClick(); });
  connect(indicador->indic, &QPushButton::clicked, this, [this] { calClick(); });
  connect(pressTimer_, &QTimer::timeout, this, [this] { Panelconver->cal->setDown(false); });

  ExchangeGroup* box = Cajacambio;
  connect(box->cambiomoneda, &QPushButton::clicked, this, [this] { cambiomonedaClick(); });
  connect(box->Nuevamoneda, &QPushButton::clicked, this, [this] { NuevamonedaClick(Cajacambio->Nuevamoneda); });
  connect(box->Borrarmoneda, &QPushButton::clicked, this, [this] { NuevamonedaClick(Cajacambio->Borrarmoneda); });
  connect(box->consulweb, &QPushButton::clicked, this, [this] { consulwebClick(); });
  connect(box->Infor2, &QPushButton::clicked, this, [this] { Infor2Click(); });
  // A factor the model rejects is reported by guarded. Either way the field then shows the model's
  // cambiop, so a rejected entry goes back to the old value and an accepted one shows in the
  // model's own form.
  connect(box->cambiop, &QLineEdit::editingFinished, this, [this] {
    guarded([this] { calc_.setCambiop(Cajacambio->cambiop->text().toStdString()); });
    Cajacambio->cambiop->setText(qs(calc_.state().cambiop));
  });
  // Each editor field is written to the table's current row when its editing finishes; storeField
  // skips the write while showRow is filling the fields.
  connect(box->moneda, &QLineEdit::editingFinished, this, [this] { storeField(Cajacambio->moneda, "DESCRIPCIO"); });
  connect(box->simbolo_base, &QLineEdit::editingFinished, this,
          [this] { storeField(Cajacambio->simbolo_base, "SIMBOLO2"); });
  connect(box->simbolo, &QLineEdit::editingFinished, this, [this] { storeField(Cajacambio->simbolo, "SIMBOLO1"); });
  connect(box->cambio, &QLineEdit::editingFinished, this, [this] { storeValor(); });
  connect(box->DBLookupComboBox2, &QComboBox::activated, this, [this](int row) {
    guarded([this, row] {
      if (table_ == nullptr) return;
      // The row is found again by its record, since posting a pending edit
      // may move rows.
      const quint64 id = table_->recordIdAt(row);
      storeEditor();
      table_->moveToRecord(id);
    });
    // Runs even when there is no table, which leaves the editor blank.
    showRow();
  });

}

// Any exception from the action is reported to the user as "Error en expresión" and logged under
// the name "CurrencyDisplay".
void CurrencyDisplay::guarded(const std::function<void()>& action) {
  widgets::guarded("CurrencyDisplay", action, [this] { services_.message("Error en expresión"); });
}

QString CurrencyDisplay::hintOf(QObject* control) const { return shell::hintOf(controlOf(control)); }

void CurrencyDisplay::setHintOf(QObject* control, const QString& hint) {
  if (control != nullptr) shell::setHint(controlOf(control), hint);
}

// ---------------------------------------------------------------- modes

void CurrencyDisplay::pesetasClick() {
  // Every mode change clears the applied highlight, so the kApplied colour on Indip lasts only
  // until the next switch.
  indipHighlighted_ = false;
  guarded([this] { calc_.pesetasClick(); });
  render();
  // Focus goes to the local display only when it is visible; it may be hidden in some views.
  if (pantap_ != nullptr && pantap_->isVisible()) pantap_->setFocus(Qt::OtherFocusReason);
}

void CurrencyDisplay::eurosClick() {
  indipHighlighted_ = false;
  guarded([this] { calc_.eurosClick(); });
  render();
  if (pantae_ != nullptr) pantae_->setFocus(Qt::OtherFocusReason);
  // The euro key always shows the indicator again.
  indicador->show();
}

void CurrencyDisplay::calClick() {
  indipHighlighted_ = false;
  guarded([this] { calc_.calClick(); });
  // In calculator mode both displays get the plain "Display" hint.
  setHintOf(pantae_, QStringLiteral("Display"));
  setHintOf(displays_, QStringLiteral("Display"));
  render();
}

// Clicks the panel key, so the mode change runs through pesetasClick. The pointing hand then moves
// to the euro display, and the local display's cursor is reset.
void CurrencyDisplay::indipClick() {
  Panelconver->pesetas->click();
  if (pantae_ != nullptr) pantae_->setCursor(Qt::PointingHandCursor);
  if (pantap_ != nullptr) pantap_->unsetCursor();
  setHintOf(pantap_, QStringLiteral("Display local - ") + indicador->Indip->text());
  // endDrag is optional and is called only from the local-mode path.
  if (endDrag) endDrag();
}

void CurrencyDisplay::indieClick() {
  Panelconver->euros->click();
  if (pantae_ != nullptr) pantae_->unsetCursor();
  if (pantap_ != nullptr) pantap_->setCursor(Qt::PointingHandCursor);
  setHintOf(pantae_, QStringLiteral("Display "));
}

void CurrencyDisplay::pasaacalculadora() {
  indipHighlighted_ = false;
  guarded([this] { calc_.pasaacalculadora(); });
  render();
}

// ---------------------------------------------------------------- exchange rows

void CurrencyDisplay::aplicacambio() {
  // Looks up the row whose description is stored in settings_->cambio, so settings_ must be set
  // before this runs. If no such row is found, the model is left unchanged.
  guarded([this] {
    // A table that cannot be opened, or an empty one, leaves the row in use as it is.
    if (!rows_) return;
    const std::optional<organizer::ExchangeRow> row = rows_->findRowInUse(settings_->cambio);
    if (!row) return;
    // The cal key's hint is handed to the model before the row is applied.
    calc_.setCalHint(hintOf(Panelconver->cal).toStdString());
    calc_.aplicacambio(toCalc(*row));
    showRowInUse();
    applyHints();
  });
  render();
}

void CurrencyDisplay::showRowInUse() {
  ExchangeGroup* box = Cajacambio;
  const calc::CalculatorState& shown = calc_.state();
  box->monedap->setText(qs(shown.monedap));
  box->simbolo_basep->setText(qs(shown.simbolo_basep));
  box->simbolop->setText(qs(shown.simbolop));
  box->cambiop->setText(qs(shown.cambiop));
}

// The model's hints for Euros2 and Pesetas2 are set first, because the key hints below are built
// from them. For example, a Pesetas2 hint H gives both local keys the hint "H - Re pág".
void CurrencyDisplay::applyHints() {
  const QString simbolop = qs(calc_.state().simbolop);
  const QString simboloBase = qs(calc_.state().simbolo_basep);
  setHintOf(Euros2, qs(calc_.euros2Hint()));
  setHintOf(Pesetas2, qs(calc_.pesetas2Hint()));
  const QString eurosHint = hintOf(Euros2) + QStringLiteral(" - Av pág");
  const QString pesetasHint = hintOf(Pesetas2) + QStringLiteral(" - Re pág");
  setHintOf(Panelconver->euros, eurosHint);
  setHintOf(indicador->Indie, eurosHint);
  setHintOf(Panelconver->pesetas, pesetasHint);
  setHintOf(indicador->Indip, pesetasHint);
  setHintOf(pantap_, QStringLiteral("Display ") + simbolop);
  setHintOf(pantae_, QStringLiteral("Display ") + simboloBase);

  // The key captions take the symbols of the row in use; the euro keys show the base symbol.
  Panelconver->pesetas->setText(simbolop);
  indicador->Indip->setText(simbolop);
  Panelconver->euros->setText(simboloBase);
  indicador->Indie->setText(simboloBase);
  Pesetas2->setText(hintOf(Panelconver->pesetas));
  // The pop-up entries copy the edit-menu captions, so both menus read the same.
  Pesetas1->setText(Pesetas2->text());
  Euros2->setText(hintOf(Euros2));
  Euros1->setText(hintOf(Euros2));
}

void CurrencyDisplay::cambiomonedaClick() {
  ExchangeGroup* box = Cajacambio;
  // The editor's value and symbol are checked before anything is stored. If they fail, the help
  // topic "cambiomoneda" is shown and the exchange is not applied.
  if (!organizer::ExchangeRows::mayApply(box->cambio->text(), box->simbolo->text(), calc_.notation())) {
    if (showInfo) showInfo(QStringLiteral("cambiomoneda"));
    return;
  }
  guarded([this] {
    if (!rows_ || !rows_->open()) return;
    // Pending edits are posted before the description is read, so a renamed row is stored under
    // its new name and aplicacambio finds it by that name.
    storeEditor();
    settings_->cambio = rows_->currentDescription();
    if (pantae_ != nullptr) pantae_->setFocus(Qt::OtherFocusReason);
    calc_.setLabelinf(Cajacambio->title().toStdString());
  });
  aplicacambio();
  indipHighlighted_ = true;
  render();
  // The notice uses monedap, which aplicacambio has just refreshed through showRowInUse.
  guarded([&] {
    services_.notice(organizer::ExchangeRows::appliedNotice(settings_->idioma, box->monedap->text()));
  });
}

// One handler serves both buttons, and `sender` chooses the branch. Adding posts the pending edits
// first so that they go to the old row, then puts the focus on the new row's description.
void CurrencyDisplay::NuevamonedaClick(QPushButton* sender) {
  guarded([this, sender] {
    if (!rows_ || !rows_->open()) return;
    if (sender == Cajacambio->Nuevamoneda) {
      if (!services_.askYesNo(organizer::ExchangeRows::addQuestion())) return;
      storeEditor();
      rows_->insertRow();
      showRow();
      Cajacambio->moneda->setFocus(Qt::OtherFocusReason);
      return;
    }
    // A refusal from the rows ends the delete before the question is asked.
    if (const std::optional<std::string> refusal = rows_->deleteRefusal()) {
      services_.message(*refusal);
      return;
    }
    if (!services_.askYesNo(rows_->deleteQuestion())) return;
    rows_->removeCurrent();
  });
  // Runs after every branch, including the early returns, so the editor always matches the current
  // row.
  showRow();
}

void CurrencyDisplay::consulwebClick() {
  guarded([this] {
    if (openUrl) openUrl(settings_->webconsul);
  });
}

void CurrencyDisplay::Infor2Click() {
  guarded([this] {
    if (showInfo) showInfo(QStringLiteral("Infor2"));
  });
}

// ---------------------------------------------------------------- row editor

void CurrencyDisplay::showRow() {
  // showingRow_ stops nested refreshes caused by table signals, and it makes storeField and
  // storeValor skip, so filling the editor never writes back to the table.
  if (Cajacambio == nullptr || showingRow_) return;
  showingRow_ = true;
  ExchangeGroup* box = Cajacambio;
  // Without rows the editor shows empty texts and the list shows no selection, since index -1
  // clears it.
  const organizer::ExchangeRowTexts texts = rows_ ? rows_->currentTexts() : organizer::ExchangeRowTexts{};
  setTextIfChanged(box->moneda, texts.descripcio);
  setTextIfChanged(box->simbolo_base, texts.simbolo2);
  setTextIfChanged(box->simbolo, texts.simbolo1);
  setTextIfChanged(box->cambio, texts.valor);
  {
    // Blocked so that setting the index does not look like a user choice.
    const QSignalBlocker blocker(box->DBLookupComboBox2);
    box->DBLookupComboBox2->setCurrentIndex(rows_ ? rows_->currentRow() : -1);
  }
  showingRow_ = false;
}

void CurrencyDisplay::storeField(QLineEdit* edit, const char* field) {
  if (showingRow_ || !rows_) return;
  guarded([&] { rows_->storeField(QString::fromLatin1(field), edit->text()); });
}

void CurrencyDisplay::storeValor() {
  if (showingRow_ || !rows_) return;
  using Store = organizer::ExchangeRows::Store;
  // Starts as Unchanged, so a value whose store throws inside guarded counts as unchanged rather
  // than refused.
  Store result = Store::Unchanged;
  guarded([&] { result = rows_->storeValor(Cajacambio->cambio->text()); });
  // On Refused the editor beeps and showRow puts the row's stored factor back in the field.
  if (result == Store::Refused) {
    services_.beep();
    showRow();  // the factor stays as the row holds it
  }
}

// The three texts are posted before the value. This runs before every move, insert and apply.
void CurrencyDisplay::storeEditor() {
  storeField(Cajacambio->moneda, "DESCRIPCIO");
  storeField(Cajacambio->simbolo_base, "SIMBOLO2");
  storeField(Cajacambio->simbolo, "SIMBOLO1");
  storeValor();
}

// ---------------------------------------------------------------- rendering

void CurrencyDisplay::render() {
  // Nothing to paint before build.
  if (Panelconver == nullptr) return;
  const DisplayMode mode = calc_.mode();
  QPushButton* key = mode == DisplayMode::Local ? Panelconver->pesetas
                     : mode == DisplayMode::Calculator ? Panelconver->cal
                                                      : Panelconver->euros;
  // Keys and actions are checked only when they are not checked already, which avoids needless
  // toggled signals.
  if (!key->isChecked()) key->setChecked(true);
  QPushButton* mark = mode == DisplayMode::Local ? indicador->Indip
                      : mode == DisplayMode::Calculator ? indicador->indic
                                                       : indicador->Indie;
  if (!mark->isChecked()) mark->setChecked(true);

  // The mode's mark is maroon and the other marks use the window text colour, except Indip, which
  // turns pink after an apply. For example, in euro mode after an apply, Indie is maroon and Indip
  // is pink.
  const QColor windowText = QApplication::palette().color(QPalette::WindowText);
  for (QPushButton* b : {indicador->Indie, indicador->Indip, indicador->indic}) {
    QColor colour = b == mark ? kMaroon : windowText;
    if (b == indicador->Indip && indipHighlighted_) colour = kApplied;
    setCaptionColour(b, colour);
  }

  QAction* entry = mode == DisplayMode::Local ? Pesetas2 : mode == DisplayMode::Calculator ? Calculadora1 : Euros2;
  if (!entry->isChecked()) entry->setChecked(true);
  // The pop-up marks the currency in use; in calculator mode neither.
  Pesetas1->setChecked(mode == DisplayMode::Local);
  Euros1->setChecked(mode == DisplayMode::Euro);


  // A factor the user is still editing is not overwritten. setText clears isModified, so later
  // renders update the field again.
  if (!Cajacambio->cambiop->isModified()) setTextIfChanged(Cajacambio->cambiop, qs(calc_.state().cambiop));
}

}  // namespace numira::shell
