/*
 * Shows one row of the SI multiples converter as a label, an optional value field with arrows, and
 * four combo boxes, all driven by a convert::SiRow. An edit of the value or of any of the three
 * unit lists goes through compute. compute applies the calculator's current mask, runs the row
 * step, redraws every list from the row and then gives any notice the step returned. Redrawing
 * blocks the lists' signals, so it never re-enters listChange.
 */
#include "sirowpanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "base/services.h"
#include "calc/calculator.h"
#include "shell/pages/page.h"
#include "widgets/guard.h"
#include "widgets/updown.h"

namespace numira::shell {

namespace {

// The controls of each row, by the names the form gives them.
struct RowNames {
  const char* label;
  const char* value;  // nullptr: the byte row reads `valor6`
  const char* names;
  const char* symbols;
  const char* multipliers;
  const char* results;
};

// The table is indexed by the kind's integer value, so its six entries must stay in the enum's
// order; the sixth, with no value name, is the byte row.
const RowNames& rowNames(convert::SiRowKind kind) {
  static const RowNames rows[] = {
      {"Staticlongitud", "valor1", "magni1", "simbo1", "multipli1", "Resultl1"},
      {"Staticsuperficie", "Valor2", "magni2", "simbo2", "multipli2", "Resultl2"},
      {"Staticvolumen", "valor3", "magni3", "simbo3", "multipli3", "Resultl3"},
      {"Staticpeso", "Valor4", "magni4", "simbo4", "multipli4", "Resultl4"},
      {"Staticcapacidad", "valor5", "magni5", "simbo5", "multipli5", "Resultl5"},
      {"Staticmagni6", nullptr, "Magni6", "Simbo6", "Multipli6", "Result6"},
  };
  return rows[static_cast<int>(kind)];
}

// The arrows of a value run over these whole numbers.
constexpr int kArrowMaximum = 32000;

// Items are loaded with nothing selected; render picks the position later, once the row has
// computed.
QComboBox* list(QWidget* parent, const char* name, const char* hint, const std::vector<std::string>& items) {
  auto* box = named(new QComboBox(parent), name, hint);
  box->setFocusPolicy(Qt::ClickFocus);
  for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  box->setCurrentIndex(-1);
  return box;
}

// The items are rebuilt only when they differ from the list's current ones, and with signals
// blocked, so neither the rebuild nor the new index reaches listChange.
void showItems(QComboBox* box, const std::vector<std::string>& items, int selected) {
  const QSignalBlocker blocker(box);
  bool same = box->count() == static_cast<int>(items.size());
  for (int k = 0; same && k < box->count(); ++k) same = box->itemText(k) == QString::fromStdString(items[k]);
  if (!same) {
    box->clear();
    for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  }
  box->setCurrentIndex(selected);
}

}  // namespace

int SiRowPanel::columnWidth(int column, const QFontMetrics& metrics) {
  // In characters: the label, the value, the names, the symbols, the
  // multipliers; the results take the rest.
  static const int chars[] = {12, 9, 24, 9, 16};
  // column runs from kLabelColumn (-1) to 3 and picks the chars entry at column + 1; e.g. names
  // (1) with an average width of 7 pixels gives 7 * 24 + 24 = 192.
  return metrics.averageCharWidth() * chars[column + 1] + 24;
}

SiRowPanel::SiRowPanel(convert::SiRowKind kind, calc::Calculator& calc, base::Services& services, QWidget* parent)
    : QWidget(parent),
      calc_(calc),
      services_(services),
      row_(std::make_unique<convert::SiRow>(kind, calc.notation(), calc.state().mascara)) {
  const RowNames& names = rowNames(kind);
  const QFontMetrics metrics = fontMetrics();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);

  label_ = named(new QLabel(QString::fromStdString(row_->data().label), this), names.label);
  label_->setMinimumWidth(columnWidth(kLabelColumn, metrics));
  layout->addWidget(label_);
  // Only rows with a value name get the field and arrows, which share the value column's fixed
  // width.
  if (names.value != nullptr) {
    value_ = named(new QLineEdit(QString::fromStdString(row_->value()), this), names.value);
    value_->setProperty("tag", 1);  // a number field: its hint asks for a number
    value_->setAlignment(Qt::AlignRight);
    arrows_ = new widgets::UpDown(this);
    arrows_->setObjectName(QString::fromLatin1(names.value) + QStringLiteral("Flechas"));
    arrows_->setRange(0, kArrowMaximum);
    // The arrows run from 0 to kArrowMaximum and start at 1.
    arrows_->setPosition(1);
    auto* value = new QHBoxLayout;
    value->setSpacing(1);
    value->addWidget(value_, 1);
    value->addWidget(arrows_);
    auto* holder = new QWidget(this);
    holder->setLayout(value);
    value->setContentsMargins(0, 0, 0, 0);
    holder->setFixedWidth(columnWidth(0, metrics));
    layout->addWidget(holder);
  }
  names_ = list(this, names.names, "Clic sobre una magnitud de la lista", row_->names());
  symbols_ = list(this, names.symbols, "Símbolo", row_->symbols());
  multipliers_ = list(this, names.multipliers, "Multiplicador a unidad base", row_->multiplierTexts());
  results_ = list(this, names.results, "Lista de resultados", {});
  // The three unit lists take columns 1 to 3 at fixed widths; the results list stretches over the
  // rest, at least as wide as the symbols column.
  int column = 1;
  for (QComboBox* box : {names_, symbols_, multipliers_}) {
    box->setFixedWidth(columnWidth(column++, metrics));
    layout->addWidget(box);
  }
  results_->setMinimumWidth(columnWidth(2, metrics));
  layout->addWidget(results_, 1);

  for (QComboBox* box : {names_, symbols_, multipliers_}) {
    // A change in any of the three lists passes only the position; render then puts all three on
    // the row's one position.
    connect(box, &QComboBox::currentIndexChanged, this, [this, box](int position) {
      widgets::guarded((box->objectName() + QStringLiteral("Change")).toStdString().c_str(),
                       [this, position] { listChange(position); });
    });
  }
  if (value_ != nullptr) {
    connect(value_, &QLineEdit::textChanged, this, [this](const QString& text) {
      widgets::guarded((value_->objectName() + QStringLiteral("Change")).toStdString().c_str(),
                       [this, text] { valueChange(text); });
    });
    // The arrows write their position into the value, which then computes.
    connect(arrows_, &widgets::UpDown::clicked, this, [this] {
      widgets::guarded("SI arrows", [this] { value_->setText(QString::number(arrows_->position())); });
    });
    // The row shows its starting value in every unit from the start, so the
    // lists are never blank.
    compute([this] { return row_->setValue(value_->text().toStdString()); });
  }
}

SiRowPanel::~SiRowPanel() = default;

void SiRowPanel::valueChange(const QString& text) {
  // text is captured by reference, which holds because compute calls the step at once.
  compute([this, &text] { return row_->setValue(text.toStdString()); });
  if (arrows_ != nullptr) {
    // Typed whole numbers within the arrows' range move them too.
    bool whole = false;
    const int typed = text.toInt(&whole);
    // Only whole numbers from 0 to 32000 move the arrows, with their signals blocked so they do
    // not write the value back; e.g. "12" moves them to 12, while "1.5" or "-3" leaves them.
    if (whole && typed >= 0 && typed <= kArrowMaximum) {
      const QSignalBlocker blocker(arrows_);
      arrows_->setPosition(typed);
    }
  }
}

void SiRowPanel::listChange(int position) {
  // A position of -1 comes from a list with nothing selected and changes nothing.
  if (position < 0) return;
  compute([this, position] { return row_->selectPosition(position); });
}

void SiRowPanel::setNames(const std::vector<std::string>& names) {
  // Redrawn only when the row accepts the names.
  if (row_->setNames(names)) render();
}

void SiRowPanel::compute(const std::function<std::optional<std::string>()>& step) {
  // The results follow the calculator's mask in force.
  row_->setMask(calc_.state().mascara);
  // The step runs after the mask is set, and the lists are redrawn before any notice it returned
  // is given, so they are already updated then.
  const std::optional<std::string> notice = step();
  render();
  if (notice) services_.notice(*notice);
}

void SiRowPanel::render() {
  // Names, symbols and multipliers all show the row's one position; the results list shows its own
  // selected line.
  const int position = row_->position();
  showItems(names_, row_->names(), position);
  showItems(symbols_, row_->symbols(), position);
  showItems(multipliers_, row_->multiplierTexts(), position);
  showItems(results_, row_->results(), row_->selectedResult());
}

}  // namespace numira::shell
