/*
 * Builds the page of progressions and Laplace's rule inside a scrollable table panel, with an
 * arithmetic group, a geometric group and a probability group with its rules. Each change to an
 * input, and for the progression inputs also Return, recomputes its group through Pa_aChange,
 * Pg_aChange or Suc_FChange. These pass the input values to arithmetic, geometric or laplace and
 * put each optional result into its field. All three also run once at the end of construction.
 */
#include "stats/pages/progressionpage.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

#include <cmath>

#include "base/numberform.h"
#include "modframe/modulewindow.h"
#include "stats/pages/calcparts.h"
#include "stats/pages/tablepage.h"
#include "stats/progression.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::stats {

namespace {

const TablePageDef kProgressions = {"TabSheet15", "Panel_Tabla6", nullptr, nullptr, nullptr, false};

// An input with its hint and arrows that step it by 1 within a range.
widgets::NumericEdit* stepped(QGridLayout* g, int row, const QString& name, int tag, const QString& label,
                              const QString& hint, double start, int low, int high) {
  // The edit starts at start; the arrows start at start truncated to an int.
  widgets::NumericEdit* edit = parts::input(g, row, 0, name, tag, label, start);
  edit->setToolTip(hint);
  auto* arrows = new widgets::UpDown(g->parentWidget());
  arrows->setObjectName(QStringLiteral("UpDown_") + name);
  arrows->setRange(low, high);
  arrows->setIncrement(1);
  arrows->setPosition(static_cast<int>(start));
  g->addWidget(arrows, row, 2);
  QObject::connect(arrows, &widgets::UpDown::clicked, edit, [edit, arrows] {
    widgets::guarded("UpDownClick", [&] { edit->setValue(arrows->position()); });
  });
  // A typed value that is finite and within low..high moves the arrows to its rounded value, e.g.
  // 7.6 puts them at 8; a value such as 150 leaves them where they were, so the next click steps
  // from there.
  QObject::connect(edit, &widgets::NumericEdit::changed, arrows, [edit, arrows, low, high] {
    const double v = edit->value();
    if (std::isfinite(v) && v >= low && v <= high) arrows->setPosition(static_cast<int>(std::lround(v)));
  });
  return edit;
}

// Writes a number in the current notation for the n in the sum and product labels.
QString plain(double value) { return QString::fromStdString(base::plainForm(value, base::Notation::current())); }

}  // namespace

ProgressionPage::ProgressionPage(QWidget* sheet, modframe::ModuleWindow& window) : QObject(sheet), window_(window) {
  auto* page = new TablePage(sheet, window, kProgressions);
  QFrame* panel = page->tablePanel();
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(2, 2, 2, 2);
  auto* scroll = new QScrollArea(panel);
  scroll->setObjectName(QStringLiteral("ScrollProgresiones"));
  // The body resizes with the scroll area until it needs more room than the panel gives, and only
  // then scrolls.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* body = new QWidget(scroll);
  auto* columns = new QGridLayout(body);
  columns->setSpacing(6);

  QGridLayout* sequences = nullptr;
  QGroupBox* sucesiones = parts::group(body, QStringLiteral("GroupSucesiones"), QStringLiteral("Sucesiones "), &sequences);
  // Arithmetic progression.
  QGridLayout* g = nullptr;
  QGroupBox* arith = parts::group(sucesiones, QStringLiteral("GroupAritmetica"), QStringLiteral("Progresiones aritméticas "), &g);
  // The range 0 to 100 limits only the arrows; this code sets no limit on typed values.
  Pa_a_ = stepped(g, 0, QStringLiteral("Pa_a"), 501, QStringLiteral("Primer término (a1) :"), QStringLiteral("Introduzca valor a"), 1, 0, 100);
  Pa_d_ = stepped(g, 1, QStringLiteral("Pa_d"), 502, QStringLiteral("Diferencia (d) :"), QStringLiteral("Introduzca valor d"), 1, 0, 100);
  Pa_n_ = stepped(g, 2, QStringLiteral("Pa_n"), 503, QStringLiteral("Número de términos (n) :"), QStringLiteral("Introduzca valor de n"), 4, 0, 100);
  pa_t1_ = parts::result(g, 3, 0, QStringLiteral("pa_t1"), 504, QStringLiteral("a1 :"));
  PA_T2_ = parts::result(g, 4, 0, QStringLiteral("PA_T2"), 505, QStringLiteral("a2 :"));
  Pa_t3_ = parts::result(g, 5, 0, QStringLiteral("Pa_t3"), 506, QStringLiteral("a3 :"));
  Pa_tn_ = parts::result(g, 6, 0, QStringLiteral("Pa_tn"), 507, QStringLiteral("an :"));
  g->addWidget(parts::label(arith, QStringLiteral("FormulaPa1"), 508, QStringLiteral("an = a1 + (n - 1)·d ")), 6, 3);
  Staticsuma_ = parts::pageLabel(arith, QStringLiteral("Staticsuma"));
  g->addWidget(Staticsuma_, 7, 0);
  // Built by hand rather than with parts::result, because its label is Staticsuma_, whose text
  // changes with n.
  Pa_Sn_ = new widgets::NumericEdit(arith);
  Pa_Sn_->setObjectName(QStringLiteral("Pa_Sn"));
  Pa_Sn_->setTag(1);
  Pa_Sn_->setDecimals(3);
  Pa_Sn_->setReadOnly(true);
  g->addWidget(Pa_Sn_, 7, 1);
  g->addWidget(parts::label(arith, QStringLiteral("FormulaPa2"), 509, QStringLiteral("Sn=  ( a1+ an )·n/2 ")), 7, 3);
  sequences->addWidget(arith, 0, 0);

  // Geometric progression.
  QGroupBox* geom = parts::group(sucesiones, QStringLiteral("GroupGeometrica"), QStringLiteral("Progresiones geométricas "), &g);
  Pg_a_ = stepped(g, 0, QStringLiteral("Pg_a"), 510, QStringLiteral("Primer término (a1) :"), QStringLiteral("Introduzca valor a"), 1, 0, 100);
  Pg_r_ = stepped(g, 1, QStringLiteral("Pg_r"), 511, QStringLiteral("Razón (r) :"), QStringLiteral("Introduzca razón r"), 1, 0, 100);
  pg_n_ = stepped(g, 2, QStringLiteral("pg_n"), 512, QStringLiteral("Número de términos (n) :"), QStringLiteral("Introduzca valor de n"), 4, 0, 100);
  pg_t1_ = parts::result(g, 3, 0, QStringLiteral("pg_t1"), 513, QStringLiteral("a1 :"));
  pg_t2_ = parts::result(g, 4, 0, QStringLiteral("pg_t2"), 514, QStringLiteral("a2 :"));
  pg_t3_ = parts::result(g, 5, 0, QStringLiteral("pg_t3"), 515, QStringLiteral("a3 :"));
  pg_tn_ = parts::result(g, 6, 0, QStringLiteral("pg_tn"), 516, QStringLiteral("an :"));
  g->addWidget(parts::label(geom, QStringLiteral("FormulaPg1"), 517, QStringLiteral("an = a1 · r^(n - 1)")), 6, 3);
  Staticsuma2_ = parts::pageLabel(geom, QStringLiteral("Staticsuma2"));
  g->addWidget(Staticsuma2_, 7, 0);
  pg_sn_ = new widgets::NumericEdit(geom);
  Staticproducto_ = parts::pageLabel(geom, QStringLiteral("Staticproducto"));
  g->addWidget(Staticproducto_, 8, 0);
  pg_pn_ = new widgets::NumericEdit(geom);
  // The sum and product edits get the same read-only setup at rows 7 and 8, beside their changing
  // labels.
  for (auto [edit, name, row] : {std::tuple{pg_sn_, "pg_sn", 7}, std::tuple{pg_pn_, "pg_pn", 8}}) {
    edit->setObjectName(QString::fromLatin1(name));
    edit->setTag(1);
    edit->setDecimals(3);
    edit->setReadOnly(true);
    g->addWidget(edit, row, 1);
  }
  g->addWidget(parts::label(geom, QStringLiteral("FormulaPg2"), 518, QStringLiteral("Sn = ( an·r - a1 ) / (r -1)")), 7, 3);
  g->addWidget(parts::label(geom, QStringLiteral("FormulaPg3"), 519, QStringLiteral("Pn = ±SQRT((a1*an)ⁿ)")), 8, 3);
  sequences->addWidget(geom, 1, 0);
  columns->addWidget(sucesiones, 0, 0);

  // Laplace's rule.
  QGroupBox* proba = parts::group(body, QStringLiteral("GroupProbabilidad"), QStringLiteral("Probabilidad "), &g);
  Suc_F_ = stepped(g, 0, QStringLiteral("Suc_F"), 520, QStringLiteral("Casos favorables (F) :"), QStringLiteral("Nº favorables"), 1, 0, 100);
  Suc_P_ = stepped(g, 1, QStringLiteral("Suc_P"), 521, QStringLiteral("Casos posibles (P) :"), QStringLiteral("Nº posibles"), 1, 0, 100);
  Proba_ = parts::result(g, 2, 0, QStringLiteral("Proba"), 522, QStringLiteral("P(A) = F / P :"));
  Proba100_ = parts::result(g, 3, 0, QStringLiteral("Proba100"), 523, QStringLiteral("P(A) en % :"));
  Probaneg_ = parts::result(g, 4, 0, QStringLiteral("Probaneg"), 524, QStringLiteral("P(no A) = 1 - P(A) :"));
  // Placed in column 3 from row 0, named Regla1 to Regla5 with tags 525 to 529.
  const char* const rules[] = {"Suceso contrario: P(no A) = 1 - P(A)", "Suceso seguro: P(E) = 1",
                               "Suceso imposible: P(Ø) = 0",
                               "Sucesos incompatibles: P(A ∪ B) = P(A) + P(B)",
                               "Sucesos compatibles: P(A ∪ B) = P(A) + P(B) - P(A ∩ B)"};
  int row = 0;
  for (const char* rule : rules) {
    g->addWidget(parts::label(proba, QStringLiteral("Regla%1").arg(row + 1), 525 + row, QString::fromUtf8(rule)), row, 3);
    ++row;
  }
  columns->addWidget(proba, 1, 0);
  columns->setRowStretch(2, 1);
  scroll->setWidget(body);
  panelLayout->addWidget(scroll);

  // Return calls the same handler as a change, so pressing it recomputes even when the value did
  // not change.
  for (auto* e : {Pa_a_, Pa_d_, Pa_n_}) {
    connect(e, &widgets::NumericEdit::changed, this, [this] { widgets::guarded("Pa_aChange", [this] { Pa_aChange(); }); });
    connect(e, &QLineEdit::returnPressed, this, [this] { widgets::guarded("Pa_aKeyPress", [this] { Pa_aChange(); }); });
  }
  for (auto* e : {Pg_a_, Pg_r_, pg_n_}) {
    connect(e, &widgets::NumericEdit::changed, this, [this] { widgets::guarded("Pg_aChange", [this] { Pg_aChange(); }); });
    connect(e, &QLineEdit::returnPressed, this, [this] { widgets::guarded("Pg_aKeyPress", [this] { Pg_aChange(); }); });
  }
  for (auto* e : {Suc_F_, Suc_P_})
    connect(e, &widgets::NumericEdit::changed, this, [this] { widgets::guarded("Suc_FChange", [this] { Suc_FChange(); }); });
  // The results of the start values show at once.
  Pa_aChange();
  Pg_aChange();
  Suc_FChange();
}

// Each field takes its optional result through parts::show; the sum label takes n as plain writes
// it, in the window text "sumaprimeros" or its fallback.
void ProgressionPage::Pa_aChange() {
  const Arithmetic r = arithmetic(Pa_a_->value(), Pa_d_->value(), Pa_n_->value());
  parts::show(pa_t1_, r.t1);
  parts::show(PA_T2_, r.t2);
  parts::show(Pa_t3_, r.t3);
  parts::show(Pa_tn_, r.tn);
  parts::show(Pa_Sn_, r.sn);
  Staticsuma_->setText(window_.text(QStringLiteral("sumaprimeros"), QStringLiteral("Suma de los %1 primeros términos:"))
                           .arg(plain(Pa_n_->value())));
}

// The geometric sum label uses the same text key, "sumaprimeros", as the arithmetic one, so both
// read alike.
void ProgressionPage::Pg_aChange() {
  const Geometric r = geometric(Pg_a_->value(), Pg_r_->value(), pg_n_->value());
  parts::show(pg_t1_, r.t1);
  parts::show(pg_t2_, r.t2);
  parts::show(pg_t3_, r.t3);
  parts::show(pg_tn_, r.tn);
  parts::show(pg_sn_, r.sn);
  parts::show(pg_pn_, r.pn);
  const QString n = plain(pg_n_->value());
  Staticsuma2_->setText(window_.text(QStringLiteral("sumaprimeros"), QStringLiteral("Suma de los %1 primeros términos:")).arg(n));
  Staticproducto_->setText(
      window_.text(QStringLiteral("productoprimeros"), QStringLiteral("Producto de los %1 primeros términos:")).arg(n));
}

// The message shows on every change while laplace reports tooMany, so each click of the arrows in
// that state shows it again.
void ProgressionPage::Suc_FChange() {
  const Laplace r = laplace(Suc_F_->value(), Suc_P_->value());
  parts::show(Proba_, r.proba);
  parts::show(Proba100_, r.proba100);
  parts::show(Probaneg_, r.probaneg);
  if (r.tooMany)
    window_.services().message(
        window_.text(QStringLiteral("favorables"), QString::fromUtf8(kTooManyFavourable)).toStdString());
}

}  // namespace numira::stats
