/*
 * Builds the scrollable trigonometry page and wires its controls to triangle calculations.
 * buildTrigPage lays out five groups: right triangles with four ratio rows, other ratios,
 * complementary angles, a similar triangle and general triangles. Through keep, it registers every
 * numeric field by object name in one TrigPage object. Each signal handler calls TrigPage::run
 * with a calculation that reads those fields by name. run turns a MathFault into error text and
 * passes the outcome to showAngleOutcome. All fields are registered before any handler can fire,
 * and lookups use map::at, so that order matters.
 */
#include "geom/pages/trigpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <map>

#include "base/faults.h"
#include "base/notation.h"
#include "geom/pages/anglespage.h"
#include "geom/pages/geommodule.h"
#include "geom/triangles.h"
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

namespace {

// Makes a plain-format edit with tag 0, the given decimals and start value, and a width of 62 to
// 86 pixels. Its object name is the key that keep stores it under and that handlers look it up by.
NumericEdit* plainField(QWidget* parent, const char* name, int decimals, double start, bool readOnly = false) {
  auto* e = new NumericEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setTag(0);
  e->setDisplayFormat(widgets::DisplayFormat::Plain);
  e->setDecimals(decimals);
  e->setValue(start);
  e->setMinimumWidth(62);
  e->setMaximumWidth(86);
  e->setReadOnly(readOnly);
  return e;
}

// The hint is read as UTF-8 because several hints carry accented letters; the object name is
// Latin-1.
QToolButton* button(QWidget* parent, const char* name, const QString& caption, const char* hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  b->setToolTip(QString::fromUtf8(hint));
  return b;
}

// An 80 by 80 pie with a grey brush and a dark red pen, spanning the given start and end angles.
widgets::TPie* pie(QWidget* parent, const char* name, int start, int end, const char* hint) {
  auto* p = new widgets::TPie(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setFixedSize(80, 80);
  p->Angles()->setStartAngle(start);
  p->Angles()->setEndAngle(end);
  p->setBrush(QBrush(QColor(192, 192, 192)));
  p->setPen(QPen(QColor(128, 0, 0)));
  p->setToolTip(QString::fromUtf8(hint));
  return p;
}

// One row of ratios: the ratio field, its arrows, "->" and "<-", the angle
// C with its arrows, C in radians, B and B in radians.
struct RowDef {
  // The ratio passed to ratioToAngle, angleToRatio and angleFollowUp. Tangent and Cotangent also
  // change what the row's "<-" computes.
  Ratio row;
  const char* caption;
  // Given to the row's caption label as its tag.
  int tag;
  const char* ratio;
  const char* ratioArrows;
  // The arrows run from -arrowsRange to +arrowsRange, and a click sets the ratio to position/10.
  // So 10 gives -1.0 to 1.0 in steps of 0.1, and 10000 gives -1000 to 1000.
  int arrowsRange;
  const char* toAngle;
  const char* toAngleHint;
  const char* toRatio;
  const char* toRatioHint;
  const char* angle;
  const char* angleRadians;
  const char* angleB;
  const char* angleBRadians;
};
// Built in this order, so sine, cosine, tangent and cotangent take grid rows 4 to 7, under the
// header row 3.
const RowDef kRows[] = {
    {Ratio::Sine, "Seno", 243, "senc", "flechassenc", 10, "cal_arcsen", "Calcula Arco Seno", "SpeedButton4",
     "Calcula Seno del ángulo C", "arcsenc", "arcsencrad", "angb1", "arcsenbrad"},
    {Ratio::Cosine, "Coseno", 244, "cosc", "flechascos", 10, "cal_arcos", "Calcula Arco Coseno", "SpeedButton7",
     "Calcula Coseno del ángulo C", "arccosc", "arccoscrad", "angb2", "arccosbrad"},
    {Ratio::Tangent, "Tangente", 245, "tanc", "flechastan", 10000, "Calc_arctan", "Calcula Arco Tangente",
     "SpeedButton10", "Calcula Tangente del ángulo C", "arctanc", "arctancrad", "angb3", "arctanbrad"},
    {Ratio::Cotangent, "Cotangente", 246, "cotanc", "flechascotan", 10000, "Calc_arcotan", "Calcula Arco Cotangente",
     "SpeedButton13", "Calcula Cotangente del ángulo C", "arcotanc", "arcotancrad", "angb4", "arcotanbrad"},
};

// Parented to the page's content widget, so it lives as long as the page. It is the context object
// of every connection here, so Qt drops those connections when it is destroyed.
class TrigPage : public QObject {
public:
  TrigPage(QWidget* root, modframe::ModuleWindow& window) : QObject(root), root_(root), window_(window) {}

  QWidget* root_;
  modframe::ModuleWindow& window_;
  // Every edit registered by keep, keyed by object name. f uses at, so a name that was never
  // registered throws std::out_of_range.
  std::map<std::string, NumericEdit*> fields_;
  // True only while showAngleOutcome applies an outcome.
  bool applying_ = false;

  NumericEdit* f(const std::string& name) const { return fields_.at(name); }
  // A field as typed; a field with a unit text after its number reads its value.
  double value(const std::string& name) const {
    NumericEdit* e = f(name);
    return e->unit().isEmpty() ? parts::typedValue(e) : e->value();
  }
  // Built afresh on each call, so a change of notation or texts is picked up by the next
  // calculation.
  AngleContext context() const { return {base::Notation::current(), GeomModule::of(window_).texts()}; }
  // The two legs and the sine row's angle C, read at the moment of the call.
  TriangleState state() const { return {value("cata"), value("catb"), value("arcsenc")}; }

  // Shows a handler's outcome; the reactions of the fields it writes are
  // in the outcome already, so they stay quiet meanwhile.
  void run(const char* handler, const std::function<Outcome()>& calculate) {
    // A call that arrives while an outcome is being shown does nothing, for example from a field
    // that showAngleOutcome writes.
    if (applying_) return;
    widgets::guarded(handler, [&] {
      Outcome outcome;
      try {
        // Only a MathFault is turned into error text; any other exception leaves this lambda
        // without showing anything.
        outcome = calculate();
      } catch (const base::MathFault& fault) {
        outcome.error = faultText(context(), fault);
      }
      // The flag covers showing, not calculating, so only reactions to the outcome's own writes
      // are silenced.
      applying_ = true;
      showAngleOutcome(root_, window_, outcome);
      applying_ = false;
    });
  }

  // Both leg fields route here. The legs are passed as their raw texts, and the similar-triangle
  // ratio as a value.
  void rcsencChange() {
    run("rcsencChange", [this] { return solveRightTriangle(context(), f("cata")->text().toStdString(), f("catb")->text().toStdString(), value("RTales")); });
  }
};

}  // namespace

// Assumes sheet already has a layout, since the scroll area is added to it.
void buildTrigPage(QWidget* sheet, modframe::ModuleWindow& window) {
  auto* scroll = new QScrollArea(sheet);
  scroll->setObjectName(QStringLiteral("scrollTrigonometria"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  sheet->layout()->addWidget(scroll);
  auto* content = new QWidget(scroll);
  content->setObjectName(QStringLiteral("contenidoTrigonometria"));
  auto* page = new QGridLayout(content);
  page->setContentsMargins(2, 2, 2, 2);
  scroll->setWidget(content);
  // Created before any field so that keep can register each edit as it is made.
  auto* c = new TrigPage(content, window);
  // Registers the edit and returns it, so it can be used inline in a layout call. A second edit
  // with the same object name would replace the first in the map.
  const auto keep = [c](NumericEdit* e) {
    c->fields_[e->objectName().toStdString()] = e;
    return e;
  };
  // The range is symmetric about zero: the legs and RTales take -1000 to 1000, and the angle
  // fields -360 to 360.
  const auto stepped = [&](QWidget* parent, const char* name, int decimals, int range, double start) {
    return keep(parts::steppedField(parent, QString::fromLatin1(name), 0, decimals, -range, range, start));
  };

  // Right triangles.
  QGridLayout* g = nullptr;
  QGroupBox* right =
      parts::group(content, QStringLiteral("gbRectangulos"), QStringLiteral("Resolución de triángulos rectángulos: "), &g);
  NumericEdit* cata = stepped(right, "cata", 4, 1000, 1);
  NumericEdit* catb = stepped(right, "catb", 4, 1000, 1);
  NumericEdit* hip = keep(plainField(right, "hip", 4, 0, true));
  g->addWidget(parts::label(right, QStringLiteral("lcata"), 240, QStringLiteral("cateto a:")), 0, 0);
  // A stepped field goes into the grid through its parent widget, not on its own.
  g->addWidget(cata->parentWidget(), 0, 1, 1, 2);
  g->addWidget(button(right, "calcata", QStringLiteral("a <-"), "Calcular a"), 0, 3);
  g->addWidget(parts::label(right, QStringLiteral("lcatb"), 241, QStringLiteral("cateto b:")), 1, 0);
  g->addWidget(catb->parentWidget(), 1, 1, 1, 2);
  g->addWidget(button(right, "calcatb", QStringLiteral("b <-"), "Calcular b"), 1, 3);
  g->addWidget(parts::label(right, QStringLiteral("lhip"), 242, QStringLiteral("hipotenusa h:")), 2, 0);
  g->addWidget(hip, 2, 1, 1, 2);

  // The two pies and the slope labels fill rows 0 to 2 and columns 4 to 9 beside the leg fields.
  auto* pies = new QHBoxLayout;
  pies->addWidget(pie(right, "Pie1", 0, 90, "ángulo C"));
  pies->addWidget(pie(right, "Pie2", 45, 90, "ángulo B (complementario)"));
  auto* slopes = new QVBoxLayout;
  for (const char* name : {"Pendiente", "Pendiente2"}) {
    QLabel* l = parts::pageLabel(right, QString::fromLatin1(name), QStringLiteral("Pendiente %"));
    l->setToolTip(QStringLiteral("% de pendiente del ángulo C"));
    slopes->addWidget(l);
  }
  pies->addLayout(slopes);
  pies->addStretch(1);
  g->addLayout(pies, 0, 4, 3, 6);

  // The header labels sit in columns 5 to 8, above the angle C, C radians, B and B radians fields
  // of each ratio row.
  const int header = 3;
  g->addWidget(parts::label(right, QStringLiteral("langc"), 247, QStringLiteral("Ángulo C: ")), header, 5);
  g->addWidget(parts::label(right, QStringLiteral("langcrad"), 249, QStringLiteral("C (rad)")), header, 6);
  g->addWidget(parts::label(right, QStringLiteral("langb"), 248, QStringLiteral("Ángulo B:")), header, 7);
  g->addWidget(parts::label(right, QStringLiteral("langbrad"), 250, QStringLiteral("B (rad)")), header, 8);
  int r = header + 1;
  for (const RowDef& d : kRows) {
    g->addWidget(parts::label(right, QStringLiteral("l") + QString::fromLatin1(d.ratio), d.tag, QString::fromLatin1(d.caption)), r, 0);
    NumericEdit* ratio = keep(plainField(right, d.ratio, 5, 1));
    g->addWidget(ratio, r, 1);
    auto* arrows = new UpDown(right);
    arrows->setObjectName(QString::fromLatin1(d.ratioArrows));
    arrows->setRange(-d.arrowsRange, d.arrowsRange);
    g->addWidget(arrows, r, 2);
    QToolButton* toAngle = button(right, d.toAngle, QStringLiteral("->"), d.toAngleHint);
    QToolButton* toRatio = button(right, d.toRatio, QStringLiteral("<-"), d.toRatioHint);
    // "<-" sits left of "->", in columns 3 and 4.
    g->addWidget(toRatio, r, 3);
    g->addWidget(toAngle, r, 4);
    NumericEdit* angle = stepped(right, d.angle, 4, 360, 90);
    g->addWidget(angle->parentWidget(), r, 5);
    g->addWidget(keep(plainField(right, d.angleRadians, 4, 90, true)), r, 6);
    g->addWidget(keep(plainField(right, d.angleB, 4, 90, true)), r, 7);
    g->addWidget(keep(plainField(right, d.angleBRadians, 4, 90, true)), r, 8);
    ++r;

    const Ratio row = d.row;
    // No handler in this file is connected to the ratio field itself, so the value set here is
    // only used when "->" is clicked.
    QObject::connect(arrows, &UpDown::clicked, c, [arrows, ratio] {
      widgets::guarded("flechassencChanging", [&] { ratio->setValue(arrows->position() / 10.0); });
    });
    QObject::connect(toAngle, &QToolButton::clicked, c, [c, row, ratio] {
      // All four rows use the handler name "cal_arcsenClick". The ratio is passed as its typed
      // text, together with the current triangle state.
      c->run("cal_arcsenClick", [c, row, ratio] { return ratioToAngle(c->context(), row, ratio->text().toStdString(), c->state()); });
    });
    QObject::connect(toRatio, &QToolButton::clicked, c, [c, row, angle] {
      c->run("SpeedButton4Click", [c, row, angle] {
        // Sine and cosine read their own row's angle field as typed.
        if (row != Ratio::Tangent && row != Ratio::Cotangent) return angleToRatio(c->context(), row, parts::typedValue(angle));
        // Both "<-" of the tangent rows compute the tangent and the cotangent.
        Outcome o = angleToRatio(c->context(), Ratio::Tangent, c->value("arctanc"));
        // A tangent failure is returned on its own. Otherwise the cotangent's writes follow the
        // tangent's, and the cotangent's error, empty or not, becomes the combined error.
        if (!o.error.empty()) return o;
        Outcome cot = angleToRatio(c->context(), Ratio::Cotangent, c->value("arcotanc"));
        for (Write& w : cot.writes) o.writes.push_back(std::move(w));
        o.error = cot.error;
        return o;
      });
    });
    QObject::connect(angle, &NumericEdit::changed, c, [c, row, angle] {
      // The outcome holds angleFollowUp's result as its first member, with the other two left
      // empty.
      c->run("arcsencChange", [c, row, angle] { return Outcome{angleFollowUp(c->context(), row, parts::typedValue(angle), c->state()), {}, {}}; });
    });
  }

  // Other ratios, the complementary angles, the similar triangle.
  QGridLayout* go = nullptr;
  QGroupBox* others = parts::group(content, QStringLiteral("gbOtras"), QStringLiteral("Otras razones trigonométricas"), &go);
  go->addWidget(parts::label(others, QStringLiteral("lsecc"), 252, QStringLiteral("Secante:")), 0, 0);
  go->addWidget(keep(plainField(others, "secc", 4, 90, true)), 0, 1);
  go->addWidget(parts::label(others, QStringLiteral("lcosecc"), 253, QStringLiteral("Cosecante:")), 1, 0);
  go->addWidget(keep(plainField(others, "cosecc", 4, 90, true)), 1, 1);

  QGridLayout* gc = nullptr;
  QGroupBox* comp = parts::group(content, QStringLiteral("gbComplementarios"), QStringLiteral("Complementarios"), &gc);
  NumericEdit* angc = keep(plainField(comp, "angc", 3, 90, true));
  NumericEdit* angb = keep(plainField(comp, "angb", 3, 90, true));
  // The degree unit makes value() read these with the edit's value rather than the typed text.
  angc->setUnit(QStringLiteral("º"));
  angb->setUnit(QStringLiteral("º"));
  gc->addWidget(parts::label(comp, QStringLiteral("langc2"), 247, QStringLiteral("Ángulo C: ")), 0, 0);
  gc->addWidget(angc, 0, 1);
  gc->addWidget(parts::label(comp, QStringLiteral("langb2"), 248, QStringLiteral("Ángulo B:")), 1, 0);
  gc->addWidget(angb, 1, 1);

  QGridLayout* gt = nullptr;
  QGroupBox* tales = parts::group(content, QStringLiteral("gbTales"), QStringLiteral("Triángulo semejante"), &gt);
  NumericEdit* rtales = stepped(tales, "RTales", 4, 1000, 1);
  gt->addWidget(parts::label(tales, QStringLiteral("lrtales"), 257, QStringLiteral("Razón r:")), 0, 0);
  gt->addWidget(rtales->parentWidget(), 0, 1);
  // One read-only result row for each side of the similar triangle, in grid rows 1 to 3 under the
  // ratio r.
  const struct {
    const char* name;
    int tag;
    const char* caption;
  } sides[] = {{"aTales", 258, "cateto a':"}, {"bTales", 259, "cateto b':"}, {"hTales", 260, "hipo. h':"}};
  int t = 1;
  for (const auto& s : sides) {
    gt->addWidget(parts::label(tales, QStringLiteral("l") + QString::fromLatin1(s.name), s.tag, QString::fromLatin1(s.caption)), t, 0);
    gt->addWidget(keep(plainField(tales, s.name, 4, 1, true)), t, 1);
    ++t;
  }

  // General triangles.
  QGridLayout* gg = nullptr;
  QGroupBox* general =
      parts::group(content, QStringLiteral("gbGeneral"), QStringLiteral("Resolución de triángulos no rectángulos"), &gg);
  // These two have no change handler; only the "->" button reads them.
  NumericEdit* ta = keep(plainField(general, "Ta", 4, 1));
  NumericEdit* tb = keep(plainField(general, "Tb", 4, 1));
  NumericEdit* ac = stepped(general, "AC", 4, 1000, 60);
  // Because of this unit, value("AC") reads the edit's value, not typedValue.
  ac->setUnit(QStringLiteral("º"));
  gg->addWidget(parts::label(general, QStringLiteral("lta"), 261, QStringLiteral("a:")), 0, 0);
  gg->addWidget(ta, 0, 1);
  gg->addWidget(parts::label(general, QStringLiteral("ltb"), 262, QStringLiteral("b:")), 0, 2);
  gg->addWidget(tb, 0, 3);
  gg->addWidget(parts::label(general, QStringLiteral("lac"), 247, QStringLiteral("Ángulo C: ")), 0, 4);
  gg->addWidget(ac->parentWidget(), 0, 5);
  QToolButton* tcosb = button(general, "Tcosb", QStringLiteral("->"), "Calcular a");
  gg->addWidget(tcosb, 0, 6);
  gg->addWidget(parts::label(general, QStringLiteral("ltc"), 264, QStringLiteral("c:")), 1, 0);
  gg->addWidget(keep(plainField(general, "Tc", 4, 0, true)), 1, 1);
  gg->addWidget(parts::label(general, QStringLiteral("laa"), 265, QStringLiteral("Ángulo A:")), 1, 2);
  gg->addWidget(keep(plainField(general, "AA", 4, 0, true)), 1, 3);
  gg->addWidget(parts::label(general, QStringLiteral("lab"), 248, QStringLiteral("Ángulo B:")), 1, 4);
  gg->addWidget(keep(plainField(general, "AB", 4, 0, true)), 1, 5);
  gg->addWidget(parts::flowing(parts::pageLabel(general, QStringLiteral("Tcos"), QStringLiteral("-> Teorema del coseno"))), 2, 0, 1, 4);
  gg->addWidget(parts::flowing(parts::pageLabel(general, QStringLiteral("Tsen"), QStringLiteral("-> Teorema del seno"))), 2, 4, 1, 3);
  gg->setColumnStretch(7, 1);

  // The right-triangle group spans three columns, the three small groups share the next row, and
  // the stretch on row 3 keeps all groups at the top.
  page->addWidget(right, 0, 0, 1, 3);
  page->addWidget(others, 1, 0);
  page->addWidget(comp, 1, 1);
  page->addWidget(tales, 1, 2);
  page->addWidget(general, 2, 0, 1, 3);
  page->setRowStretch(3, 1);

  // Events.
  QObject::connect(cata, &NumericEdit::changed, c, [c] { c->rcsencChange(); });
  QObject::connect(catb, &NumericEdit::changed, c, [c] { c->rcsencChange(); });
  for (const char* name : {"calcata", "calcatb"}) {
    // "calcata"[6] is 'a', so missingA is true; "calcatb"[6] is 'b', so it is false.
    const bool missingA = name[6] == 'a';
    // findChild searches every descendant of content by object name, which reaches the buttons
    // made inside the right-triangle group.
    QObject::connect(content->findChild<QToolButton*>(QString::fromLatin1(name)), &QToolButton::clicked, c, [c, missingA] {
      c->run("calcataClick", [c, missingA] {
        return missingLeg(c->context(), missingA, c->value("cata"), c->value("catb"), c->value("hip"), c->value("RTales"));
      });
    });
  }
  // A change of the ratio only recomputes the similar triangle from the current legs and
  // hypotenuse.
  QObject::connect(rtales, &NumericEdit::changed, c, [c] {
    c->run("RTalesChange", [c] {
      return Outcome{similarTriangle(c->value("cata"), c->value("catb"), c->value("hip"), c->value("RTales")), {}, {}};
    });
  });
  // "->" solves the general triangle from a, b and angle C, under the handler name "TaChange".
  QObject::connect(tcosb, &QToolButton::clicked, c, [c] {
    c->run("TaChange", [c] { return generalTriangle(c->context(), c->value("Ta"), c->value("Tb"), c->value("AC")); });
  });

  GeomModule::of(window).adopt(sheet);
}

}  // namespace numira::geom
