/*
 * Lays out three fold-away groups of unit fields and conversion buttons and routes every press
 * through the convert::ImperialConverter held in model_. As each field is made, it is stored in
 * fields_ at its ImperialField index. press copies all field texts and the decimals choice into
 * the model, lets it convert, then writes every model text back. The length fields are watched for
 * focus loss, which resets the calculator displays. The groups behave as an accordion through
 * groupFolded.
 */
#include "imperialpanel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "base/services.h"
#include "calc/calculator.h"
#include "shell/pages/page.h"
#include "widgets/collapsiblegroupbox.h"
#include "widgets/guard.h"
#include "widgets/updown.h"

namespace numira::shell {

namespace {

using convert::ImperialButton;
using convert::ImperialField;

// The arrows of the up-down boxes count whole numbers in this range.
constexpr int kLargestArrowValue = 32000;

// A field beside its button: the label above them both.
struct Cell {
  ImperialField field;
  const char* caption;
  ImperialButton button;
};
// One row of a group: a left cell, whose button points away from it ("->"),
// and a right one ("<-").
struct Row {
  Cell left;
  Cell right;
};
// Each Row fills two grid rows: the captions, then the fields with their buttons.
constexpr Row kLengthRows[] = {
    {{ImperialField::centi, "Centímetros - Centimeters", ImperialButton::bcenti},
     {ImperialField::pulga, "Pulgadas - Inches", ImperialButton::bpulga}},
    {{ImperialField::metro, "Metros - Meters", ImperialButton::bmetro},
     {ImperialField::pie, "Piés - Feet", ImperialButton::bpie}},
    {{ImperialField::kilom, "Kilómetros - Kilometers", ImperialButton::bkilom},
     {ImperialField::milla, "Millas - Milles", ImperialButton::bmilla}},
    {{ImperialField::nudo, "Nudos (Millas marinas)", ImperialButton::bnudo},
     {ImperialField::yarda, "Yardas - Yards", ImperialButton::byarda}},
};
constexpr Row kWeightRows[] = {
    {{ImperialField::kilo, "Kilos", ImperialButton::bkilo}, {ImperialField::libra, "Libras - Pounds", ImperialButton::blibra}},
    {{ImperialField::arroba, "Arrobas", ImperialButton::barroba},
     {ImperialField::onza, "Onzas - Ounces", ImperialButton::bonza}},
};
constexpr Row kTemperatureRows[] = {
    {{ImperialField::cels, "° Celsius", ImperialButton::celsb}, {ImperialField::farh, "° Fahrenheit", ImperialButton::farhb}},
};

// The fields whose leaving clears the calculator displays.
constexpr ImperialField kLengthExits[] = {ImperialField::centi, ImperialField::metro, ImperialField::pie,
                                          ImperialField::nudo,  ImperialField::yarda, ImperialField::kilom,
                                          ImperialField::milla, ImperialField::Jpie,  ImperialField::Jpulga};

// Object names come from the model's field names, so a field, its arrows ("UD" plus the name) and
// its caption ("L" plus the name) share one root.
QString nameOf(ImperialField field) { return QString::fromStdString(convert::imperialFieldName(field)); }

QLabel* caption(QWidget* parent, const QString& name, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  // Captions take tag 0, while value fields take tag 1.
  label->setProperty("tag", 0);
  return label;
}

// The handler a button's fault names: one per group.
const char* handlerOf(ImperialButton button) {
  switch (button) {
    case ImperialButton::celsb:
    case ImperialButton::farhb: return "celsbClick";
    case ImperialButton::bkilo:
    case ImperialButton::blibra:
    case ImperialButton::barroba:
    case ImperialButton::bonza: return "bkiloClick";
    default: return "bcentiClick";
  }
}

// Only the two temperature buttons have their own hint; every other button's hint is Convertir.
const char* hintOf(ImperialButton button) {
  switch (button) {
    case ImperialButton::celsb: return "A Fahrenheit";
    case ImperialButton::farhb: return "A Centígrados";
    default: return "Convertir";
  }
}

}  // namespace

ImperialPanel::ImperialPanel(calc::Calculator& calc, base::Services& services, QWidget* parent)
    : QWidget(parent), calc_(calc), services_(services), model_(calc.notation()) {
  setObjectName(QStringLiteral("Panelconversores"));
  setProperty("tag", 0);

  // A field with its arrows; the arrows step from the whole number the field holds.
  const auto field = [this](QWidget* parent, ImperialField which) {
    const QString name = nameOf(which);
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(name);
    edit->setProperty("tag", 1);  // a number field: its hint asks for a number
    auto* arrows = new widgets::UpDown(parent);
    arrows->setObjectName(QStringLiteral("UD") + name);
    arrows->setRange(0, kLargestArrowValue);
    // Before each step the arrows take the field's value when it reads as an integer, so a typed
    // 12 steps from 12. A text that is not a whole number, such as 2.5, leaves the arrows at their
    // own position.
    arrows->changing = [edit, arrows](int, int) {
      bool whole = false;
      const int value = edit->text().toInt(&whole);
      if (whole) arrows->setPosition(value);
      return true;
    };
    // After a click the field shows the arrows' position as a whole number, replacing whatever
    // text it held.
    connect(arrows, &widgets::UpDown::clicked, edit, [edit, arrows] { edit->setText(QString::number(arrows->position())); });
    // Every field is stored at its enum index. press and the focus filter below read these slots,
    // so each must be filled by the end of the constructor.
    fields_[static_cast<std::size_t>(which)] = edit;
    auto* box = new QHBoxLayout;
    box->setSpacing(1);
    box->addWidget(edit, 1);
    box->addWidget(arrows);
    return box;
  };
  const auto button = [this](QWidget* parent, ImperialButton which, bool pointsRight) {
    // The button's object name comes from the model's button names.
    auto* b = named(new QToolButton(parent), convert::imperialButtonName(which).c_str(), hintOf(which));
    b->setText(pointsRight ? QStringLiteral("->") : QStringLiteral("<-"));
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QToolButton::clicked, this, [this, which] {
      widgets::guarded(handlerOf(which), [this, which] { press(which); });
    });
    return b;
  };
  // A group of rows: each row a label line, then field, button, field, button.
  const auto fillRows = [&](QGridLayout* grid, int firstRow, QWidget* parent, const auto& rows) {
    int row = firstRow;
    for (const Row& r : rows) {
      int column = 0;
      for (const Cell* cell : {&r.left, &r.right}) {
        grid->addWidget(caption(parent, QStringLiteral("L") + nameOf(cell->field), cell->caption), row, column, 1, 2);
        grid->addLayout(field(parent, cell->field), row + 1, column);
        // Only the left cell's button points right.
        grid->addWidget(button(parent, cell->button, cell == &r.left), row + 1, column + 1);
        column += 2;
      }
      row += 2;
    }
    return row;
  };
  // Columns 0 and 2 hold the fields and stretch, while columns 1 and 3 hold the buttons at their
  // own width.
  const auto grid = [](QWidget* group) {
    auto* g = new QGridLayout(group);
    g->setContentsMargins(4, 2, 4, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    return g;
  };

  auto* Grouplongitud = named(new widgets::CollapsibleGroupBox(QStringLiteral("Longitud"), this), "Grouplongitud");
  auto* Grouppeso = named(new widgets::CollapsibleGroupBox(QStringLiteral("Peso"), this), "Grouppeso");
  auto* Grouptemp = named(new widgets::CollapsibleGroupBox(QStringLiteral("Temperatura"), this), "Grouptemp");
  // groups_ sets the order of the groups in the column and the set that groupFolded works over.
  groups_ = {Grouplongitud, Grouppeso, Grouptemp};

  // Length: feet and inches first, then the pairs, then the decimals box
  // that all three groups use.
  QGridLayout* length = grid(Grouplongitud);
  length->addWidget(caption(Grouplongitud, QStringLiteral("Lpyp"), "Pies y pulgadas (feet + inches)"), 0, 0, 1, 4);
  auto* feet = new QHBoxLayout;
  feet->setSpacing(2);
  feet->addLayout(field(Grouplongitud, ImperialField::Jpie), 1);
  feet->addWidget(caption(Grouplongitud, QStringLiteral("Lpyp2"), "' - "));
  feet->addLayout(field(Grouplongitud, ImperialField::Jpulga), 1);
  feet->addWidget(caption(Grouplongitud, QStringLiteral("Lpyp3"), "''"));
  feet->addWidget(button(Grouplongitud, ImperialButton::Bpyp, true));
  length->addLayout(feet, 1, 0, 1, 4);
  const int decimalsRow = fillRows(length, 2, Grouplongitud, kLengthRows);
  ComboBoxcover2 = named(new QComboBox(Grouplongitud), "ComboBoxcover2");
  ComboBoxcover2->setEditable(true);  // a typed text that is no item selects no mask
  for (const std::string& item : convert::ImperialConverter::decimalsItems()) {
    ComboBoxcover2->addItem(QString::fromStdString(item));
  }
  // The box starts at the model's current decimals text.
  ComboBoxcover2->setCurrentText(QString::fromStdString(model_.decimals()));
  auto* decimals = new QHBoxLayout;
  decimals->setSpacing(4);
  decimals->addWidget(caption(Grouplongitud, QStringLiteral("Labelprecision2"), "P. decimal:"));
  decimals->addWidget(ComboBoxcover2);
  decimals->addStretch(1);
  length->addLayout(decimals, decimalsRow, 0, 1, 4);

  fillRows(grid(Grouppeso), 0, Grouppeso, kWeightRows);
  fillRows(grid(Grouptemp), 0, Grouptemp, kTemperatureRows);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);
  for (widgets::CollapsibleGroupBox* box : groups_) {
    column->addWidget(box);
    connect(box, &widgets::CollapsibleGroupBox::collapsedChanged, this, [this, box](bool collapsed) {
      widgets::guarded("GroupFold", [this, box, collapsed] { groupFolded(box, collapsed); });
    });
  }
  column->addStretch(1);

  // This must come after every group is built, because it reads fields_. Each focus loss of these
  // fields then reaches eventFilter.
  for (ImperialField exit : kLengthExits) fields_[static_cast<std::size_t>(exit)]->installEventFilter(this);
}

void ImperialPanel::press(ImperialButton button) {
  for (int k = 0; k < convert::kImperialFieldCount; ++k) {
    // Every field's text is handed over, not just the pair of the pressed button.
    model_.setText(static_cast<ImperialField>(k), fields_[static_cast<std::size_t>(k)]->text().toStdString());
  }
  model_.setDecimals(ComboBoxcover2->currentText().toStdString());
  const std::optional<std::string> notice = model_.press(button);
  // The fields written before a failed reading keep their new texts.
  for (int k = 0; k < convert::kImperialFieldCount; ++k) {
    fields_[static_cast<std::size_t>(k)]->setText(QString::fromStdString(model_.text(static_cast<ImperialField>(k))));
  }
  // A notice from the model, if any, is shown only after the fields have been rewritten.
  if (notice) services_.notice(*notice);
}

void ImperialPanel::centiExit() {
  // Both displays become "0".
  calc_.setDisplays("0", "0");
  if (calc_.onChanged) calc_.onChanged();  // the setter is quiet: the window shows the new displays
}

bool ImperialPanel::eventFilter(QObject* watched, QEvent* event) {
  // The filter only observes: it clears the displays on focus-out and still passes the event on.
  if (event->type() == QEvent::FocusOut) widgets::guarded("centiExit", [this] { centiExit(); });
  return QWidget::eventFilter(watched, event);
}

// Unfolding a group folds the others; folding the last open one opens it again.
void ImperialPanel::groupFolded(widgets::CollapsibleGroupBox* box, bool collapsed) {
  if (!collapsed) {
    for (widgets::CollapsibleGroupBox* other : groups_) {
      if (other != box) other->setCollapsed(true);
    }
    return;
  }
  for (widgets::CollapsibleGroupBox* other : groups_) {
    // Example: folding Peso while Longitud is open returns here. Folding the only open group
    // reaches the line below and reopens it.
    if (!other->isCollapsed()) return;
  }
  box->setCollapsed(false);
}

}  // namespace numira::shell
