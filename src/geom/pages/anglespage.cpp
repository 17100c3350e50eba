/*
 * Builds the page "Ángulos" inside a scroll area: the units group with its conversion fields,
 * arrows, description labels, unit circle and arc, then the degrees-minutes-seconds operations and
 * the polygon group. An AnglesPage controller, parented to the content widget, keeps the fields by
 * object name and routes button clicks, Enter in a field, field changes and arrow clicks to the
 * calculations through run(), which turns a MathFault into the outcome's error. While an outcome
 * or an arrow's value is being written, the flag applying_ makes run() return at once, so the
 * change signals of the written fields start no second handler. showAngleOutcome sets pie angles
 * from dotted write names itself and passes every other write to the module. When an outcome
 * writes Labelcoseno, the unit circle reads the cosine and sine labels back and redraws its bars.
 */
#include "geom/pages/anglespage.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <map>

#include "base/faults.h"
#include "base/notation.h"
#include "geom/angles.h"
#include "geom/triangles.h"
#include "geom/pages/geommodule.h"
#include "geom/pages/polygongroup.h"
#include "modframe/modulewindow.h"
#include "modframe/pageparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/pie.h"
#include "widgets/updown.h"

namespace numira::geom {

namespace parts = modframe::parts;
using widgets::NumericEdit;
using widgets::UpDown;

// A write whose control holds a dot sets a pie angle: the text before the first dot names a TPie
// under root, and the text after it picks the property. The message, the error and the plain
// writes go to the module together after all pies are set.
void showAngleOutcome(QWidget* root, modframe::ModuleWindow& window, const Outcome& outcome) {
  Outcome rest;
  rest.message = outcome.message;
  rest.error = outcome.error;
  for (const Write& w : outcome.writes) {
    const auto dot = w.control.find('.');
    if (dot == std::string::npos) {
      rest.writes.push_back(w);
      continue;
    }
    // When no pie of that name exists, the write is dropped; it is not passed on to the module
    // either.
    auto* pie = root->findChild<widgets::TPie*>(QString::fromStdString(w.control.substr(0, dot)));
    if (pie == nullptr) continue;
    // The cast truncates toward zero, so 135.7 becomes 135 and -20.5 becomes -20.
    const int angle = static_cast<int>(w.number);
    // Any suffix other than "StartAngle" sets the end angle.
    if (w.control.substr(dot + 1) == "StartAngle")
      pie->Angles()->setStartAngle(angle);
    else
      pie->Angles()->setEndAngle(angle);
  }
  GeomModule::of(window).show(root, rest);
}

namespace {

// The unit circle: a disc of radius 41 pixels holding `Pie3`, the cosine
// bar drawn horizontally and the sine bar vertically from the centre, each
// with its value at its end, and the level lines through those values.
class UnitCircle : public QFrame {
public:
  // With the fixed 170×150 size the centre is (85, 75), so the pie's box starts at (44, 34) and is
  // 83 pixels square, covering the centre ±41 pixels. Equal start and end angles of 0 draw an
  // empty sector.
  explicit UnitCircle(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("circulo"));
    setFixedSize(170, 150);
    setFrameShape(QFrame::StyledPanel);
    setToolTip(QStringLiteral("Circunferencia goniométrica"));
    pie_ = new widgets::TPie(this);
    pie_->setObjectName(QStringLiteral("Pie3"));
    pie_->setGeometry(center().x() - kRadius, center().y() - kRadius, 2 * kRadius + 1, 2 * kRadius + 1);
    pie_->Angles()->setStartAngle(0);
    pie_->Angles()->setEndAngle(0);
    pie_->setPen(QPen(Qt::blue, 2));
    pie_->setBrush(QBrush(Qt::blue, Qt::DiagCrossPattern));
    cosBar_ = bar("Shapecoseno", Qt::red);
    sinBar_ = bar("ShapeSeno", Qt::darkGreen);
    levelH_ = line("nivelh");
    levelV_ = line("Nivelv");
    cosLabel_ = parts::pageLabel(this, QStringLiteral("LabelCoseno2"), QStringLiteral("1"));
    sinLabel_ = parts::pageLabel(this, QStringLiteral("Labelseno2"), QStringLiteral("0"));
    const struct {
      const char* name;
      int tag;
      const char* text;
      int x, y;
    } quadrants[] = {{"cuad1", 214, "1er cuadrante", 100, 2},
                     {"cuad2", 215, "2º cuadrante", 2, 2},
                     {"cuad3", 216, "3er cuadrante", 2, 134},
                     {"cuad4", 217, "4º cuadrante", 100, 134}};
    // Each quadrant caption gets three quarters of its font's point size and sits at a fixed spot
    // near its corner of the frame.
    for (const auto& q : quadrants) {
      QLabel* l = parts::label(this, QString::fromLatin1(q.name), q.tag, QString::fromUtf8(q.text));
      QFont small = l->font();
      small.setPointSizeF(small.pointSizeF() * 0.75);
      l->setFont(small);
      l->move(q.x, q.y);
    }
    // Cosine 1 and sine 0 are the angle 0°, matching the labels' initial "1" and "0".
    place(1, 0);
  }

  // Bars and labels for a cosine and a sine (rounded to 2 decimals).
  void place(double cosine, double sine) {
    const QPoint c = center();
    // The bar lengths are pixel counts rounded half away from zero: a cosine of 0.5 gives 41 × 0.5
    // = 20.5, which rounds to 21.
    const int dx = static_cast<int>(std::lround(kRadius * cosine));
    const int dy = static_cast<int>(std::lround(kRadius * sine));
    // The cosine bar runs from the centre to the centre plus dx and is 3 pixels tall around the
    // axis. For dx = -21 it starts at x = 64 and is 22 pixels wide.
    cosBar_->setGeometry(dx >= 0 ? c.x() : c.x() + dx, c.y() - 1, std::abs(dx) + 1, 3);
    // Screen y grows downward, so a positive sine draws its bar upward from c.y() - dy to the
    // centre. A negative sine draws it downward from the centre.
    sinBar_->setGeometry(c.x() - 1, dy >= 0 ? c.y() - dy : c.y(), 3, std::abs(dy) + 1);
    cosLabel_->adjustSize();
    sinLabel_->adjustSize();
    // Each label sits 2 pixels past its bar's end, on the side the bar points to. The labels are
    // resized first so the leftward position can use their width.
    cosLabel_->move(dx >= 0 ? c.x() + dx + 2 : c.x() + dx - cosLabel_->width() - 2, c.y() + 3);
    sinLabel_->move(c.x() + 4, dy >= 0 ? c.y() - dy - sinLabel_->height() : c.y() - dy);
    // The level lines follow the labels' edges: the horizontal one goes through the sine label's
    // top, and the vertical one through the cosine label's left side.
    levelH_->setGeometry(0, sinLabel_->y(), width(), 1);
    levelV_->setGeometry(cosLabel_->x(), 0, 1, height());
    // The level lines and labels were created after the bars and would cover them, so the bars are
    // raised above all their siblings.
    for (QWidget* w : {static_cast<QWidget*>(cosBar_), static_cast<QWidget*>(sinBar_)}) w->raise();
  }

protected:
  // Draws dotted axes through the centre on the frame itself. The child pie, bars and lines paint
  // over them.
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    const QPoint c = center();
    p.drawLine(0, c.y(), width(), c.y());
    p.drawLine(c.x(), 0, c.x(), height());
  }

private:
  // The bar lengths and the pie's box both use this radius, so a cosine of ±1 reaches the edge of
  // the disc.
  static constexpr int kRadius = 41;
  QPoint center() const { return {width() / 2, height() / 2}; }
  // A plain frame filled with the colour. The palette's Window colour is painted only because
  // autoFillBackground is on.
  QFrame* bar(const char* name, QColor color) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, color);
    f->setPalette(pal);
    return f;
  }
  // A translucent grey frame; place() makes it 1 pixel thick.
  QFrame* line(const char* name) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setStyleSheet(QStringLiteral("background: rgba(128,128,128,90);"));
    return f;
  }

  widgets::TPie* pie_;
  QFrame* cosBar_;
  QFrame* sinBar_;
  QFrame* levelH_;
  QFrame* levelV_;
  QLabel* cosLabel_;
  QLabel* sinLabel_;
};

// The tooltip is set only when a hint is given.
QToolButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

UpDown* arrows(QWidget* parent, const char* name, int minimum, int maximum, const QString& hint = {}) {
  auto* u = new UpDown(parent);
  u->setObjectName(QString::fromLatin1(name));
  u->setRange(minimum, maximum);
  if (!hint.isEmpty()) u->setToolTip(hint);
  return u;
}

// A plain-format angle field with the given decimals. It starts at 0 and is 70 to 100 pixels wide.
NumericEdit* angleField(QWidget* parent, const char* name, int decimals) {
  auto* e = new NumericEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setTag(0);
  e->setDisplayFormat(widgets::DisplayFormat::Plain);
  e->setDecimals(decimals);
  e->setValue(0);
  e->setMinimumWidth(70);
  e->setMaximumWidth(100);
  return e;
}

// The controller of the page: renders the handlers' outcomes and forwards
// the fields' events to them.
class AnglesPage : public QObject {
public:
  // Parented to the page's content widget, so it lives as long as the fields it drives.
  AnglesPage(QWidget* root, modframe::ModuleWindow& window) : QObject(root), root_(root), window_(window) {}

  QWidget* root_;
  modframe::ModuleWindow& window_;
  UnitCircle* circle_ = nullptr;
  // Keyed by object name; value() uses at(), so a name that was never registered throws
  // std::out_of_range.
  std::map<std::string, NumericEdit*> fields_;
  // Keyed by the edit itself; eventFilter handles only the objects found here.
  std::map<QObject*, std::function<void()>> enter_;  // the conversion of each angle field
  // True while run() shows an outcome or an arrow writes its field; run() returns immediately
  // while it is set.
  bool applying_ = false;

  double value(const char* name) const { return parts::typedValue(fields_.at(name)); }
  // Rebuilt on each call, so the current notation and texts apply to every calculation.
  AngleContext context() const { return {base::Notation::current(), GeomModule::of(window_).texts()}; }

  // Runs a handler's calculation guarded and shows what it wrote. The
  // fields' own change reactions are part of the outcome already, so they
  // stay quiet while it is written.
  void run(const char* handler, const std::function<Writes()>& calculate) {
    if (applying_) return;
    widgets::guarded(handler, [&] {
      Outcome outcome;
      // Only a MathFault is caught. Its writes then stay empty, so only the error text is shown
      // and the fields keep their values.
      try {
        outcome.writes = calculate();
      } catch (const base::MathFault& fault) {
        outcome.error = faultText(context(), fault);
      }
      applying_ = true;
      showAngleOutcome(root_, window_, outcome);
      applying_ = false;
      // The circle is redrawn only after all writes are shown, so it reads the new label texts.
      for (const Write& w : outcome.writes)
        if (w.control == "Labelcoseno") refreshCircle();
    });
  }
  void refreshCircle() {
    const auto number = [this](const char* name) {
      auto* l = root_->findChild<QLabel*>(QString::fromLatin1(name));
      QString t = l != nullptr ? l->text() : QString();
      t.replace(QChar::fromLatin1(base::Notation::current().decimal), u'.');
      return t.toDouble();
    };
    // circle_ is dereferenced unchecked, so it must be set before any handler can write
    // Labelcoseno.
    circle_->place(number("Labelcoseno"), number("Labelseno"));
  }

  // Converts from the value of the given unit's field; the radius field's value is passed along.
  void convert(AngleUnit unit, const char* field) {
    run("convert", [this, unit, field] { return convertAngle(context(), unit, value(field), value("radio")); });
  }
  void gsmClick() {
    run("gsmClick", [this] { return dmsToDecimal(context(), value("grad"), value("minu"), value("segu"), value("radio")); });
  }
  // The description always comes from the sexagesimal degrees field, whatever field changed. A
  // change in radianes puts radiansReaction's writes first.
  void gradosChange(const std::string& field) {
    run("gradosChange", [this, field] {
      if (field != "radianes") return describeAngle(context(), value("gradossex"), value("radio"));
      Writes w = radiansReaction(context(), value("radianes"));
      for (Write& d : describeAngle(context(), value("gradossex"), value("radio"))) w.push_back(std::move(d));
      return w;
    });
  }
  // Subtracts only when the Radioresta button exists and is checked; otherwise the second operand
  // is added.
  void gr1Change() {
    run("gr1Change", [this] {
      auto* resta = root_->findChild<QRadioButton*>(QStringLiteral("Radioresta"));
      return dmsOperation(context(), {value("gr1"), value("mi1"), value("se1")}, {value("gr2"), value("mi2"), value("se2")},
                          resta != nullptr && resta->isChecked());
    });
  }

  // `gradoscenKeyPress`: Enter converts from the field's unit; any other
  // character clears the arc and the pie's start and asks for Enter.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false lets the edit handle every event this filter does not take.
    if (event->type() != QEvent::KeyPress || !enter_.contains(watched)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const TextLookup texts = GeomModule::of(window_).texts();
    // Enter runs the field's conversion and is consumed, so the edit never sees it.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      enter_[watched]();
      window_.DisplayHint(QString::fromStdString(lookupText(texts, "ang_calculado", "Geometría - Calculado")));
      return true;
    }
    // Keys without text, such as arrows or Shift, pass through and leave the arc alone.
    if (key->text().isEmpty()) return false;
    widgets::guarded("gradoscenKeyPress", [&] {
      // The arc is cleared under applying_ so that any change reaction stays quiet.
      applying_ = true;
      fields_.at("arco")->setValue(0);
      applying_ = false;
      if (auto* pie = root_->findChild<widgets::TPie*>(QStringLiteral("Pie3"))) pie->Angles()->setStartAngle(0);
      window_.DisplayHint(QString::fromStdString(lookupText(texts, "ang_pulse", "Pulse [Enter] para convertir")));
    });
    // The key still reaches the edit, so the typed character appears.
    return false;
  }
};

// The widget that holds the edit; it goes into the layout in the edit's place for steppedField's
// edits.
QWidget* holderOf(NumericEdit* e) { return e->parentWidget(); }

}  // namespace

// The sheet must already have a layout, since the scroll area is added to it.
void buildAnglesPage(QWidget* sheet, modframe::ModuleWindow& window) {
  auto* scroll = new QScrollArea(sheet);
  scroll->setObjectName(QStringLiteral("scrollAngulos"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  sheet->layout()->addWidget(scroll);
  auto* content = new QWidget(scroll);
  content->setObjectName(QStringLiteral("contenidoAngulos"));
  auto* page = new QGridLayout(content);
  page->setContentsMargins(4, 4, 4, 4);
  scroll->setWidget(content);

  auto* c = new AnglesPage(content, window);
  // Registers the edit under its object name; a second edit with the same name would replace the
  // first in fields_.
  const auto field = [c](NumericEdit* e) {
    c->fields_[e->objectName().toStdString()] = e;
    return e;
  };

  // Units of angles.
  QGridLayout* g = nullptr;
  QGroupBox* units = parts::group(content, QStringLiteral("gbUnidades"), QStringLiteral("Unidades de medida de ángulos"), &g);
  const QString to = QStringLiteral("->");
  const QString from = QStringLiteral("<-");
  NumericEdit* gradossex = field(angleField(units, "gradossex", 6));
  NumericEdit* gradoscen = field(angleField(units, "gradoscen", 2));
  NumericEdit* radianes = field(angleField(units, "radianes", 2));
  NumericEdit* revoluciones = field(angleField(units, "revoluciones", 2));
  NumericEdit* pirads = field(angleField(units, "pirads", 2));
  // The first arrows' position is read in tenths, so ±32000 covers ±3200°. The second arrows'
  // ±3200, times 10, lands exactly on the first arrows' range.
  UpDown* flechasgrados = arrows(units, "flechasgrados", -32000, 32000, QStringLiteral("Incremento 0,1"));
  UpDown* flechasgrados2 = arrows(units, "flechasgrados2", -3200, 3200, QStringLiteral("Incremento 10"));
  UpDown* flechascen = arrows(units, "flechascen", -32000, 32000);
  UpDown* flechasrad = arrows(units, "flechasrad", -3600, 3600);
  UpDown* flechasrevol = arrows(units, "Flechasrevol", -360, 360);
  UpDown* flechaspirad = arrows(units, "flechaspirad", -32000, 32000);
  QToolButton* calgrados = button(units, "calgrados", to);
  QToolButton* calcuGradCen = button(units, "calcu_grad_cen", from);
  QToolButton* speedButton11 = button(units, "SpeedButton11", to);
  QToolButton* speedButton5 = button(units, "SpeedButton5", from);
  QToolButton* calculaRad = button(units, "Calcula_rad", to);
  QToolButton* calculaRev = button(units, "Calcula_rev", from);
  QToolButton* calcupirad = button(units, "calcupirad", QStringLiteral("="), QStringLiteral("Calcular"));

  g->addWidget(parts::label(units, QStringLiteral("lgradossex"), 200, QStringLiteral("Grados sexagesimales incompleja")), 0, 0);
  g->addWidget(gradossex, 0, 1);
  g->addWidget(flechasgrados, 0, 2);
  g->addWidget(flechasgrados2, 0, 3);
  g->addWidget(calgrados, 0, 4);
  g->addWidget(parts::label(units, QStringLiteral("lgradoscen"), 201, QStringLiteral("Grados centesimales")), 1, 0);
  g->addWidget(gradoscen, 1, 1);
  g->addWidget(flechascen, 1, 2);
  g->addWidget(calcuGradCen, 1, 3);
  g->addWidget(speedButton11, 1, 4);
  g->addWidget(parts::label(units, QStringLiteral("lradianes"), 202, QStringLiteral("Radianes")), 2, 0);
  g->addWidget(radianes, 2, 1);
  g->addWidget(flechasrad, 2, 2);
  g->addWidget(speedButton5, 2, 3);
  g->addWidget(calculaRad, 2, 4);
  // Column 5 of the radians row shows the gradosrad label followed by "π radianes".
  auto* piRow = new QHBoxLayout;
  piRow->addWidget(parts::pageLabel(units, QStringLiteral("gradosrad")));
  piRow->addSpacing(8);
  piRow->addWidget(new QLabel(QStringLiteral("π"), units));
  piRow->addWidget(parts::label(units, QStringLiteral("lradianes2"), 213, QStringLiteral("radianes")));
  piRow->addStretch(1);
  g->addLayout(piRow, 2, 5);
  g->addWidget(parts::label(units, QStringLiteral("lrevoluciones"), 203, QStringLiteral("Revoluciones")), 3, 0);
  g->addWidget(revoluciones, 3, 1);
  g->addWidget(flechasrevol, 3, 2);
  g->addWidget(calculaRev, 3, 3);
  g->addWidget(parts::label(units, QStringLiteral("lpirads"), 204, QStringLiteral("Forma Pi radianes")), 4, 0);
  g->addWidget(pirads, 4, 1);
  g->addWidget(flechaspirad, 4, 2);
  g->addWidget(calcupirad, 4, 3);

  g->addWidget(parts::label(units, QStringLiteral("lgms"), 205, QStringLiteral("Grados sexagesimales forma compleja (gms)")), 5, 0, 1, 6);
  auto* gmsRow = new QHBoxLayout;
  struct Part {
    const char* field;
    const char* arrowsName;
    int minimum, maximum;
    int tag;
    const char* unit;
  };
  // The degrees arrows range ±32000, while minutes and seconds stay from 0 to 60.
  const Part gmsParts[] = {{"grad", "flechasgms", -32000, 32000, 222, "grados"},
                           {"minu", "flechasgms2", 0, 60, 223, "minutos"},
                           {"segu", "flechasgms3", 0, 60, 224, "segundos"}};
  std::vector<std::pair<NumericEdit*, UpDown*>> gms;
  for (const Part& p : gmsParts) {
    NumericEdit* e = field(angleField(units, p.field, 2));
    e->setMinimumWidth(50);
    e->setMaximumWidth(70);
    UpDown* u = arrows(units, p.arrowsName, p.minimum, p.maximum);
    gmsRow->addWidget(e);
    gmsRow->addWidget(u);
    gmsRow->addWidget(parts::label(units, QStringLiteral("l") + QString::fromLatin1(p.field), p.tag, QString::fromLatin1(p.unit)));
    gms.emplace_back(e, u);
  }
  QToolButton* gsm = button(units, "gsm", QStringLiteral("="), QStringLiteral("Calcular"));
  gmsRow->addWidget(gsm);
  gmsRow->addStretch(1);
  g->addLayout(gmsRow, 6, 0, 1, 6);
  g->addWidget(parts::pageLabel(units, QStringLiteral("gradossex2"), QStringLiteral("0 grados 0 minutos 0 segundos")), 7, 0, 1, 6);
  g->addWidget(parts::flowing(parts::pageLabel(units, QStringLiteral("obtuso"))), 8, 0, 1, 6);

  // The description beside the unit circle.
  auto* described = new QGridLayout;
  // Caption, tag, caption text and the name of the value label the handlers write. refreshCircle
  // reads Labelcoseno and Labelseno back by these names.
  const struct {
    const char* caption;
    int tag;
    const char* text;
    const char* value;
  } rows[] = {{"lcomple", 206, "Ángulo complementario (diferencia a 90º):", "comple"},
              {"lsuple", 207, "Ángulo suplementario (diferencia a 180º):", "suple"},
              {"lcuadrante", 208, "Cuadrante:", "Cuadrante"},
              {"lpendi", 209, "Pendiente (tan):", "Pendi"},
              {"lpendiciento", 210, "Pendiente (%):", "Pendiciento"},
              {"llabelcoseno", 211, "Proyección horizontal (cos):", "Labelcoseno"},
              {"llabelseno", 212, "Proyección vertical (sen):", "Labelseno"}};
  int r = 0;
  for (const auto& row : rows) {
    described->addWidget(parts::label(units, QString::fromLatin1(row.caption), row.tag, QString::fromUtf8(row.text)), r, 0);
    described->addWidget(parts::pageLabel(units, QString::fromLatin1(row.value)), r, 1);
    ++r;
  }
  described->setColumnStretch(1, 1);
  g->addLayout(described, 9, 0, 1, 3);
  // The circle is assigned here, before any connection can run a handler that redraws it.
  c->circle_ = new UnitCircle(units);
  g->addWidget(c->circle_, 9, 3, 1, 3, Qt::AlignCenter);

  // The arc cut on a circle of the radius.
  QGridLayout* ga = nullptr;
  QGroupBox* arc = parts::group(units, QStringLiteral("gbArco"), QStringLiteral("Longitud de arco recorrido:"), &ga);
  NumericEdit* radio = field(parts::steppedField(arc, QStringLiteral("radio"), 0, 2, -32000, 32000, 1));
  NumericEdit* arco = field(angleField(arc, "arco", 2));
  // Written only by the handlers and cleared by the key filter.
  arco->setReadOnly(true);
  ga->addWidget(parts::label(arc, QStringLiteral("lradio"), 218, QStringLiteral("Radio:")), 0, 0);
  ga->addWidget(holderOf(radio), 0, 1);
  ga->addWidget(parts::label(arc, QStringLiteral("larco"), 219, QStringLiteral("Arco:")), 0, 2);
  ga->addWidget(arco, 0, 3);
  ga->setColumnStretch(4, 1);
  g->addWidget(arc, 10, 0, 1, 6);
  g->setColumnStretch(5, 1);

  // Operations in degrees, minutes and seconds.
  QGridLayout* go = nullptr;
  QGroupBox* ops = parts::group(content, QStringLiteral("gbGms"), QStringLiteral("Operaciones en forma compleja (gms): "), &go);
  // The first column of each operand holds degrees (±32000); minutes and seconds range from 0 to
  // 60.
  const char* operands[2][3] = {{"gr1", "mi1", "se1"}, {"gr2", "mi2", "se2"}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) {
      NumericEdit* e = field(parts::steppedField(ops, QString::fromLatin1(operands[i][j]), 0, 2, j == 0 ? -32000 : 0,
                                                 j == 0 ? 32000 : 60, 0));
      go->addWidget(holderOf(e), i * 2, j + 1);
      // A change in any of the six operand fields recomputes the operation.
      QObject::connect(e, &NumericEdit::changed, c, [c] { c->gr1Change(); });
    }
  auto* signo = parts::pageLabel(ops, QStringLiteral("Signo"), QStringLiteral("+"));
  go->addWidget(signo, 1, 0, Qt::AlignRight);
  auto* suma = new QRadioButton(QStringLiteral("Suma"), ops);
  suma->setObjectName(QStringLiteral("Radiosuma"));
  suma->setToolTip(QStringLiteral("Sumar gms"));
  // The two buttons share the parent ops, so Qt's auto-exclusivity keeps exactly one checked.
  suma->setChecked(true);
  auto* resta = new QRadioButton(QStringLiteral("Resta"), ops);
  resta->setObjectName(QStringLiteral("Radioresta"));
  resta->setToolTip(QStringLiteral("Restar gms"));
  go->addWidget(suma, 1, 1);
  go->addWidget(resta, 1, 2);
  go->addWidget(new QLabel(QStringLiteral("="), ops), 4, 0, Qt::AlignRight);
  const char* results[] = {"gr3", "mi3", "se3"};
  for (int j = 0; j < 3; ++j) {
    NumericEdit* e = field(angleField(ops, results[j], 2));
    e->setReadOnly(true);
    go->addWidget(e, 4, j + 1);
  }
  go->addWidget(parts::label(ops, QStringLiteral("lincompleja"), 221, QStringLiteral("Forma incompleja")), 0, 4);
  const char* decimals[] = {"inco1", "inco2", "inco3"};
  for (int i = 0; i < 3; ++i) {
    NumericEdit* e = field(angleField(ops, decimals[i], 3));
    e->setUnit(QStringLiteral("º"));
    e->setReadOnly(true);
    // The decimal forms land in rows 0, 2 and 4 of column 5, beside the first operand, the second
    // operand and the result.
    go->addWidget(e, i == 2 ? 4 : i * 2 + 0, 5);
  }
  auto* carries = new QHBoxLayout;
  carries->addWidget(parts::pageLabel(ops, QStringLiteral("acam"), QStringLiteral("0")));
  carries->addSpacing(30);
  carries->addWidget(parts::pageLabel(ops, QStringLiteral("acas"), QStringLiteral("0")));
  carries->addWidget(parts::label(ops, QStringLiteral("lacarreo"), 220, QStringLiteral("<- acarreo >60")));
  carries->addStretch(1);
  // The carries sit in row 3, between the second operand and the result.
  go->addLayout(carries, 3, 1, 1, 4);
  go->setColumnStretch(6, 1);

  // One column: the three groups side by side would not fit the window's
  // width, and a page that scrolls down is easier to read than sideways.
  page->addWidget(units, 0, 0);
  page->addWidget(ops, 1, 0);
  page->addWidget(addPolygonGroup(content, window), 2, 0);
  // The stretch row below the groups keeps them at the top of the page.
  page->setRowStretch(3, 1);

  // Conversions: buttons, Enter in the fields and the arrows.
  const auto connectClick = [c](QToolButton* b, std::function<void()> f) {
    QObject::connect(b, &QToolButton::clicked, c, [f] { f(); });
  };
  const std::function<void()> fromDegrees = [c] { c->convert(AngleUnit::Degrees, "gradossex"); };
  const std::function<void()> fromCentesimal = [c] { c->convert(AngleUnit::Centesimal, "gradoscen"); };
  const std::function<void()> fromRadians = [c] { c->convert(AngleUnit::Radians, "radianes"); };
  const std::function<void()> fromRevolutions = [c] { c->convert(AngleUnit::Revolutions, "revoluciones"); };
  const std::function<void()> fromPi = [c] { c->convert(AngleUnit::PiRadians, "pirads"); };
  const std::function<void()> calcular = [c] { c->gsmClick(); };
  // Both buttons beside a field run the same conversion: the centesimal and radians rows each have
  // two.
  connectClick(calgrados, fromDegrees);
  connectClick(calcuGradCen, fromCentesimal);
  connectClick(speedButton11, fromCentesimal);
  connectClick(speedButton5, fromRadians);
  connectClick(calculaRad, fromRadians);
  connectClick(calculaRev, fromRevolutions);
  connectClick(calcupirad, fromPi);
  connectClick(gsm, calcular);
  // Enter in each unit field runs that unit's conversion; Enter in any of the three gms fields
  // runs the gms calculation.
  const std::pair<NumericEdit*, std::function<void()>> enterKeys[] = {
      {gradossex, fromDegrees}, {gradoscen, fromCentesimal}, {radianes, fromRadians}, {revoluciones, fromRevolutions},
      {pirads, fromPi},         {gms[0].first, calcular},    {gms[1].first, calcular}, {gms[2].first, calcular}};
  for (const auto& [edit, f] : enterKeys) {
    c->enter_[edit] = f;
    edit->installEventFilter(c);
  }
  // Every change in one of the five unit fields redescribes the angle; only radianes adds its own
  // reaction.
  for (NumericEdit* e : {gradossex, gradoscen, radianes, revoluciones, pirads}) {
    const std::string name = e->objectName().toStdString();
    QObject::connect(e, &NumericEdit::changed, c, [c, name] { c->gradosChange(name); });
  }
  // A new radius recomputes the arc from the sexagesimal degrees field.
  QObject::connect(radio, &NumericEdit::changed, c, [c] {
    c->run("radioChange", [c] { return arcLength(c->value("gradossex"), c->value("radio")); });
  });

  // Each arrow pair puts its position (tenths for most) into its field and
  // converts; the second arrows of the degrees move the first tenfold.
  const auto stepInto = [c](UpDown* u, NumericEdit* e, double scale, std::function<void()> then) {
    // The field gets position × scale (position 15 of flechasgrados gives 1.5°). applying_ keeps
    // the field's change reaction quiet, and then the conversion runs.
    QObject::connect(u, &UpDown::clicked, c, [c, u, e, scale, then] {
      widgets::guarded("flechasgradosChanging", [&] {
        c->applying_ = true;
        e->setValue(u->position() * scale);
        c->applying_ = false;
        then();
      });
    });
  };
  stepInto(flechasgrados, gradossex, 0.1, fromDegrees);
  stepInto(flechascen, gradoscen, 1, fromCentesimal);
  stepInto(flechasrad, radianes, 0.1, fromRadians);
  stepInto(flechasrevol, revoluciones, 0.1, fromRevolutions);
  stepInto(flechaspirad, pirads, 0.1, fromPi);
  for (const auto& [edit, u] : gms) stepInto(u, edit, 1, calcular);
  // Only the first arrows' position changes, to ten times this one's: position 10 becomes 100,
  // which the first arrows read as 10.0°. Nothing here writes the field.
  QObject::connect(flechasgrados2, &UpDown::clicked, c, [flechasgrados, flechasgrados2] {
    widgets::guarded("flechasgrados2Changing", [&] { flechasgrados->setPosition(flechasgrados2->position() * 10); });
  });

  // Choosing either sign recomputes the operation with the current operands.
  const auto operation = [c] { c->gr1Change(); };
  QObject::connect(suma, &QRadioButton::clicked, c, operation);
  QObject::connect(resta, &QRadioButton::clicked, c, operation);

  // The sheet is handed to the module before the first description runs through run().
  GeomModule::of(window).adopt(sheet);
  // The description labels start with the angle of the fields (0°).
  c->gradosChange("gradossex");
}

}  // namespace numira::geom
