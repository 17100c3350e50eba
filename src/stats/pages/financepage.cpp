/*
 * Builds the finance page of the statistics module: five calculators stacked in a scroll area that
 * is inserted ahead of the table panel's existing content. Each calculator is recomputed by its go
 * key, by Enter in any of its inputs, or by a change of its target choice. Each calculation reads
 * the current widget values, passes them to the stats finance functions and writes the outcome
 * through parts::show; nothing is kept between calls. The build methods must run before the
 * constructor's wiring loops, because those loops read the member pointers the builders assign.
 * Rate and time edits refresh the side labels through feedback, and the loan's time and settlement
 * also drive t9Change, which rewrites its captions and recalculates.
 */
#include "stats/pages/financepage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

#include "base/mask.h"
#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "modframe/pagestyle.h"
#include "stats/finance.h"
#include "stats/pages/calcparts.h"
#include "stats/pages/tablepage.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"

namespace numira::stats {

namespace {

// Handed to TablePage in the constructor, which supplies the sheet and the table panel that the
// calculators are inserted into.
const TablePageDef kFinance = {"TabSheet5", "panel_tabla5", nullptr, "Infor1", "Conceptos: matemática financiera", true};

// "#,##0.####" in the run's notation: the feedback beside the rates.
QString ratio(double value) {
  // Reads the notation in force at call time, so a change of notation shows at the next refresh.
  // feedback passes rates already divided by 100, so a 5 % rate is shown here as the ratio 0.05.
  return QString::fromStdString(base::formatMask(value, "#,##0.####", base::Notation::current()));
}

// The caller places the key in its grid and connects clicked to the calculator's handler through
// widgets::guarded.
QToolButton* goKey(QWidget* parent, const QString& name) {
  auto* key = new QToolButton(parent);
  key->setObjectName(name);
  key->setProperty("tag", 0);
  key->setText(QStringLiteral("->"));
  key->setToolTip(QStringLiteral("Calcular"));
  key->setCursor(modframe::kDedo);
  return key;
}

// A choice of two, the first chosen, in a box titled "Calcular: ".
QGroupBox* choice(QWidget* parent, const QString& name, const QString& first, const QString& second,
                  QRadioButton** secondOut) {
  auto* box = new QGroupBox(QStringLiteral("Calcular: "), parent);
  box->setObjectName(name);
  box->setProperty("tag", 0);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(6, 2, 6, 2);
  auto* a = new QRadioButton(first, box);
  a->setObjectName(name + QStringLiteral("1"));
  // The first option starts checked, so each calculator first computes its first target. Only the
  // second button is handed back through secondOut, and the handlers test only whether it is
  // checked.
  a->setChecked(true);
  auto* b = new QRadioButton(second, box);
  b->setObjectName(name + QStringLiteral("2"));
  row->addWidget(a);
  row->addWidget(b);
  *secondOut = b;
  return box;
}

// The index is set before the constructor connects currentIndexChanged, so this initial choice
// fires no handler.
QComboBox* list(QWidget* parent, const QString& name, const QStringList& items, int chosen, const QString& hint) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setProperty("tag", 0);
  box->addItems(items);
  box->setCurrentIndex(chosen);
  box->setToolTip(hint);
  return box;
}

}  // namespace

// Hands the window the key as Latin-1 together with the built-in UTF-8 caption, the same caption
// the labels carry when they are first built.
QString FinancePage::text(const char* key, const char* builtIn) const {
  return window_.text(QString::fromLatin1(key), QString::fromUtf8(builtIn));
}

FinancePage::FinancePage(QWidget* sheet, modframe::ModuleWindow& window) : QObject(sheet), window_(window) {
  // Only the table panel of this TablePage is used further; the calculators are placed into it.
  auto* page = new TablePage(sheet, window, kFinance);
  QFrame* panel = page->tablePanel();
  // The panel's layout holds the topic key "?"; the calculators go before it.
  auto* panelLayout = static_cast<QBoxLayout*>(panel->layout());
  auto* scroll = new QScrollArea(panel);
  scroll->setObjectName(QStringLiteral("ScrollFinanciera"));
  // Resizable, so the body follows the viewport's width; with the horizontal bar turned off below,
  // only vertical scrolling remains.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* body = new QWidget(scroll);
  body->setObjectName(QStringLiteral("Financiera"));
  auto* columns = new QGridLayout(body);
  columns->setContentsMargins(4, 4, 4, 4);
  columns->setSpacing(6);
  // One calculator under the other: the page scrolls rather than cutting
  // a calculator in a narrow window.
  columns->addWidget(buildSimple(body), 0, 0);
  columns->addWidget(buildCompound(body), 1, 0);
  columns->addWidget(buildCapitalisation(body), 2, 0);
  columns->addWidget(buildLoan(body), 3, 0);
  columns->addWidget(buildIndex(body), 4, 0);
  // The empty row 5 takes all spare height, which keeps the five calculators packed at the top
  // when the area is taller than they are.
  columns->setRowStretch(5, 1);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(body);
  // Index 0 places the scroll area ahead of the items already in the panel layout, and stretch 1
  // gives it the panel's spare space.
  panelLayout->insertWidget(0, scroll, 1);

  // Enter in an input calculates; a change of a rate or a time shows its feedback.
  const auto onEnter = [this](widgets::NumericEdit* edit, void (FinancePage::*handler)(), const char* name) {
    // Each Enter runs the handler inside widgets::guarded under the handler's name; the captured
    // name pointer must outlive the connection, which the string literals passed below do.
    connect(edit, &QLineEdit::returnPressed, this, [this, handler, name] { widgets::guarded(name, [&] { (this->*handler)(); }); });
  };
  // These loops use the member pointers assigned by the build calls above, so they must stay after
  // those calls.
  for (auto* e : {CIS_, TIS_, TIIS_}) onEnter(e, &FinancePage::cal_cfClick, "cal_cfClick");
  for (auto* e : {CIC_, TIC_, TIIC_}) onEnter(e, &FinancePage::cal_cf2Click, "cal_cf2Click");
  for (auto* e : {a8_, r8_, t8_}) onEnter(e, &FinancePage::cal_a8Click, "cal_a8Click");
  for (auto* e : {a9_, r9_, t9_}) onEnter(e, &FinancePage::cal_a9Click, "cal_a9Click");
  for (auto* e : {precioi_, preciof_, anoi_, anof_}) onEnter(e, &FinancePage::calcuindiceClick, "calcuindiceClick");
  // Every change of a rate or a time refreshes only the side labels; no result is recalculated
  // here.
  for (auto* e : {TIIS_, TIIC_, r8_, r9_, TIS_, TIC_}) {
    connect(e, &widgets::NumericEdit::changed, this, [this] { widgets::guarded("TIISChange", [this] { feedback(); }); });
  }
  // Switching between months and years changes the years shown beside the time, so it also
  // refreshes the feedback.
  for (QComboBox* unit : {mesanois_, mesanoic_}) {
    connect(unit, &QComboBox::currentIndexChanged, this, [this] { widgets::guarded("TISChange", [this] { feedback(); }); });
  }
  // The loan's time and its settlement both drive t9Change, which rewrites the instalment count
  // and caption and then recalculates the loan.
  connect(t9_, &widgets::NumericEdit::changed, this, [this] { widgets::guarded("t9Change", [this] { t9Change(); }); });
  connect(liquida_, &QComboBox::currentIndexChanged, this, [this] { widgets::guarded("t9Change", [this] { t9Change(); }); });
  // Fills the side labels and the loan captions once for the default values; because t9Change ends
  // in cal_a9Click, the loan result is also filled at startup.
  feedback();
  t9Change();
}

// Simple interest: capital, time with its unit box and years label, and rate with its ratio label
// fill rows 0 to 2. Interest and final capital fill rows 3 and 4, with the go key spanning both
// rows in column 2. The target choice and two formula lines span four columns below.
QWidget* FinancePage::buildSimple(QWidget* parent) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(parent, QStringLiteral("GroupIS"), QStringLiteral(" Interés simple "), &g);
  CIS_ = parts::input(g, 0, 0, QStringLiteral("CIS"), -1, text("capinicial", "Capital inicial (Ci) :"), 1000);
  // findChild returns null unless a child label carries the name "Label_CIS"; CalculaisClick later
  // swaps this label's text.
  Labelcis_ = box->findChild<QLabel*>(QStringLiteral("Label_CIS"));
  TIS_ = parts::input(g, 1, 0, QStringLiteral("TIS"), 401, QStringLiteral("Tiempo (t) :"), 1);
  // Index 1, years, starts selected. Every caller of yearsOf passes index 0 of this box as
  // "months".
  mesanois_ = list(box, QStringLiteral("mesanois"), {text("enmeses", "En meses"), text("enanos", "En años")}, 1,
                   QStringLiteral("Unidad de tiempo"));
  g->addWidget(mesanois_, 1, 2);
  TIS2_ = parts::pageLabel(box, QStringLiteral("TIS2"), QStringLiteral("0"));
  g->addWidget(TIS2_, 1, 3);
  TIIS_ = parts::input(g, 2, 0, QStringLiteral("TIIS"), 402, QStringLiteral("Interés anual en % :"), 5);
  TIIS2_ = parts::pageLabel(box, QStringLiteral("TIIS2"), QStringLiteral("0"));
  g->addWidget(TIIS2_, 2, 2);
  I_ = parts::result(g, 3, 0, QStringLiteral("I"), 403, QStringLiteral("Interés (I) :"));
  // LabelFis_ receives the caption of the final-capital field, which CalculaisClick swaps with the
  // input's caption.
  CFIS_ = parts::result(g, 4, 0, QStringLiteral("CFIS"), -1, text("capfinal", "Capital final (Cf) :"), &LabelFis_);
  auto* go = goKey(box, QStringLiteral("cal_cf"));
  g->addWidget(go, 3, 2, 2, 1);
  g->addWidget(choice(box, QStringLiteral("Calculais"), QStringLiteral("Capital Final"),
                      QStringLiteral("Capital Inicial"), &isInitial_),
               5, 0, 1, 4);
  auto* f1 = parts::label(box, QStringLiteral("Formulais1"), 404, QStringLiteral("->    Cf = Ci (1 + i·t)"));
  auto* f2 = parts::label(box, QStringLiteral("Formulais2"), 405, QStringLiteral("I = Ci·t·i       Cf = Ci + I"));
  g->addWidget(f1, 6, 0, 1, 4);
  g->addWidget(f2, 7, 0, 1, 4);
  connect(go, &QToolButton::clicked, this, [this] { widgets::guarded("cal_cfClick", [this] { cal_cfClick(); }); });
  // toggled fires both when the second button becomes checked and when it is unchecked, so every
  // switch of target swaps the captions and recalculates.
  connect(isInitial_, &QRadioButton::toggled, this, [this] { widgets::guarded("CalculaisClick", [this] { CalculaisClick(); }); });
  return box;
}

// Same grid as buildSimple, for compound interest: its own inputs, unit box, feedback labels,
// results, choice, formula line and a word-wrapped note.
QWidget* FinancePage::buildCompound(QWidget* parent) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(parent, QStringLiteral("GroupIC"), QStringLiteral(" Interés compuesto "), &g);
  CIC_ = parts::input(g, 0, 0, QStringLiteral("CIC"), -1, text("capinicial", "Capital inicial (Ci) :"), 1000);
  Labelcic_ = box->findChild<QLabel*>(QStringLiteral("Label_CIC"));
  TIC_ = parts::input(g, 1, 0, QStringLiteral("TIC"), 406, QStringLiteral("Tiempo (t) :"), 1);
  mesanoic_ = list(box, QStringLiteral("mesanoic"), {text("enmeses", "En meses"), text("enanos", "En años")}, 1,
                   QStringLiteral("Unidad de tiempo"));
  g->addWidget(mesanoic_, 1, 2);
  Tis22_ = parts::pageLabel(box, QStringLiteral("Tis22"), QStringLiteral("0"));
  g->addWidget(Tis22_, 1, 3);
  TIIC_ = parts::input(g, 2, 0, QStringLiteral("TIIC"), 407, QStringLiteral("Interés anual en % :"), 5);
  Tiic2_ = parts::pageLabel(box, QStringLiteral("Tiic2"), QStringLiteral("0"));
  g->addWidget(Tiic2_, 2, 2);
  IC_ = parts::result(g, 3, 0, QStringLiteral("IC"), 408, QStringLiteral("Interés (I) :"));
  CFIC_ = parts::result(g, 4, 0, QStringLiteral("CFIC"), -1, text("capfinal", "Capital final (Cf) :"), &Labelfic_);
  auto* go = goKey(box, QStringLiteral("cal_cf2"));
  g->addWidget(go, 3, 2, 2, 1);
  g->addWidget(choice(box, QStringLiteral("calcula_ic"), QStringLiteral("Capital Final"),
                      QStringLiteral("Capital Inicial"), &icInitial_),
               5, 0, 1, 4);
  g->addWidget(parts::label(box, QStringLiteral("Formulaic1"), 409, QStringLiteral("Cf = Ci (1 + r)ᵗ       Ci = Cf / (1 + r)ᵗ")),
               6, 0, 1, 4);
  auto* note = parts::label(box, QStringLiteral("Formulaic2"), 410,
                            QStringLiteral("En el interés compuesto, los intereses producidos se agregan  al capital en cada periodo de tiempo."));
  note->setWordWrap(true);
  g->addWidget(note, 7, 0, 1, 4);
  connect(go, &QToolButton::clicked, this, [this] { widgets::guarded("cal_cf2Click", [this] { cal_cf2Click(); }); });
  connect(icInitial_, &QRadioButton::toggled, this, [this] { widgets::guarded("calcula_icClick", [this] { calcula_icClick(); }); });
  return box;
}

// Capitalisation annuity: amount, rate with its ratio label, and years. There is no unit box, so
// the time goes to the calculation exactly as entered. The result and the go key share row 3.
QWidget* FinancePage::buildCapitalisation(QWidget* parent) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(parent, QStringLiteral("GroupAC"), QStringLiteral(" Anualidad de capitalización "), &g);
  a8_ = parts::input(g, 0, 0, QStringLiteral("a8"), -1, text("anualidadimpuesta", "Anualidad impuesta (a) :"), 1000);
  Labela8_ = box->findChild<QLabel*>(QStringLiteral("Label_a8"));
  r8_ = parts::input(g, 1, 0, QStringLiteral("r8"), 411, QStringLiteral("Interés anual en % (r) :"), 5);
  L8_ = parts::pageLabel(box, QStringLiteral("L8"), QStringLiteral("0"));
  g->addWidget(L8_, 1, 2);
  t8_ = parts::input(g, 2, 0, QStringLiteral("t8"), 412, QStringLiteral("Tiempo en años (t) :"), 2);
  c8_ = parts::result(g, 3, 0, QStringLiteral("c8"), -1, text("capfinal", "Capital final (Cf) :"), &Labelc8_);
  auto* go = goKey(box, QStringLiteral("cal_a8"));
  g->addWidget(go, 3, 2);
  g->addWidget(choice(box, QStringLiteral("calcula_ac"), QStringLiteral("Capital"), QStringLiteral("Anualidad"),
                      &acAnnuity_),
               4, 0, 1, 3);
  g->addWidget(parts::label(box, QStringLiteral("Formulaac1"), 413,
                            QStringLiteral("C = a · (1 + r) · [(1 + r)ᵗ - 1] / r       a = C · r / (1 + r) · [(1 + r)ᵗ - 1]")),
               5, 0, 1, 3);
  auto* note = parts::label(box, QStringLiteral("Formulaac2"), 414,
                            QStringLiteral("Es la cantidad (a) que se impone cada año para formar un capital (C)."));
  note->setWordWrap(true);
  g->addWidget(note, 6, 0, 1, 3);
  connect(go, &QToolButton::clicked, this, [this] { widgets::guarded("cal_a8Click", [this] { cal_a8Click(); }); });
  // Each toggle of the target swaps the two captions and recalculates.
  connect(acAnnuity_, &QRadioButton::toggled, this, [this] { widgets::guarded("calcula_acClick", [this] { calcula_acClick(); }); });
  return box;
}

// Loan calculator. Besides inputs and result, it has a feedback row with the rate and the periods
// used, written by cal_a9Click, and the instalment count, written by t9Change.
QWidget* FinancePage::buildLoan(QWidget* parent) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(parent, QStringLiteral("GroupAA"),
                                QStringLiteral(" Anualidad de amortización: Préstamos e hipotecas "), &g);
  a9_ = parts::input(g, 0, 0, QStringLiteral("a9"), -1, text("prestamo", "Préstamo (D) :"), 10000);
  Labela9_ = box->findChild<QLabel*>(QStringLiteral("Label_a9"));
  r9_ = parts::input(g, 1, 0, QStringLiteral("r9"), 415, QStringLiteral("Interés anual en % (r) :"), 12);
  L9_ = parts::pageLabel(box, QStringLiteral("L9"), QStringLiteral("0"));
  g->addWidget(L9_, 1, 2);
  t9_ = parts::input(g, 2, 0, QStringLiteral("t9"), 416, QStringLiteral("Tiempo en años (t) :"), 1);
  // Index 0 is annual settlement and index 1 is monthly; cal_a9Click, calcula_aaClick and t9Change
  // test for index 1.
  liquida_ = list(box, QStringLiteral("liquida"), {text("anual", "Anual"), text("mensual", "Mensual")}, 0,
                  QStringLiteral("Liquidación"));
  g->addWidget(liquida_, 2, 2);
  d9_ = parts::result(g, 3, 0, QStringLiteral("d9"), -1, text("anualidadpagar", "Anualidad a pagar:"), &Labelc9_);
  auto* go = goKey(box, QStringLiteral("cal_a9"));
  g->addWidget(go, 3, 2);
  Labelr_ = parts::pageLabel(box, QStringLiteral("Labelr"), QStringLiteral("r = 0"));
  Labelt_ = parts::pageLabel(box, QStringLiteral("Labelt"), QStringLiteral("t = 0"));
  Labelmes_ = parts::pageLabel(box, QStringLiteral("Labelmes"), QStringLiteral("0 cuotas o anualidades"));
  // Created without a parent; addLayout below hands it to the grid.
  auto* feedbackRow = new QHBoxLayout;
  feedbackRow->setSpacing(16);
  feedbackRow->addWidget(Labelr_);
  feedbackRow->addWidget(Labelt_);
  feedbackRow->addWidget(Labelmes_, 1);
  g->addLayout(feedbackRow, 4, 0, 1, 3);
  g->addWidget(choice(box, QStringLiteral("calcula_aa"), QStringLiteral("Cuota"), QStringLiteral("Préstamo"),
                      &aaPrincipal_),
               5, 0, 1, 3);
  g->addWidget(parts::label(box, QStringLiteral("Formulaaa1"), 417,
                            QStringLiteral("Sistema francés:   a = D · r·(1+r)ⁿ / [(1 + r)ⁿ - 1]       D = a · [(1 + r)ⁿ - 1] / r·(1+r)ⁿ")),
               6, 0, 1, 3);
  auto* note = parts::label(box, QStringLiteral("Formulaaa2"), 418,
                            QStringLiteral("Anualidad: Es la cantidad (a) que se paga cada año para abonar una deuda (D) o préstamo. Mensualidad es la cuota que se paga cada mes."));
  note->setWordWrap(true);
  g->addWidget(note, 7, 0, 1, 3);
  connect(go, &QToolButton::clicked, this, [this] { widgets::guarded("cal_a9Click", [this] { cal_a9Click(); }); });
  connect(aaPrincipal_, &QRadioButton::toggled, this, [this] { widgets::guarded("calcula_aaClick", [this] { calcula_aaClick(); }); });
  return box;
}

// Price index: the two prices and the two years sit side by side, with the go key to their right
// spanning both input rows. Five results follow below.
QWidget* FinancePage::buildIndex(QWidget* parent) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(parent, QStringLiteral("GroupIndices"), QStringLiteral("Indices y tasas "), &g);
  precioi_ = parts::input(g, 0, 0, QStringLiteral("precioi"), 419, QStringLiteral("Precio inicial (Po):"), 80);
  preciof_ = parts::input(g, 1, 0, QStringLiteral("preciof"), 420, QStringLiteral("Precio final (Pn):"), 100);
  anoi_ = parts::input(g, 0, 2, QStringLiteral("anoi"), 421, QStringLiteral("Año inicial"), 2000);
  anof_ = parts::input(g, 1, 2, QStringLiteral("anof"), 422, QStringLiteral("Año final"), 2010);
  auto* go = goKey(box, QStringLiteral("calcuindice"));
  g->addWidget(go, 0, 4, 2, 1);
  indice_ = parts::result(g, 2, 0, QStringLiteral("indice"), 423, QStringLiteral("Índice simple (Pn / Po):"));
  indiceP_ = parts::result(g, 3, 0, QStringLiteral("indiceP"), 424, QStringLiteral("Índice en %:"));
  Variacion_ = parts::result(g, 4, 0, QStringLiteral("Variacion"), 425, QStringLiteral("Variación (Pn - Po):"));
  Periodo_ = parts::result(g, 2, 2, QStringLiteral("Periodo"), 426, QStringLiteral("Periodo (n - o):"));
  TVM_ = parts::result(g, 3, 2, QStringLiteral("TVM"), 427, QStringLiteral("Tasa de variación media:"));
  connect(go, &QToolButton::clicked, this, [this] { widgets::guarded("calcuindiceClick", [this] { calcuindiceClick(); }); });
  return box;
}

// Result precision is read from the window at each run, so a change of precision shows at the next
// calculation. The time is converted by yearsOf when the unit box is on months. With the second
// choice checked, the target is the initial capital, and the same two fields swap roles, as the
// captions set by CalculaisClick show.
void FinancePage::cal_cfClick() {
  const int decimals = window_.precisionDecimals();
  I_->setDecimals(decimals);
  CFIS_->setDecimals(decimals);
  const InterestResult r =
      simpleInterest(CIS_->value(), yearsOf(TIS_->value(), mesanois_->currentIndex() == 0), TIIS_->value(),
                     isInitial_->isChecked() ? InterestTarget::Initial : InterestTarget::Final);
  parts::show(I_, r.interest);
  parts::show(CFIS_, r.capital);
}

// Same steps as cal_cfClick, for the compound fields and compoundInterest.
void FinancePage::cal_cf2Click() {
  const int decimals = window_.precisionDecimals();
  IC_->setDecimals(decimals);
  CFIC_->setDecimals(decimals);
  const InterestResult r =
      compoundInterest(CIC_->value(), yearsOf(TIC_->value(), mesanoic_->currentIndex() == 0), TIIC_->value(),
                       icInitial_->isChecked() ? InterestTarget::Initial : InterestTarget::Final);
  parts::show(IC_, r.interest);
  parts::show(CFIC_, r.capital);
}

// Checked means the initial capital is the target: the input caption then reads final capital and
// the result caption reads initial capital. The recalculation makes the result match the new
// target at once.
void FinancePage::CalculaisClick() {
  const bool initial = isInitial_->isChecked();
  Labelcis_->setText(initial ? text("capfinal", "Capital final (Cf) :") : text("capinicial", "Capital inicial (Ci) :"));
  LabelFis_->setText(initial ? text("capinicial", "Capital inicial (Ci) :") : text("capfinal", "Capital final (Cf) :"));
  cal_cfClick();
}

// Same caption swap and recalculation as CalculaisClick, for the compound calculator.
void FinancePage::calcula_icClick() {
  const bool initial = icInitial_->isChecked();
  Labelcic_->setText(initial ? text("capfinal", "Capital final (Cf) :") : text("capinicial", "Capital inicial (Ci) :"));
  Labelfic_->setText(initial ? text("capinicial", "Capital inicial (Ci) :") : text("capfinal", "Capital final (Cf) :"));
  cal_cf2Click();
}

// Amount, rate and years go unchanged to capitalisation. With the second choice checked the
// annuity is the target, and a8 then holds the capital.
void FinancePage::cal_a8Click() {
  parts::show(c8_, capitalisation(a8_->value(), r8_->value(), t8_->value(),
                                  acAnnuity_->isChecked() ? AnnuityTarget::Annuity : AnnuityTarget::Capital));
}

// Checked means the annuity is the target: the input caption becomes final capital and the result
// caption becomes the annuity.
void FinancePage::calcula_acClick() {
  const bool annuity = acAnnuity_->isChecked();
  Labela8_->setText(annuity ? text("capfinal", "Capital final (Cf) :")
                            : text("anualidadimpuesta", "Anualidad impuesta (a) :"));
  Labelc8_->setText(annuity ? text("anualidadimpuesta", "Anualidad impuesta (a) :")
                            : text("capfinal", "Capital final (Cf) :"));
  cal_a8Click();
}

// loanTerms receives the same rate, years and settlement as amortisation. Its rate and period
// count fill the feedback row before the result is shown; the period count is cast to double only
// so that ratio can format it.
void FinancePage::cal_a9Click() {
  const bool monthly = liquida_->currentIndex() == 1;
  const LoanTerms terms = loanTerms(r9_->value(), t9_->value(), monthly);
  Labelr_->setText(QStringLiteral("r = ") + ratio(terms.rate));
  Labelt_->setText(QStringLiteral("t = ") + ratio(static_cast<double>(terms.periods)));
  parts::show(d9_, amortisation(a9_->value(), r9_->value(), t9_->value(), monthly,
                                aaPrincipal_->isChecked() ? LoanTarget::Principal : LoanTarget::Instalment));
}

// For the principal target, the result caption is fixed here and the loan is recalculated below.
// For the instalment target, t9Change picks the annual or monthly caption and recalculates on its
// own, so returning early avoids running cal_a9Click twice.
void FinancePage::calcula_aaClick() {
  const bool principal = aaPrincipal_->isChecked();
  Labela9_->setText(principal ? text("cuotapagar", "Cuota a pagar (a) :") : text("prestamo", "Préstamo (D) :"));
  if (principal) {
    Labelc9_->setText(text("prestamo", "Préstamo (D) :"));
  } else {
    t9Change();  // the instalment's caption follows the settlement
    return;
  }
  cal_a9Click();
}

// The count shown is the years times 12 when the settlement is monthly, so 1.5 years gives 18
// instalments. The result caption is set only while the instalment is the target; for the
// principal target, calcula_aaClick owns it.
void FinancePage::t9Change() {
  const bool monthly = liquida_->currentIndex() == 1;
  Labelmes_->setText(monthly ? text("cuotasmes", "%1 cuotas o mensualidades").arg(ratio(t9_->value() * 12))
                             : text("cuotasano", "%1 cuotas o anualidades").arg(ratio(t9_->value())));
  if (!aaPrincipal_->isChecked())
    Labelc9_->setText(monthly ? text("mensualidadpagar", "Mensualidad a pagar:") : text("anualidadpagar", "Anualidad a pagar:"));
  cal_a9Click();
}

// All five results come from one priceIndex call over both prices and both years.
void FinancePage::calcuindiceClick() {
  const PriceIndex r = priceIndex(precioi_->value(), preciof_->value(), anoi_->value(), anof_->value());
  parts::show(indice_, r.indice);
  parts::show(indiceP_, r.indiceP);
  parts::show(Variacion_, r.variacion);
  parts::show(Periodo_, r.periodo);
  parts::show(TVM_, r.tvm);
}

// The feedback beside the rates (as a ratio) and the times (in years).
void FinancePage::feedback() {
  // Read once, so both years labels use the same notation.
  const base::Notation n = base::Notation::current();
  // Rates are entered in percent, and dividing by 100 shows them as ratios: 5 becomes 0.05.
  TIIS2_->setText(ratio(TIIS_->value() / 100));
  Tiic2_->setText(ratio(TIIC_->value() / 100));
  L8_->setText(ratio(r8_->value() / 100));
  L9_->setText(ratio(r9_->value() / 100));
  // The years text uses a two-decimal mask, unlike ratio's four, and the looked-up "anos" caption
  // supplies the "%1 años" form.
  const auto years = [&](widgets::NumericEdit* t, QComboBox* unit) {
    return text("anos", "%1 años")
        .arg(QString::fromStdString(base::formatMask(yearsOf(t->value(), unit->currentIndex() == 0), "#,##0.##", n)));
  };
  TIS2_->setText(years(TIS_, mesanois_));
  Tis22_->setText(years(TIC_, mesanoic_));
}

}  // namespace numira::stats
