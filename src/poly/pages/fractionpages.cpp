/*
 * Builds the "Fracciones" and "Decimales" pages of the module and connects their controls to the
 * fraction solvers. FractionSheet is the shared base. It sets up a drawing panel with a scrolling
 * form, builds the SolverContext, and routes the writes a solver returns to controls found by
 * object name. Each page lays out group boxes of numeric fields, tables and lists, then connects
 * their signals to handlers. Every handler runs under run(), which reads the inputs, calls one
 * solver and passes its FracWrites to show(). Because show() finds controls only by object name,
 * renaming a widget silently cuts it off from its results.
 */
#include "poly/pages/fractionpages.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>

#include "base/notation.h"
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

// A whole-number field of these pages: tag 1, so the precision selector
// leaves it alone; decimals still show when a result has them.
NumericEdit* field(QWidget* parent, const QString& name, double start, const QString& hint, bool readOnly = false) {
  auto* e = new NumericEdit(parent);
  e->setObjectName(name);
  e->setTag(1);
  e->setDisplayFormat(widgets::DisplayFormat::Plain);
  e->setDecimals(10);
  e->setValue(start);
  // These width bounds are the default; DecimalsPage widens its generating-fraction fields
  // afterwards because they hold longer numbers.
  e->setMinimumWidth(50);
  e->setMaximumWidth(100);
  e->setReadOnly(readOnly);
  if (!hint.isEmpty()) e->setToolTip(hint);
  return e;
}

// Tool buttons are never targets of show(); the object name only identifies them.
QToolButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint = {}) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

// A fraction drawn as numerator over a bar over denominator.
QWidget* fraction(QWidget* parent, NumericEdit* top, NumericEdit* bottom) {
  // Stacks numerator, an HLine bar and denominator with 1 px spacing and no margins, in that
  // top-to-bottom order.
  auto* holder = new QWidget(parent);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(1);
  // The fields were created on the group box; reparenting them to the holder makes the holder own
  // them along with its layout.
  top->setParent(holder);
  bottom->setParent(holder);
  auto* bar = new QFrame(holder);
  bar->setFrameShape(QFrame::HLine);
  column->addWidget(top);
  column->addWidget(bar);
  column->addWidget(bottom);
  return holder;
}

QTableWidget* table(QWidget* parent, const QString& name, const QString& hint, int minimumHeight) {
  // Tables start with no rows and exactly two columns. show() sets the row count from each write,
  // and cells beyond column 2 are never shown.
  auto* t = new QTableWidget(0, 2, parent);
  t->setObjectName(name);
  // Read-only: the table only displays solver output.
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->verticalHeader()->setVisible(false);
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->horizontalHeader()->setVisible(false);
  t->setMinimumHeight(minimumHeight);
  // The height may grow by at most 60 px past the minimum; longer contents scroll.
  t->setMaximumHeight(minimumHeight + 60);
  t->setMinimumWidth(110);
  if (!hint.isEmpty()) t->setToolTip(hint);
  return t;
}

QListWidget* list(QWidget* parent, const QString& name, const QString& hint) {
  // Lists show one entry per row of a write; show() uses only the first cell of each row.
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setMinimumHeight(60);
  l->setMaximumHeight(90);
  l->setMinimumWidth(40);
  if (!hint.isEmpty()) l->setToolTip(hint);
  return l;
}

// Gives the solvers the characters as typed, which can keep digits such as leading zeros that the
// parsed value would drop.
QString typedText(const NumericEdit* edit) { return edit->text(); }

}  // namespace

// ---- shared ------------------------------------------------------------

FractionSheet::FractionSheet(QWidget* sheet, modframe::ModuleWindow& window, const QString& panelName)
    : QObject(sheet), window_(window), sheet_(sheet) {
  // The page's form is placed on this drawing panel, not directly on the sheet.
  drawing_ = new DrawingPage(sheet, panelName);
  // The page's controls stand on its panel, which the print view paints
  // white; they scroll within it when the window is small.
  QFrame* panel = drawing_->panel();
  auto* inside = new QVBoxLayout(panel);
  inside->setContentsMargins(2, 2, 2, 2);
  auto* scroll = new QScrollArea(panel);
  // Suffixing the sheet's name keeps these names distinct across pages, which matters because
  // show() can fall back to a window-wide search by name.
  scroll->setObjectName(QStringLiteral("Scroll_") + sheet->objectName());
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // No background fill on the viewport or the form, so the panel's own background shows behind the
  // controls.
  scroll->viewport()->setAutoFillBackground(false);
  form_ = new QWidget(scroll);
  form_->setObjectName(QStringLiteral("Form_") + sheet->objectName());
  form_->setAutoFillBackground(false);
  scroll->setWidget(form_);
  inside->addWidget(scroll);
}

SolverContext FractionSheet::context() const {
  SolverContext c;
  // Each call takes the mask and notation current at that moment, so a handler always formats with
  // the latest precision and notation.
  c.mask = window_.displayMask().toStdString();
  c.notation = base::Notation::current();
  modframe::ModuleWindow* window = &window_;
  // The lambda captures the window by pointer, so a context must not be used after the window is
  // gone.
  c.texts = [window](const std::string& key, const std::string& builtIn) {
    return window->text(QString::fromStdString(key), QString::fromStdString(builtIn)).toStdString();
  };
  return c;
}

QString FractionSheet::text(const char* key, const char* builtIn) const {
  // The key is plain ASCII, but the built-in fallback is read as UTF-8 so accented defaults such
  // as "Múltiplo" survive.
  return window_.text(QString::fromLatin1(key), QString::fromUtf8(builtIn));
}

// Works in two passes. Message and Failure writes are held back, while every other write goes to
// the control whose object name matches. A name found neither on this sheet nor in the window is
// skipped without notice.
void FractionSheet::show(const FracWrites& writes) {
  std::vector<std::string> boxes;
  for (const FracWrite& w : writes) {
    if (w.kind == FracWrite::Kind::Message || w.kind == FracWrite::Kind::Failure) {
      boxes.push_back(w.text);
      continue;
    }
    // The factorisation fields live on "Fracciones" and are shared: the
    // decimals' simplifications write there too.
    const QString name = QString::fromStdString(w.control);
    QWidget* control = sheet_->findChild<QWidget*>(name);
    if (control == nullptr) control = window_.findChild<QWidget*>(name);
    if (control == nullptr) continue;
    const QString text = QString::fromStdString(w.text);
    // The control's type chooses the write: a label gets text, a numeric field gets free text or a
    // number, a table gets rows, and a list gets first cells.
    if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(text);
    } else if (auto* edit = qobject_cast<NumericEdit*>(control)) {
      // Blocking signals stops a write into a field that has a handler, such as numedec, from
      // re-running that handler from inside show().
      const QSignalBlocker quiet(edit);
      // Text writes put the solver's string in as is, for results that a plain number cannot show.
      if (w.kind == FracWrite::Kind::Text)
        edit->setFreeText(text);
      else
        edit->setValue(w.number);
    } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
      // The row count follows the write. For example, rows {"2","3"} and {"7"} make two rows, and
      // the second row's right cell is left empty.
      grid->setRowCount(static_cast<int>(w.rows.size()));
      for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
          const auto& row = w.rows[static_cast<std::size_t>(r)];
          const QString cell = c < static_cast<int>(row.size()) ? QString::fromStdString(row[c]) : QString();
          grid->setItem(r, c, new QTableWidgetItem(cell));
        }
    } else if (auto* items = qobject_cast<QListWidget*>(control)) {
      items->clear();
      // An empty row still adds an item, an empty one, so positions stay aligned with the other
      // lists.
      for (const auto& row : w.rows) items->addItem(row.empty() ? QString() : QString::fromStdString(row.front()));
    }
  }
  // The boxes come once the fields show what they speak of.
  for (const std::string& box : boxes) window_.services().message(box);
}

void FractionSheet::run(const char* handler, const std::function<void()>& work) {
  widgets::guarded(handler, work, [this] {
    // Any fault in a handler shows the localized "No Aplicable" box; no partial writes are undone.
    window_.services().message(text("frac_noaplicable", "No Aplicable").toStdString());
  });
}

// ---- Fracciones -----------------------------------------------------------

FractionsPage::FractionsPage(QWidget* sheet, modframe::ModuleWindow& window)
    : FractionSheet(sheet, window, QStringLiteral("Panel2")) {
  // Two columns with equal stretch: operations, division and primes on the left, divisors and
  // multiples on the right.
  auto* columns = new QHBoxLayout(form_);
  columns->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);

  // The operations.
  QGridLayout* g = nullptr;
  // parts::group returns the box and hands back its grid through g. Each later group call
  // reassigns g, so a group's widgets must be added before the next group is made.
  QGroupBox* ops = parts::group(form_, QStringLiteral("GroupOperaciones"), QStringLiteral("Operaciones con fracciones. "), &g);
  const char* const radioTexts[] = {"Multiplicar:", "Dividir fracciones:", "Sumar:", "Restar:"};
  auto* radioColumn = new QVBoxLayout;
  // The radio order must match the FracOp array in Fraccion1(): index i selects ops[i].
  for (int i = 0; i < 4; ++i) {
    radios_[i] = new QRadioButton(QString::fromUtf8(radioTexts[i]), ops);
    radios_[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    radioColumn->addWidget(radios_[i]);
  }
  // Multiplication is checked at start, so the first Fraccion1 run below multiplies 1/1 by 1/1.
  radios_[0]->setChecked(true);
  g->addLayout(radioColumn, 0, 0, 2, 1);
  nume1_ = field(ops, QStringLiteral("nume1"), 1, QStringLiteral("Numerador 1"));
  Deno1_ = field(ops, QStringLiteral("Deno1"), 1, QStringLiteral("Denominador 1"));
  Nume2_ = field(ops, QStringLiteral("Nume2"), 1, QStringLiteral("Numerador 2"));
  Deno2_ = field(ops, QStringLiteral("Deno2"), 1, QStringLiteral("Denominador 2"));
  // The result fraction is read-only. SIMPLIClick reads it back, and Fraccion1 passes Nume3 to the
  // solver as well.
  Nume3_ = field(ops, QStringLiteral("Nume3"), 1, QStringLiteral("Resultado"), true);
  Deno3_ = field(ops, QStringLiteral("Deno3"), 1, QStringLiteral("Resultado"), true);
  auto* line = new QHBoxLayout;
  line->addWidget(fraction(ops, nume1_, Deno1_));
  line->addWidget(parts::pageLabel(ops, QStringLiteral("LabelOperador"), QStringLiteral("x")));
  line->addWidget(fraction(ops, Nume2_, Deno2_));
  line->addWidget(parts::label(ops, QStringLiteral("Label_igual"), 0, QStringLiteral("=")));
  line->addWidget(fraction(ops, Nume3_, Deno3_));
  auto* simpli = button(ops, QStringLiteral("SIMPLI"), QStringLiteral("Simplificar"));
  line->addWidget(simpli);
  line->addStretch(1);
  g->addLayout(line, 0, 1);
  g->addWidget(parts::label(ops, QStringLiteral("Label_enteros"), 400, QStringLiteral("(Introduzca números enteros)")), 1, 1);
  g->addWidget(parts::flowing(parts::pageLabel(ops, QStringLiteral("Labeltipo"))), 2, 0, 1, 2);
  left->addWidget(ops);

  // The division of the result.
  QGroupBox* division = parts::group(form_, QStringLiteral("GroupDivision"), QStringLiteral("División"), &g);
  division->setToolTip(QStringLiteral("División"));
  Nume5_ = field(division, QStringLiteral("Nume5"), 1, QStringLiteral("Numerador = Dividendo"));
  Deno5_ = field(division, QStringLiteral("Deno5"), 1, QStringLiteral("Denominador = Divisor"));
  g->addWidget(fraction(division, Nume5_, Deno5_), 0, 0, 2, 1);
  // Each entry gives object name, label tag, caption and tooltip. The label is named "Label_" plus
  // the object name.
  const std::tuple<const char*, int, const char*, const char*> divisionFields[] = {
      {"Nume6", 401, "Dividendo:", "Dividendo"},
      {"Deno6", 402, "Divisor:", "Divisor"},
      {"Editcociente", 403, "Cociente:", "Cociente"},
      {"Editresto", 404, "Resto:", "Resto o residuo"}};
  int at = 0;
  for (const auto& [name, tag, caption, hint] : divisionFields) {
    const QString objectName = QString::fromLatin1(name);
    // Two fields per row. For at=0..3 the rows are 0,0,1,1 and the label columns are 1,3,1,3, with
    // each field one column to the right. Column 0 stays free for the fraction, which spans rows 0
    // and 1.
    g->addWidget(parts::label(division, QStringLiteral("Label_") + objectName, tag, QString::fromUtf8(caption)), at / 2,
                 1 + (at % 2) * 2);
    g->addWidget(field(division, objectName, 0, QString::fromUtf8(hint), true), at / 2, 2 + (at % 2) * 2);
    ++at;
  }
  g->addWidget(parts::pageLabel(division, QStringLiteral("Labelcociente"),
                                text("frac_cociente0", "(División exacta si resto =0)")),
               2, 0, 1, 5);
  // Stretching the empty column 5 keeps the division controls packed to the left.
  g->setColumnStretch(5, 1);
  left->addWidget(division);

  // Divisors and multiples.
  QGroupBox* divisorsBox = parts::group(form_, QStringLiteral("GroupDivisores"),
                                        QStringLiteral(" Múltiplos y divisores (mcd y mcm). "), &g);
  const QString wholeHint = QStringLiteral("Introduzca número entero");
  comun1_ = field(divisorsBox, QStringLiteral("comun1"), 1, wholeHint);
  comun2_ = field(divisorsBox, QStringLiteral("comun2"), 1, wholeHint);
  g->addWidget(parts::label(divisorsBox, QStringLiteral("Label_comun1"), 405, QStringLiteral("Número 1:")), 0, 0);
  g->addWidget(comun1_, 0, 1);
  g->addWidget(parts::label(divisorsBox, QStringLiteral("Label_comun2"), 406, QStringLiteral("Número 2:")), 0, 2);
  g->addWidget(comun2_, 0, 3);
  // These two-column tables receive the factorisations of Número 1 and Número 2.
  g->addWidget(table(divisorsBox, QStringLiteral("lista1"), QStringLiteral("Descomposición 1"), 80), 1, 0, 1, 2);
  g->addWidget(table(divisorsBox, QStringLiteral("Lista2"), QStringLiteral("Descomposición 2"), 80), 1, 2, 1, 2);
  g->addWidget(parts::flowing(parts::pageLabel(divisorsBox, QStringLiteral("Labelcomun1"))), 2, 0, 1, 2);
  g->addWidget(parts::flowing(parts::pageLabel(divisorsBox, QStringLiteral("Labelcomun2"))), 2, 2, 1, 2);
  auto* common = new QHBoxLayout;
  const std::tuple<const char*, int, const char*, const char*> lists[] = {
      {"Lista12", 407, "Comunes:", "Factores comunes"},
      {"lista11", 408, "Repetidos:", "Factores comunes repetidos"},
      {"ListBox1", 409, "Veces 1:", "Nº veces repetido en desc. 1"},
      {"ListBox2", 410, "Veces 2:", "Nº veces repetido en desc. 2"}};
  // Four labelled lists side by side, one column layout each, all spanning the box's four grid
  // columns on row 3.
  for (const auto& [name, tag, caption, hint] : lists) {
    auto* column = new QVBoxLayout;
    column->addWidget(parts::label(divisorsBox, QStringLiteral("Label_") + QString::fromLatin1(name), tag,
                                   QString::fromUtf8(caption)));
    column->addWidget(list(divisorsBox, QString::fromLatin1(name), QString::fromUtf8(hint)));
    common->addLayout(column);
  }
  g->addLayout(common, 3, 0, 1, 4);
  g->addWidget(parts::label(divisorsBox, QStringLiteral("Label_editmcd"), 411, QStringLiteral("m.c.d.:")), 4, 0);
  g->addWidget(field(divisorsBox, QStringLiteral("editmcd"), 1, QStringLiteral("Máximo Común Divisor"), true), 4, 1);
  g->addWidget(parts::label(divisorsBox, QStringLiteral("Label_editmcm"), 412, QStringLiteral("m.c.m.:")), 4, 2);
  g->addWidget(field(divisorsBox, QStringLiteral("editmcm"), 1, QStringLiteral("Mínimo Común Múltiplo"), true), 4, 3);
  right->addWidget(divisorsBox);

  // Primes, composites and multiples.
  QGroupBox* primesBox = parts::group(form_, QStringLiteral("GroupPrimos"),
                                      QStringLiteral("Núms. primos, compuestos y múltiplos "), &g);
  auto* primos = button(primesBox, QStringLiteral("primos"), QStringLiteral("Primos y comp."),
                        QStringLiteral("Listado de 1000 primeros números primos y compuestos"));
  Multiplo_ = field(primesBox, QStringLiteral("Multiplo"), 1, QStringLiteral("Escriba número entero"));
  g->addWidget(primos, 0, 0);
  g->addWidget(parts::label(primesBox, QStringLiteral("Label_Multiplo"), 413, QStringLiteral("Múltiplos de:")), 0, 1);
  g->addWidget(Multiplo_, 0, 2);
  auto* listaprimos = table(primesBox, QStringLiteral("Listaprimos"), QStringLiteral("Primos y compuestos, o múltiplos"), 120);
  // Only this table shows its header, because its meaning changes: primosClick and multi2Click
  // each set their own column titles.
  listaprimos->horizontalHeader()->setVisible(true);
  listaprimos->setHorizontalHeaderLabels({text("frac_primo", "Primo"), text("frac_compuesto", "Compuesto")});
  g->addWidget(listaprimos, 1, 0, 1, 3);
  left->addWidget(primesBox);
  left->addStretch(1);
  right->addStretch(1);

  // Every trigger goes through run() with the handler's name, so faults become the "No Aplicable"
  // message rather than escaping the slot.
  for (QRadioButton* r : radios_)
    connect(r, &QRadioButton::clicked, this, [this] { run("Fraccion1", [this] { Fraccion1(); }); });
  for (NumericEdit* e : {nume1_, Deno1_, Nume2_, Deno2_})
    connect(e, &NumericEdit::changed, this, [this] { run("Fraccion1", [this] { Fraccion1(); }); });
  for (NumericEdit* e : {Nume5_, Deno5_})
    connect(e, &NumericEdit::changed, this, [this] { run("Nume5Change", [this] { Nume5Change(); }); });
  for (NumericEdit* e : {comun1_, comun2_})
    connect(e, &NumericEdit::changed, this, [this] { run("descomponer1Click", [this] { descomponer1Click(); }); });
  connect(simpli, &QToolButton::clicked, this, [this] { run("SIMPLIClick", [this] { SIMPLIClick(); }); });
  connect(primos, &QToolButton::clicked, this, [this] { run("primosClick", [this] { primosClick(); }); });
  connect(Multiplo_, &NumericEdit::changed, this, [this] { run("multi2Click", [this] { multi2Click(); }); });
  // Only the operation and the factorisation are computed at start; the division, primes and
  // multiples stay empty until their inputs change.
  run("Fraccion1", [this] { Fraccion1(); });
  run("descomponer1Click", [this] { descomponer1Click(); });
}

// Falls back to multiplication if no radio is checked. The radios share one parent, so normally
// exactly one is checked.
void FractionsPage::Fraccion1() {
  FracOp op = FracOp::Multiply;
  const FracOp ops[] = {FracOp::Multiply, FracOp::Divide, FracOp::Add, FracOp::Subtract};
  for (int i = 0; i < 4; ++i)
    if (radios_[i]->isChecked()) op = ops[i];
  show(fractionOperation(context(), op, nume1_->value(), Deno1_->value(), Nume2_->value(), Deno2_->value(),
                         Nume3_->value()));
}

void FractionsPage::Nume5Change() { show(wholeDivision(context(), Nume5_->value(), Deno5_->value())); }

// Simplifies whatever result Fraccion1 last wrote into Nume3/Deno3.
void FractionsPage::SIMPLIClick() { show(simplify(context(), Simplified::Result, Nume3_->value(), Deno3_->value())); }

void FractionsPage::descomponer1Click() { show(divisors(context(), comun1_->value(), comun2_->value())); }

void FractionsPage::primosClick() {
  // The header titles are reset here because multi2Click may have renamed them for divisors and
  // multiples.
  auto* grid = sheet_->findChild<QTableWidget*>(QStringLiteral("Listaprimos"));
  grid->setHorizontalHeaderLabels({text("frac_primo", "Primo"), text("frac_compuesto", "Compuesto")});
  show(primesTable(context()));
}

void FractionsPage::multi2Click() {
  auto* grid = sheet_->findChild<QTableWidget*>(QStringLiteral("Listaprimos"));
  grid->setHorizontalHeaderLabels({text("frac_divisor", "Divisor"), text("frac_multiplo", "Múltiplo")});
  // The solver gets both the typed text and the parsed value of the number.
  show(multiples(context(), typedText(Multiplo_).toStdString(), Multiplo_->value()));
}

// ---- Decimales ------------------------------------------------------------

DecimalsPage::DecimalsPage(QWidget* sheet, modframe::ModuleWindow& window)
    : FractionSheet(sheet, window, QStringLiteral("Panel3")) {
  // One column holding three groups: exact, pure periodic and mixed periodic decimals.
  auto* column = new QVBoxLayout(form_);
  column->setContentsMargins(0, 0, 0, 0);
  // Read-only output fields that start at 0.
  const auto output = [](QWidget* parent, const char* name, const char* hint) {
    return field(parent, QString::fromLatin1(name), 0, QString::fromUtf8(hint), true);
  };
  // Captions are named "Label_" plus the field's object name, like the other page's.
  const auto caption = [](QWidget* parent, const char* name, int tag, const char* text) {
    return parts::label(parent, QStringLiteral("Label_") + QString::fromLatin1(name), tag, QString::fromUtf8(text));
  };
  // The period marker sits under the digits, in a fixed-width font so the
  // underscores line up with the periodic digits at the end.
  const auto digits = [](QWidget* parent, const char* name) {
    QLabel* l = parts::pageLabel(parent, QString::fromLatin1(name));
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(12);
    l->setFont(font);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };

  // The exact decimal.
  QGridLayout* g = nullptr;
  QGroupBox* exact = parts::group(form_, QStringLiteral("GroupExacto"), QStringLiteral("Decimal exacto"), &g);
  // Starts at 0.5, which matches the arrows' starting position of 5 divided by 10 in
  // Flechafra1Click.
  numedec_ = field(exact, QStringLiteral("numedec"), 0.5, QStringLiteral("Introduzca valor decimal 16 dígitos máx."));
  numedec_->setMaximumWidth(180);
  Flechafra1_ = new UpDown(exact);
  Flechafra1_->setObjectName(QStringLiteral("Flechafra1"));
  // The range ±100000 in steps of one gives decimals from -10000.0 to 10000.0 in tenths.
  Flechafra1_->setRange(-100000, 100000);
  Flechafra1_->setPosition(5);
  auto* input = new QHBoxLayout;
  input->addWidget(numedec_);
  input->addWidget(Flechafra1_);
  g->addWidget(caption(exact, "numedec", 420, "Decimal:"), 0, 0);
  g->addLayout(input, 0, 1);
  const std::tuple<const char*, int, const char*, const char*> parts1[] = {
      {"resul1", 421, "Parte entera:", "Parte entera"},
      {"Resul2", 422, "Parte decimal:", "Parte decimal"},
      {"Resul3", 423, "Nº cifras decimales:", "Nº cifras decimales"}};
  int row = 1;
  // The three outputs fill rows 1 to 3 below the input row.
  for (const auto& [name, tag, text, hint] : parts1) {
    g->addWidget(caption(exact, name, tag, text), row, 0);
    g->addWidget(output(exact, name, hint), row++, 1);
  }
  auto* afraccion = button(exact, QStringLiteral("Afraccion"), QStringLiteral("A fracción ->"));
  auto* adecimal = button(exact, QStringLiteral("Adecimal"), QStringLiteral("<- A decimal"));
  Resul5_ = field(exact, QStringLiteral("Resul5"), 0, QStringLiteral("Numerador"));
  Resul6_ = field(exact, QStringLiteral("Resul6"), 0, QStringLiteral("Denominador"));
  auto* simpli2 = button(exact, QStringLiteral("Simpli2"), QStringLiteral("Simplificar"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(afraccion);
  buttons->addWidget(adecimal);
  // The two conversion buttons span rows 0–1 and the fraction spans rows 0–2, so the fraction sits
  // level with the decimal and its parts.
  g->addLayout(buttons, 0, 2, 2, 1);
  g->addWidget(fraction(exact, Resul5_, Resul6_), 0, 3, 3, 1);
  g->addWidget(simpli2, 0, 4);
  g->setColumnStretch(5, 1);
  column->addWidget(exact);

  // The pure periodic decimal.
  QGroupBox* pure = parts::group(form_, QStringLiteral("GroupPuro"), QStringLiteral("Decimal periódico puro"), &g);
  // Both inputs of the pure group start at 5.
  Puro1_ = field(pure, QStringLiteral("Puro1"), 5, QStringLiteral("Parte entera"));
  Puro2_ = field(pure, QStringLiteral("Puro2"), 5, QStringLiteral("Cifras periódicas"));
  g->addWidget(caption(pure, "Puro1", 424, "Parte entera:"), 0, 0);
  g->addWidget(Puro1_, 0, 1);
  g->addWidget(caption(pure, "Puro2", 425, "Periodo:"), 1, 0);
  g->addWidget(Puro2_, 1, 1);
  g->addWidget(caption(pure, "Puro3", 426, "Nº cifras periódicas:"), 2, 0);
  g->addWidget(output(pure, "Puro3", "Nº cifras periódicas"), 2, 1);
  auto* marks = new QVBoxLayout;
  // No spacing between the two digit labels, so the marker line sits directly under the digits.
  marks->setSpacing(0);
  marks->addWidget(digits(pure, "Puroper"));
  marks->addWidget(digits(pure, "Purodec"));
  g->addLayout(marks, 0, 2, 2, 1);
  auto* afraccionPuro = button(pure, QStringLiteral("AfraccionPuro"), QStringLiteral("A fracción ->"));
  PuroNume_ = output(pure, "PuroNume", "Numerador");
  PuroDeno_ = output(pure, "PuroDeno", "Denominador");
  auto* simpli3 = button(pure, QStringLiteral("Simpli3"), QStringLiteral("Simplificar"));
  g->addWidget(afraccionPuro, 0, 3);
  g->addWidget(fraction(pure, PuroNume_, PuroDeno_), 0, 4, 3, 1);
  g->addWidget(simpli3, 0, 5);
  g->setColumnStretch(6, 1);
  column->addWidget(pure);

  // The mixed periodic decimal.
  QGroupBox* mixed = parts::group(form_, QStringLiteral("GroupMixto"), QStringLiteral("Decimal periódico mixto"), &g);
  Mixto1_ = field(mixed, QStringLiteral("Mixto1"), 5, QStringLiteral("Parte entera"));
  Mixto2_ = field(mixed, QStringLiteral("Mixto2"), 5, QStringLiteral("Cifras decimales no periódicas"));
  Mixto3_ = field(mixed, QStringLiteral("Mixto3"), 5, QStringLiteral("Cifras periódicas"));
  const std::tuple<NumericEdit*, int, const char*> inputs[] = {
      {Mixto1_, 427, "Parte entera:"}, {Mixto2_, 428, "Anteperiodo:"}, {Mixto3_, 429, "Periodo:"}};
  row = 0;
  for (const auto& [edit, tag, text] : inputs) {
    // The caption's name is taken from the field's own object name, giving Label_Mixto1,
    // Label_Mixto2 and Label_Mixto3.
    g->addWidget(caption(mixed, edit->objectName().toLatin1().constData(), tag, text), row, 0);
    g->addWidget(edit, row++, 1);
  }
  g->addWidget(caption(mixed, "Mixto4", 430, "Nº cifras no periódicas:"), row, 0);
  g->addWidget(output(mixed, "Mixto4", "Nº cifras no periódicas"), row++, 1);
  g->addWidget(caption(mixed, "Mixto5", 431, "Nº cifras periódicas:"), row, 0);
  g->addWidget(output(mixed, "Mixto5", "Nº cifras periódicas"), row++, 1);
  auto* mixedMarks = new QVBoxLayout;
  mixedMarks->setSpacing(0);
  mixedMarks->addWidget(digits(mixed, "Mixtoper"));
  mixedMarks->addWidget(digits(mixed, "Mixtodec"));
  g->addLayout(mixedMarks, 0, 2, 2, 1);
  auto* afraccionMixto = button(mixed, QStringLiteral("AfraccionMixto"), QStringLiteral("A fracción ->"));
  MixtoNume_ = output(mixed, "MixtoNume", "Numerador (máx. 16 dígitos)");
  MixtoDeno_ = output(mixed, "MixtoDeno", "Denominador");
  auto* simpli4 = button(mixed, QStringLiteral("Simpli4"), QStringLiteral("Simplificar"));
  g->addWidget(afraccionMixto, 0, 3);
  g->addWidget(fraction(mixed, MixtoNume_, MixtoDeno_), 0, 4, 3, 1);
  g->addWidget(simpli4, 0, 5);
  g->setColumnStretch(6, 1);
  column->addWidget(mixed);
  column->addStretch(1);

  // The generating fractions run to 16 digits and more.
  for (NumericEdit* e : {Resul5_, Resul6_, PuroNume_, PuroDeno_, MixtoNume_, MixtoDeno_}) {
    e->setMinimumWidth(150);
    e->setMaximumWidth(180);
  }
  for (NumericEdit* e : {numedec_, Puro1_, Puro2_, Mixto1_, Mixto2_, Mixto3_})
    connect(e, &NumericEdit::changed, this, [this, e] { run("numedecChange", [this, e] { numedecChange(e); }); });
  // The group index passed here is what AfraccionClick dispatches on: 0 exact, 1 pure, 2 mixed.
  connect(afraccion, &QToolButton::clicked, this, [this] { run("AfraccionClick", [this] { AfraccionClick(0); }); });
  connect(afraccionPuro, &QToolButton::clicked, this, [this] { run("AfraccionClick", [this] { AfraccionClick(1); }); });
  connect(afraccionMixto, &QToolButton::clicked, this, [this] { run("AfraccionClick", [this] { AfraccionClick(2); }); });
  connect(adecimal, &QToolButton::clicked, this, [this] { run("AdecimalClick", [this] { AdecimalClick(); }); });
  // Each Simplificar button is bound to its group's Simplified value, which SimplifyClick uses to
  // choose the fields.
  const std::pair<QToolButton*, Simplified> simplifiers[] = {
      {simpli2, Simplified::Exact}, {simpli3, Simplified::Pure}, {simpli4, Simplified::Mixed}};
  for (const auto& [b, which] : simplifiers)
    connect(b, &QToolButton::clicked, this, [this, which] { run("SIMPLIClick", [this, which] { SimplifyClick(which); }); });
  connect(Flechafra1_, &UpDown::clicked, this, [this] { run("Flechafra1Click", [this] { Flechafra1Click(); }); });
  // One field per group is enough at start, because numedecChange reads the whole group. Puro1
  // covers Puro2, and Mixto1 covers Mixto2 and Mixto3.
  for (NumericEdit* e : {numedec_, Puro1_, Mixto1_}) run("numedecChange", [this, e] { numedecChange(e); });
}

void DecimalsPage::numedecChange(NumericEdit* sender) {
  const SolverContext c = context();
  // numedec selects the exact split, Puro1 or Puro2 the pure split, and any other sender the mixed
  // split, which reads all three Mixto fields.
  if (sender == numedec_)
    show(splitExact(c, typedText(numedec_).toStdString(), parts::typedValue(numedec_)));
  else if (sender == Puro1_ || sender == Puro2_)
    show(splitPure(c, typedText(Puro1_).toStdString(), typedText(Puro2_).toStdString()));
  else
    show(splitMixed(c, typedText(Mixto1_).toStdString(), typedText(Mixto2_).toStdString(),
                    typedText(Mixto3_).toStdString()));
}

void DecimalsPage::AfraccionClick(int group) {
  const SolverContext c = context();
  // Any group value other than 0 or 1 is treated as the mixed group.
  if (group == 0)
    show(exactToFraction(c, typedText(numedec_).toStdString(), parts::typedValue(numedec_)));
  else if (group == 1)
    show(pureToFraction(c, typedText(Puro1_).toStdString(), typedText(Puro2_).toStdString()));
  else
    show(mixedToFraction(c, typedText(Mixto1_).toStdString(), typedText(Mixto2_).toStdString(),
                         typedText(Mixto3_).toStdString()));
}

void DecimalsPage::AdecimalClick() {
  const FracWrites writes = toDecimal(context(), Resul5_->value(), Resul6_->value());
  show(writes);
  // The field now shows the decimal in its own form: split what it shows.
  for (const FracWrite& w : writes)
    if (w.control == "numedec") numedecChange(numedec_);
}

void DecimalsPage::SimplifyClick(Simplified which) {
  // Indexed by Simplified's integer value, so this table's order must follow the enum's. Slot 0
  // has no fields, and only values that map to slots 1–3 may reach this method.
  const std::pair<NumericEdit*, NumericEdit*> fields[] = {
      {nullptr, nullptr}, {Resul5_, Resul6_}, {PuroNume_, PuroDeno_}, {MixtoNume_, MixtoDeno_}};
  const auto& [num, den] = fields[static_cast<int>(which)];
  show(simplify(context(), which, num->value(), den->value()));
}

// Tenths: position 5 gives 0.5, and position -37 gives -3.7.
void DecimalsPage::Flechafra1Click() { numedec_->setValue(Flechafra1_->position() / 10.0); }

// Each builder is registered under its tab's sheet name. The page is not kept, because
// FractionSheet makes the sheet its QObject parent, and the sheet then owns it.
void addFractionPages(modframe::PageFactory& pages) {
  pages.add(QStringLiteral("TabSheet3"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new FractionsPage(sheet, window); });
  pages.add(QStringLiteral("TabSheet6"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new DecimalsPage(sheet, window); });
}

}  // namespace numira::poly
