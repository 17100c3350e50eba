/*
 * Builds the two plane analytic-geometry pages and the grid helpers that the analytic pages share.
 * On page 2D-I, any change of the four point coordinates reruns twoPoints; applyWrites puts its
 * results into children of the body, and the slope picture then reads back the slope field. Page
 * 2D-II computes only when one of its two arrow buttons is clicked, reading the fields' typed
 * values. Every handler runs inside widgets::guarded, and results are reached through the
 * controls' object names, so those names tie the layout to the computations.
 */
#include "geom/pages/plane2dpages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "base/notation.h"
#include "geom/pages/geommodule.h"
#include "modframe/modulewindow.h"
#include "modframe/pageparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"

namespace numira::geom {

namespace parts = modframe::parts;
using widgets::NumericEdit;

namespace analyticparts {

// steppedField wraps the edit in its own container, so the grid receives edit->parentWidget() and
// not the edit itself. The range is symmetric, from -limit to limit; kPointLimit, for example,
// allows -32000 to 32000.
NumericEdit* input(QGridLayout* grid, int row, int column, const QString& name, const QString& hint, double start,
                   int limit) {
  NumericEdit* edit = parts::steppedField(grid->parentWidget(), name, 5, 2, -limit, limit, start);
  edit->setToolTip(hint);
  grid->addWidget(edit->parentWidget(), row, column);
  return edit;
}

// Tag 0 and read-only mark a display-only field. The width stays between 90 and 140 pixels
// whatever the number's length.
NumericEdit* result(QGridLayout* grid, int row, int column, const QString& name, const QString& hint) {
  auto* edit = new NumericEdit(grid->parentWidget());
  edit->setObjectName(name);
  edit->setTag(0);
  edit->setDisplayFormat(widgets::DisplayFormat::Plain);
  edit->setDecimals(4);
  edit->setReadOnly(true);
  edit->setMinimumWidth(90);
  edit->setMaximumWidth(140);
  // An empty hint leaves the tooltip unset instead of setting an empty one.
  if (!hint.isEmpty()) edit->setToolTip(hint);
  grid->addWidget(edit, row, column);
  return edit;
}

// The sunken frame and the Base background make the label look like a field. columnSpan lets long
// equations run across several grid columns.
QLabel* equation(QGridLayout* grid, int row, int column, const QString& name, int columnSpan) {
  QLabel* label = parts::pageLabel(grid->parentWidget(), name);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(160);
  label->setMinimumHeight(22);
  label->setBackgroundRole(QPalette::Base);
  label->setAutoFillBackground(true);
  grid->addWidget(label, row, column, 1, columnSpan);
  return label;
}

// Called on every handler run, so each run sees the notation in force at that moment, not the one
// in force when the page was built.
AnalyticContext contextOf(modframe::ModuleWindow& window) {
  AnalyticContext context;
  context.notation = base::Notation::current();
  context.texts = GeomModule::of(window).texts();
  return context;
}

// The trimmed text travels beside the value so the handler sees what the field shows, not only the
// parsed number.
Input inputOf(const NumericEdit* edit) { return {edit->value(), edit->text().trimmed().toStdString()}; }

// run copies both name and handler, so the caller's std::function may go away after this returns.
// The owner is the connection context, so the connections end when the owner is destroyed.
void recompute(const char* name, std::initializer_list<NumericEdit*> fields, QWidget* owner,
               const std::function<void()>& handler) {
  auto run = [name, handler] { widgets::guarded(name, handler); };
  for (NumericEdit* field : fields) QObject::connect(field, &NumericEdit::changed, owner, run);
  // The immediate call fills the results once at build time, before any field changes.
  run();
}

}  // namespace analyticparts

namespace {

using namespace analyticparts;

// kPointLimit bounds the point coordinates on 2D-I; kLineLimit bounds the coefficients and the
// point on 2D-II.
constexpr int kPointLimit = 32000;
constexpr int kLineLimit = 1000;
constexpr double kVerticalMark = 9999999999999999.0;  // a slope above it is drawn vertical

// PaintBox1: the slope of the line AB in a 50 × 100 box, y counted
// downwards from its top, the line starting at its left middle.
class SlopePicture : public QWidget {
public:
  // The fixed 50 × 100 size matches the coordinates paintEvent draws in.
  explicit SlopePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PaintBox1"));
    setFixedSize(50, 100);
    setToolTip(QStringLiteral("Pendiente de la recta"));
  }
  // No line (no slope), a vertical line, or slope m.
  void showSlope(bool any, double m) {
    // Only stores the state; update() schedules the repaint that draws it.
    any_ = any;
    slope_ = m;
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0xc0, 0xc0, 0xc0));
    // The grey axis at y = 50 marks the box's horizontal middle and is drawn even when there is no
    // line.
    painter.drawLine(0, 50, 50, 50);
    if (!any_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 70, 160), 2));
    // A slope above kVerticalMark draws a line straight up from x = 2, past the top edge.
    if (slope_ > kVerticalMark) {
      painter.drawLine(2, 50, 2, -100);
      return;
    }
    // Far beyond the box the end point only needs to stay off the picture.
    const double end = std::clamp(50 - 50 * slope_, -10000.0, 10000.0);
    // Across 50 units the line climbs 50·m. With m = 1 it ends at (50, 0), the top-right corner;
    // with m = -0.5 it ends at (50, 75). The rounded end keeps whole-pixel coordinates.
    painter.drawLine(QPointF(0, 50), QPointF(50, std::round(end)));
  }

private:
  bool any_ = false;
  double slope_ = 0;
};

// Places a tagged parts::label at the cell, spanning columnSpan columns of one row.
QLabel* caption(QGridLayout* grid, int row, int column, const QString& name, int tag, const QString& text,
                int columnSpan = 1) {
  QLabel* label = parts::label(grid->parentWidget(), name, tag, text);
  grid->addWidget(label, row, column, 1, columnSpan);
  return label;
}

// The tag is stored as a dynamic "tag" property because QToolButton has no tag member.
QToolButton* button(QWidget* parent, const QString& name, const QString& text, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setToolTip(hint);
  b->setProperty("tag", 0);
  return b;
}

}  // namespace

// Lays out points A and B, their distance, midpoint, slope and intercept, the slope picture and
// seven equation rows. Live recomputation is then wired to the four point fields.
void buildPlane1Page(QWidget* sheet, modframe::ModuleWindow& window) {
  auto* body = new QWidget(sheet);
  body->setObjectName(QStringLiteral("Plane1Body"));
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  sheet->layout()->addWidget(body);

  caption(grid, 0, 0, QStringLiteral("Label400"), 400, QStringLiteral("Punto A (a1, a2):"));
  // A starts at (0, 0) and B at (1, 1), so the first computation at build time sees two distinct
  // points.
  NumericEdit* da1 = input(grid, 0, 1, QStringLiteral("da1"), QStringLiteral("a1"), 0, kPointLimit);
  NumericEdit* da2 = input(grid, 0, 2, QStringLiteral("da2"), QStringLiteral("a2"), 0, kPointLimit);
  caption(grid, 1, 0, QStringLiteral("Label401"), 401, QStringLiteral("Punto B (b1, b2):"));
  NumericEdit* db1 = input(grid, 1, 1, QStringLiteral("db1"), QStringLiteral("b1"), 1, kPointLimit);
  NumericEdit* db2 = input(grid, 1, 2, QStringLiteral("db2"), QStringLiteral("b2"), 1, kPointLimit);
  // The info button sits at the right of row 0, in column 4, which also takes the spare width.
  QToolButton* infor = button(body, QStringLiteral("Infor2"), QStringLiteral("?"), QStringLiteral("Información"));
  grid->addWidget(infor, 0, 4, Qt::AlignRight);

  caption(grid, 2, 0, QStringLiteral("Label402"), 402, QStringLiteral("Distancia entre A y B:"));
  result(grid, 2, 1, QStringLiteral("distancia"), QStringLiteral("Distancia entre A y B"));
  caption(grid, 3, 0, QStringLiteral("Label403"), 403, QStringLiteral("Punto medio M:"));
  equation(grid, 3, 1, QStringLiteral("medio"), 2)->setToolTip(QStringLiteral("Punto medio M"));
  caption(grid, 4, 0, QStringLiteral("Label404"), 404, QStringLiteral("Pendiente m:"));
  result(grid, 4, 1, QStringLiteral("pendiente1"), QStringLiteral("Pendiente o tangente"));
  grid->addWidget(parts::pageLabel(body, QStringLiteral("pendi2")), 4, 2);
  caption(grid, 5, 0, QStringLiteral("Label405"), 405, QStringLiteral("Ordenada en el origen n:"));
  result(grid, 5, 1, QStringLiteral("ordenada1"), QStringLiteral("Desfase"));
  grid->addWidget(parts::pageLabel(body, QStringLiteral("afin")), 5, 2);
  // The picture spans rows 1–5 of column 3, beside the result rows.
  auto* picture = new SlopePicture(body);
  grid->addWidget(picture, 1, 3, 5, 1, Qt::AlignCenter);
  // Explicita1 sits under the picture in row 6, spanning columns 3–4.
  equation(grid, 6, 3, QStringLiteral("Explicita1"), 2);

  struct Row {
    const char* label;
    int tag;
    const char* caption;
    const char* field;
  };
  // An entry with a null label adds only a field: Para2 gets an uncaptioned equation row directly
  // under para1.
  const Row rows[] = {
      {"Label406", 406, "Ecuación vectorial:", "vecto1"},
      {"Label407", 407, "Ecuaciones paramétricas:", "para1"},
      {nullptr, 0, nullptr, "Para2"},
      {"Label408", 408, "Ecuación continua:", "continua1"},
      {"Label409", 409, "Ecuación punto-pendiente:", "Interpola"},
      {"Label410", 410, "Ecuación explícita:", "Explicita"},
      {"Label411", 411, "Ecuación general:", "General"},
  };
  // The fixed rows take rows 0–6, so the table starts at row 7. Its seven entries end with row at
  // 14, and that empty row takes the vertical stretch.
  int row = 7;
  for (const Row& r : rows) {
    if (r.label != nullptr) caption(grid, row, 0, QString::fromLatin1(r.label), r.tag, QString::fromUtf8(r.caption));
    equation(grid, row, 1, QString::fromLatin1(r.field), 4);
    ++row;
  }
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(row, 1);

  // adopt comes before recompute, which runs the handler immediately.
  GeomModule::of(window).adopt(sheet);
  // The result fields are found again by their object names, so these strings must match the names
  // passed to result() above.
  watchLargeValues(body->findChild<NumericEdit*>(QStringLiteral("distancia")));
  watchLargeValues(body->findChild<NumericEdit*>(QStringLiteral("pendiente1")));
  watchLargeValues(body->findChild<NumericEdit*>(QStringLiteral("ordenada1")));

  // The slope field is captured once. The handler reads it only after applyWrites has updated it;
  // reading it earlier would show the previous slope.
  auto* slope = body->findChild<NumericEdit*>(QStringLiteral("pendiente1"));
  recompute("calculadistClick", {da1, da2, db1, db2}, body, [&window, body, da1, da2, db1, db2, slope, picture] {
    applyWrites(body, twoPoints(contextOf(window), inputOf(da1), inputOf(da2), inputOf(db1), inputOf(db2)));
    // When the slope field holds text instead of a number, the picture draws no line. Otherwise
    // the value decides between a sloped line and a vertical one above kVerticalMark.
    picture->showSlope(!slope->holdsFreeText(), slope->value());
  });
  // Builds an Outcome carrying only the notice message and lets the module show it against the
  // body, guarded under the name Infor2Click.
  QObject::connect(infor, &QToolButton::clicked, body, [&window, body] {
    widgets::guarded("Infor2Click", [&window, body] {
      Outcome outcome;
      outcome.message = lineNotice(contextOf(window));
      GeomModule::of(window).show(body, outcome);
    });
  });
}

// Two sub-groups inside one outer group box. Nothing is computed live here; each sub-group
// computes only on its own button.
void buildPlane2Page(QWidget* sheet, modframe::ModuleWindow& window) {
  QGridLayout* outer = nullptr;
  // parts::group writes the new box's grid through its last argument, so outer is set before it is
  // used below.
  QGroupBox* box = parts::group(sheet, QStringLiteral("gbMetrica2"), QStringLiteral("Geometría métrica plana 2"), &outer);
  sheet->layout()->addWidget(box);

  // Distance from a point to a line.
  QGridLayout* g = nullptr;
  QGroupBox* pointLine =
      parts::group(box, QStringLiteral("gbPuntoRecta"), QStringLiteral("Distancia de un punto a una recta"), &g);
  outer->addWidget(pointLine, 0, 0);
  caption(g, 0, 0, QStringLiteral("Label420"), 420, QStringLiteral("Recta Ax + By + C = 0:"), 3);
  caption(g, 1, 0, QStringLiteral("Label421"), 421, QStringLiteral("A, B, C:"));
  NumericEdit* pa = input(g, 1, 1, QStringLiteral("pa"), QStringLiteral("Coeficiente A"), 1, kLineLimit);
  NumericEdit* pb = input(g, 1, 2, QStringLiteral("pb"), QStringLiteral("Coeficiente B"), 1, kLineLimit);
  NumericEdit* pc = input(g, 1, 3, QStringLiteral("pc"), QStringLiteral("Coeficiente C"), 1, kLineLimit);
  caption(g, 2, 0, QStringLiteral("Label422"), 422, QStringLiteral("Punto P (P1, P2):"));
  NumericEdit* p1 = input(g, 2, 1, QStringLiteral("ppp1"), QStringLiteral("Indique P1"), 1, kLineLimit);
  NumericEdit* p2 = input(g, 2, 2, QStringLiteral("ppp2"), QStringLiteral("Indique P2"), 1, kLineLimit);
  QToolButton* calculapr = button(pointLine, QStringLiteral("calculapr"), QStringLiteral("->"), QStringLiteral("Calcular"));
  g->addWidget(calculapr, 2, 3);
  caption(g, 3, 0, QStringLiteral("Label423"), 423, QStringLiteral("Distancia d:"));
  equation(g, 3, 1, QStringLiteral("Distanciapr1"), 2)->setMinimumWidth(90);
  QLabel* distance = equation(g, 3, 3, QStringLiteral("Distanciapr"));
  distance->setToolTip(QStringLiteral("Distancia d"));
  distance->setMinimumWidth(90);
  g->setColumnStretch(4, 1);

  // Angle and intersection of two lines.
  QGroupBox* lines =
      parts::group(box, QStringLiteral("gbDosRectas"), QStringLiteral("Ángulo e intersección de dos rectas"), &g);
  // g now points at the second group's grid, reassigned by the parts::group call above.
  outer->addWidget(lines, 1, 0);
  caption(g, 0, 0, QStringLiteral("Label424"), 424, QStringLiteral("r1: Ax + By + C = 0"));
  NumericEdit* ia1 = input(g, 0, 1, QStringLiteral("ia1"), QStringLiteral("Coeficiente A"), 1, kLineLimit);
  NumericEdit* ib1 = input(g, 0, 2, QStringLiteral("ib1"), QStringLiteral("Coeficiente B"), 1, kLineLimit);
  NumericEdit* ic1 = input(g, 0, 3, QStringLiteral("ic1"), QStringLiteral("Coeficiente C"), 1, kLineLimit);
  caption(g, 1, 0, QStringLiteral("Label425"), 425, QStringLiteral("r2: A'x + B'y + C' = 0"));
  NumericEdit* ia2 = input(g, 1, 1, QStringLiteral("ia2"), QStringLiteral("Coeficiente A'"), 1, kLineLimit);
  NumericEdit* ib2 = input(g, 1, 2, QStringLiteral("ib2"), QStringLiteral("Coeficiente B'"), 1, kLineLimit);
  NumericEdit* ic2 = input(g, 1, 3, QStringLiteral("ic2"), QStringLiteral("Coeficiente C'"), 1, kLineLimit);
  QToolButton* calcuinter = button(lines, QStringLiteral("calcuinter"), QStringLiteral("->"), QStringLiteral("Calcular"));
  g->addWidget(calcuinter, 1, 4);
  caption(g, 2, 0, QStringLiteral("Label426"), 426, QStringLiteral("Vector director de r1 u"));
  equation(g, 2, 1, QStringLiteral("u"), 3);
  caption(g, 3, 0, QStringLiteral("Label427"), 427, QStringLiteral("Vector director de r2 v"));
  equation(g, 3, 1, QStringLiteral("v"), 3);
  caption(g, 4, 0, QStringLiteral("Label428"), 428, QStringLiteral("cos φ:"));
  equation(g, 4, 1, QStringLiteral("cosenofi"), 3);
  caption(g, 5, 0, QStringLiteral("Label429"), 429, QStringLiteral("Ángulo φ:"));
  equation(g, 5, 1, QStringLiteral("fi"), 3)->setToolTip(QStringLiteral("Ángulo"));
  caption(g, 6, 0, QStringLiteral("Label430"), 430, QStringLiteral("Punto de intersección:"));
  equation(g, 6, 1, QStringLiteral("interseccion"), 3)->setToolTip(QStringLiteral("Intersección"));
  equation(g, 7, 1, QStringLiteral("pp1"))->setMinimumWidth(90);
  equation(g, 7, 2, QStringLiteral("pp2"), 2)->setMinimumWidth(90);
  g->setColumnStretch(5, 1);
  // The empty row 2, under the two sub-groups, takes the vertical stretch.
  outer->setRowStretch(2, 1);

  GeomModule::of(window).adopt(sheet);

  // The buttons read the coefficients as their fields show them.
  auto* root = box;
  // root is the outer box, so applyWrites can reach result labels in either sub-group.
  auto calculaprClick = [&window, root, pa, pb, pc, p1, p2] {
    applyWrites(root, pointToLine(contextOf(window), parts::typedValue(pa), parts::typedValue(pb),
                                  parts::typedValue(pc), parts::typedValue(p1), parts::typedValue(p2)));
  };
  auto calcuinterClick = [&window, root, ia1, ib1, ic1, ia2, ib2, ic2] {
    applyWrites(root, twoLines(contextOf(window), parts::typedValue(ia1), parts::typedValue(ib1),
                               parts::typedValue(ic1), parts::typedValue(ia2), parts::typedValue(ib2),
                               parts::typedValue(ic2)));
  };
  // Each click is wrapped in widgets::guarded under its own handler name. The box is the
  // connection context.
  QObject::connect(calculapr, &QToolButton::clicked, box,
                   [calculaprClick] { widgets::guarded("calculaprClick", calculaprClick); });
  QObject::connect(calcuinter, &QToolButton::clicked, box,
                   [calcuinterClick] { widgets::guarded("calcuinterClick", calcuinterClick); });
}

}  // namespace numira::geom
