/*
 * Builds the complex-numbers page: two numbers with four fields each (a, b, modulus, angle), one
 * radio button per operation with its formula beside it, and a result group showing both forms. A
 * change in a number's field runs convert for that number, which passes the pair the current mode
 * types to the complex numbers model, renders its writes with signals blocked, refreshes which
 * pair is read-only, and then reruns the chosen operation. The operation always starts from the
 * binomial fields a and b of both numbers, so conversion must finish before it runs. Every handler
 * goes through run, whose fallback blanks the result fields and shows an out-of-range message.
 */
#include "poly/pages/complexpage.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "modframe/modulewindow.h"
#include "poly/pages/drawingpage.h"
#include "poly/pages/polyparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::poly {

namespace {

using widgets::NumericEdit;
using widgets::UpDown;

// The range of the up-down arrows of the inputs.
constexpr int kInputLimit = 32000;

// The background of a field that is computed, not typed.
const QColor kDerived(242, 242, 242);

// One operation row: the radio button's object name and caption, and the object name and starting
// text of the formula label beside it.
struct Item {
  const char* name;     // the radio button
  const char* caption;  // its item text
  const char* formula;  // the label beside it
  const char* formulaText;
};
// The index in this table is the operation: currentOperation casts the checked button's index to
// ComplexOperation, and OperacionesClick compares that value back with the index to colour the
// labels.
const Item kItems[kComplexOperationCount] = {
    {"Operaciones_Sumar", "Sumar", "Labelsumar", "(a + bi) + (c + di) = (a + c) + (b + d)i"},
    {"Operaciones_Restar", "Restar", "Labelrestar", "(a + bi) - (c + di) = (a - c) + (b - d)i"},
    {"Operaciones_Multiplicar", "Multiplicar", "Labelmultiplicar", "(a + bi)·(c + di) = (ac - bd) + (ad + bc)i"},
    {"Operaciones_Dividir", "Dividir", "Labeldividir", "(a + bi) / (c + di) = [(ac + bd) + (bc - ad)i] / (c² + d²)"},
    {"Operaciones_Conjugado", "Conjugado", "Labelconjugado", "Conjugado de a + bi = a - bi"},
    {"Operaciones_Opuesto", "Opuesto", "Labelopuesto", "Opuesto de a + bi = -a - bi"},
};
// The formula labels take tags 810–815, in the order of the items.
constexpr int kFormulaTag = 810;

// A read-only result field with tag 1, fixed-point display and blank text at first. More than 3
// decimals widens it: the rectangular parts use 9 (130 to 170 pixels), while modulus and angle use
// 3 (90 to 120).
NumericEdit* resultField(QWidget* parent, const char* name, const char* hint, int decimals) {
  auto* e = new NumericEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setTag(1);
  e->setReadOnly(true);
  e->setDisplayFormat(widgets::DisplayFormat::Fixed);
  e->setDecimals(decimals);
  e->setFreeText(QString());
  e->setToolTip(QString::fromUtf8(hint));
  e->setMinimumWidth(decimals > 3 ? 130 : 90);
  e->setMaximumWidth(decimals > 3 ? 170 : 120);
  return e;
}

// The Base role is the edit's background, so this greys or whitens the field.
void setBackground(NumericEdit* edit, const QColor& colour) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, colour);
  edit->setPalette(palette);
}

}  // namespace

// The page is parented to the sheet through QObject(sheet), so the sheet owns it and the pointer
// from new need not be kept.
void addComplexPage(modframe::PageFactory& pages) {
  pages.add(QStringLiteral("TabSheet13"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new ComplexPage(sheet, window); });
}

ComplexPage::ComplexPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), window_(window), sheet_(sheet) {
  // The controls on the left, the drawing panel (which the print view
  // paints) on the right.
  drawing_ = new DrawingPage(sheet, QStringLiteral("Panel6"));
  // DrawingPage already added the panel to the sheet's layout; it is taken out so it can sit
  // beside the scroll area, at a 4:1 share of the row.
  QFrame* panel = drawing_->panel();
  sheet->layout()->removeWidget(panel);
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  auto* scroll = new QScrollArea(sheet);
  scroll->setObjectName(QStringLiteral("Scroll_TabSheet13"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* form = new QWidget(scroll);
  form->setObjectName(QStringLiteral("Form_TabSheet13"));
  scroll->setWidget(form);
  row->addWidget(scroll, 4);
  row->addWidget(panel, 1);
  static_cast<QBoxLayout*>(sheet->layout())->addLayout(row, 1);

  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(0, 0, 0, 0);

  // The two numbers: the mode over each pair of columns.
  QGridLayout* g = nullptr;
  QGroupBox* numbers = parts::group(form, QStringLiteral("GroupComplejos"), QStringLiteral("Números complejos"), &g);
  binomica_ = new QRadioButton(QStringLiteral("Forma binómica"), numbers);
  binomica_->setObjectName(QStringLiteral("binomica"));
  binomica_->setChecked(true);
  polar_ = new QRadioButton(QStringLiteral("Forma polar"), numbers);
  polar_->setObjectName(QStringLiteral("polar"));
  g->addWidget(binomica_, 0, 1, 1, 2);
  g->addWidget(polar_, 0, 3, 1, 2);
  // Column captions go on grid row 1, columns 1 to 4, with tags 802 to 805; column 0 holds the row
  // captions.
  const char* const columnCaptions[] = {"a", "b", "r", "ángulo (°)"};
  for (int i = 0; i < 4; ++i)
    g->addWidget(parts::label(numbers, QStringLiteral("Label_columna%1").arg(i + 1), 802 + i,
                              QString::fromUtf8(columnCaptions[i])),
                 1, i + 1);
  // Per number, the object names of its four fields and their arrows, in the order a, b, r, angle
  // that fields_ uses.
  struct NumberRow {
    const char* caption;
    const char* names[4];
    const char* arrows[4];
  };
  const NumberRow rows[2] = {{"Número 1:", {"real1", "imag1", "modulo1", "angulo1"},
                              {"UpDown37", "UpDown38", "UpDown40", "UpDown41"}},
                             {"Número 2:", {"Real2", "Imag2", "modulo2", "angulo2"},
                              {"UpDown42", "UpDown43", "UpDown44", "UpDown45"}}};
  const char* const hints[] = {"Parte real a", "Parte imaginaria b", "Módulo r", "Ángulo"};
  // Starting values per column. Binomial mode is checked, so the initial conversions at the end of
  // the constructor pass a and b.
  const double starts[] = {1, 4, 0, 4};
  for (int n = 0; n < 2; ++n) {
    g->addWidget(parts::label(numbers, QStringLiteral("Label_numero%1").arg(n + 1), 800 + n,
                              QString::fromUtf8(rows[n].caption)),
                 n + 2, 0);
    for (int i = 0; i < 4; ++i) {
      // binomial is i < 2: the arrows of a and b switch to binomial mode, those of r and the angle
      // to polar. The grid takes the holder, which carries the edit and its arrows.
      fields_[n][i] = input(numbers, rows[n].names[i], hints[i], starts[i], rows[n].arrows[i], i < 2);
      g->addWidget(fields_[n][i]->parentWidget(), n + 2, i + 1);
    }
  }
  g->setColumnStretch(5, 1);
  column->addWidget(numbers);

  // The operation: the radio group with a formula beside each item.
  auto* operations = new QGroupBox(QStringLiteral("Operación"), form);
  operations->setObjectName(QStringLiteral("Operaciones"));
  operations->setProperty("tag", 0);
  operations->setToolTip(QStringLiteral("Operación"));
  auto* og = new QGridLayout(operations);
  og->setContentsMargins(6, 4, 6, 4);
  og->setVerticalSpacing(2);
  // Formula labels get tags kFormulaTag + i, so item 2 has tag 812.
  for (int i = 0; i < kComplexOperationCount; ++i) {
    items_[i] = new QRadioButton(QString::fromUtf8(kItems[i].caption), operations);
    items_[i]->setObjectName(QString::fromLatin1(kItems[i].name));
    formulas_[i] = parts::label(operations, QString::fromLatin1(kItems[i].formula), kFormulaTag + i,
                                QString::fromUtf8(kItems[i].formulaText));
    og->addWidget(items_[i], i, 0);
    og->addWidget(formulas_[i], i, 1);
  }
  // With the first item checked, the page opens on Sumar; currentOperation would also fall back to
  // Sumar if nothing were checked.
  items_[0]->setChecked(true);
  og->setColumnStretch(1, 1);
  column->addWidget(operations);

  // The result in both forms, under the panel that names the operation.
  QGroupBox* result = parts::group(form, QStringLiteral("GroupComplejoResultado"), QStringLiteral("Resultado"), &g);
  operacion_ = parts::pageLabel(result, QStringLiteral("operacion"), QStringLiteral("+"));
  operacion_->setFrameShape(QFrame::Panel);
  operacion_->setFrameShadow(QFrame::Sunken);
  operacion_->setAlignment(Qt::AlignCenter);
  operacion_->setToolTip(window.text(QStringLiteral("cpx_operacion"), QStringLiteral("Operación")));
  g->addWidget(operacion_, 0, 0, 1, 4);
  rea_ = resultField(result, "rea", "Parte real", 9);
  imag_ = resultField(result, "imag", "Parte imaginaria", 9);
  modulo_ = resultField(result, "modulo", "Módulo", 3);
  angulo_ = resultField(result, "angulo", "Ángulo", 3);
  // Two results per column pair: i % 2 picks row 1 or 2, and i / 2 picks columns 0–1 or 2–3. For
  // example, angulo_ (i = 3) is on row 2 with its label in column 2 and its field in column 3.
  // Label tags are 820 to 823.
  const std::pair<NumericEdit*, const char*> results[] = {
      {rea_, "Parte real:"}, {imag_, "Parte imaginaria:"}, {modulo_, "Módulo:"}, {angulo_, "Ángulo (°):"}};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(parts::label(result, QStringLiteral("Label_") + results[i].first->objectName(), 820 + i,
                              QString::fromUtf8(results[i].second)),
                 1 + i % 2, (i / 2) * 2);
    g->addWidget(results[i].first, 1 + i % 2, (i / 2) * 2 + 1);
  }
  g->setColumnStretch(4, 1);
  column->addWidget(result);
  column->addStretch(1);

  // Any of the four fields of number 1 reruns its conversion, and likewise for number 2; both mode
  // buttons share binomicaClick and all items share OperacionesClick.
  for (int i = 0; i < 4; ++i) {
    connect(fields_[0][i], &NumericEdit::changed, this, [this] { run("real1Change", [this] { real1Change(); }); });
    connect(fields_[1][i], &NumericEdit::changed, this, [this] { run("Real2Change", [this] { Real2Change(); }); });
  }
  for (QRadioButton* r : {binomica_, polar_})
    connect(r, &QRadioButton::clicked, this, [this] { run("binomicaClick", [this] { binomicaClick(); }); });
  for (QRadioButton* r : items_)
    connect(r, &QRadioButton::clicked, this, [this] { run("OperacionesClick", [this] { OperacionesClick(); }); });

  // The mode's read-only pair is set first; then each conversion fills the derived pair and
  // computes the result, because convert ends with OperacionesClick.
  binomicaClick();
  run("real1Change", [this] { real1Change(); });
  run("Real2Change", [this] { Real2Change(); });
}

// Each field sits in a holder widget with its UpDown, whose range is ±kInputLimit and whose
// position is the start value truncated to int.
NumericEdit* ComplexPage::input(QWidget* parent, const char* name, const char* hint, double start,
                                const char* arrowsName, bool binomial) {
  auto* holder = new QWidget(parent);
  auto* line = new QHBoxLayout(holder);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(1);
  auto* edit = new NumericEdit(holder);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setTag(0);
  edit->setDisplayFormat(widgets::DisplayFormat::Fixed);
  edit->setDecimals(3);
  edit->setValue(start);
  edit->setToolTip(QString::fromUtf8(hint));
  edit->setMinimumWidth(70);
  edit->setMaximumWidth(100);
  auto* arrows = new UpDown(holder);
  arrows->setObjectName(QString::fromLatin1(arrowsName));
  arrows->setRange(-kInputLimit, kInputLimit);
  arrows->setPosition(static_cast<int>(start));
  line->addWidget(edit);
  line->addWidget(arrows);
  // The mode follows the arrows of the other form before the value moves.
  arrows->changing = [this, edit, binomial](int, int) {
    if (binomial)
      UpDown37Changing(edit);
    else
      UpDown40Changing(edit);
    return true;
  };
  // A click steps from the rounded value and clamps the result to ±kInputLimit, so 2.6 up gives
  // round(2.6) + 1 = 4.
  connect(arrows, &UpDown::clicked, edit, [this, edit](bool up) {
    run("UpDownClick", [edit, up] {
      const double from = std::round(edit->value());
      edit->setValue(std::clamp(from + (up ? 1 : -1), double(-kInputLimit), double(kInputLimit)));
    });
  });
  return edit;
}

// Wraps the window's translation lookup, converting between std::string and QString. It captures a
// pointer to the window, so it must not outlive it.
TextLookup ComplexPage::texts() const {
  modframe::ModuleWindow* window = &window_;
  return [window](const std::string& key, const std::string& builtIn) {
    return window->text(QString::fromStdString(key), QString::fromStdString(builtIn)).toStdString();
  };
}

bool ComplexPage::polarMode() const { return polar_->isChecked(); }

// Returns the index of the first checked item as the operation, or Sumar if none is checked.
ComplexOperation ComplexPage::currentOperation() const {
  for (int i = 0; i < kComplexOperationCount; ++i)
    if (items_[i]->isChecked()) return static_cast<ComplexOperation>(i);
  return ComplexOperation::Sumar;
}

// The fallback given to widgets::guarded blanks all four result fields before showing the message
// keyed cpx_desborde.
void ComplexPage::run(const char* handler, const std::function<void()>& work) {
  widgets::guarded(handler, work, [this] {
    for (NumericEdit* e : {rea_, imag_, modulo_, angulo_}) e->setFreeText(QString());
    window_.services().message(
        window_.text(QStringLiteral("cpx_desborde"), QStringLiteral("Resultado fuera de rango")).toStdString());
  });
}

// Each write is resolved by object name under the sheet. Labels take the text; numeric fields take
// free text or a number; anything else, or a name not found, is skipped.
void ComplexPage::show(const Writes& writes) {
  for (const Write& w : writes) {
    QWidget* control = sheet_->findChild<QWidget*>(QString::fromStdString(w.control));
    if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(QString::fromStdString(w.text));
    } else if (auto* edit = qobject_cast<NumericEdit*>(control)) {
      // Derived fields are written without reporting a change: the handler
      // runs the operation itself.
      const QSignalBlocker quiet(edit);
      if (w.kind == Write::Kind::Text)
        edit->setFreeText(QString::fromStdString(w.text));
      else
        edit->setValue(w.number);
    }
  }
}

// number is 1 or 2 and indexes fields_ from 0. Polar mode sends modulus and angle; binomial mode
// sends a and b. OperacionesClick has to come after show, since in polar mode it reads the a and b
// just derived.
void ComplexPage::convert(int number) {
  NumericEdit* const* f = fields_[number - 1];
  const bool polar = polarMode();
  show(polar ? convertNumber(number, true, f[2]->value(), f[3]->value())
             : convertNumber(number, false, f[0]->value(), f[1]->value()));
  binomicaClick();
  OperacionesClick();
}

void ComplexPage::real1Change() { convert(1); }
void ComplexPage::Real2Change() { convert(2); }

// A field is derived when (i < 2) == polar. In polar mode a and b (i = 0, 1) are derived; in
// binomial mode r and the angle are.
void ComplexPage::binomicaClick() {
  // The pair the mode derives is grey and read-only: it is computed, not
  // typed, and a value typed there would be overwritten at once.
  const bool polar = polarMode();
  for (auto& number : fields_)
    for (int i = 0; i < 4; ++i) {
      const bool derived = (i < 2) == polar;
      setBackground(number[i], derived ? kDerived : QColor(Qt::white));
      number[i]->setReadOnly(derived);
    }
}

// The operation always gets the binomial parts of both numbers, whatever the mode.
void ComplexPage::OperacionesClick() {
  const ComplexOperation op = currentOperation();
  // The label of the current operation in blue, the others in black.
  for (int i = 0; i < kComplexOperationCount; ++i) {
    QPalette palette = formulas_[i]->palette();
    palette.setColor(QPalette::WindowText, i == static_cast<int>(op) ? QColor(Qt::blue) : QColor(Qt::black));
    formulas_[i]->setPalette(palette);
  }
  const ComplexOutcome outcome = operate(op, fields_[0][0]->value(), fields_[0][1]->value(), fields_[1][0]->value(),
                                         fields_[1][1]->value(), texts());
  show(outcome.writes);
  // The notice is shown only when the model returns a non-empty one.
  if (!outcome.notice.empty()) window_.services().notice(outcome.notice);
}

// Switches only when polar mode is checked; focus moves to the field either way.
void ComplexPage::UpDown37Changing(NumericEdit* edit) {
  if (polarMode()) {
    binomica_->setChecked(true);
    binomicaClick();
  }
  edit->setFocus();
}

// The polar counterpart: switches only when binomial mode is checked.
void ComplexPage::UpDown40Changing(NumericEdit* edit) {
  if (!polarMode()) {
    polar_->setChecked(true);
    binomicaClick();
  }
  edit->setFocus();
}

}  // namespace numira::poly
