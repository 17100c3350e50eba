/*
 * Builds the conics page: three group boxes on one grid, for the circle, for the parabola, and for
 * the ellipse together with the hyperbola. Each box has labelled input fields, result fields and
 * equation fields. A handler registered through recompute reads all of the box's inputs and calls
 * the matching computation (circle, parabola or ellipseHyperbola) with the window's context. It
 * then writes the returned changes into the box's controls by object name. The sheet is adopted by
 * the geometry module once all three boxes exist.
 */
#include "geom/pages/conicspage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include "geom/pages/geommodule.h"
#include "geom/pages/plane2dpages.h"
#include "modframe/modulewindow.h"
#include "modframe/pageparts.h"
#include "widgets/numericedit.h"

namespace numira::geom {

namespace {

namespace parts = modframe::parts;
using namespace analyticparts;
using widgets::NumericEdit;

// Upper limit handed to every input field on this page.
constexpr int kLimit = 32000;

// Adds the label to the grid's own widget, so it lands in the same group box as the fields;
// columnSpan lets the formula captions run across several columns.
QLabel* caption(QGridLayout* grid, int row, int column, const QString& name, int tag, const QString& text,
                int columnSpan = 1) {
  QLabel* label = parts::label(grid->parentWidget(), name, tag, text);
  grid->addWidget(label, row, column, 1, columnSpan);
  return label;
}

void buildCircle(QWidget* page, QGridLayout* outer, modframe::ModuleWindow& window) {
  // parts::group fills g with the group's grid, and every caption and field below is added to it.
  QGridLayout* g = nullptr;
  QGroupBox* box =
      parts::group(page, QStringLiteral("gbCircunferencia"), QStringLiteral("Ecuación de la circunferencia"), &g);
  outer->addWidget(box, 0, 0);
  caption(g, 0, 0, QStringLiteral("Label450"), 450, QStringLiteral("Punto P (x, y):"));
  NumericEdit* px = input(g, 0, 1, QStringLiteral("Px"), QStringLiteral("x"), 1, kLimit);
  NumericEdit* py = input(g, 0, 2, QStringLiteral("Py"), QStringLiteral("y"), 1, kLimit);
  caption(g, 1, 0, QStringLiteral("Label451"), 451, QStringLiteral("Centro C (a, b):"));
  NumericEdit* a = input(g, 1, 1, QStringLiteral("cca"), QStringLiteral("a"), 0, kLimit);
  NumericEdit* b = input(g, 1, 2, QStringLiteral("ccb"), QStringLiteral("b"), 0, kLimit);
  caption(g, 2, 0, QStringLiteral("Label452"), 452, QStringLiteral("Radio r:"));
  result(g, 2, 1, QStringLiteral("radioc"), QStringLiteral("Radio"));
  caption(g, 3, 0, QStringLiteral("Label453"), 453, QStringLiteral("Ecuación:"));
  equation(g, 3, 1, QStringLiteral("ecuac"), 3)->setToolTip(QStringLiteral("Ecuación"));
  caption(g, 4, 0, QStringLiteral("Label454"), 454, QStringLiteral("x² + y² + Dx + Ey + F = 0"));
  caption(g, 4, 1, QStringLiteral("kk"), 455, QStringLiteral("Si C está en (0,0): x ² + y ² = r ²"), 3);
  caption(g, 5, 1, QStringLiteral("Label456"), 456, QStringLiteral("D = -2a"));
  caption(g, 5, 2, QStringLiteral("Label457"), 457, QStringLiteral("E = -2b"));
  // la and lb are plain labels on row 6, below the captions for D and E.
  QLabel* la = parts::pageLabel(box, QStringLiteral("la"));
  QLabel* lb = parts::pageLabel(box, QStringLiteral("lb"));
  g->addWidget(la, 6, 1);
  g->addWidget(lb, 6, 2);
  g->setColumnStretch(4, 1);
  // The coefficient captions are looked up by name so the handler can keep them in step with la.
  QLabel* dCaption = box->findChild<QLabel*>(QStringLiteral("Label456"));
  QLabel* eCaption = box->findChild<QLabel*>(QStringLiteral("Label457"));

  // The handler reads all four inputs each time, so the result depends on every field's current
  // value, not on which one changed. Writes apply within box only, so the names they carry must be
  // controls of this group.
  recompute("ccaChange", {px, py, a, b}, box, [&window, box, px, py, a, b, la, dCaption, eCaption] {
    applyWrites(box, circle(contextOf(window), px->value(), py->value(), a->value(), b->value()));
    // The coefficients' captions go with their values.
    dCaption->setVisible(!la->isHidden());
    eCaption->setVisible(!la->isHidden());
  });
}

void buildEllipse(QWidget* page, QGridLayout* outer, modframe::ModuleWindow& window) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(page, QStringLiteral("gbElipse"),
                                QStringLiteral("Ecuación de la elipse y de la hipérbola"), &g);
  // The ellipse box spans both columns of row 1, under the circle and the parabola.
  outer->addWidget(box, 1, 0, 1, 2);
  caption(g, 0, 0, QStringLiteral("Label460"), 460, QStringLiteral("Semieje mayor"));
  NumericEdit* a = input(g, 0, 1, QStringLiteral("elia"), QStringLiteral("Longitud a"), 1, kLimit);
  caption(g, 0, 2, QStringLiteral("Label461"), 461, QStringLiteral("Semieje menor"));
  NumericEdit* b = input(g, 0, 3, QStringLiteral("elib"), QStringLiteral("Longitud b"), 1, kLimit);
  caption(g, 1, 1, QStringLiteral("Label462"), 462, QStringLiteral("Elipse"));
  caption(g, 1, 3, QStringLiteral("Label463"), 463, QStringLiteral("Hipérbola"));
  caption(g, 2, 0, QStringLiteral("Label464"), 464, QStringLiteral("Ecuación:"));
  equation(g, 2, 1, QStringLiteral("ecueli"), 2)->setToolTip(QStringLiteral("Ecuación"));
  equation(g, 2, 3, QStringLiteral("ecuhiper"), 2)->setToolTip(QStringLiteral("Ecuación"));
  caption(g, 3, 0, QStringLiteral("Label465"), 465, QStringLiteral("Semidistancia focal c:"));
  result(g, 3, 1, QStringLiteral("c1"), QStringLiteral("Semidistancia focal"));
  result(g, 3, 3, QStringLiteral("c2"), QStringLiteral("Semidistancia focal"));
  caption(g, 4, 0, QStringLiteral("Label466"), 466, QStringLiteral("Distancia focal 2c:"));
  result(g, 4, 1, QStringLiteral("ff1"), QStringLiteral("Distancia focal 2c"));
  result(g, 4, 3, QStringLiteral("ff2"), QStringLiteral("Distancia focal 2c"));
  caption(g, 5, 0, QStringLiteral("Label467"), 467, QStringLiteral("Excentricidad e:"));
  result(g, 5, 1, QStringLiteral("ex1"), QStringLiteral("Excentricidad c/a"));
  result(g, 5, 3, QStringLiteral("ex2"), QStringLiteral("Excentricidad c/a"));
  // Column 5 takes the spare width, which keeps the two result columns at their natural size.
  g->setColumnStretch(5, 1);

  // Both semiaxes feed one computation, which fills the ellipse column and the hyperbola column
  // together.
  recompute("eliaChange", {a, b}, box,
            [&window, box, a, b] { applyWrites(box, ellipseHyperbola(contextOf(window), a->value(), b->value())); });
}

void buildParabola(QWidget* page, QGridLayout* outer, modframe::ModuleWindow& window) {
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(page, QStringLiteral("gbParabola"), QStringLiteral("Ecuación de la parábola"), &g);
  outer->addWidget(box, 0, 1);
  caption(g, 0, 0, QStringLiteral("Label470"), 470, QStringLiteral("(y - v2)² = 2p(x - v1)"), 3);
  caption(g, 1, 0, QStringLiteral("Label471"), 471, QStringLiteral("Punto P:"));
  NumericEdit* x0 = input(g, 1, 1, QStringLiteral("parapx"), QStringLiteral("x0"), 1, kLimit);
  NumericEdit* y0 = input(g, 1, 2, QStringLiteral("paraPy"), QStringLiteral("y0"), 1, kLimit);
  caption(g, 2, 0, QStringLiteral("Label472"), 472, QStringLiteral("Vértice V:"));
  NumericEdit* v1 = input(g, 2, 1, QStringLiteral("paravx"), QStringLiteral("x0"), 0, kLimit);
  NumericEdit* v2 = input(g, 2, 2, QStringLiteral("paravy"), QStringLiteral("y0"), 0, kLimit);
  caption(g, 3, 0, QStringLiteral("Label473"), 473, QStringLiteral("Valor p:"));
  result(g, 3, 1, QStringLiteral("parap"), QStringLiteral("Valor p"));
  caption(g, 4, 0, QStringLiteral("Label474"), 474, QStringLiteral("Ecuación:"));
  equation(g, 4, 1, QStringLiteral("paraecu"), 2)->setToolTip(QStringLiteral("Ecuación"));
  caption(g, 5, 0, QStringLiteral("Label475"), 475, QStringLiteral("Foco F:"));
  equation(g, 5, 1, QStringLiteral("paraF"), 2);
  g->setColumnStretch(3, 1);

  // Point and vertex together give p, the equation and the focus, all written by name under this
  // box.
  recompute("parapxChange", {x0, y0, v1, v2}, box, [&window, box, x0, y0, v1, v2] {
    applyWrites(box, parabola(contextOf(window), x0->value(), y0->value(), v1->value(), v2->value()));
  });
}

}  // namespace

void buildConicsPage(QWidget* sheet, modframe::ModuleWindow& window) {
  auto* page = new QWidget(sheet);
  page->setObjectName(QStringLiteral("ConicsBody"));
  auto* outer = new QGridLayout(page);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(6);
  // The page goes into the sheet's existing layout; its own grid puts the circle at (0,0), the
  // parabola at (0,1) and the ellipse across row 1.
  sheet->layout()->addWidget(page);
  buildCircle(page, outer, window);
  buildParabola(page, outer, window);
  buildEllipse(page, outer, window);
  // Spare height goes to row 2, below the ellipse, so the boxes stay at the top.
  outer->setRowStretch(2, 1);
  // Adopted after all three boxes exist, so every field gets the selectors' settings and the key
  // filter.
  GeomModule::of(window).adopt(sheet);
}

}  // namespace numira::geom
