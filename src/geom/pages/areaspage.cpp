/*
 * Builds the figure pages of the geometry module: a scrolling three-column grid of boxes, one per
 * figure, plus a last box with the page's unit and decimals selectors. Each figure box holds its
 * name, a painted outline, stepped dimension fields, the area or volume field with a forward
 * button, a reverse button beside one dimension, and read-only fields for the perimeter or
 * surfaces. Both buttons collect the dimension values, and for the reverse button also the typed
 * result, pass them to figureOutcome, and hand the outcome to GeomModule::show, which writes into
 * the sheet's controls by name. The sheet is adopted by the module only after every box exists, so
 * all fields take the selectors' settings.
 */
#include "geom/pages/areaspage.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>

#include <cmath>
#include <cstring>
#include <optional>

#include "geom/figures.h"
#include "geom/pages/geommodule.h"
#include "modframe/modulewindow.h"
#include "modframe/pageparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"

namespace numira::geom {

namespace parts = modframe::parts;

namespace {

// Side of each picture in pixels; the painting rect is inset by 4 on every side, which leaves a 32
// by 32 drawing area.
constexpr int kPictureSize = 40;

// A small outline of the figure beside its row, drawn here so every
// picture matches the page's look at any scale.
class FigurePicture : public QWidget {
public:
  // Only the pointer is kept, so the name string must outlive the widget; a name that matches none
  // of the branches in paintEvent draws nothing.
  FigurePicture(QWidget* parent, const char* figure) : QWidget(parent), figure_(figure) {
    setFixedSize(kPictureSize, kPictureSize);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x00, 0x3c, 0x8f), 1.5));
    p.setBrush(QColor(0xdd, 0xe8, 0xf7));
    // Example: with the 40 by 40 widget, r runs from (4,4) to (36,36), so cx is 20 and w and h are
    // 32; every shape below is placed by offsets from these values.
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    const qreal cx = r.center().x();
    const qreal w = r.width();
    const qreal h = r.height();
    // strcmp compares the text itself, since comparing the char pointers would depend on where the
    // strings are stored.
    const auto is = [this](const char* name) { return std::strcmp(figure_, name) == 0; };
    if (is("cuadrado")) {
      p.drawRect(r.adjusted(3, 3, -3, -3));
    } else if (is("rectangulo")) {
      p.drawRect(r.adjusted(0, 7, 0, -7));
    } else if (is("triangulo")) {
      p.drawPolygon(QPolygonF({QPointF(cx, r.top()), r.bottomRight(), r.bottomLeft()}));
    } else if (is("rombo")) {
      p.drawPolygon(QPolygonF({QPointF(cx, r.top()), QPointF(r.right(), r.center().y()), QPointF(cx, r.bottom()),
                               QPointF(r.left(), r.center().y())}));
    } else if (is("sector")) {
      // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock: starting at
      // 30° and sweeping 300° leaves a 60° notch facing right.
      p.drawPie(r, 30 * 16, 300 * 16);
    } else if (is("corona")) {
      // Two ellipses in one path: with the path's default odd-even fill, the inner one is left
      // unfilled, which makes the ring's hole.
      QPainterPath ring;
      ring.addEllipse(r);
      ring.addEllipse(r.adjusted(8, 8, -8, -8));
      p.drawPath(ring);
    } else if (is("elipse")) {
      p.drawEllipse(r.adjusted(0, 6, 0, -6));
    } else if (is("trapezoide")) {
      p.drawPolygon(QPolygonF({QPointF(r.left() + w * 0.25, r.top() + 4), QPointF(r.right() - w * 0.1, r.top() + 4),
                               r.bottomRight(), r.bottomLeft()}));
    } else if (is("poligono")) {
      QPolygonF hexagon;
      for (int i = 0; i < 6; ++i) {
        // Six vertices 60° apart on an ellipse with radii w/2 and h/2; i = 0 gives (cx + 16,
        // centre y), the rightmost point of the 32-pixel rect.
        const double a = 3.14159265358979 / 3 * i;
        hexagon << QPointF(cx + w / 2 * std::cos(a), r.center().y() + h / 2 * std::sin(a));
      }
      p.drawPolygon(hexagon);
    } else if (is("cubo") || is("prismarect")) {
      // d is the depth offset: the top and side faces are parallelograms pushed by (d, -d) from
      // the front face.
      const qreal d = 8;
      // The rectangular prism's front starts 6 pixels lower and is 6 shorter than the cube's; with
      // w = h = 32 the cube's front is 24 by 24.
      const QRectF front = is("cubo") ? QRectF(r.left(), r.top() + d, w - d, h - d)
                                      : QRectF(r.left(), r.top() + d + 6, w - d, h - d - 6);
      p.drawRect(front);
      p.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + QPointF(d, -d), front.topRight() + QPointF(d, -d),
                               front.topRight()}));
      p.drawPolygon(QPolygonF({front.topRight(), front.topRight() + QPointF(d, -d),
                               front.bottomRight() + QPointF(d, -d), front.bottomRight()}));
    } else if (is("prismatriang")) {
      const QPointF a(r.left(), r.bottom()), b(r.left() + 16, r.bottom()), c(r.left() + 8, r.top() + 10);
      // shift carries edge b-c back and up to form the side face; the side is drawn first, so the
      // front triangle covers the edge they share.
      const QPointF shift(w - 16, -10);
      p.drawPolygon(QPolygonF({b, b + shift, c + shift, c}));
      p.drawPolygon(QPolygonF({a, b, c}));
    } else if (is("cilindro")) {
      p.drawRect(QRectF(r.left(), r.top() + 5, w, h - 10));
      p.drawEllipse(QRectF(r.left(), r.bottom() - 10, w, 10));
      p.drawEllipse(QRectF(r.left(), r.top(), w, 10));
    } else if (is("cono")) {
      p.drawEllipse(QRectF(r.left(), r.bottom() - 10, w, 10));
      p.drawPolygon(QPolygonF({QPointF(cx, r.top()), QPointF(r.right(), r.bottom() - 5), QPointF(r.left(), r.bottom() - 5)}));
    } else if (is("piramide")) {
      const QPointF apex(cx, r.top());
      const QPointF fl(r.left(), r.bottom() - 4), fr(r.right() - 8, r.bottom()), br(r.right(), r.bottom() - 8);
      p.drawPolygon(QPolygonF({apex, fl, fr}));
      p.drawPolygon(QPolygonF({apex, fr, br}));
    } else if (is("esfera")) {
      p.drawEllipse(r);
      // The equator is drawn as an outline only, so it does not paint over the body's fill.
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(r.left(), r.center().y() - 5, w, 10));
    } else if (is("casquete")) {
      // The chord's ellipse is 1.6 times the rect's height, so the arc from 30° sweeping 120° and
      // its chord fit in the upper part of the picture, giving a cap.
      p.drawChord(QRectF(r.left(), r.top(), w, h * 1.6), 30 * 16, 120 * 16);
    } else if (is("troncocono")) {
      p.drawPolygon(QPolygonF({QPointF(r.left() + 9, r.top() + 4), QPointF(r.right() - 9, r.top() + 4),
                               QPointF(r.right(), r.bottom() - 5), QPointF(r.left(), r.bottom() - 5)}));
      p.drawEllipse(QRectF(r.left() + 9, r.top(), w - 18, 8));
      p.drawEllipse(QRectF(r.left(), r.bottom() - 10, w, 10));
    } else if (is("cunaesferica")) {
      p.drawEllipse(r);
      // A darker brush marks the wedge: the left half of a narrow ellipse, from 90° sweeping 180°.
      p.setBrush(QColor(0x7f, 0xa6, 0xdc));
      p.drawChord(QRectF(cx - 7, r.top(), 14, h), 90 * 16, 180 * 16);
    } else if (is("toroide")) {
      // As with the ring, the odd-even fill leaves the small inner ellipse unfilled, forming the
      // hole.
      QPainterPath torus;
      torus.addEllipse(QRectF(r.left(), r.top() + 6, w, h - 12));
      torus.addEllipse(QRectF(cx - 7, r.center().y() - 3, 14, 6));
      p.drawPath(torus);
    }
  }

private:
  const char* figure_;
};

// The object name lets figureBox find the button again with findChild; the tooltip is set only for
// a non-empty hint.
QToolButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

// Read-only output for the perimeter or surfaces. The tag decides which selector governs it later;
// the 2 decimals and plain format hold only until adopt and the large-value watch apply theirs.
widgets::NumericEdit* resultField(QWidget* parent, const char* name, int tag) {
  auto* edit = new widgets::NumericEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setTag(tag);
  edit->setDisplayFormat(widgets::DisplayFormat::Plain);
  edit->setDecimals(2);
  edit->setValue(0);
  edit->setReadOnly(true);
  edit->setMinimumWidth(56);
  edit->setMaximumWidth(96);
  return edit;
}

// The start value of a dimension field: 1, except the angles (a full
// turn), the ring's inner diameter and the polygon's number of sides.
double startOf(const char* dim) {
  // Copied into a std::string so that == compares text rather than pointers.
  const std::string d = dim;
  if (d == "cn" || d == "ncu") return 360;
  if (d == "ecdg") return 0;
  if (d == "pol3") return 4;
  return 1;
}

// One figure's box: name and picture, dimension fields with the reverse
// button beside the one it computes, the area or volume with the forward
// button, then the perimeter or surfaces.
QFrame* figureBox(QWidget* parent, modframe::ModuleWindow& window, const Figure& figure, QWidget* root) {
  auto* box = new QFrame(parent);
  box->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(1);

  // Tags tie fields to a selector: plane figures use 5, 2 and 1 (governed by unis1/deci1), solids
  // use 6, 4 and 3 (unis2/deci2). Tags 1 to 4 also get unit texts and the large-value watch; 5 and
  // 6 get decimals only.
  const int dimTag = figure.solid ? 6 : 5;
  const int resultTag = figure.solid ? 4 : 2;
  const int otherTag = figure.solid ? 3 : 1;

  auto* title = parts::label(box, QStringLiteral("lb_") + QString::fromLatin1(figure.name), figure.labelTag,
                             QString::fromUtf8(figure.label));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  // The title spans columns 0 to 2 of row 0; the picture sits in column 3 across rows 1 to 3.
  grid->addWidget(title, 0, 0, 1, 3);
  grid->addWidget(new FigurePicture(box, figure.name), 1, 3, 3, 1, Qt::AlignTop);

  std::vector<widgets::NumericEdit*> dims;
  // Each dimension takes one row from row 1. Example: two dimensions fill rows 1 and 2, the result
  // goes on row 3, and the other outputs start at row 4.
  int row = 1;
  for (std::size_t i = 0; i < figure.dims.size(); ++i, ++row) {
    const QString name = QString::fromLatin1(figure.dims[i]);
    grid->addWidget(parts::label(box, QStringLiteral("lb_") + name, figure.dimLabelTags[i],
                                 QString::fromUtf8(figure.dimLabels[i])),
                    row, 0);
    const bool angle = name == QLatin1String("cn") || name == QLatin1String("ncu");
    const int tag = name == QLatin1String("ca") ? 1 : dimTag;  // the square's side is a length
    // Angles are limited to 360 and other dimensions to 32000; the start value comes from startOf.
    widgets::NumericEdit* edit = parts::steppedField(box, name, tag, 2, 0, angle ? 360 : 32000, startOf(figure.dims[i]));
    // The edit is laid out through its parent widget, so whatever steppedField built around it
    // goes into the grid as one piece.
    grid->addWidget(edit->parentWidget(), row, 1);
    dims.push_back(edit);
    // Only the dimension at reverseDim gets the reverse button, in column 2 beside that dimension.
    if (static_cast<int>(i) == figure.reverseDim)
      grid->addWidget(button(box, figure.reverseButton, QString::fromUtf8(figure.reverseCaption),
                             QString::fromUtf8(figure.reverseHint)),
                      row, 2);
  }

  grid->addWidget(parts::label(box, QStringLiteral("lb_") + QString::fromLatin1(figure.result),
                               figure.solid ? 70 : 40, figure.solid ? QStringLiteral("Volumen:") : QStringLiteral("Área:")),
                  row, 0);
  // The result field starts at 0; the reverse button reads it as the typed value.
  widgets::NumericEdit* result = parts::steppedField(box, QString::fromLatin1(figure.result), resultTag, 2, 0, 32000, 0);
  grid->addWidget(result->parentWidget(), row, 1);
  grid->addWidget(button(box, figure.forwardButton, figure.solid ? QStringLiteral("-> V") : QStringLiteral("-> S"),
                         figure.solid ? QStringLiteral("Calcular") : QStringLiteral("Calcular área y perímetro")),
                  row, 2);
  ++row;
  for (std::size_t i = 0; i < figure.others.size(); ++i, ++row) {
    const QString name = QString::fromLatin1(figure.others[i]);
    grid->addWidget(parts::label(box, QStringLiteral("lb_") + name, figure.otherLabelTags[i],
                                 QString::fromUtf8(figure.otherLabels[i])),
                    row, 0);
    grid->addWidget(resultField(box, figure.others[i], otherTag), row, 1, 1, 2);
  }
  grid->setColumnStretch(1, 1);
  // Spare height goes to the empty row after the last output, which keeps the fields packed at the
  // top.
  grid->setRowStretch(row, 1);

  // Both buttons run the row's handler; it tells them apart by the sender.
  const QString handler = QString::fromLatin1(figure.forwardButton) + QStringLiteral("Click");
  // dims is copied into the lambda, so it does not depend on this function's locals; window and
  // figure are captured by reference and must outlive the box.
  const auto run = [&window, &figure, dims, result, root, handler](bool reverse) {
    widgets::guarded(handler.toLatin1().constData(), [&] {
      std::vector<double> values;
      for (const widgets::NumericEdit* d : dims) values.push_back(d->value());
      std::optional<double> typed;
      // Forward passes no typed value; reverse passes the current result, so figureOutcome can
      // work back to the dimension.
      if (reverse) typed = result->value();
      GeomModule& module = GeomModule::of(window);
      // Writes go under root, the whole sheet, so an outcome can reach any named control on the
      // page.
      module.show(root, figureOutcome(figure, values, typed, module.texts()));
    });
  };
  // The buttons are found again by the object names that button() gave them.
  QObject::connect(box->findChild<QToolButton*>(QString::fromLatin1(figure.forwardButton)), &QToolButton::clicked,
                   box, [run] { run(false); });
  QObject::connect(box->findChild<QToolButton*>(QString::fromLatin1(figure.reverseButton)), &QToolButton::clicked,
                   box, [run] { run(true); });
  return box;
}

// The page's selectors: units and decimals of the fields it governs.
QFrame* selectorBox(QWidget* parent, modframe::ModuleWindow& window, Selector selector) {
  auto* box = new QFrame(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(4, 2, 4, 2);
  const bool areas = selector == Selector::Areas;
  const QString suffix = areas ? QStringLiteral("1") : QStringLiteral("2");
  // The suffix 1 or 2 makes the names unis1/deci1 or unis2/deci2.
  grid->addWidget(parts::label(box, QStringLiteral("lb_unis") + suffix, 45, QStringLiteral("Unidades:")), 0, 0);
  grid->addWidget(parts::label(box, QStringLiteral("lb_deci") + suffix, 46, QStringLiteral("Decimales:")), 1, 0);
  auto* unis = new QComboBox(box);
  unis->setObjectName(QStringLiteral("unis") + suffix);
  unis->addItems(unitItems());
  auto* deci = new QComboBox(box);
  deci->setObjectName(QStringLiteral("deci") + suffix);
  deci->addItems(decimalsItems());
  GeomModule& module = GeomModule::of(window);
  // The current choices are set before the signals are connected, so filling in the module's state
  // does not call back into setUnit or setDecimals.
  unis->setCurrentText(module.unitItem(selector));
  deci->setCurrentText(QString::number(module.decimals(selector)));
  grid->addWidget(unis, 0, 1);
  grid->addWidget(deci, 1, 1);
  grid->setRowStretch(2, 1);
  QObject::connect(unis, &QComboBox::currentTextChanged, box, [&window, selector](const QString& item) {
    widgets::guarded("unis1Change", [&] { GeomModule::of(window).setUnit(selector, item); });
  });
  QObject::connect(deci, &QComboBox::currentTextChanged, box, [&window, selector](const QString& item) {
    // The item text is a count of decimals, so toInt gives 2, 4, 6 or 8.
    widgets::guarded("deci21Change", [&] { GeomModule::of(window).setDecimals(selector, item.toInt()); });
  });
  return box;
}

}  // namespace

void buildFigureRows(QWidget* sheet, modframe::ModuleWindow& window, const std::vector<Figure>& figures,
                     Selector selector) {
  auto* scroll = new QScrollArea(sheet);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* inner = new QWidget(scroll);
  auto* grid = new QGridLayout(inner);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(4);
  constexpr int kColumns = 3;
  int slot = 0;
  for (const Figure& figure : figures) {
    // Boxes fill the rows left to right. Example: nine figures take slots 0 to 8 (rows 0 to 2),
    // and the selector box lands in slot 9, which is row 3, column 0.
    grid->addWidget(figureBox(inner, window, figure, sheet), slot / kColumns, slot % kColumns);
    ++slot;
  }
  grid->addWidget(selectorBox(inner, window, selector), slot / kColumns, slot % kColumns);
  scroll->setWidget(inner);
  sheet->layout()->addWidget(scroll);
  // Adopt runs last because it reaches only the fields that already exist under the sheet.
  GeomModule::of(window).adopt(sheet);
}

void buildAreasPage(QWidget* sheet, modframe::ModuleWindow& window) {
  // The plane figures go under the Areas selector, so their fields follow unis1/deci1.
  buildFigureRows(sheet, window, planeFigures(), Selector::Areas);
}

}  // namespace numira::geom
