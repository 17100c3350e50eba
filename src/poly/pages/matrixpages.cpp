/*
 * Builds the "Determinantes" and "Matrices" tabs and registers their builders with the page
 * factory. DeterminantPage keeps one grid whose visible size follows its order field, and
 * recomputes the determinant text through determinant() after every cell edit, order change or
 * random fill. MatricesPage keeps grids A, B and a result grid of one shared order. Radio choices
 * fill A or B, and editing A sets A back to user filling and refills B from the new A. The six
 * operation buttons run operate() and write its outcome. When an operation returns a matrix for
 * the determinant tab, it is stored on a DeterminantHolder child of the window, found by object
 * name, and loaded into the determinant page now if that page exists, or by the page's constructor
 * later.
 */
#include "poly/pages/matrixpages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "modframe/pagestyle.h"
#include "poly/pages/drawingpage.h"
#include "poly/pages/polyparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::poly {

namespace {

// Conversions between the std::string texts used by the solvers and the QString texts used by the
// widgets.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// Minimum and default column width of every grid, in pixels.
constexpr int kColumnWidth = 50;
// Object name under which suma_matClick creates the holder and the DeterminantPage constructor
// looks it up, so at most one holder is kept per window.
const char* const kHolderName = "MatrixDeterminantHolder";

// Where the inverse and the rank leave A for a determinant page not built
// yet: it loads it when it is built.
class DeterminantHolder : public QObject {
public:
  using QObject::QObject;
  // suma_matClick overwrites both fields right after it creates the holder, so these defaults are
  // never what a page loads.
  Cells cells = zeroCells();
  int order = kMaxOrder;
};

// Declared ahead because grid() calls it before its definition.
void fitColumns(QTableWidget* t);

// Text-only tool button with an expanding horizontal policy, so the operation buttons share the
// width of their grid row evenly.
QToolButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setProperty("tag", 0);
  b->setText(caption);
  b->setToolTip(hint);
  b->setCursor(modframe::kDedo);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return b;
}

// A 4 × 4 grid of texts; the rows and columns beyond the order are hidden,
// so a smaller order keeps the cells it hides.
QTableWidget* grid(QWidget* parent, const QString& name, const QString& hint) {
  // Always kMaxOrder × kMaxOrder; showOrder only hides, so every cell exists for the whole life of
  // the grid.
  auto* t = new QTableWidget(kMaxOrder, kMaxOrder, parent);
  t->setObjectName(name);
  t->setToolTip(hint);
  t->horizontalHeader()->setVisible(false);
  t->verticalHeader()->setVisible(false);
  t->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  t->verticalHeader()->setDefaultSectionSize(24);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every cell starts with an item holding "0", so read() and fitColumns() find an item in each
  // cell of these grids.
  for (int i = 0; i < kMaxOrder; ++i)
    for (int j = 0; j < kMaxOrder; ++j) t->setItem(i, j, new QTableWidgetItem(QStringLiteral("0")));
  fitColumns(t);
  // A typed cell widens its column too.
  QObject::connect(t, &QTableWidget::cellChanged, t, [t] { widgets::guarded("fitColumns", [t] { fitColumns(t); }); });
  return t;
}

// Columns as wide as their longest text, at least kColumnWidth, and the grid
// as large as its columns: an eliminated row such as "-0.3043" is never cut.
void fitColumns(QTableWidget* t) {
  // Starts from both frame borders; the visible columns are added next.
  int width = 2 * t->frameWidth();
  // Hidden columns are sized too, so a column already has its width when showOrder reveals it, but
  // only visible columns count toward the grid's width.
  for (int j = 0; j < kMaxOrder; ++j) {
    int needed = kColumnWidth;
    for (int i = 0; i < kMaxOrder; ++i)
      if (const QTableWidgetItem* item = t->item(i, j))
        needed = std::max(needed, t->fontMetrics().horizontalAdvance(item->text()) + 12);
    t->setColumnWidth(j, needed);
    if (!t->isColumnHidden(j)) width += t->columnWidth(j);
  }
  int height = 2 * t->frameWidth();
  for (int i = 0; i < kMaxOrder; ++i)
    if (!t->isRowHidden(i)) height += t->rowHeight(i);
  // Fixed to exactly the visible rows and columns, which is why both scroll bars can stay off.
  t->setFixedSize(width, height);
}

// For order 2, rows and columns 2 and 3 are hidden; their texts stay and come back if the order
// grows.
void showOrder(QTableWidget* t, int order) {
  for (int i = 0; i < kMaxOrder; ++i) {
    t->setRowHidden(i, i >= order);
    t->setColumnHidden(i, i >= order);
  }
  fitColumns(t);
}

// Reads all 16 cells, hidden ones included, each trimmed; a cell without an item gives an empty
// string.
Cells read(const QTableWidget* t) {
  Cells c;
  for (int i = 0; i < kMaxOrder; ++i)
    for (int j = 0; j < kMaxOrder; ++j) {
      const QTableWidgetItem* item = t->item(i, j);
      c[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = item ? s(item->text().trimmed()) : std::string();
    }
  return c;
}

// Writes cells without firing the grid's edit handler.
void write(QTableWidget* t, const Cells& c, int upTo = kMaxOrder) {
  // While the blocker lives, cellChanged is silent, so the page handlers and the grid's own width
  // fitting do not run; fitColumns is therefore called explicitly at the end.
  const QSignalBlocker quiet(t);
  // upTo limits rows and columns alike; with upTo equal to the order, the hidden cells beyond it
  // keep their texts.
  for (int i = 0; i < upTo; ++i)
    for (int j = 0; j < upTo; ++j) {
      const QString text = q(c[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
      if (QTableWidgetItem* item = t->item(i, j))
        item->setText(text);
      else
        t->setItem(i, j, new QTableWidgetItem(text));
    }
  fitColumns(t);
}

// The order a field holds, or nothing when it is not a whole number from 1
// to 4: such an order is refused and the grids keep theirs.
std::optional<int> orderOf(const widgets::NumericEdit* edit) {
  // A fractional value such as 2.5 fails the trunc test; a whole value is accepted only if
  // validOrder allows it.
  const double v = parts::typedValue(edit);
  if (std::trunc(v) != v || !validOrder(static_cast<int>(v))) return std::nullopt;
  return static_cast<int>(v);
}

// A stepped field from 1 to kMaxOrder starting at kMaxOrder. steppedInput must set `arrows`, which
// is renamed without a check. `holder` receives the edit's parent widget, which is what the caller
// places in its layout.
widgets::NumericEdit* orderField(QWidget* parent, const QString& name, const QString& arrowsName, QWidget** holder) {
  widgets::UpDown* arrows = nullptr;
  widgets::NumericEdit* edit = parts::steppedInput(parent, name, 1, kMaxOrder, kMaxOrder, &arrows);
  arrows->setObjectName(arrowsName);
  *holder = edit->parentWidget();
  return edit;
}

}  // namespace

// Each builder makes the page with the sheet as its QObject parent, so the sheet owns it and no
// pointer needs to be kept.
void addMatrixPages(modframe::PageFactory& pages) {
  pages.add(QStringLiteral("TabSheet4"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new DeterminantPage(sheet, window); });
  pages.add(QStringLiteral("TabSheet11"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new MatricesPage(sheet, window); });
}

// ---------------------------------------------------------------------------
// Determinantes

DeterminantPage::DeterminantPage(QWidget* sheet, modframe::ModuleWindow& window) : QObject(sheet), window_(window) {
  // The controls go on the panel of a DrawingPage named Panel4, not directly on the sheet.
  auto* drawing = new DrawingPage(sheet, QStringLiteral("Panel4"));
  QWidget* panel = drawing->panel();
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setHorizontalSpacing(8);
  layout->setVerticalSpacing(6);

  QWidget* orderHolder = nullptr;
  // Starts at kMaxOrder, matching order_'s initial value.
  Orden_det_ = orderField(panel, QStringLiteral("Orden_det"), QStringLiteral("UpDown69"), &orderHolder);
  Orden_det_->setToolTip(window.text(QStringLiteral("mat_hintorden"), QStringLiteral("Órden m x m (máx.: 4)")));
  layout->addWidget(parts::label(panel, QStringLiteral("Label600"), 600, QStringLiteral("Orden del determinante:")), 0, 0);
  layout->addWidget(orderHolder, 0, 1);
  SpeedButton1_ = button(panel, QStringLiteral("SpeedButton1"), QStringLiteral("Relleno aleatorio"),
                         QStringLiteral("Rellenar determinante"));
  SpeedButton1_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  layout->addWidget(SpeedButton1_, 0, 2);
  det_ = grid(panel, QStringLiteral("det"), QStringLiteral("Determinante"));
  layout->addWidget(det_, 1, 0, 1, 3, Qt::AlignLeft);
  layout->addWidget(parts::label(panel, QStringLiteral("Label601"), 601, QStringLiteral("Determinante:")), 2, 0);
  labeldet_ = new QLineEdit(panel);
  labeldet_->setObjectName(QStringLiteral("labeldet"));
  labeldet_->setReadOnly(true);
  labeldet_->setToolTip(QStringLiteral("Resultado"));
  layout->addWidget(labeldet_, 3, 0, 1, 4);
  layout->setColumnStretch(3, 1);
  layout->setRowStretch(4, 1);

  // Any cell edit recomputes the whole determinant at the current order_.
  connect(det_, &QTableWidget::cellChanged, this, [this] { run("detSetEditText", [this] { detSetEditText(); }); });
  connect(Orden_det_, &widgets::NumericEdit::changed, this,
          [this] { run("Orden_detChange", [this] { Orden_detChange(); }); });
  connect(SpeedButton1_, &QToolButton::clicked, this,
          [this] { run("SpeedButton1Click", [this] { SpeedButton1Click(); }); });
  // Only the determinant tab's own showing moves the focus to the grid.
  connect(&window, &modframe::ModuleWindow::pageShown, this, [this](const QString& page) {
    if (page == QLatin1String("TabSheet4")) widgets::guarded("TabSheet4Show", [this] { det_->setFocus(); });
  });

  // A holder exists only if an operation on the Matrices tab produced A before this tab was built.
  // Otherwise the default order field sizes the grid and computes the determinant of zeros.
  if (auto* holder = window.findChild<DeterminantHolder*>(QLatin1String(kHolderName)))
    load(holder->cells, holder->order);
  else
    Orden_detChange();
}

// On failure the result line is cleared before the window's out-of-range text is shown, so no
// stale determinant stays visible.
void DeterminantPage::run(const char* handler, const std::function<void()>& work) {
  widgets::guarded(handler, work, [this] {
    labeldet_->clear();
    window_.services().message(s(window_.text(QStringLiteral("mat_desborde"), QStringLiteral("Resultado fuera de rango"))));
  });
}

Cells DeterminantPage::cells() const { return read(det_); }

// Keeps order_ and the visible grid in step; detSetEditText relies on order_ matching what is
// shown.
void DeterminantPage::resize(int order) {
  order_ = order;
  showOrder(det_, order);
}

// Reads the notation on every call, so the values and the expansion follow the notation in use
// when the grid was edited.
void DeterminantPage::detSetEditText() {
  const base::Notation notation = base::Notation::current();
  labeldet_->clear();
  labeldet_->setText(q(determinant(valuesOf(cells(), notation), order_, notation).labeldet));
  // Puts the cursor at the start so a long expansion shows its beginning.
  labeldet_->setCursorPosition(0);
}

void DeterminantPage::Orden_detChange() {
  const std::optional<int> order = orderOf(Orden_det_);
  // A refused order leaves order_, the grid and the result unchanged.
  if (!order) return;
  resize(*order);
  det_->setCurrentCell(0, 0);
  detSetEditText();
}

// Only the cells inside the current order get random digits from 0 to 8; hidden cells keep their
// texts.
void DeterminantPage::SpeedButton1Click() {
  Cells c = cells();
  for (int i = 0; i < order_; ++i)
    for (int j = 0; j < order_; ++j)
      c[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = std::to_string(QRandomGenerator::global()->bounded(9));
  // write blocks the grid's signals, so the determinant is not recomputed once per cell;
  // Orden_detChange below recomputes it once.
  write(det_, c);
  Orden_detChange();
}

void DeterminantPage::load(const Cells& c, int order) {
  // An invalid order makes the call do nothing, grid texts included.
  if (!validOrder(order)) return;
  write(det_, c);
  {
    // Blocks the field's changed signal so Orden_detChange does not run; resize and detSetEditText
    // below use the given order directly.
    const QSignalBlocker quiet(Orden_det_);
    Orden_det_->setValue(order);
  }
  resize(order);
  det_->setCurrentCell(0, 0);
  detSetEditText();
}

// ---------------------------------------------------------------------------
// Matrices

MatricesPage::MatricesPage(QWidget* sheet, modframe::ModuleWindow& window) : QObject(sheet), window_(window) {
  auto* drawing = new DrawingPage(sheet, QStringLiteral("Panel5"));
  QWidget* panel = drawing->panel();
  auto* outer = new QVBoxLayout(panel);
  outer->setContentsMargins(4, 4, 4, 4);
  QGridLayout* g = nullptr;
  QGroupBox* box = parts::group(panel, QStringLiteral("GroupMatrices"),
                                QStringLiteral(" Operaciones con matrices cuadradas hasta orden 4. "), &g);
  outer->addWidget(box);
  outer->addStretch(1);
  g->addWidget(buildRadios(box), 0, 0);
  g->addWidget(buildGrids(box), 0, 1);
  g->addWidget(buildButtons(box), 1, 0, 1, 2);
  g->setColumnStretch(1, 1);

  connect(orden_mat_, &widgets::NumericEdit::changed, this,
          [this] { run("orden_matChange", [this] { orden_matChange(); }); });
  connect(RadioA_, &QButtonGroup::idClicked, this, [this] { run("RadioAClick", [this] { RadioAClick(); }); });
  connect(Radiob_, &QButtonGroup::idClicked, this, [this] { run("RadiobClick", [this] { RadiobClick(); }); });
  connect(mat1_, &QTableWidget::cellChanged, this, [this] { run("mat1SetEditText", [this] { mat1SetEditText(); }); });
  // Editing B or the result grid marks B as user-filled.
  for (QTableWidget* t : {mat2_, mat3_})
    connect(t, &QTableWidget::cellChanged, this, [this] { run("mat2SetEditText", [this] { mat2SetEditText(); }); });
  // Index i here must match defs[i] in buildButtons, because button i is connected to ops[i].
  const Operation ops[] = {Operation::Sum,    Operation::Difference, Operation::Product,
                           Operation::Square, Operation::Inverse,    Operation::Rank};
  for (std::size_t i = 0; i < operations_.size(); ++i) {
    const Operation op = ops[i];
    connect(operations_[i], &QToolButton::clicked, this,
            [this, op] { run("suma_matClick", [this, op] { suma_matClick(op); }); });
  }
  // Starts with A and B zeroed at the field's default order.
  orden_matChange();
}

QWidget* MatricesPage::buildRadios(QWidget* parent) {
  auto* holder = new QWidget(parent);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  QWidget* orderHolder = nullptr;
  orden_mat_ = orderField(holder, QStringLiteral("orden_mat"), QStringLiteral("UpDown5"), &orderHolder);
  orden_mat_->setToolTip(window_.text(QStringLiteral("mat_hintorden"), QStringLiteral("Órden m x m (máx.: 4)")));
  auto* orderRow = new QHBoxLayout;
  orderRow->addWidget(parts::label(holder, QStringLiteral("Label602"), 602, QStringLiteral("Orden:")));
  orderRow->addWidget(orderHolder, 1);
  column->addLayout(orderRow);

  // Each button id equals its item's position. RadioAClick and RadiobClick cast the checked id
  // straight to FillA or FillB, so the order of each list is tied to those enums.
  const auto radios = [holder, column](const QString& name, const QString& title, const QStringList& items) {
    QGridLayout* g = nullptr;
    QGroupBox* box = parts::group(holder, name, title, &g);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
      auto* r = new QRadioButton(items[i], box);
      r->setObjectName(name + QString::number(i));
      r->setCursor(modframe::kDedo);
      group->addButton(r, i);
      g->addWidget(r, i, 0);
    }
    // Each group starts on its first choice, user filling.
    group->button(0)->setChecked(true);
    column->addWidget(box);
    return group;
  };
  RadioA_ = radios(QStringLiteral("RadioA"), QStringLiteral(" Matriz [A]  "),
                   {QStringLiteral("Rellenar por usuario"), QStringLiteral("Relleno aleatorio"),
                    QStringLiteral("M. unidad (Identidad)"), QStringLiteral("M. nula")});
  Radiob_ = radios(QStringLiteral("Radiob"), QStringLiteral(" Matriz [B]  "),
                   {QStringLiteral("Rellenar por usuario"), QStringLiteral("Traspuesta [A]t"),
                    QStringLiteral("Triangular sup. de [A]"), QStringLiteral("Triangular inf. de [A]"),
                    QStringLiteral("Diagonal de [A]"), QStringLiteral("Simétrica de [A]")});
  column->addStretch(1);
  return holder;
}

QWidget* MatricesPage::buildGrids(QWidget* parent) {
  auto* holder = new QWidget(parent);
  auto* g = new QGridLayout(holder);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(8);
  mat1_ = grid(holder, QStringLiteral("mat1"), QStringLiteral("Matriz A"));
  mat2_ = grid(holder, QStringLiteral("mat2"), QStringLiteral("Matriz B"));
  mat3_ = grid(holder, QStringLiteral("mat3"), QStringLiteral("Matriz resultante"));
  g->addWidget(parts::label(holder, QStringLiteral("Label603"), 603, QStringLiteral("Matriz [A]")), 0, 0);
  g->addWidget(parts::label(holder, QStringLiteral("Label604"), 604, QStringLiteral("Matriz [B]")), 0, 1);
  g->addWidget(mat1_, 1, 0, Qt::AlignTop);
  g->addWidget(mat2_, 1, 1, Qt::AlignTop);
  Resultado_ = parts::flowing(parts::pageLabel(holder, QStringLiteral("Resultado"),
                                               window_.text(QStringLiteral("mat_resultado"), QStringLiteral("Resultado:"))));
  Flecha_resultado_ = parts::pageLabel(holder, QStringLiteral("Flecha_resultado"),
                                       window_.text(QStringLiteral("mat_flecha"), QStringLiteral("-->")));
  g->addWidget(Resultado_, 2, 0, 1, 2);
  g->addWidget(Flecha_resultado_, 3, 0, Qt::AlignRight | Qt::AlignVCenter);
  g->addWidget(mat3_, 3, 1, Qt::AlignTop);
  g->setColumnStretch(2, 1);
  g->setRowStretch(4, 1);
  return holder;
}

QWidget* MatricesPage::buildButtons(QWidget* parent) {
  auto* holder = new QWidget(parent);
  auto* g = new QGridLayout(holder);
  g->setContentsMargins(0, 0, 0, 0);
  struct Def {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const Def defs[] = {
      {"suma_mat", "Sumar (A+B)", "Suma las matrices: A + B"},
      {"resta_mat", "Restar (A-B)", "Resta las matrices: A - B"},
      {"multi_mat", "Multiplicar (A*B)", "Multiplica las matrices A*B"},
      {"pot_mat", "Potencia (A) ²", "Cuadrado de A"},
      {"inversa_mat", "Inversa de (A)", "Inversa de la matriz A"},
      {"Rango_mat", "Rango de (A)", "Rango de la matriz A"},
  };
  // Three buttons per row: i = 4, the inverse, goes to row 1, column 1.
  for (std::size_t i = 0; i < operations_.size(); ++i) {
    operations_[i] = button(holder, QString::fromLatin1(defs[i].name), QString::fromUtf8(defs[i].caption),
                            QString::fromUtf8(defs[i].hint));
    g->addWidget(operations_[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
  }
  return holder;
}

void MatricesPage::run(const char* handler, const std::function<void()>& work) {
  widgets::guarded(handler, work, [this] {
    window_.services().message(s(window_.text(QStringLiteral("mat_desborde"), QStringLiteral("Resultado fuera de rango"))));
  });
}

// Each text is looked up under its key, with the field's initial MatrixWords value as the
// fallback.
MatrixWords MatricesPage::words() const {
  MatrixWords w;
  const auto tr = [this](const char* key, std::string& text) { text = s(window_.text(QString::fromLatin1(key), q(text))); };
  tr("mat_resultado", w.result);
  tr("mat_suma", w.sum);
  tr("mat_resta", w.difference);
  tr("mat_producto", w.product);
  tr("mat_cuadrado", w.square);
  tr("mat_inversa", w.inverse);
  tr("mat_noinversa", w.noInverse);
  tr("mat_gauss", w.gauss);
  tr("mat_rangocompleto", w.fullRank);
  tr("mat_rangomenor", w.lowerRank);
  tr("mat_rango", w.rank);
  tr("mat_flecha", w.arrow);
  tr("mat_adjunta", w.adjugate);
  return w;
}

// An accepted order zeroes all 16 cells of A and B and resizes all three grids. The result grid
// keeps its texts, and neither radio choice is reset.
void MatricesPage::orden_matChange() {
  const std::optional<int> order = orderOf(orden_mat_);
  if (!order) return;
  order_ = *order;
  mat1_->setCurrentCell(0, 0);
  mat2_->setCurrentCell(0, 0);
  write(mat1_, zeroCells());
  write(mat2_, zeroCells());
  for (QTableWidget* t : {mat1_, mat2_, mat3_}) showOrder(t, order_);
}

void MatricesPage::RadioAClick() {
  // The checked id is the item position, cast to FillA.
  const auto how = static_cast<FillA>(RadioA_->checkedId());
  // The current A and the order go to fillA together with a source that yields 0 to 8 on each
  // call; write then blocks mat1SetEditText, so the A choice is not reset.
  write(mat1_, fillA(read(mat1_), order_, how, [] { return static_cast<int>(QRandomGenerator::global()->bounded(9)); }));
}

void MatricesPage::RadiobClick() {
  // B is always derived from the current A; writing with signals blocked keeps mat2SetEditText
  // from resetting the B choice just applied.
  write(mat2_, fillB(read(mat1_), read(mat2_), order_, static_cast<FillB>(Radiob_->checkedId())));
}

// Runs only on edits that are not blocked, typing in A. A goes back to user filling, and B is
// refilled from the new A with B's current choice.
void MatricesPage::mat1SetEditText() {
  RadioA_->button(0)->setChecked(true);
  RadiobClick();
}

// setChecked does not emit idClicked, so RadiobClick is not triggered here.
void MatricesPage::mat2SetEditText() { Radiob_->button(0)->setChecked(true); }

void MatricesPage::suma_matClick(Operation op) {
  const base::Notation notation = base::Notation::current();
  // Texts and values are read at the current order_ and in the notation in use.
  const MatrixOutcome out = operate(op, read(mat1_), read(mat2_), order_, notation, words());
  Flecha_resultado_->setText(q(out.Flecha_resultado));
  // Written only up to order_, so B's hidden cells stay as they were.
  if (out.mat2) write(mat2_, *out.mat2, order_);
  if (out.det) {
    // The determinant tab shows A; built later, it loads it then.
    auto* holder = window_.findChild<DeterminantHolder*>(QLatin1String(kHolderName));
    if (holder == nullptr) {
      // Parented to the window, so the holder lasts as long as the window and later findChild
      // calls reach it.
      holder = new DeterminantHolder(&window_);
      holder->setObjectName(QLatin1String(kHolderName));
    }
    holder->cells = *out.det;
    holder->order = order_;
    // If the determinant tab is already built, it is updated at once as well as through the
    // holder.
    if (QWidget* sheet = window_.page(QStringLiteral("TabSheet4")))
      if (auto* page = sheet->findChild<DeterminantPage*>(QString(), Qt::FindDirectChildrenOnly)) page->load(*out.det, order_);
  }
  Resultado_->setText(q(out.Resultado));
  // Messages are shown after the result texts are set and before the result grid is written.
  for (const std::string& message : out.messages) window_.services().message(message);
  // Written only up to order_, so hidden result cells keep their texts.
  write(mat3_, out.mat3, order_);
}

}  // namespace numira::poly
