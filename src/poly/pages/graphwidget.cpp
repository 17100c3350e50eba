/*
 * Draws function graphs and shares one graph panel among the pages of a module window. GraphWidget
 * paints a Drawing given in reference pixels, scaled to its box; valueList and fillValueList make
 * and fill the X/Y table; windowContext bundles the window's mask, notation and text lookup for
 * the solvers. SharedGraphPanel is found or created once per window by name, moved by attach into
 * the host of the page being shown, and redraws through that page's callback whenever either frame
 * input changes. draw turns a kind and coefficients into the picture, the table and the
 * out-of-range notice.
 */
#include "poly/pages/graphwidget.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QTableWidget>

#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "poly/pages/polyparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"

namespace numira::poly {

GraphWidget::GraphWidget(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  // Auto fill with a white Window colour gives the graph a white background whatever the style.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setMinimumSize(160, 130);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraphWidget::setDrawing(Drawing drawing) {
  // update() only schedules a repaint; the drawing itself is painted in paintEvent.
  drawing_ = std::move(drawing);
  update();
}

void GraphWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  // Nothing is painted over the frame when the drawing is empty or has no positive size, which
  // also keeps the scale factors below from dividing by zero.
  if (drawing_.empty() || drawing_.width <= 0 || drawing_.height <= 0) return;
  widgets::guarded("PaintBoxPaint", [this] {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect box = contentsRect();
    painter.setClipRect(box);
    // The reference pixels stretched to the box.
    const double sx = double(box.width()) / drawing_.width, sy = double(box.height()) / drawing_.height;
    // Example: a 400×300 drawing in a 200×150 box gives sx = sy = 0.5, so reference point (100,
    // 60) lands at box.left()+50, box.top()+30.
    auto at = [&](double x, double y) { return QPointF(box.left() + x * sx, box.top() + y * sy); };
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    for (const GraphSegment& s : drawing_.axes) painter.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
    const QFontMetrics metrics(painter.font());
    for (const GraphLabel& l : drawing_.labels)
      painter.drawText(at(l.x, l.y) + QPointF(0, metrics.ascent()), QString::fromStdString(l.text));
    // With no curve points only the axes and labels are shown.
    if (drawing_.curve.size() < 1) return;
    // The curve is one open path joining the points in order, drawn in red over the axes and
    // labels.
    QPainterPath path(at(drawing_.curve.front().x, drawing_.curve.front().y));
    for (std::size_t i = 1; i < drawing_.curve.size(); ++i) path.lineTo(at(drawing_.curve[i].x, drawing_.curve[i].y));
    painter.setPen(QPen(QColor(200, 20, 20), 2));
    painter.drawPath(path);
  });
}

QTableWidget* valueList(QWidget* parent, const QString& name, const QString& hint) {
  auto* t = new QTableWidget(0, 2, parent);
  t->setObjectName(name);
  t->setProperty("kind", QStringLiteral("other"));
  t->setToolTip(hint);
  t->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y")});
  t->verticalHeader()->setVisible(false);
  // Read-only and selected by whole rows, so selectRow in draw highlights an X together with its
  // Y.
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->horizontalHeader()->setStretchLastSection(true);
  t->setColumnWidth(0, 40);
  t->setMaximumWidth(150);
  return t;
}

void fillValueList(QTableWidget* list, const std::vector<TableRow>& rows) {
  // Rows past the new count are dropped and every kept row gets fresh items, which the table owns.
  list->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    list->setItem(i, 0, new QTableWidgetItem(QString::number(rows[i].x)));
    list->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(rows[i].text)));
  }
}

SolverContext windowContext(modframe::ModuleWindow& window) {
  SolverContext c;
  // Mask and notation are read now, so a context reflects the settings at the moment it is built;
  // draw builds a new one on each call.
  c.mask = window.displayMask().toStdString();
  c.notation = base::Notation::current();
  modframe::ModuleWindow* w = &window;
  // Text lookups go through the window at call time, so the context must not outlive the window.
  c.texts = [w](const std::string& key, const std::string& builtIn) {
    return w->text(QString::fromStdString(key), QString::fromStdString(builtIn)).toStdString();
  };
  return c;
}

// ---- panelgrafica ------------------------------------------------------

SharedGraphPanel* SharedGraphPanel::of(modframe::ModuleWindow& window) {
  // findChild searches all descendants, so the panel is still found after attach has moved it
  // under a page's host, as long as that host is inside the window.
  if (auto* panel = window.findChild<SharedGraphPanel*>(QStringLiteral("panelgrafica"))) return panel;
  // Parented to the window, so the first call creates the one panel and later calls find it.
  return new SharedGraphPanel(window);
}

SharedGraphPanel::SharedGraphPanel(modframe::ModuleWindow& window) : QFrame(&window), window_(window) {
  setObjectName(QStringLiteral("panelgrafica"));
  setProperty("tag", 0);
  // Stays hidden until a page attaches it.
  hide();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 2, 2);
  column->addWidget(parts::pageLabel(this, QStringLiteral("labelzoom")));
  auto* row = new QHBoxLayout;
  PaintBox2_ = new GraphWidget(this);
  PaintBox2_->setObjectName(QStringLiteral("PaintBox2"));
  PaintBox2_->setToolTip(QStringLiteral("Gráfica"));
  ValueListEditor2_ =
      valueList(this, QStringLiteral("ValueListEditor2"), QStringLiteral("Lista de valores"));
  row->addWidget(PaintBox2_, 1);
  row->addWidget(ValueListEditor2_);
  column->addLayout(row, 1);
  QGridLayout* g = nullptr;
  QGroupBox* frame = parts::group(this, QStringLiteral("GroupEncuadre"), QStringLiteral("Encuadre"), &g);
  // Both frame inputs range from -100 to 100 and are read back rounded to whole numbers by ejex2
  // and ejey2.
  ejex2_ = parts::steppedInput(frame, QStringLiteral("ejex2"), -100, 100, 0);
  ejey2_ = parts::steppedInput(frame, QStringLiteral("ejey2"), -100, 100, 0);
  ejex2_->setToolTip(QStringLiteral("Encuadre horizontal"));
  ejey2_->setToolTip(QStringLiteral("Encuadre vertical"));
  g->addWidget(parts::label(frame, QStringLiteral("Label_ejex2"), 1001, QStringLiteral("Horizontal:")), 0, 0);
  g->addWidget(ejex2_->parentWidget(), 0, 1);
  g->addWidget(parts::label(frame, QStringLiteral("Label_ejey2"), 1002, QStringLiteral("Vertical:")), 0, 2);
  g->addWidget(ejey2_->parentWidget(), 0, 3);
  column->addWidget(frame);
  Labelfuera_ = parts::flowing(parts::pageLabel(this, QStringLiteral("Labelfuera")));
  column->addWidget(Labelfuera_);
  for (widgets::NumericEdit* e : {ejex2_, ejey2_})
    connect(e, &widgets::NumericEdit::changed, this, [this] { widgets::guarded("ejex2Change", [this] { ejex2Change(); }); });
}

// std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int SharedGraphPanel::ejex2() const { return static_cast<int>(std::lround(parts::typedValue(ejex2_))); }
int SharedGraphPanel::ejey2() const { return static_cast<int>(std::lround(parts::typedValue(ejey2_))); }

void SharedGraphPanel::attach(QWidget* host, const QString& pageName, int frame, std::function<void()> redraw) {
  // Reparenting only on a change of host keeps the panel from being added to the same layout
  // twice.
  if (parentWidget() != host) {
    setParent(host);
    if (host->layout() != nullptr) host->layout()->addWidget(this);
  }
  // setParent leaves a widget hidden, so the panel is shown again on every attach.
  show();
  // hostPage_ is what the precision handlers compare with their sheet's name before redrawing.
  hostPage_ = pageName;
  redraw_ = std::move(redraw);
  {
    // Blocked so that setting both inputs neither runs the redraw twice nor runs it mid-update;
    // the single call after the block draws once with the new callback.
    const QSignalBlocker quietX(ejex2_), quietY(ejey2_);
    ejex2_->setValue(frame);
    ejey2_->setValue(frame);
  }
  ejex2Change();
}

void SharedGraphPanel::ejex2Change() {
  // Does nothing until a page has attached and supplied its redraw.
  if (redraw_) redraw_();
}

void SharedGraphPanel::clear() {
  // Empties picture, table and notice, leaving the host and the redraw callback as they are.
  PaintBox2_->clear();
  ValueListEditor2_->setRowCount(0);
  Labelfuera_->clear();
}

void SharedGraphPanel::draw(FunctionKind kind, double a, double b, double c, bool notify) {
  const SolverContext context = windowContext(window_);
  // The graph uses the current rounded frame values, so every frame change comes back here through
  // the page's redraw.
  const FunctionGraph graph = functionGraph(context, kind, a, b, c, ejex2(), ejey2());
  PaintBox2_->setDrawing(graph.drawing);
  fillValueList(ValueListEditor2_, graph.table);
  // The highlighted row is set again after each refill of the table.
  ValueListEditor2_->selectRow(kSelectedRow);
  // Points left out are counted under the graph on every drawing; a drawing
  // the user asked for also tells it once in a notice.
  const std::string notice = outOfRangeNotice(context, graph.outOfRange);
  // An empty notice clears any count left by the previous drawing.
  Labelfuera_->setText(QString::fromStdString(notice));
  if (notify && !notice.empty()) window_.services().message(notice);
}

}  // namespace numira::poly
