/*
 * Builds the equation pages recta, grado2 and sistemas on EquationPage, which splits each sheet
 * into a scrolling form on the left and a drawing panel on the right. Handlers read coefficient
 * fields as Coef (typed text plus value) and pass them, with a SolverContext of display mask,
 * notation and text lookup, to solver functions. They then render the returned writes by object
 * name through show. Every handler runs inside run, which reports failures as out of range. Each
 * page reruns its solvers when the frame's precision selector changes, and the quadratic page
 * draws on a shared graph panel that it attaches whenever its sheet is shown.
 */
#include "poly/pages/equationpages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QSignalBlocker>
#include <QToolButton>

#include <cmath>

#include "base/faults.h"
#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "poly/pages/drawingpage.h"
#include "poly/pages/graphwidget.h"
#include "poly/pages/polyparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::poly {

namespace {

using widgets::NumericEdit;
using widgets::UpDown;

// A fixed caption, translated by its tag.
QLabel* caption(QWidget* parent, const QString& name, int tag, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setProperty("tag", tag);
  return l;
}

// A label whose text the solvers write.
QLabel* result(QWidget* parent, const QString& name) {
  // A label that solver writes reach by its object name. It has tag 0, the given properties, and
  // text the user can select.
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setProperty("tag", 0);
  l->setProperty("kind", QStringLiteral("other"));
  l->setProperty("pageText", true);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// A coefficient field: decimals allowed, the frame's hint.
NumericEdit* coefficient(QWidget* parent, const QString& name, double start, const QString& hint = {}) {
  // Plain display with 2 decimals. The tooltip is set only when a hint is given.
  auto* e = new NumericEdit(parent);
  e->setObjectName(name);
  e->setTag(0);
  e->setDisplayFormat(widgets::DisplayFormat::Plain);
  e->setDecimals(2);
  e->setValue(start);
  e->setMinimumWidth(56);
  e->setMaximumWidth(80);
  if (!hint.isEmpty()) e->setToolTip(hint);
  return e;
}

// A result field used as text: read-only, copied through its menu.
NumericEdit* resultField(QWidget* parent, const QString& name, modframe::ModuleWindow& window) {
  // Tag 1, read-only and blank at first; show fills it with free text when a write is of kind
  // Text.
  auto* e = new NumericEdit(parent);
  e->setObjectName(name);
  e->setTag(1);
  e->setReadOnly(true);
  e->setFreeText(QString());
  e->setMinimumWidth(150);
  e->setAlignment(Qt::AlignLeft);
  e->setToolTip(window.text(QStringLiteral("ecuresultado"),
                            QStringLiteral("Resultado: utilice botón secundario para copiar")));
  return e;
}

QGroupBox* group(QWidget* parent, const QString& name, const QString& title, QGridLayout** grid) {
  return parts::group(parent, name, title, grid, {8, 6, 3});
}

UpDown* arrows(QWidget* parent, const QString& name, int position, int low, int high) {
  auto* u = new UpDown(parent);
  u->setObjectName(name);
  u->setRange(low, high);
  u->setPosition(position);
  return u;
}

// The solvers get both the field's typed text and its parsed value.
Coef coefOf(const NumericEdit* edit) { return {edit->text().toStdString(), edit->value()}; }

// The pictures of the parabola's shape: a cup for a > 0, a cap for a < 0.
QLabel* shapePicture(QWidget* parent, const QString& name, bool cup) {
  // A 36 × 28 picture with one quadratic curve. The cup runs from (4,4) through control point
  // (18,44) to (32,4); the cap is mirrored, from (4,24) through (18,−16) to (32,24). It starts
  // hidden; a Visible write to its name shows it.
  QPixmap pixmap(36, 28);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 70, 160), 2));
  QPainterPath path;
  path.moveTo(4, cup ? 4 : 24);
  path.quadTo(18, cup ? 44 : -16, 32, cup ? 4 : 24);
  painter.drawPath(path);
  painter.end();
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setProperty("kind", QStringLiteral("other"));
  l->setPixmap(pixmap);
  l->setVisible(false);
  return l;
}

}  // namespace

// ---- shared ------------------------------------------------------------

EquationPage::EquationPage(QWidget* sheet, modframe::ModuleWindow& window, const QString& panelName, int panelShare)
    : QObject(sheet), window_(window), sheet_(sheet) {
  // The same layout as the complex page: the scroll area gets a stretch of 5 − panelShare and the
  // panel panelShare, so sistemas, passing 1, splits the row 4:1.
  drawing_ = new DrawingPage(sheet, panelName);
  // The controls on the left in a scroll area, the drawing panel on the right.
  QFrame* panel = drawing_->panel();
  sheet->layout()->removeWidget(panel);
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  auto* scroll = new QScrollArea(sheet);
  scroll->setObjectName(QStringLiteral("Scroll_") + sheet->objectName());
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  form_ = new QWidget(scroll);
  form_->setObjectName(QStringLiteral("Form_") + sheet->objectName());
  scroll->setWidget(form_);
  row->addWidget(scroll, 5 - panelShare);
  row->addWidget(panel, panelShare);
  static_cast<QBoxLayout*>(sheet->layout())->addLayout(row, 1);
}

// Connects only when the window has a combo named deci1; otherwise the page does not follow
// precision changes.
void EquationPage::followPrecision() {
  // The frame's selector sets the mask first (it was connected first); the
  // results then follow, although the coefficient fields may look the same.
  if (auto* deci1 = window_.findChild<QComboBox*>(QStringLiteral("deci1")))
    connect(deci1, &QComboBox::currentTextChanged, this,
            [this] { run("deci1Change", [this] { precisionChanged(); }); });
}

// Built fresh on each call, so a solver always sees the current mask and notation. The text lookup
// captures a pointer to the window.
SolverContext EquationPage::context() const {
  SolverContext c;
  c.mask = window_.displayMask().toStdString();
  c.notation = base::Notation::current();
  modframe::ModuleWindow* window = &window_;
  c.texts = [window](const std::string& key, const std::string& builtIn) {
    return window->text(QString::fromStdString(key), QString::fromStdString(builtIn)).toStdString();
  };
  return c;
}

// Names not found under the sheet are skipped.
void EquationPage::show(const Writes& writes) {
  for (const Write& w : writes) {
    QWidget* control = sheet_->findChild<QWidget*>(QString::fromStdString(w.control));
    if (control == nullptr) continue;
    const QString text = QString::fromStdString(w.text);
    if (w.kind == Write::Kind::Visible) {
      // Visible is tested before the control's type, so a Visible write hides or shows any kind of
      // control instead of setting its text; any nonzero number means visible.
      control->setVisible(w.number != 0);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(text);
    } else if (auto* edit = qobject_cast<NumericEdit*>(control)) {
      // Blocked so that a derived field does not rerun its handler and recurse.
      const QSignalBlocker quiet(edit);
      if (w.kind == Write::Kind::Text)
        edit->setFreeText(text);
      else if (edit->value() != w.number)
        // A field that already reads the number keeps its text, so a copy
        // back does not rewrite what the user is typing ("-" before "-4").
        edit->setValue(w.number);
    } else if (auto* updown = qobject_cast<UpDown*>(control)) {
      // The position is the number truncated toward zero: 2.9 becomes 2, −2.9 becomes −2.
      updown->setPosition(static_cast<int>(w.number));
    }
  }
}

// The fallback given to widgets::guarded only shows the message keyed ecudesborde; unlike the
// complex page, it does not clear any results.
void EquationPage::run(const char* handler, const std::function<void()>& work) {
  widgets::guarded(handler, work, [this] {
    window_.services().message(
        window_.text(QStringLiteral("ecudesborde"), QStringLiteral("Resultado fuera de rango")).toStdString());
  });
}

// ---- recta -------------------------------------------------------------

LinePage::LinePage(QWidget* sheet, modframe::ModuleWindow& window)
    : EquationPage(sheet, window, QStringLiteral("Panel9")) {
  auto* column = new QVBoxLayout(form_);
  column->setContentsMargins(0, 0, 0, 0);
  QGridLayout* g = nullptr;
  QGroupBox* first = group(form_, QStringLiteral("GroupEcuacion1"),
                           QStringLiteral("Ecuación de 1er grado:  a·x + b = 0"), &g);
  // a and b start at 1, as do slope and intercept below, so the first computation is consistent.
  Edita_ = coefficient(first, QStringLiteral("Edita"), 1, QStringLiteral("Coeficiente a (m):"));
  Editb_ = coefficient(first, QStringLiteral("Editb"), 1, QStringLiteral("Coeficiente b (n):"));
  g->addWidget(caption(first, QStringLiteral("Label_Edita"), 200, QStringLiteral("Coeficiente a:")), 0, 0);
  g->addWidget(Edita_, 0, 1);
  g->addWidget(caption(first, QStringLiteral("Label_Editb"), 201, QStringLiteral("Coeficiente b:")), 0, 2);
  g->addWidget(Editb_, 0, 3);
  int row = 1;
  // Six solver labels on rows 1 to 6, each spanning five columns.
  for (const char* name : {"labelecu1", "labelecu2", "labelecu3", "labelecu4", "Labelcorte2", "Labelecu5"})
    g->addWidget(result(first, QString::fromLatin1(name)), row++, 0, 1, 5);
  g->setColumnStretch(4, 1);
  column->addWidget(first);

  QGroupBox* line = group(form_, QStringLiteral("GroupRecta"), QStringLiteral("Ecuación de la recta"), &g);
  explicita_ = new QRadioButton(QStringLiteral("Explícita o uniforme:"), line);
  explicita_->setObjectName(QStringLiteral("explicita"));
  explicita_->setToolTip(QStringLiteral("Forma explícita: y = mx + n"));
  explicita_->setChecked(true);
  Labelexplicita_ = result(line, QStringLiteral("Labelexplicita"));
  Labelexplicita_->setText(QString::fromLatin1(kExplicitForm));
  g->addWidget(explicita_, 0, 0, 1, 2);
  g->addWidget(Labelexplicita_, 0, 2, 1, 4);
  Pendiente_ = coefficient(line, QStringLiteral("Pendiente"), 1, QStringLiteral("Pendiente de la recta"));
  // The arrows count tenths of slope (UpDownpendienteClick divides by 10), so position 10 matches
  // the starting slope of 1.
  UpDownpendiente_ = arrows(line, QStringLiteral("UpDownpendiente"), 10, -kSlopeLimit, kSlopeLimit);
  Desfase_ = coefficient(line, QStringLiteral("Desfase"), 1, QStringLiteral("Ordenada en el origen"));
  g->addWidget(caption(line, QStringLiteral("Label_Pendiente"), 202, QStringLiteral("Pendiente (m):")), 1, 0);
  g->addWidget(Pendiente_, 1, 1);
  g->addWidget(UpDownpendiente_, 1, 2);
  g->addWidget(caption(line, QStringLiteral("Label_Desfase"), 203, QStringLiteral("Ordenada (n):")), 1, 3);
  g->addWidget(Desfase_, 1, 4);
  implicita_ = new QRadioButton(QStringLiteral("Implícita o general:"), line);
  implicita_->setObjectName(QStringLiteral("implicita"));
  implicita_->setToolTip(QStringLiteral("Forma implícita: Ax + By + C = 0"));
  Labelimplicita_ = result(line, QStringLiteral("Labelimplicita"));
  Labelimplicita_->setText(QString::fromLatin1(kImplicitForm));
  g->addWidget(implicita_, 2, 0, 1, 2);
  g->addWidget(Labelimplicita_, 2, 2, 1, 4);
  auto* coefs = new QHBoxLayout;
  ar_ = coefficient(line, QStringLiteral("ar"), 0);
  br_ = coefficient(line, QStringLiteral("br"), 0);
  cr_ = coefficient(line, QStringLiteral("cr"), 0);
  const std::tuple<NumericEdit*, int, const char*> implicitFields[] = {
      {ar_, 204, "Coef. A:"}, {br_, 205, "Coef. B:"}, {cr_, 206, "Coef. C:"}};
  for (const auto& [edit, tag, text] : implicitFields) {
    coefs->addWidget(caption(line, QStringLiteral("Label_") + edit->objectName(), tag, QString::fromUtf8(text)));
    coefs->addWidget(edit);
  }
  coefs->addStretch(1);
  g->addLayout(coefs, 3, 0, 1, 6);
  auto* buttons = new QHBoxLayout;
  auto* reset = new QToolButton(line);
  reset->setObjectName(QStringLiteral("reset"));
  reset->setText(QStringLiteral("Reset"));
  reset->setToolTip(QStringLiteral("Puesta a cero"));
  auto* infor = new QToolButton(line);
  infor->setObjectName(QStringLiteral("Infor2"));
  infor->setText(QStringLiteral("i"));
  infor->setToolTip(QStringLiteral("Información"));
  buttons->addWidget(reset);
  buttons->addWidget(infor);
  buttons->addStretch(1);
  g->addLayout(buttons, 4, 0, 1, 6);
  g->setColumnStretch(5, 1);
  column->addWidget(line);

  // The second slope control, for tilting the line while watching it.
  auto* tilt = new QHBoxLayout;
  // A second arrow control with the same range and start; UpDownpendienteClick keeps the two at
  // the same position.
  subea_ = arrows(form_, QStringLiteral("subea"), 10, -kSlopeLimit, kSlopeLimit);
  tilt->addWidget(caption(form_, QStringLiteral("Label_subea"), 207, QStringLiteral("Inclinación de la recta (m):")));
  tilt->addWidget(subea_);
  tilt->addStretch(1);
  column->addLayout(tilt);
  column->addStretch(1);

  // The line's graph and its values on the drawing panel.
  QFrame* panel = drawing_->panel();
  auto* panelColumn = new QVBoxLayout(panel);
  panelColumn->setContentsMargins(6, 4, 6, 4);
  panelColumn->addWidget(parts::flowing(parts::pageLabel(panel, QStringLiteral("Staticgrafica"))));
  auto* graphRow = new QHBoxLayout;
  PaintBox1_ = new GraphWidget(panel);
  PaintBox1_->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1_->setToolTip(QStringLiteral("Gráfica"));
  ValueListEditor1_ = valueList(panel, QStringLiteral("ValueListEditor1"),
                                QStringLiteral("Tabla de valores"));
  graphRow->addWidget(PaintBox1_, 1);
  graphRow->addWidget(ValueListEditor1_);
  panelColumn->addLayout(graphRow, 1);
  auto* shiftRow = new QHBoxLayout;
  // The axis shift, from −100 to 100 and starting at 0; drawLine rounds it to a whole number.
  ejey_ = parts::steppedInput(panel, QStringLiteral("ejey"), -100, 100, 0);
  ejey_->setToolTip(QStringLiteral("Desplaza eje vertical"));
  shiftRow->addWidget(parts::label(panel, QStringLiteral("Label_ejey"), 1003, QStringLiteral("Eje X:")));
  shiftRow->addWidget(ejey_->parentWidget(), 1);
  panelColumn->addLayout(shiftRow);
  for (const char* name : {"ascendente", "Labelcorte"})
    panelColumn->addWidget(parts::flowing(parts::pageLabel(panel, QString::fromLatin1(name))));
  // Shifting the axis only redraws; it does not recompute the equation texts.
  connect(ejey_, &NumericEdit::changed, this, [this] { run("dibujarClick", [this] { drawLine(); }); });

  connect(Pendiente_, &NumericEdit::changed, this, [this] { run("calcular1Click", [this] { calcular1Click(); }); });
  connect(Desfase_, &NumericEdit::changed, this, [this] { run("calcular1Click", [this] { calcular1Click(); }); });
  for (NumericEdit* e : {Edita_, Editb_})
    connect(e, &NumericEdit::changed, this, [this] { run("EditaChange", [this] { EditaChange(); }); });
  for (UpDown* u : {UpDownpendiente_, subea_})
    connect(u, &UpDown::clicked, this, [this, u] { run("UpDownpendienteClick", [this, u] { UpDownpendienteClick(u); }); });
  for (NumericEdit* e : {ar_, br_, cr_})
    connect(e, &NumericEdit::changed, this, [this] { run("arChange", [this] { arChange(); }); });
  for (QRadioButton* r : {explicita_, implicita_})
    connect(r, &QRadioButton::clicked, this, [this] { run("explicitaClick", [this] { explicitaClick(); }); });
  connect(reset, &QToolButton::clicked, this, [this] { run("resetClick", [this] { resetClick(); }); });
  connect(infor, &QToolButton::clicked, this, [this] { run("Infor2Click", [this] { Infor2Click(); }); });
  // Enables the explicit fields first; precision is then followed and the first computation runs.
  explicitaClick();
  followPrecision();
  run("calcular1Click", [this] { calcular1Click(); });
}

// Solves a·x + b = 0 from slope and intercept, with the chosen form, then redraws the line.
void LinePage::calcular1Click() {
  show(firstDegree(context(), coefOf(Pendiente_), coefOf(Desfase_), explicita_->isChecked()));
  drawLine();
}

// lround rounds halves away from zero, so a typed shift of 2.5 passes 3 and −2.5 passes −3.
void LinePage::drawLine() {
  // dibujarClick: the line's texts, its graph and its table of values.
  const LineGraph graph =
      lineGraph(context(), coefOf(Pendiente_), coefOf(Desfase_), static_cast<int>(std::lround(parts::typedValue(ejey_))));
  show(graph.texts);
  PaintBox1_->setDrawing(graph.drawing);
  fillValueList(ValueListEditor1_, graph.table);
}

// The copies are written with signals blocked, otherwise each setValue would fire calcular1Click
// on its own; the single call after the block recomputes once with both values in place.
void LinePage::EditaChange() {
  {
    const QSignalBlocker quietSlope(Pendiente_), quietShift(Desfase_);
    Pendiente_->setValue(Edita_->value());
    Desfase_->setValue(Editb_->value());
  }
  calcular1Click();
}

// The other arrow follows the sender. The slope becomes position / 10, so position 15 gives 1.5,
// while the intercept is left as it is.
void LinePage::UpDownpendienteClick(UpDown* sender) {
  UpDown* other = sender == subea_ ? UpDownpendiente_ : subea_;
  other->setPosition(sender->position());
  {
    const QSignalBlocker quiet(Pendiente_);
    Pendiente_->setValue(sender->position() / 10.0);
  }
  calcular1Click();
}

// show already moves UpDownpendiente through its write; subea is reached only by hand, taking the
// same number truncated to int.
void LinePage::arChange() {
  const Writes writes = implicitToExplicit(context(), coefOf(ar_), coefOf(br_), coefOf(cr_));
  show(writes);
  for (const Write& w : writes)
    if (w.control == "UpDownpendiente") subea_->setPosition(static_cast<int>(w.number));
  // The slope and the intercept changed: the equation and the line follow.
  calcular1Click();
}

// Explicit mode enables slope, arrows and intercept and disables A, B and C; implicit mode does
// the reverse. The two form labels are reset to their constant texts and take the radio buttons'
// tooltips.
void LinePage::explicitaClick() {
  const bool explicitForm = explicita_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Pendiente_), static_cast<QWidget*>(UpDownpendiente_),
                     static_cast<QWidget*>(Desfase_)})
    w->setEnabled(explicitForm);
  for (NumericEdit* e : {ar_, br_, cr_}) e->setEnabled(!explicitForm);
  Labelimplicita_->setText(QString::fromLatin1(kImplicitForm));
  Labelexplicita_->setText(QString::fromLatin1(kExplicitForm));
  Labelexplicita_->setToolTip(explicita_->toolTip());
  Labelimplicita_->setToolTip(implicita_->toolTip());
}

// Both arrows go to 0, and all seven fields go to 0 with signals blocked, so neither
// calcular1Click, EditaChange nor arChange fires per field; one recompute follows.
void LinePage::resetClick() {
  UpDownpendiente_->setPosition(0);
  subea_->setPosition(0);
  for (NumericEdit* e : {Pendiente_, Desfase_, ar_, br_, cr_, Edita_, Editb_}) {
    const QSignalBlocker quiet(e);
    e->setValue(0);
  }
  calcular1Click();
}

// Shows the solver's geometry notice in a message box.
void LinePage::Infor2Click() { window_.services().message(geometryNotice(context())); }

// ---- grado2 ------------------------------------------------------------

QuadraticPage::QuadraticPage(QWidget* sheet, modframe::ModuleWindow& window)
    : EquationPage(sheet, window, QStringLiteral("Panel10")) {
  auto* column = new QVBoxLayout(form_);
  column->setContentsMargins(0, 0, 0, 0);
  QGridLayout* g = nullptr;
  QGroupBox* complete = group(form_, QStringLiteral("GroupGrado2"),
                              QStringLiteral("Ecuación completa:  a·x² + b·x + c = 0"), &g);
  auto* coefs = new QHBoxLayout;
  // a, b and c start at 1. flechaa starts at 10 because it counts tenths of a, while flechab and
  // flechac count whole units.
  Editc21_ = coefficient(complete, QStringLiteral("Editc21"), 1);
  Editc22_ = coefficient(complete, QStringLiteral("Editc22"), 1);
  Editc23_ = coefficient(complete, QStringLiteral("Editc23"), 1);
  flechaa_ = arrows(complete, QStringLiteral("flechaa"), 10, -kSlopeLimit, kSlopeLimit);
  flechab_ = arrows(complete, QStringLiteral("flechab"), 1, -kSlopeLimit, kSlopeLimit);
  flechac_ = arrows(complete, QStringLiteral("flechac"), 1, -kSlopeLimit, kSlopeLimit);
  const std::tuple<NumericEdit*, UpDown*, int, const char*> fields[] = {
      {Editc21_, flechaa_, 210, "Coef. a:"}, {Editc22_, flechab_, 211, "Coef. b:"}, {Editc23_, flechac_, 212, "Coef. c:"}};
  for (const auto& [edit, updown, tag, text] : fields) {
    coefs->addWidget(caption(complete, QStringLiteral("Label_") + edit->objectName(), tag, QString::fromUtf8(text)));
    coefs->addWidget(edit);
    coefs->addWidget(updown);
  }
  coefs->addStretch(1);
  g->addLayout(coefs, 0, 0, 1, 3);
  g->addWidget(result(complete, QStringLiteral("Labelecugrado2")), 1, 0, 1, 3);
  g->addWidget(caption(complete, QStringLiteral("Label_discri"), 213, QStringLiteral("Discriminante (b² - 4ac):")), 2, 0);
  g->addWidget(result(complete, QStringLiteral("Labeldiscri")), 2, 1, 1, 2);
  int row = 3;
  for (const char* name : {"Labelx1", "Labelx2"}) g->addWidget(result(complete, QString::fromLatin1(name)), row++, 0, 1, 3);
  g->addWidget(caption(complete, QStringLiteral("Label_factores"), 214, QStringLiteral("Factorización:")), row, 0);
  g->addWidget(result(complete, QStringLiteral("Labelecugrado4")), row++, 1, 1, 2);
  for (const char* name : {"Labelgraf1", "Labelgraf5", "Labelgraf3", "Labelgraf4", "Labelgraf2", "Labelderivada"})
    g->addWidget(result(complete, QString::fromLatin1(name)), row++, 0, 1, 3);
  // The function's traits.
  g->addWidget(caption(complete, QStringLiteral("Label_funcion"), 215, QStringLiteral("* Función:")), row, 0);
  g->addWidget(result(complete, QStringLiteral("labelecugrado5")), row++, 1, 1, 2);
  g->addWidget(caption(complete, QStringLiteral("Label_coefa"), 216, QStringLiteral("* Coeficiente a:")), row, 0);
  g->addWidget(result(complete, QStringLiteral("Labelcoefa")), row++, 1, 1, 2);
  // The concavity caption sits in column 0 with its text and both shape pictures beside it; the
  // solvers' Visible writes decide which picture shows.
  g->addWidget(result(complete, QStringLiteral("Labelconca")), row, 0);
  auto* shape = new QHBoxLayout;
  shape->addWidget(result(complete, QStringLiteral("Labelconcava")));
  shape->addWidget(shapePicture(complete, QStringLiteral("concava"), true));
  shape->addWidget(shapePicture(complete, QStringLiteral("Convexa"), false));
  shape->addStretch(1);
  g->addLayout(shape, row++, 1, 1, 2);
  g->addWidget(caption(complete, QStringLiteral("Label_simetria"), 217, QStringLiteral("* Simetría:")), row, 0);
  g->addWidget(result(complete, QStringLiteral("LabelSimetrica")), row++, 1, 1, 2);
  g->addWidget(caption(complete, QStringLiteral("Label_simetria2"), 218, QStringLiteral("* Simétrica respecto al eje Y:")), row, 0);
  g->addWidget(result(complete, QStringLiteral("Labelsimetrica2")), row++, 1, 1, 2);
  g->addWidget(caption(complete, QStringLiteral("Label_origen"), 219, QStringLiteral("* Pasa por el origen:")), row, 0);
  g->addWidget(result(complete, QStringLiteral("Labelorigen")), row++, 1, 1, 2);
  g->setColumnStretch(2, 1);
  column->addWidget(complete);

  QGroupBox* incomplete = group(form_, QStringLiteral("GroupIncompletas"), QStringLiteral("Ecuaciones incompletas"), &g);
  // The incomplete equations start at 0.
  editia1_ = coefficient(incomplete, QStringLiteral("editia1"), 0);
  Editib1_ = coefficient(incomplete, QStringLiteral("Editib1"), 0);
  Editi4_ = coefficient(incomplete, QStringLiteral("Editi4"), 0);
  Editi5_ = coefficient(incomplete, QStringLiteral("Editi5"), 0);
  g->addWidget(caption(incomplete, QStringLiteral("Label_sinc"), 220, QStringLiteral("a·x² + b·x = 0")), 0, 0, 1, 4);
  g->addWidget(caption(incomplete, QStringLiteral("Label_editia1"), 221, QStringLiteral("a:")), 1, 0);
  g->addWidget(editia1_, 1, 1);
  g->addWidget(caption(incomplete, QStringLiteral("Label_Editib1"), 222, QStringLiteral("b:")), 1, 2);
  g->addWidget(Editib1_, 1, 3);
  g->addWidget(caption(incomplete, QStringLiteral("Label_x1cero"), 223, QStringLiteral("-> x1 = 0")), 1, 4);
  g->addWidget(result(incomplete, QStringLiteral("Labeli1")), 1, 5);
  g->addWidget(caption(incomplete, QStringLiteral("Label_sinb"), 224, QStringLiteral("a·x² + c = 0")), 2, 0, 1, 4);
  g->addWidget(caption(incomplete, QStringLiteral("Label_Editi4"), 225, QStringLiteral("a:")), 3, 0);
  g->addWidget(Editi4_, 3, 1);
  g->addWidget(caption(incomplete, QStringLiteral("Label_Editi5"), 226, QStringLiteral("c:")), 3, 2);
  g->addWidget(Editi5_, 3, 3);
  g->addWidget(result(incomplete, QStringLiteral("Labeli2")), 3, 4, 1, 2);
  g->setColumnStretch(5, 1);
  column->addWidget(incomplete);

  QGroupBox* biquad = group(form_, QStringLiteral("GroupBicuadrada"),
                            QStringLiteral("Ecuación bicuadrada:  a·x⁴ + b·x² + c = 0"), &g);
  bicua_a_ = coefficient(biquad, QStringLiteral("bicua_a"), 0);
  bicua_b_ = coefficient(biquad, QStringLiteral("bicua_b"), 0);
  bicua_c_ = coefficient(biquad, QStringLiteral("bicua_c"), 0);
  auto* bcoefs = new QHBoxLayout;
  const std::tuple<NumericEdit*, int, const char*> bfields[] = {
      {bicua_a_, 227, "a:"}, {bicua_b_, 228, "b:"}, {bicua_c_, 229, "c:"}};
  for (const auto& [edit, tag, text] : bfields) {
    bcoefs->addWidget(caption(biquad, QStringLiteral("Label_") + edit->objectName(), tag, QString::fromUtf8(text)));
    bcoefs->addWidget(edit);
  }
  bcoefs->addStretch(1);
  g->addLayout(bcoefs, 0, 0, 1, 3);
  g->addWidget(caption(biquad, QStringLiteral("Label_cambio"), 230, QStringLiteral("x² = t  ->  a·t² + b·t + c = 0")), 1, 0, 1, 3);
  g->addWidget(result(biquad, QStringLiteral("Labelbicua1")), 2, 0);
  g->addWidget(result(biquad, QStringLiteral("Labelbicuax1")), 2, 1);
  g->addWidget(result(biquad, QStringLiteral("Labelbicuax2")), 2, 2);
  g->addWidget(result(biquad, QStringLiteral("Labelbicua2")), 3, 0);
  g->addWidget(result(biquad, QStringLiteral("Labelbicuax3")), 3, 1);
  g->addWidget(result(biquad, QStringLiteral("Labelbicuax4")), 3, 2);
  g->addWidget(result(biquad, QStringLiteral("Labelbicua3")), 4, 0);
  g->addWidget(result(biquad, QStringLiteral("Labelbicua4")), 4, 1, 1, 2);
  g->setColumnStretch(2, 1);
  column->addWidget(biquad);
  column->addStretch(1);

  // The drawing's caption and the function it draws, above the panel.
  auto* panelColumn = new QVBoxLayout(drawing_->panel());
  panelColumn->setContentsMargins(6, 4, 6, 4);
  panelColumn->addWidget(result(drawing_->panel(), QStringLiteral("Labelecugrado3")));
  // The shared graph panel (with `labelzoom`) is moved in here when the
  // page is shown.
  auto* host = new QWidget(drawing_->panel());
  host->setObjectName(QStringLiteral("HostGrafica_grado2"));
  auto* hostLayout = new QVBoxLayout(host);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  panelColumn->addWidget(host, 1);
  // Only a pageShown naming this sheet attaches the shared panel here.
  connect(&window, &modframe::ModuleWindow::pageShown, this, [this, host](const QString& page) {
    if (page == sheet_->objectName()) run("grado2Show", [this, host] { grado2Show(host); });
  });

  for (NumericEdit* e : {Editc21_, Editc22_, Editc23_})
    connect(e, &NumericEdit::changed, this, [this] { run("calcugrado2Click", [this] { calcugrado2Click(); }); });
  // Typing keeps the arrows in step: b and c round to whole units, and a is scaled by 10 first, so
  // a = 1.25 gives lround(12.5) = 13.
  connect(Editc22_, &NumericEdit::changed, this, [this] { flechab_->setPosition(int(std::lround(Editc22_->value()))); });
  connect(Editc23_, &NumericEdit::changed, this, [this] { flechac_->setPosition(int(std::lround(Editc23_->value()))); });
  connect(Editc21_, &NumericEdit::changed, this, [this] { flechaa_->setPosition(int(std::lround(Editc21_->value() * 10))); });
  connect(flechaa_, &UpDown::clicked, this, [this] { run("flechaaChanging", [this] { flechaaChanging(); }); });
  // The arrows of b and c step their coefficient by whole units.
  connect(flechab_, &UpDown::clicked, this, [this] { Editc22_->setValue(flechab_->position()); });
  connect(flechac_, &UpDown::clicked, this, [this] { Editc23_->setValue(flechac_->position()); });
  for (NumericEdit* e : {editia1_, Editib1_})
    connect(e, &NumericEdit::changed, this, [this] { run("editia1Change", [this] { editia1Change(); }); });
  for (NumericEdit* e : {Editi4_, Editi5_})
    connect(e, &NumericEdit::changed, this, [this] { run("Editi4Change", [this] { Editi4Change(); }); });
  for (NumericEdit* e : {bicua_a_, bicua_b_, bicua_c_})
    connect(e, &NumericEdit::changed, this, [this] { run("bicua_aChange", [this] { bicua_aChange(); }); });
  followPrecision();
  // A page is built on its first showing, after that showing was told: the
  // shared panel comes here now.
  run("grado2Show", [this, host] { grado2Show(host); });
  run("bicua_aChange", [this] { bicua_aChange(); });
}

// a = 0 leaves no parabola, so the shared panel is cleared instead.
void QuadraticPage::calcugrado2Click() {
  show(quadratic(context(), coefOf(Editc21_), coefOf(Editc22_), coefOf(Editc23_)));
  drawParabola(Editc21_->value() == 0);
}

// The shared panel belongs to whichever page last attached it; while another page holds it, this
// page does not draw.
void QuadraticPage::drawParabola(bool empty) {
  // Drawn only while the shared panel is on this page; showing the page
  // redraws it.
  SharedGraphPanel* panel = SharedGraphPanel::of(window_);
  if (panel->hostPage() != sheet_->objectName()) return;
  if (empty)
    panel->clear();
  else
    panel->draw(FunctionKind::Parabola, Editc21_->value(), Editc22_->value(), Editc23_->value());
}

// Moves the shared panel into host under this sheet's name and hands it calcugrado2Click as its
// callback.
void QuadraticPage::grado2Show(QWidget* host) {
  SharedGraphPanel::of(window_)->attach(host, sheet_->objectName(), 0, [this] { calcugrado2Click(); });
}

// Not signal-blocked, so changed fires: position 15 gives a = 1.5, reruns calcugrado2Click and
// sets flechaa back to lround(15) = 15.
void QuadraticPage::flechaaChanging() {
  // a moves in tenths with its arrows.
  Editc21_->setValue(flechaa_->position() / 10.0);
}

// show writes fields with signals blocked, so any value the solver copies into the complete
// equation would not recompute it by itself; hence the explicit call.
void QuadraticPage::editia1Change() {
  show(incompleteNoC(context(), coefOf(editia1_), coefOf(Editib1_)));
  calcugrado2Click();
}

// No writes means nothing to show, and the complete equation is not recomputed either.
void QuadraticPage::Editi4Change() {
  const Writes writes = incompleteNoB(context(), coefOf(Editi4_), coefOf(Editi5_));
  if (writes.empty()) return;
  show(writes);
  calcugrado2Click();
}

// The complete and biquadratic equations are fully recomputed. From the incomplete ones, only Text
// writes are kept, so their numeric writes are not repeated here.
void QuadraticPage::precisionChanged() {
  calcugrado2Click();
  bicua_aChange();
  // The incomplete equations' roots only: their copy into the complete
  // equation belongs to a change of their own coefficients.
  Writes roots;
  // Each Writes is taken by value, so moving its elements out leaves the solvers' results
  // untouched.
  for (Writes writes : {incompleteNoC(context(), coefOf(editia1_), coefOf(Editib1_)),
                        incompleteNoB(context(), coefOf(Editi4_), coefOf(Editi5_))})
    for (Write& w : writes)
      if (w.kind == Write::Kind::Text) roots.push_back(std::move(w));
  show(roots);
}

void QuadraticPage::bicua_aChange() { show(biquadratic(context(), coefOf(bicua_a_), coefOf(bicua_b_), coefOf(bicua_c_))); }

// ---- sistemas ----------------------------------------------------------

SystemsPage::SystemsPage(QWidget* sheet, modframe::ModuleWindow& window)
    : EquationPage(sheet, window, QStringLiteral("Panel11"), 1) {
  auto* column = new QVBoxLayout(form_);
  column->setContentsMargins(0, 0, 0, 0);
  QGridLayout* g = nullptr;
  QGroupBox* two = group(form_, QStringLiteral("GroupSistema2"),
                         QStringLiteral("Sistema de 2 ecuaciones:  A·x + B·y = C ;  D·x + E·y = F"), &g);
  // Field i goes to row i / 3 and column pair (i % 3) × 2, with caption letter A + i and tag 240 +
  // i. For example, i = 4 is "Coef. E" on row 1, columns 2–3.
  const char* const twoNames[] = {"a1", "b1", "c1", "d1", "e1", "f1"};
  for (int i = 0; i < 6; ++i) {
    const QString name = QString::fromLatin1(twoNames[i]);
    two_[i] = coefficient(two, name, 0);
    const int row = i / 3, col = (i % 3) * 2;
    g->addWidget(caption(two, QStringLiteral("Label_") + name, 240 + i, QStringLiteral("Coef. ") + QChar(u'A' + i)), row, col);
    g->addWidget(two_[i], row, col + 1);
  }
  g->addWidget(result(two, QStringLiteral("Labelsis1")), 2, 0, 1, 7);
  g->addWidget(result(two, QStringLiteral("Labelsis2")), 3, 0, 1, 7);
  // The solutions go in read-only result fields, whose menu allows copying.
  g->addWidget(resultField(two, QStringLiteral("Labelx"), window), 4, 0, 1, 4);
  g->addWidget(resultField(two, QStringLiteral("Labely"), window), 5, 0, 1, 4);
  g->setColumnStretch(6, 1);
  column->addWidget(two);

  QGroupBox* three = group(form_, QStringLiteral("GroupSistema3"),
                           QStringLiteral("Sistema de 3 ecuaciones (regla de Cramer):  Ai·x + Bi·y + Ci·z = Di"), &g);
  // Equation eq = i / 4 and column col = i % 4. The name is a letter a–d plus 21 + eq, and the
  // caption is "Coef." with letter A–D plus eq + 1. For example, i = 5 gives "b22", "Coef. B2",
  // tag 255, row 1, columns 2–3.
  for (int i = 0; i < 12; ++i) {
    const int eq = i / 4, col = i % 4;
    const QString name = QStringLiteral("%1%2").arg(QChar(u'a' + col)).arg(21 + eq);
    three_[i] = coefficient(three, name, 0);
    g->addWidget(caption(three, QStringLiteral("Label_") + name, 250 + i,
                         QStringLiteral("Coef. %1%2").arg(QChar(u'A' + col)).arg(eq + 1)),
                 eq, col * 2);
    g->addWidget(three_[i], eq, col * 2 + 1);
  }
  int row = 3;
  for (const char* name : {"Labelsis3", "Labelsis4", "Labelsis5"})
    g->addWidget(result(three, QString::fromLatin1(name)), row++, 0, 1, 9);
  g->addWidget(caption(three, QStringLiteral("Label_igualadas"), 262, QStringLiteral("Igualadas a cero:")), row++, 0, 1, 9);
  for (const char* name : {"Labelsis6", "Labelsis7", "Labelsis8", "labelx222", "labely222", "Labelz222"})
    g->addWidget(result(three, QString::fromLatin1(name)), row++, 0, 1, 9);
  for (const char* name : {"labelx22", "labely22", "Labelz22"})
    g->addWidget(resultField(three, QString::fromLatin1(name), window), row++, 0, 1, 5);
  g->setColumnStretch(8, 1);
  column->addWidget(three);
  column->addStretch(1);

  for (NumericEdit* e : two_)
    connect(e, &NumericEdit::changed, this, [this] { run("a1Change", [this] { a1Change(); }); });
  for (NumericEdit* e : three_)
    connect(e, &NumericEdit::changed, this, [this] { run("a21Change", [this] { a21Change(); }); });
  // Both systems are solved once at start, after precision is followed.
  followPrecision();
  run("a1Change", [this] { a1Change(); });
  run("a21Change", [this] { a21Change(); });
}

// The six coefficients are passed in field order A to F.
void SystemsPage::a1Change() {
  std::array<Coef, 6> k;
  for (std::size_t i = 0; i < k.size(); ++i) k[i] = coefOf(two_[i]);
  show(system2(context(), k));
}

// The twelve coefficients are passed in field order, four per equation.
void SystemsPage::a21Change() {
  std::array<Coef, 12> k;
  for (std::size_t i = 0; i < k.size(); ++i) k[i] = coefOf(three_[i]);
  show(system3(context(), k));
}

// ---- the factory -------------------------------------------------------

void addEquationPages(modframe::PageFactory& pages) {
  // Each page is parented to its sheet, which owns it.
  pages.add(QStringLiteral("recta"), [](QWidget* sheet, modframe::ModuleWindow& window) { new LinePage(sheet, window); });
  pages.add(QStringLiteral("grado2"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new QuadraticPage(sheet, window); });
  pages.add(QStringLiteral("sistemas"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new SystemsPage(sheet, window); });
}

}  // namespace numira::poly
