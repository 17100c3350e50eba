/*
 * Builds the "Valor del polinomio y Ruffini" and "Binomios y notables" tabs and registers their
 * builders. RuffiniPage takes a cubic's coefficients and a value of x. Any change to them runs
 * calcupolyClick, which can first search a root, then sets the cubic's texts. It then refreshes
 * the Ruffini division, sets the divisor value to −x, copies the coefficients into the last four
 * columns of the degree-12 grid and recomputes that grid in its derivative view. An event filter
 * refreshes the grid button's caption when the grid loses focus and extends the field hints the
 * first time the sheet is shown. BinomialPage shows the notable products of a and b, the expansion
 * of a binomial to a degree from 1 to kMaxDegree, and a fixed Tartaglia table.
 */
#include "poly/pages/polynomialpages.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "modframe/pagestyle.h"
#include "poly/pages/drawingpage.h"
#include "poly/pages/polyparts.h"
#include "widgets/accessiblenames.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::poly {

namespace {

// Conversions between the solvers' std::string texts and the widgets' QString texts.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// Unlike the matrix tab's buttons, these keep the default tool-button style and size policy.
QToolButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setProperty("tag", 0);
  b->setText(caption);
  b->setToolTip(hint);
  b->setCursor(modframe::kDedo);
  return b;
}

// The fixed wording of the polynomial texts in the language in use.
PolyWords wordsOf(const modframe::ModuleWindow& w) {
  PolyWords p;
  const auto tr = [&w](const char* key, std::string& text) { text = s(w.text(QString::fromLatin1(key), q(text))); };
  tr("poli_coeficientes", p.coefficients);
  tr("poli_raizentera", p.rootFound);
  tr("poli_raizaprox", p.rootApprox);
  tr("poli_sifactor", p.isFactor);
  tr("poli_nofactor", p.notFactor);
  tr("poli_valorpol", p.valueAt);
  tr("poli_seanula", p.vanishes);
  tr("poli_exprpol", p.polyExpression);
  tr("poli_valorpolx", p.polyValue);
  tr("poli_exprderiv", p.derivExpression);
  tr("poli_valorderiv", p.derivValue);
  tr("poli_calcularp", p.calculateAt);
  return p;
}

// The window's display mask and the notation in use are read on each call.
NumberStyle styleOf(const modframe::ModuleWindow& w) {
  return {s(w.displayMask()), base::Notation::current()};
}

// Pairs the trimmed text as typed with its value, so the solvers get both the value and the text
// to echo.
Entry entryOf(const widgets::NumericEdit* edit) { return {s(edit->text().trimmed()), parts::typedValue(edit)}; }

// The result row of Ruffini's layout is set off by a line above it.
QFrame* rule(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

// Each builder makes the page with the sheet as its QObject parent, so the sheet owns it.
void addPolynomialPages(modframe::PageFactory& pages) {
  pages.add(QStringLiteral("TabSheet7"), [](QWidget* sheet, modframe::ModuleWindow& window) {
    new RuffiniPage(sheet, window);
  });
  pages.add(QStringLiteral("TabSheet8"), [](QWidget* sheet, modframe::ModuleWindow& window) {
    new BinomialPage(sheet, window);
  });
}

// ---------------------------------------------------------------------------
// Valor del polinomio y Ruffini

RuffiniPage::RuffiniPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), window_(window), words_(wordsOf(window)) {
  // The page lays out on its drawing panel, which the print view paints white.
  auto* drawing = new DrawingPage(sheet, QStringLiteral("Panel7"));
  // build() sets every widget pointer that the connections below use.
  build(drawing->panel());

  // Editing a coefficient or x recalculates everything without a root search; only the Factor
  // button asks for one.
  for (auto* e : {Editc1_, Editc2_, Editc3_, editc4_, Editx_})
    connect(e, &widgets::NumericEdit::changed, this,
            [this] { widgets::guarded("calcupolyClick", [this] { calcupolyClick(Sender::Field); }); });
  connect(Factor_, &QToolButton::clicked, this,
          [this] { widgets::guarded("calcupolyClick", [this] { calcupolyClick(Sender::Factor); }); });
  connect(Editruffini_, &widgets::NumericEdit::changed, this,
          [this] { widgets::guarded("EditruffiniChange", [this] { EditruffiniChange(); }); });
  connect(Calculapx_, &QToolButton::clicked, this,
          [this] { widgets::guarded("CalculapxClick", [this] { CalculapxClick(true); }); });
  connect(SpeedButton5_, &QToolButton::clicked, this,
          [this] { widgets::guarded("CalculapxClick", [this] { CalculapxClick(false); }); });
  connect(polix_, &widgets::NumericEdit::changed, this,
          [this] { widgets::guarded("polixChange", [this] { polixChange(); }); });
  // Watched for FocusOut, which refreshes the caption of the Calcular button.
  poligrid_->installEventFilter(this);
  // The first showing comes after the frame translated the page and gave
  // the fields their hints.
  sheet_ = sheet;
  sheet->installEventFilter(this);

  // The degree-12 section is computed once, in its derivative view.
  CalculapxClick(false);
  // The cubic's texts are not computed here, only the division; they stay as built until a field
  // changes or Factor is pressed.
  EditruffiniChange();
}

// The cubic and Ruffini boxes sit side by side at 3:2, with the degree-12 box below spanning both.
void RuffiniPage::build(QWidget* panel) {
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(buildCubic(panel), 0, 0);
  layout->addWidget(buildRuffini(panel), 0, 1);
  layout->addWidget(buildGrid(panel), 1, 0, 1, 2);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  layout->setRowStretch(2, 1);
}

QWidget* RuffiniPage::buildCubic(QWidget* parent) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(parent, QStringLiteral("GroupPolinomio"), QStringLiteral("Polinomio hasta grado 3"), &g);
  g->addWidget(parts::label(box, QStringLiteral("LabelFormula"), 1,
                            QStringLiteral("P(x) = a·x³  +   b·x²   +  c·x   +  d")),
               0, 0, 1, 8);
  // These three arrays are indexed together: label i gets tag 2 + i in column 2i, and its field
  // goes in column 2i + 1.
  const char* const names[] = {"Editc1", "Editc2", "Editc3", "editc4"};
  const char* const captions[] = {"Coef. A", "Coef. B", "Coef. C", "Coef. D"};
  widgets::NumericEdit** fields[] = {&Editc1_, &Editc2_, &Editc3_, &editc4_};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(parts::label(box, QStringLiteral("LabelCoef%1").arg(i + 1), 2 + i, QString::fromUtf8(captions[i])),
                 1, 2 * i);
    *fields[i] = parts::steppedInput(box, QString::fromLatin1(names[i]), -32000, 32000, 0);
    g->addWidget((*fields[i])->parentWidget(), 1, 2 * i + 1);
  }
  g->addWidget(parts::label(box, QStringLiteral("LabelEditx"), 6, QStringLiteral("Valor de la variable x:")), 2, 0, 1, 2);
  Editx_ = parts::steppedInput(box, QStringLiteral("Editx"), -32000, 32000, 0);
  // The root search writes a root with three decimals here.
  Editx_->setDecimals(3);
  g->addWidget(Editx_->parentWidget(), 2, 2, 1, 2);
  Factor_ = button(box, QStringLiteral("Factor"), QStringLiteral("Buscar factor x"),
                   QString::fromUtf8("Raíz o cero del polinomio (máx: ±1.000.000)"));
  g->addWidget(Factor_, 2, 4, 1, 2);
  // Starts from valueAt filled with "x"; calcupolyClick replaces it.
  LabelPol_ = parts::pageLabel(box, QStringLiteral("LabelPol"), q(fill(words_.valueAt, "x")));
  g->addWidget(parts::flowing(LabelPol_), 3, 0, 1, 3);
  // Read-only output of the value of P(x); its decimals follow the window's precision and are
  // reset on each calculation.
  x1_ = new widgets::NumericEdit(box);
  x1_->setObjectName(QStringLiteral("x1"));
  x1_->setTag(1);
  x1_->setReadOnly(true);
  x1_->setDisplayFormat(widgets::DisplayFormat::Plain);
  x1_->setDecimals(window_.precisionDecimals());
  x1_->setMaximumWidth(140);
  g->addWidget(x1_, 3, 3, 1, 2);
  Labelcoef_ = parts::pageLabel(box, QStringLiteral("Labelcoef"), q(fill(words_.coefficients, "")));
  labelc1_ = parts::pageLabel(box, QStringLiteral("labelc1"));
  LabelC2_ = parts::pageLabel(box, QStringLiteral("LabelC2"));
  LabelC3_ = parts::pageLabel(box, QStringLiteral("LabelC3"));
  Labelfactor_ = parts::pageLabel(box, QStringLiteral("Labelfactor"));
  // The five text rows take rows 4 to 8, so the derivative and integral strip lands on row 9.
  int row = 4;
  for (QLabel* l : {Labelcoef_, labelc1_, LabelC2_, LabelC3_, Labelfactor_}) g->addWidget(parts::flowing(l), row++, 0, 1, 8);

  // The derivative and the integral, side by side.
  auto* results = new QWidget(box);
  auto* h = new QHBoxLayout(results);
  h->setContentsMargins(0, 0, 0, 0);
  QGridLayout* dg = nullptr;
  QGroupBox* deriv = parts::group(results, QStringLiteral("GroupDerivada"), QStringLiteral("Derivada"), &dg);
  derivasol_ = parts::pageLabel(deriv, QStringLiteral("derivasol"));
  dg->addWidget(parts::flowing(derivasol_), 0, 0);
  QGridLayout* ig = nullptr;
  QGroupBox* integral = parts::group(results, QStringLiteral("GroupIntegral"), QStringLiteral("Integral"), &ig);
  IntegraSol_ = parts::pageLabel(integral, QStringLiteral("IntegraSol"));
  ig->addWidget(parts::flowing(IntegraSol_), 0, 0);
  h->addWidget(deriv, 1);
  h->addWidget(integral, 1);
  g->addWidget(results, row, 0, 1, 8);
  g->setColumnStretch(7, 1);
  return box;
}

QWidget* RuffiniPage::buildRuffini(QWidget* parent) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(parent, QStringLiteral("GroupRuffini"), QString::fromUtf8("División por Ruffini:"), &g);
  g->addWidget(parts::label(box, QStringLiteral("LabelEditruffini"), 7, QStringLiteral("Valor de a:")), 0, 0, 1, 2);
  Editruffini_ = parts::steppedInput(box, QStringLiteral("Editruffini"), -32000, 32000, 0);
  Editruffini_->setDecimals(3);
  Editruffini_->setToolTip(q(s(window_.text(QStringLiteral("poli_hintruffini"), QStringLiteral("Introduzca el valor de a")))));
  g->addWidget(Editruffini_->parentWidget(), 0, 2, 1, 2);
  LabelRufi_ = parts::pageLabel(box, QStringLiteral("LabelRufi"), QString::fromUtf8("(x±a)"));
  g->addWidget(parts::flowing(LabelRufi_, false), 0, 4);
  Labelc1bis_ = parts::pageLabel(box, QStringLiteral("Labelc1bis"));
  g->addWidget(parts::flowing(Labelc1bis_), 1, 0, 1, 5);
  Labelrufi2_ = parts::pageLabel(box, QStringLiteral("Labelrufi2"), QStringLiteral("a"));
  // Eleven cells: indices 0 to 3 are the coefficients; the odd indices 5, 7 and 9 are a times a
  // partial result; the even indices 4, 6 and 8 are the partial results, and 10 is the remainder.
  for (int i = 0; i < 11; ++i) {
    r_[static_cast<std::size_t>(i)] = parts::pageLabel(box, QStringLiteral("r%1").arg(i + 1));
    r_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    parts::flowing(r_[static_cast<std::size_t>(i)], false);
  }
  // The layout of the rule: the coefficients, a times the partial results,
  // a line, then the partial results with the remainder last.
  for (int c = 0; c < 4; ++c) g->addWidget(r_[static_cast<std::size_t>(c)], 2, 1 + c);
  g->addWidget(parts::flowing(Labelrufi2_, false), 3, 0);
  g->addWidget(r_[5], 3, 2);
  g->addWidget(r_[7], 3, 3);
  g->addWidget(r_[9], 3, 4);
  g->addWidget(rule(box), 4, 0, 1, 5);
  g->addWidget(r_[4], 5, 1);
  g->addWidget(r_[6], 5, 2);
  g->addWidget(r_[8], 5, 3);
  g->addWidget(r_[10], 5, 4);
  g->addWidget(parts::label(box, QStringLiteral("LabelCociente"), 8, QStringLiteral("Cociente:")), 6, 0, 1, 2);
  cociente_ = parts::pageLabel(box, QStringLiteral("cociente"));
  g->addWidget(parts::flowing(cociente_), 6, 2, 1, 3);
  g->addWidget(parts::label(box, QStringLiteral("LabelResto"), 9, QStringLiteral("Resto:")), 7, 0, 1, 2);
  Resto_ = parts::pageLabel(box, QStringLiteral("Resto"));
  g->addWidget(parts::flowing(Resto_, false), 7, 2, 1, 3);
  g->addWidget(parts::label(box, QStringLiteral("LabelTeorema"), 10, QStringLiteral("Teorema del resto:")), 8, 0, 1, 3);
  Tresto_ = parts::pageLabel(box, QStringLiteral("Tresto"), QStringLiteral("P(a) = Resto"));
  g->addWidget(parts::flowing(Tresto_), 9, 0, 1, 5);
  g->setRowStretch(10, 1);
  return box;
}

QWidget* RuffiniPage::buildGrid(QWidget* parent) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(parent, QStringLiteral("GroupGrado12"),
                                QString::fromUtf8("Cálculo del valor de un polinomio hasta grado 12"), &g);
  // Row 0 holds the power headers and row 1 the coefficients typed by the user.
  poligrid_ = new QTableWidget(2, kGridColumns, box);
  poligrid_->setObjectName(QStringLiteral("poligrid"));
  poligrid_->setProperty("tag", 0);
  poligrid_->setToolTip(QString::fromUtf8("Coeficientes del polinomio, de x^12 al término independiente"));
  poligrid_->horizontalHeader()->hide();
  poligrid_->verticalHeader()->hide();
  poligrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Both rows are font height plus 6; the fixed height fits exactly two rows plus the frame, with
  // scrolling off.
  const int rowHeight = poligrid_->fontMetrics().height() + 6;
  poligrid_->verticalHeader()->setDefaultSectionSize(rowHeight);
  poligrid_->setFixedHeight(2 * rowHeight + 4);
  poligrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  poligrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every column gets an item in both rows, so CalculapxClick and calcupolyClick can use item(0,
  // c) and item(1, c) without a null check.
  for (int c = 0; c < kGridColumns; ++c) {
    auto* header = new QTableWidgetItem;
    header->setBackground(QColor(0xc0, 0xc0, 0xc0));  // the power headers on silver
    header->setTextAlignment(Qt::AlignCenter);
    poligrid_->setItem(0, c, header);
    auto* cell = new QTableWidgetItem;
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    poligrid_->setItem(1, c, cell);
  }
  g->addWidget(poligrid_, 0, 0, 1, 7);
  g->addWidget(parts::label(box, QStringLiteral("Labelpolix"), 11, QStringLiteral("x =")), 1, 0);
  polix_ = new widgets::NumericEdit(box);
  polix_->setObjectName(QStringLiteral("polix"));
  polix_->setTag(0);
  polix_->setDisplayFormat(widgets::DisplayFormat::Plain);
  polix_->setDecimals(3);
  // Starts at x = 1.
  polix_->setValue(1);
  polix_->setMaximumWidth(80);
  g->addWidget(polix_, 1, 1);
  Calculapx_ = button(box, QStringLiteral("Calculapx"), QStringLiteral("Calcular P(x)"),
                      QStringLiteral("Calcula/actualiza valor del polinomio"));
  SpeedButton5_ = button(box, QStringLiteral("SpeedButton5"), QStringLiteral("Derivar P(x)"),
                         QStringLiteral("Calcula la derivada del polinomio"));
  g->addWidget(Calculapx_, 1, 2);
  g->addWidget(SpeedButton5_, 1, 3);
  labelpoli_ = parts::pageLabel(box, QStringLiteral("labelpoli"), q(words_.polyExpression));
  g->addWidget(labelpoli_, 2, 0, 1, 4);
  poli1_ = new QLineEdit(box);
  poli1_->setObjectName(QStringLiteral("poli1"));
  poli1_->setProperty("tag", 0);
  poli1_->setReadOnly(true);
  g->addWidget(poli1_, 2, 4, 1, 3);
  Labelpoly_ = parts::pageLabel(box, QStringLiteral("Labelpoly"), q(words_.polyValue));
  g->addWidget(Labelpoly_, 1, 4);
  poli2_ = new widgets::NumericEdit(box);
  poli2_->setObjectName(QStringLiteral("poli2"));
  poli2_->setTag(1);
  poli2_->setReadOnly(true);
  poli2_->setDisplayFormat(widgets::DisplayFormat::Plain);
  poli2_->setDecimals(2);
  poli2_->setMaximumWidth(160);
  g->addWidget(poli2_, 1, 5);
  g->setColumnStretch(6, 1);
  return box;
}

NumberStyle RuffiniPage::style() const { return styleOf(window_); }

// The coefficient fields in the order a, b, c, d.
Cubic RuffiniPage::cubic() const {
  return {entryOf(Editc1_), entryOf(Editc2_), entryOf(Editc3_), entryOf(editc4_)};
}

// When the window is first shown the fields name what they take after the
// shared input hint, which the frame gave the coefficient fields.
void RuffiniPage::shownFirst() {
  // Show arrives on every showing of the sheet; the flag limits this to the first one.
  if (hinted_) return;
  hinted_ = true;
  // Editc3_'s hint is taken as the shared hint; Editc3_ and editc4_ keep theirs unchanged.
  const QString shared = Editc3_->toolTip();
  const QString coefA = window_.text(QStringLiteral("poli_coefa"), QStringLiteral("Coef. A"));
  const QString coefB = window_.text(QStringLiteral("poli_coefb"), QStringLiteral("Coef. B"));
  Editc1_->setToolTip(shared + u' ' + coefA);
  Editc2_->setToolTip(shared + u' ' + coefB);
  Editx_->setToolTip(shared + QStringLiteral(" x"));
  Editruffini_->setToolTip(shared + QStringLiteral(" a"));
}

void RuffiniPage::calcupolyClick(Sender sender) {
  const Cubic p = cubic();
  const NumberStyle st = style();
  // With all coefficients zero, Factor skips the search and only recomputes the texts.
  if (sender == Sender::Factor && !p.allZero()) {
    const RootSearch found = searchRoot(p, st, words_);
    for (const std::string& message : found.messages) window_.services().message(message);
    // No sign change and no whole root: the search ends silently.
    if (!found.x) return;
    // Without the blocker, setting x would emit changed and rerun this method as a field edit.
    const QSignalBlocker quiet(Editx_);
    // The root comes with up to three decimals, whatever the precision.
    Editx_->setDecimals(std::max(Editx_->decimals(), 3));
    Editx_->setValue(*found.x);
  }
  const int decimals = window_.precisionDecimals();
  // Uses the x now in the field, which is the found root when the search succeeded.
  const CubicTexts t = cubicTexts(p, entryOf(Editx_), decimals, st, words_);
  Labelcoef_->setText(q(t.Labelcoef));
  x1_->setDecimals(decimals);
  x1_->setValue(t.x1);
  Labelfactor_->setText(q(t.Labelfactor));
  labelc1_->setText(q(t.labelc1));
  // The same coefficient text also heads the Ruffini box.
  Labelc1bis_->setText(q(t.labelc1));
  LabelPol_->setText(q(t.LabelPol));
  LabelC2_->setText(q(t.LabelC2));
  LabelC3_->setText(q(t.LabelC3));
  // Ruffini's texts follow the new coefficients at once, with the current value of a.
  EditruffiniChange();
  derivasol_->setText(q(t.derivasol));
  IntegraSol_->setText(q(t.IntegraSol));
  // The next division is by (x - x): its remainder is P(x).
  Editruffini_->setDecimals(std::max(Editruffini_->decimals(), Editx_->decimals()));
  // Adding 0.0 turns −0.0 into 0.0 when x is 0.
  Editruffini_->setValue(-parts::typedValue(Editx_) + 0.0);
  // The coefficients as typed go to the powers 3 … 0 of the grid.
  const QLineEdit* typed[] = {Editc1_, Editc2_, Editc3_, editc4_};
  // Only columns 9 to 12 change; the higher powers keep whatever was typed in them.
  for (int i = 0; i < 4; ++i) poligrid_->item(1, 9 + i)->setText(typed[i]->text().trimmed());
  CalculapxClick(false);
}

void RuffiniPage::EditruffiniChange() {
  const RuffiniTexts t = ruffini(cubic(), parts::typedValue(Editruffini_), style());
  LabelRufi_->setText(q(t.LabelRufi));
  Labelrufi2_->setText(q(t.Labelrufi2));
  for (std::size_t i = 0; i < t.r.size(); ++i) r_[i]->setText(q(t.r[i]));
  cociente_->setText(q(t.cociente));
  Resto_->setText(q(t.Resto));
  Tresto_->setText(q(t.Tresto));
}

void RuffiniPage::CalculapxClick(bool polynomialView) {
  // Coefficients not read below stay 0.
  std::array<double, kGridColumns> k{};
  // Cells are parsed with the decimal separator of the notation in use.
  const char decimal = base::Notation::current().decimal;
  for (int c = 0; c < kGridColumns; ++c) {
    const std::optional<double> v =
        widgets::readNumber(poligrid_->item(1, c)->text(), widgets::DisplayFormat::Plain, decimal);
    // An empty, unreadable or infinite cell counts as 0: a blank column adds nothing to the
    // polynomial.
    k[static_cast<std::size_t>(c)] = v && std::isfinite(*v) ? *v : 0;
  }
  // Calcular passes true for the polynomial's value; Derivar and calcupolyClick pass false, which
  // asks gridSection for the derivative.
  const GridTexts t = gridSection(k, parts::typedValue(polix_), !polynomialView, style(), words_);
  // The header row is rewritten on every calculation.
  for (int c = 0; c < kGridColumns; ++c) poligrid_->item(0, c)->setText(q(t.headers[static_cast<std::size_t>(c)]));
  poli1_->setText(q(t.poli1));
  labelpoli_->setText(q(t.labelpoli));
  Labelpoly_->setText(q(t.Labelpoly));
  poli2_->setValue(t.poli2);
}

// Only the button caption changes, to calculateAt with the typed x; the value is not recomputed
// until a button is pressed.
void RuffiniPage::polixChange() { Calculapx_->setText(q(fill(words_.calculateAt, s(polix_->text().trimmed())))); }

bool RuffiniPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == poligrid_ && event->type() == QEvent::FocusOut)
    widgets::guarded("polixChange", [this] { polixChange(); });
  // Show fires on every showing; shownFirst returns at once after the first.
  if (watched == sheet_ && event->type() == QEvent::Show) widgets::guarded("FormShow", [this] { shownFirst(); });
  // The base result is returned, so neither watched event is consumed.
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Binomios y notables

namespace {

// The rows of Tartaglia's table: the power's name and its coefficients.
struct PowerName {
  // The translation key and the fallback text for the power's name.
  const char* key;
  const char* name;
};
// Row r of the Tartaglia table is the power r + 2, from 2 to 12.
const PowerName kPowers[] = {
    {"poli_potencia2", "2 (cuadrado)"}, {"poli_potencia3", "3 (cubo)"},       {"poli_potencia4", "4 (cuarta)"},
    {"poli_potencia5", "5 (quinta)"},   {"poli_potencia6", "6 (sexta)"},      {"poli_potencia7", "7 (séptima)"},
    {"poli_potencia8", "8 (octava)"},   {"poli_potencia9", "9 (novena)"},     {"poli_potencia10", "10 (decima)"},
    {"poli_potencia11", "11 (undécima)"}, {"poli_potencia12", "12 (duodécima)"},
};

// Puts the caption in columns 0 and 1 and a flowing result label in columns 2 to 5 of the group
// layout, both owned by the layout's widget.
QLabel* resultRow(QGridLayout* g, int row, const QString& captionName, int tag, const QString& caption,
                  const QString& name) {
  QWidget* parent = g->parentWidget();
  g->addWidget(parts::label(parent, captionName, tag, caption), row, 0, 1, 2);
  QLabel* result = parts::flowing(parts::pageLabel(parent, name));
  g->addWidget(result, row, 2, 1, 4);
  return result;
}

}  // namespace

BinomialPage::BinomialPage(QWidget* sheet, modframe::ModuleWindow& window) : QObject(sheet), window_(window) {
  auto* drawing = new DrawingPage(sheet, QStringLiteral("Panel8"));
  QWidget* panel = drawing->panel();
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);

  QGridLayout* g = nullptr;
  QGroupBox* notable = parts::group(panel, QStringLiteral("GroupBinomios"), QStringLiteral("Binomios"), &g);
  g->addWidget(parts::label(notable, QStringLiteral("LabelBinomio"), 20, QStringLiteral("(ax ± b)")), 0, 0, 1, 2);
  g->addWidget(parts::label(notable, QStringLiteral("LabelEditcuad1"), 21, QStringLiteral("a =")), 1, 0);
  // a and b both start at 2 and take up to three decimals.
  Editcuad1_ = parts::steppedInput(notable, QStringLiteral("Editcuad1"), -32000, 32000, 2);
  Editcuad1_->setDecimals(3);
  Editcuad1_->setToolTip(window.text(QStringLiteral("poli_hintcuad1"), QStringLiteral("Introduzca el valor de a")));
  g->addWidget(Editcuad1_->parentWidget(), 1, 1);
  g->addWidget(parts::label(notable, QStringLiteral("LabelEditcuad2"), 22, QStringLiteral("b =")), 1, 2);
  Editcuad2_ = parts::steppedInput(notable, QStringLiteral("Editcuad2"), -32000, 32000, 2);
  Editcuad2_->setDecimals(3);
  Editcuad2_->setToolTip(window.text(QStringLiteral("poli_hintcuad2"), QStringLiteral("Introduzca el valor de b")));
  g->addWidget(Editcuad2_->parentWidget(), 1, 3);
  Labelcuadrado_ = resultRow(g, 2, QStringLiteral("LabelCuadradoTitulo"), 23,
                             QStringLiteral("1. Cuadrado de un binomio:"), QStringLiteral("Labelcuadrado"));
  Labelconju1_ = resultRow(g, 3, QStringLiteral("LabelConjugadosTitulo"), 24,
                           QStringLiteral("2. Producto de conjugados:"), QStringLiteral("Labelconju1"));
  labelcubo_ = resultRow(g, 4, QStringLiteral("LabelCuboTitulo"), 25, QStringLiteral("3. Cubo de un binomio:"),
                         QStringLiteral("labelcubo"));
  Labelcomun_ = resultRow(g, 5, QStringLiteral("LabelComunTitulo"), 26, QString::fromUtf8("4. Factor común:"),
                          QStringLiteral("Labelcomun"));
  g->setColumnStretch(5, 1);
  layout->addWidget(notable, 0, 0, 1, 2);

  QGroupBox* power = parts::group(panel, QStringLiteral("GroupPotencia"),
                                  QStringLiteral("Potencia de binomios de grado superior:"), &g);
  g->addWidget(parts::label(power, QStringLiteral("LabelGrado"), 27, QStringLiteral("Grado (m):")), 0, 0);
  // The degree runs from 1 to kMaxDegree and starts at 2.
  grado_ = parts::steppedInput(power, QStringLiteral("grado"), 1, kMaxDegree, 2);
  grado_->setToolTip(window.text(QStringLiteral("poli_hintgrado"), QStringLiteral("Grado del binomio (max. 12)")));
  g->addWidget(grado_->parentWidget(), 0, 1);
  coef2_ = parts::pageLabel(power, QStringLiteral("coef2"));
  g->addWidget(coef2_, 1, 0, 1, 4);
  // The expansion has no blanks to wrap at: a box that wraps anywhere.
  coef_ = new QPlainTextEdit(power);
  coef_->setObjectName(QStringLiteral("coef"));
  coef_->setProperty("tag", 0);
  coef_->setReadOnly(true);
  coef_->setToolTip(QStringLiteral("Desarrollo de (a+b)^m"));
  coef_->setWordWrapMode(QTextOption::WrapAnywhere);
  // Seven text lines tall, plus 10 pixels.
  coef_->setFixedHeight(7 * coef_->fontMetrics().height() + 10);
  // The Ignored horizontal policy keeps a long expansion from widening the group; 120 pixels is
  // the least it gets.
  coef_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  coef_->setMinimumWidth(120);
  g->addWidget(coef_, 2, 0, 1, 4);
  g->addWidget(parts::label(power, QStringLiteral("LabelCoef4"), 28, QStringLiteral("Coeficientes:")), 3, 0);
  coef3_ = parts::pageLabel(power, QStringLiteral("coef3"));
  g->addWidget(coef3_, 3, 1);
  // The row of the twelfth power takes the group's whole width.
  Coef4_ = parts::flowing(parts::pageLabel(power, QStringLiteral("Coef4")), false);
  g->addWidget(Coef4_, 4, 0, 1, 4);
  g->addWidget(parts::label(power, QStringLiteral("LabelFactorial"), 29, QStringLiteral("Factorial:")), 5, 0);
  variaciones_ = parts::pageLabel(power, QStringLiteral("variaciones"));
  g->addWidget(variaciones_, 5, 1, 1, 3);
  g->setColumnStretch(3, 1);
  g->setRowStretch(6, 1);
  layout->addWidget(power, 1, 0);

  // One row for each entry of kPowers.
  tartaglia_ = new QTableWidget(static_cast<int>(std::size(kPowers)), 2, panel);
  tartaglia_->setObjectName(QStringLiteral("tartaglia"));
  tartaglia_->setProperty("tag", 0);
  tartaglia_->setToolTip(QString::fromUtf8("Triángulo de Tartaglia: coeficientes de cada potencia"));
  // The table is fixed output; its cells cannot be edited.
  tartaglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tartaglia_->verticalHeader()->hide();
  tartaglia_->verticalHeader()->setDefaultSectionSize(tartaglia_->fontMetrics().height() + 4);
  tartaglia_->setHorizontalHeaderLabels({window.text(QStringLiteral("poli_potencia"), QStringLiteral("Potencia")),
                                         window.text(QStringLiteral("poli_coeficientestabla"), QStringLiteral("Coeficientes"))});
  for (int row = 0; row < static_cast<int>(std::size(kPowers)); ++row) {
    tartaglia_->setItem(row, 0, new QTableWidgetItem(window.text(QString::fromLatin1(kPowers[row].key),
                                                                 QString::fromUtf8(kPowers[row].name))));
    // Row r gets the coefficients of the power r + 2.
    tartaglia_->setItem(row, 1, new QTableWidgetItem(q(tartagliaRow(row + 2))));
  }
  // Columns are fitted to their texts before the last one stretches, so the minimum width below
  // measures the widest row.
  tartaglia_->resizeColumnsToContents();
  tartaglia_->horizontalHeader()->setStretchLastSection(true);
  // Wide enough for the row of the twelfth power.
  tartaglia_->setMinimumWidth(tartaglia_->columnWidth(0) + tartaglia_->columnWidth(1) + 2 * tartaglia_->frameWidth() + 2);
  layout->addWidget(tartaglia_, 1, 1);
  layout->setColumnStretch(0, 2);
  layout->setColumnStretch(1, 3);

  for (auto* e : {Editcuad1_, Editcuad2_})
    connect(e, &widgets::NumericEdit::changed, this,
            [this] { widgets::guarded("Editcuad1Change", [this] { Editcuad1Change(); }); });
  connect(grado_, &widgets::NumericEdit::changed, this,
          [this] { widgets::guarded("gradoChange", [this] { gradoChange(); }); });
  connect(&window_, &modframe::ModuleWindow::pageShown, this, [this](const QString& page) {
    // The notable products are recomputed when the window shows TabSheet1.
    if (page == QLatin1String("TabSheet1")) widgets::guarded("Editcuad1Change", [this] { Editcuad1Change(); });
  });
  // Both result areas are filled once from the fields' starting values.
  Editcuad1Change();
  gradoChange();
}

void BinomialPage::Editcuad1Change() {
  // a goes as typed text plus value, b as a value only.
  const NotableTexts t = notableProducts(entryOf(Editcuad1_), parts::typedValue(Editcuad2_), styleOf(window_));
  Labelcuadrado_->setText(q(t.Labelcuadrado));
  Labelconju1_->setText(q(t.Labelconju1));
  labelcubo_->setText(q(t.labelcubo));
  Labelcomun_->setText(q(t.Labelcomun));
}

void BinomialPage::gradoChange() {
  const double m = parts::typedValue(grado_);
  // The factorials are exact up to 12!: a typed degree outside 1 … 12
  // changes nothing.
  if (m != std::trunc(m) || m < 1 || m > kMaxDegree) return;
  // The typed degree text goes along with m, and the notation in use is read at call time.
  const BinomialTexts t = binomialPower(static_cast<int>(m), s(grado_->text().trimmed()), base::Notation::current());
  Coef4_->setText(q(t.Coef4));
  coef2_->setText(q(t.coef2));
  coef3_->setText(q(t.coef3));
  coef_->setPlainText(q(t.coef));
  variaciones_->setText(q(t.variaciones));
}

}  // namespace numira::poly
