/*
 * Builds the two space pages: 3D-I for scalar, vector and mixed products of three vectors, and
 * 3D-II for the line or plane through points A, B and C. Each page sits in a scroll area and holds
 * nine stepped inputs, result fields, determinant tables and cover panels, and is then handed to
 * the module. One handler per page reads every field, takes the mode from the radio buttons, calls
 * the space computation and passes its Outcome to present. present switches the inner stacked
 * page, fills the tables from text writes and leaves the rest to the module's show. The handler
 * runs at build time and on every field change or radio click.
 */
#include "geom/pages/space3dpages.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>

#include <array>
#include <functional>

#include "base/notation.h"
#include "geom/pages/geommodule.h"
#include "geom/space.h"
#include "modframe/modulewindow.h"
#include "modframe/pageparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"

namespace numira::geom {

namespace {

using widgets::NumericEdit;
namespace parts = modframe::parts;

constexpr int kInputLimit = 32000;

// An input of the pages: tag 5, up-down arrows stepping by 1.
NumericEdit* input(QWidget* parent, const QString& name, double start, const QString& hint = {}) {
  // steppedField wraps the edit in a container, so callers add e->parentWidget() to their layouts.
  NumericEdit* e = parts::steppedField(parent, name, 5, 2, -kInputLimit, kInputLimit, start);
  if (!hint.isEmpty()) e->setToolTip(hint);
  return e;
}

// A read-only number field of the results, 4 decimals.
NumericEdit* resultNumber(QWidget* parent, const QString& name, const QString& hint) {
  auto* e = new NumericEdit(parent);
  e->setObjectName(name);
  e->setTag(0);
  e->setDisplayFormat(widgets::DisplayFormat::Plain);
  e->setDecimals(kSpaceResultDecimals);
  e->setReadOnly(true);
  e->setMinimumWidth(70);
  e->setMaximumWidth(100);
  e->setToolTip(hint);
  return e;
}

// A read-only text field the handlers write.
QLineEdit* resultText(QWidget* parent, const QString& name, const QString& hint, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setMinimumWidth(width);
  e->setToolTip(hint);
  return e;
}

// A small determinant grid, its cells written row by row.
QTableWidget* grid(QWidget* parent, const QString& name, int size) {
  // Cells are 44 px wide for size 3 and 36 px for size 2, and rows are 20 px. The fixed size adds
  // the frame on both sides: a 3×3 grid with frame f is 132 + 2f by 60 + 2f.
  auto* t = new QTableWidget(size, size, parent);
  t->setObjectName(name);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->horizontalHeader()->setDefaultSectionSize(size == 3 ? 44 : 36);
  t->verticalHeader()->setDefaultSectionSize(20);
  // No editing, selection or focus: the cells only show what present writes into them.
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->setFocusPolicy(Qt::NoFocus);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int cell = size == 3 ? 44 : 36;
  t->setFixedSize(cell * size + 2 * t->frameWidth(), 20 * size + 2 * t->frameWidth());
  return t;
}

// A plain panel laid over other controls to cover them.
QFrame* cover(QWidget* parent, const QString& name) {
  // The filled background hides whatever lies under the panel once it is raised above it.
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setAutoFillBackground(true);
  f->setFrameShape(QFrame::NoFrame);
  return f;
}

QRadioButton* choice(QWidget* parent, const QString& name, const QString& caption) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(name);
  return r;
}

// Pairs the typed value with the text the field shows.
ShownValue readField(const NumericEdit* edit) { return {parts::typedValue(edit), edit->text().toStdString()}; }

// Shows a handler's outcome: the inner page, the grids' rows, then the
// module's writes and its message.
void present(QWidget* root, modframe::ModuleWindow& window, const Outcome& outcome) {
  // Text writes are grouped per table, in arrival order, so the first text write for a table fills
  // row 0, the second row 1, and so on.
  QMap<QString, QStringList> rows;
  for (const Write& w : outcome.writes) {
    const QString name = QString::fromStdString(w.control);
    // A numeric write to the kProductPages control selects the stacked page; its number is
    // truncated to an int index.
    if (name == QLatin1String(kProductPages) && w.kind == Write::Kind::Number) {
      if (auto* pages = root->findChild<QStackedWidget*>(name)) pages->setCurrentIndex(static_cast<int>(w.number));
    } else if (w.kind == Write::Kind::Text && root->findChild<QTableWidget*>(name) != nullptr) {
      rows[name] << QString::fromStdString(w.text);
    }
  }
  for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
    auto* table = root->findChild<QTableWidget*>(it.key());
    // Rows beyond rowCount and cells beyond columnCount are dropped. Shorter lists leave the
    // remaining cells as they were.
    for (int r = 0; r < it.value().size() && r < table->rowCount(); ++r) {
      const QStringList cells = it.value()[r].split(QLatin1String(kCellSeparator));
      for (int c = 0; c < cells.size() && c < table->columnCount(); ++c) {
        // Each cell gets a new item. setItem gives it to the table, which deletes the item it
        // replaces.
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(r, c, item);
      }
    }
  }
  // The module's show runs after the tables are filled.
  GeomModule::of(window).show(root, outcome);
}

// Reads the notation afresh on each call.
SpaceContext contextOf(modframe::ModuleWindow& window) {
  return {base::Notation::current(), GeomModule::of(window).texts()};
}

// A page's contents in a scroll area, for windows smaller than the page.
QWidget* scrolled(QWidget* sheet) {
  // widgetResizable lets the form grow with the viewport and scroll when the window is smaller.
  // Names derived from the sheet's name keep each page's scroll area and form distinct.
  auto* scroll = new QScrollArea(sheet);
  scroll->setObjectName(QStringLiteral("Scroll_") + sheet->objectName());
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* form = new QWidget(scroll);
  form->setObjectName(QStringLiteral("Form_") + sheet->objectName());
  scroll->setWidget(form);
  // The sheet must already have a layout.
  sheet->layout()->addWidget(scroll);
  return form;
}

}  // namespace

// ---- 3D-I: vectors ------------------------------------------------------

void buildSpace1Page(QWidget* sheet, modframe::ModuleWindow& window) {
  // The form carries one column holding the vectors group, with a stretch under it.
  QWidget* form = scrolled(sheet);
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(4, 4, 4, 4);

  QGridLayout* g = nullptr;
  QGroupBox* box =
      parts::group(form, QStringLiteral("GroupVectores"),
                   QStringLiteral("Vectores en el espacio: Producto escalar, vectorial y mixto "), &g);
  column->addWidget(box);
  column->addStretch(1);

  // The "Componentes" header spans grid columns 1–3, above the three component inputs.
  g->addWidget(parts::label(box, QStringLiteral("Label600"), 600, QStringLiteral("Componentes")), 0, 1, 1, 3,
               Qt::AlignCenter);
  g->addWidget(parts::label(box, QStringLiteral("Label601"), 601, QStringLiteral("Componente cartesiana")), 0, 4);
  g->addWidget(parts::label(box, QStringLiteral("Label602"), 602, QStringLiteral("Módulo")), 0, 6);

  struct Row {
    const char* letter;
    const char* fields[3];
    double start;
    const char* carte;
    const char* mod;
  };
  // u starts at (0, 0, 0); v and w start at (1, 1, 1).
  const Row rows[] = {{"u", {"ux", "uy", "uz"}, 0, "ucarte", "umod"},
                      {"v", {"vx", "vy", "vz"}, 1, "vcarte", "vmod"},
                      {"w", {"wx", "wy", "wz"}, 1, "wcarte", "wmod"}};
  // fields[r][k] holds vector r (u, v, w) and component k. The handler copies this array of
  // pointers.
  std::array<std::array<NumericEdit*, 3>, 3> fields{};
  for (int r = 0; r < 3; ++r) {
    const Row& row = rows[r];
    const QString letter = QString::fromLatin1(row.letter);
    g->addWidget(parts::label(box, QStringLiteral("Letra") + letter, 0, letter), r + 1, 0);
    for (int k = 0; k < 3; ++k) {
      // The hint reads letter and component number, for example "u1".
      fields[r][k] = input(box, QString::fromLatin1(row.fields[k]), row.start, letter + QString::number(k + 1));
      g->addWidget(fields[r][k]->parentWidget(), r + 1, k + 1);
    }
    g->addWidget(resultText(box, QString::fromLatin1(row.carte),
                            QStringLiteral("Componente cartesiana del vector ") + letter, 150),
                 r + 1, 4);
    // Shows "|u| =" and so on before each modulus field.
    g->addWidget(parts::label(box, QStringLiteral("Barras") + letter, 0, u'|' + letter + QStringLiteral("| =")), r + 1,
                 5);
    g->addWidget(resultNumber(box, QString::fromLatin1(row.mod), QStringLiteral("módulo del vector ") + letter), r + 1,
                 6);
  }
  // The cartesian and modulus results of w start disabled.
  box->findChild<QWidget*>(QStringLiteral("wcarte"))->setEnabled(false);
  box->findChild<QWidget*>(QStringLiteral("wmod"))->setEnabled(false);
  // `tapa` lies over the row of w until the mixed product needs it.
  QFrame* tapa = cover(box, QStringLiteral("tapa"));
  // tapa spans row 3, the row of w, across all seven columns. raise() puts it above that row's
  // widgets.
  g->addWidget(tapa, 3, 0, 1, 7);
  tapa->raise();

  auto* choices = new QHBoxLayout;
  auto* escalar = choice(box, QStringLiteral("Radioescalar"), QStringLiteral("Calcular producto escalar:"));
  auto* vectorial = choice(box, QStringLiteral("Radiovectorial"), QStringLiteral("Calcular producto vectorial:"));
  auto* mixto = choice(box, QStringLiteral("Radiomixto"), QStringLiteral("Calcular producto mixto:"));
  // Scalar is checked at first, so the first run computes the scalar product.
  escalar->setChecked(true);
  choices->addWidget(escalar);
  choices->addWidget(vectorial);
  choices->addWidget(mixto);
  choices->addStretch(1);
  g->addLayout(choices, 4, 0, 1, 7);

  // The stacked widget is named kProductPages so present can switch it from a numeric write. The
  // scalar page is index 0 and the vector page index 1, in the order they are added.
  auto* pages = new QStackedWidget(box);
  pages->setObjectName(QLatin1String(kProductPages));
  g->addWidget(pages, 5, 0, 1, 7);
  g->setColumnStretch(4, 1);

  // The scalar product and the angle between u and v.
  auto* scalarPage = new QWidget(pages);
  scalarPage->setObjectName(QStringLiteral("TabEscalar"));
  auto* sp = new QVBoxLayout(scalarPage);
  sp->setContentsMargins(4, 6, 4, 4);
  sp->addWidget(parts::label(scalarPage, QStringLiteral("Label610"), 610,
                             QStringLiteral("(u) · (v) = u1·v1 + u2·v2 + u3·v3 = |u| · |v| · cos (u^v)")));
  // Four bold, wrapping labels that the handler's writes fill.
  for (const char* name : {"escalar", "Escalar2", "Escalar3", "Escalar4"}) {
    QLabel* l = parts::flowing(parts::pageLabel(scalarPage, QString::fromLatin1(name)));
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    sp->addWidget(l);
  }
  sp->addStretch(1);
  pages->addWidget(scalarPage);

  // The vector product by its determinant, and the mixed product.
  auto* vectorPage = new QWidget(pages);
  vectorPage->setObjectName(QStringLiteral("TabVectorial"));
  auto* vp = new QGridLayout(vectorPage);
  vp->setContentsMargins(4, 6, 4, 4);
  vp->setHorizontalSpacing(4);
  vp->addWidget(parts::label(vectorPage, QStringLiteral("Label620"), 620, QStringLiteral("u × v =")), 0, 0);
  // The 3×3 det table is followed by the 2×2 tables deti, detj and detk with the captions "= i ·",
  // "- j ·" and "+ k ·", laying out the expansion along the first row.
  vp->addWidget(grid(vectorPage, QStringLiteral("det"), 3), 0, 1);
  vp->addWidget(parts::label(vectorPage, QStringLiteral("Label621"), 621, QStringLiteral("= i ·")), 0, 2);
  vp->addWidget(grid(vectorPage, QStringLiteral("deti"), 2), 0, 3);
  vp->addWidget(parts::label(vectorPage, QStringLiteral("Label622"), 622, QStringLiteral("- j ·")), 0, 4);
  vp->addWidget(grid(vectorPage, QStringLiteral("detj"), 2), 0, 5);
  vp->addWidget(parts::label(vectorPage, QStringLiteral("Label623"), 623, QStringLiteral("+ k ·")), 0, 6);
  vp->addWidget(grid(vectorPage, QStringLiteral("detk"), 2), 0, 7);
  vp->setColumnStretch(8, 1);
  auto* result = new QHBoxLayout;
  result->addWidget(parts::label(vectorPage, QStringLiteral("Label624"), 624, QStringLiteral("u × v =")));
  result->addWidget(resultText(vectorPage, QStringLiteral("resulvecto"),
                               QStringLiteral("Vector resultado del producto vectorial"), 220));
  result->addSpacing(8);
  result->addWidget(parts::label(vectorPage, QStringLiteral("Label625"), 625, QStringLiteral("|u × v| =")));
  result->addWidget(resultNumber(vectorPage, QStringLiteral("modvectorial"), QString()));
  result->addStretch(1);
  vp->addLayout(result, 1, 0, 1, 9);
  // The mixed-product panel starts hidden and sits under the vector result row.
  auto* panelmixto = new QFrame(vectorPage);
  panelmixto->setObjectName(QStringLiteral("panelmixto"));
  auto* mp = new QVBoxLayout(panelmixto);
  mp->setContentsMargins(0, 4, 0, 0);
  mp->addWidget(parts::label(panelmixto, QStringLiteral("Label626"), 626,
                             QStringLiteral("[u, v, w] = (w) · (u × v)")));
  QLabel* labelmixto = parts::flowing(parts::pageLabel(panelmixto, QStringLiteral("Labelmixto")));
  QFont bold = labelmixto->font();
  bold.setBold(true);
  labelmixto->setFont(bold);
  mp->addWidget(labelmixto);
  panelmixto->setVisible(false);
  vp->addWidget(panelmixto, 2, 0, 1, 9);
  vp->setRowStretch(3, 1);
  pages->addWidget(vectorPage);

  GeomModule::of(window).adopt(sheet);

  // The handler stores a pointer to the window, so the window must outlive the box that owns these
  // connections.
  modframe::ModuleWindow* w = &window;
  auto run = [box, w, fields, escalar, mixto] {
    widgets::guarded("RadioescalarClick", [&] {
      auto vectorOf = [&fields](int r) {
        return Vector3{readField(fields[r][0]), readField(fields[r][1]), readField(fields[r][2])};
      };
      // Scalar when escalar is checked, otherwise Mixed when mixto is, and Vector in every other
      // case.
      const Product product =
          escalar->isChecked() ? Product::Scalar : (mixto->isChecked() ? Product::Mixed : Product::Vector);
      present(box, *w, vectorProducts(contextOf(*w), vectorOf(0), vectorOf(1), vectorOf(2), product));
    });
  };
  // Nine field connections and three radio connections share one handler, with the box as context.
  for (const auto& row : fields)
    for (NumericEdit* e : row) QObject::connect(e, &NumericEdit::changed, box, run);
  for (QRadioButton* r : {escalar, vectorial, mixto}) QObject::connect(r, &QRadioButton::clicked, box, run);
  // Fills the scalar results at build time.
  run();
}

// ---- 3D-II: the line and the plane through points ----------------------

void buildSpace2Page(QWidget* sheet, modframe::ModuleWindow& window) {
  // Same structure as 3D-I: a scrolled form with a single group and a stretch below it.
  QWidget* form = scrolled(sheet);
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(4, 4, 4, 4);

  QGridLayout* outer = nullptr;
  QGroupBox* box = parts::group(form, QStringLiteral("GroupEspacio"),
                                QStringLiteral("Geometría métrica en el espacio "), &outer);
  column->addWidget(box);
  column->addStretch(1);
  QGridLayout* g = nullptr;
  QGroupBox* inner = parts::group(box, QStringLiteral("GroupRectaPlano"),
                                  QStringLiteral("Ecuación de la recta y del plano"), &g);
  outer->addWidget(inner, 0, 0);

  g->addWidget(parts::label(inner, QStringLiteral("Label700"), 700, QStringLiteral("Puntos")), 0, 0);
  for (int k = 0; k < 3; ++k) {
    // Picks the axis letter x, y or z for header column k + 1.
    const QString axis = QString(QChar::fromLatin1("xyz"[k]));
    g->addWidget(parts::label(inner, QStringLiteral("Eje") + axis, 0, axis), 0, k + 1, Qt::AlignCenter);
  }
  struct Row {
    const char* point;
    const char* fields[3];
    double start;
  };
  // A starts at (0, 0, 0); B and C both start at (1, 1, 1).
  const Row rows[] = {{"A", {"x0", "y0", "z0"}, 0}, {"B", {"x1", "y1", "z1"}, 1}, {"C", {"x2", "y2", "z2"}, 1}};
  std::array<std::array<NumericEdit*, 3>, 3> fields{};
  for (int r = 0; r < 3; ++r) {
    const QString point = QString::fromLatin1(rows[r].point);
    g->addWidget(parts::label(inner, QStringLiteral("Punto") + point, 0, point), r + 1, 0);
    for (int k = 0; k < 3; ++k) {
      fields[r][k] = input(inner, QString::fromLatin1(rows[r].fields[k]), rows[r].start);
      g->addWidget(fields[r][k]->parentWidget(), r + 1, k + 1);
    }
  }
  // The vectors AB and AC and their lengths sit in columns 4–7, on the rows of B and C.
  g->addWidget(parts::label(inner, QStringLiteral("Label701"), 701, QStringLiteral("u = AB =")), 2, 4);
  g->addWidget(resultText(inner, QStringLiteral("Vectorab"), QStringLiteral("Vector AB"), 120), 2, 5);
  g->addWidget(parts::label(inner, QStringLiteral("Label702"), 702, QStringLiteral("|u| =")), 2, 6);
  g->addWidget(resultNumber(inner, QStringLiteral("distanciaab"), QStringLiteral("Distancia d")), 2, 7);
  g->addWidget(parts::label(inner, QStringLiteral("Label703"), 703, QStringLiteral("v = AC =")), 3, 4);
  g->addWidget(resultText(inner, QStringLiteral("vectorac"), QStringLiteral("Vector AC"), 120), 3, 5);
  g->addWidget(parts::label(inner, QStringLiteral("Label704"), 704, QStringLiteral("|v| =")), 3, 6);
  g->addWidget(resultNumber(inner, QStringLiteral("distanciaac"), QStringLiteral("Distancia d")), 3, 7);
  // `PanelC` lies over the row of C in line mode.
  QFrame* panelC = cover(inner, QStringLiteral("PanelC"));
  g->addWidget(panelC, 3, 0, 1, 8);
  panelC->raise();
  // Hidden at start because plane mode is the one checked below.
  panelC->setVisible(false);

  auto* choices = new QHBoxLayout;
  auto* recta = choice(inner, QStringLiteral("Radiorecta"), QStringLiteral("Calcular ecuación de la recta:"));
  auto* plano = choice(inner, QStringLiteral("RadioPlano"), QStringLiteral("Calcular ecuación del plano:"));
  // Plane is checked at first, so the first run computes the plane.
  plano->setChecked(true);
  choices->addWidget(recta);
  choices->addWidget(plano);
  choices->addStretch(1);
  g->addLayout(choices, 4, 0, 1, 8);

  // The equations: a formula caption on the left, the written one beside it.
  auto* eq = new QGridLayout;
  eq->setHorizontalSpacing(6);
  eq->setVerticalSpacing(3);
  g->addLayout(eq, 5, 0, 1, 8);
  g->setColumnStretch(5, 1);
  // Returns the label, so it can be bolded inside an addWidget call.
  auto bolded = [](QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  eq->addWidget(parts::pageLabel(inner, QStringLiteral("Labelecua"), QStringLiteral("Ecuación vectorial del plano:")),
                0, 0, 1, 3);
  eq->addWidget(parts::label(inner, QStringLiteral("Label710"), 710, QStringLiteral("(x , y , z) = A + k (u)")), 1, 0);
  eq->addWidget(parts::label(inner, QStringLiteral("Labelplano1"), 0, QStringLiteral(" + t (v)")), 1, 1);
  eq->addWidget(bolded(parts::flowing(parts::pageLabel(inner, QStringLiteral("vecto3D")))), 1, 2);
  eq->addWidget(parts::label(inner, QStringLiteral("Label711"), 711, QStringLiteral("Ecuaciones paramétricas:")), 2,
                0, 1, 3);
  // The texts " + t ( vi )" follow the line's captions in the plane's layout.
  auto* panelc2 = new QFrame(inner);
  panelc2->setObjectName(QStringLiteral("Panelc2"));
  auto* c2 = new QVBoxLayout(panelc2);
  c2->setContentsMargins(0, 0, 0, 0);
  c2->setSpacing(3);
  const char* axes[] = {"x", "y", "z"};
  for (int k = 0; k < 3; ++k) {
    const QString axis = QString::fromLatin1(axes[k]);
    const QString n = QString::number(k + 1);
    // With k = 0 the caption is Label712 with the text "x = x0 + k · u1"; Label713 and Label714
    // follow for y and z.
    eq->addWidget(parts::label(inner, QStringLiteral("Label") + QString::number(712 + k), 712 + k,
                               axis + QStringLiteral(" = ") + axis + QStringLiteral("0 + k · u") + n),
                  3 + k, 0);
    // Parat1 to Parat3 stack in panelc2, which spans rows 3–5 of column 1 beside those captions.
    c2->addWidget(parts::label(panelc2, QStringLiteral("Parat") + n, 0, QStringLiteral(" + t ( v") + n + QStringLiteral(" )")));
    eq->addWidget(bolded(parts::pageLabel(inner, QStringLiteral("para3d") + n)), 3 + k, 2);
  }
  eq->addWidget(panelc2, 3, 1, 3, 1);

  // The continuous equation of the line, covered by the plane's general
  // equation in plane mode.
  auto* extraBox = new QWidget(inner);
  extraBox->setObjectName(QStringLiteral("Continua"));
  auto* ex = new QHBoxLayout(extraBox);
  ex->setContentsMargins(0, 6, 0, 0);
  ex->addWidget(parts::label(extraBox, QStringLiteral("Label720"), 720, QStringLiteral("Ecuación continua:")));
  ex->addWidget(bolded(parts::pageLabel(extraBox, QStringLiteral("Extra"))), 1);
  eq->addWidget(extraBox, 6, 0, 1, 3, Qt::AlignTop);
  // panelc3 takes the same cell as extraBox, row 6 across columns 0–2. Raising it makes it cover
  // the continuous equation.
  auto* panelc3 = cover(inner, QStringLiteral("Panelc3"));
  auto* c3 = new QHBoxLayout(panelc3);
  c3->setContentsMargins(0, 6, 0, 0);
  c3->addWidget(parts::label(panelc3, QStringLiteral("Label730"), 730, QStringLiteral("Ecuación general del plano:")));
  c3->addWidget(grid(panelc3, QStringLiteral("DETP"), 3));
  c3->addWidget(parts::label(panelc3, QStringLiteral("Label731"), 731, QStringLiteral("= 0   ⇒")));
  c3->addWidget(bolded(parts::pageLabel(panelc3, QStringLiteral("detepla3"))), 1);
  eq->addWidget(panelc3, 6, 0, 1, 3);
  panelc3->raise();
  eq->setColumnStretch(2, 1);

  GeomModule::of(window).adopt(sheet);

  modframe::ModuleWindow* w = &window;
  // The handler is guarded under the name RadiorectaClick whichever control triggers it.
  auto run = [inner, w, fields, recta, plano] {
    widgets::guarded("RadiorectaClick", [&] {
      auto pointOf = [&fields](int r) {
        return Vector3{readField(fields[r][0]), readField(fields[r][1]), readField(fields[r][2])};
      };
      // Plane when plano is checked, Line when only recta is, and None when neither is.
      const Figure figure = plano->isChecked() ? Figure::Plane : (recta->isChecked() ? Figure::Line : Figure::None);
      present(inner, *w, lineOrPlane(contextOf(*w), pointOf(0), pointOf(1), pointOf(2), figure));
    });
  };
  // Every point field and both radios rerun the handler, with the inner group as context.
  for (const auto& row : fields)
    for (NumericEdit* e : row) QObject::connect(e, &NumericEdit::changed, inner, run);
  for (QRadioButton* r : {recta, plano}) QObject::connect(r, &QRadioButton::clicked, inner, run);
  // Fills the plane results at build time.
  run();
}

}  // namespace numira::geom
