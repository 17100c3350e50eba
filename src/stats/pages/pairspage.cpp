/*
 * Builds the bidimensional-distribution page and its two result pages, and registers their
 * builders. PairsPage binds the pairs table to a grid with a status line, record keys and a
 * Calcular button, beside a scatter chart drawn from the table's pairs. Calcular runs
 * calculatePairsTable and stores the result in the window-wide PairsResults object. Each
 * PairsResultsPage builds its controls from the kPages entry matching its sheet's object name. It
 * refills its edits and regression-line labels once when built and again whenever PairsResults
 * emits changed. The record keys and the calculation both run while a StatsData::Hold is held.
 */
#include "stats/pages/pairspage.h"

#include <QFrame>

#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "base/services.h"
#include "modframe/modulewindow.h"
#include "modframe/pagestyle.h"
#include "stats/gridexport.h"
#include "stats/pages/chartpanel.h"
#include "stats/pages/recordbar.h"
#include "stats/pages/statsmodule.h"
#include "stats/pages/tablepage.h"
#include "table/table.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/tablegrid.h"

namespace numira::stats {

namespace {

const TablePageDef kPage = {"bidimensional", "Panel_Tabla4", nullptr, "Infor3", "Conceptos: distribución bidimensional", false};

const RecordBarNames kPairsKeys = {
    {"Primero5", "Anterior5", "Siguiente5", "Ultimo5", "Nueva5", "Borrar5", "Borrartodo5", nullptr}};

const ChartDef kPairsChart = {"DBChart4",
                              ChartKind::Scatter,
                              "Diagrama de dispersión",
                              "Valor Y",
                              "Gráfica. Gráfica. Arrastre botón derecho para zoom y botón izquierdo para encuadre",
                              "barras4",
                              "sectores4",
                              "botontitulo4",
                              "Leyenda4",
                              "B3d4",
                              "Ejes4",
                              "Actualiza4",
                              "Solografica4",
                              nullptr,
                              "imprimeg4",
                              "Expo4",
                              "Excel4",
                              false};

// The grid's columns with their built-in titles.
struct Column {
  const char* field;
  const char* title;
};
// The order here is the grid's field order and the export's field order, and the ten widths given
// to setColumnChars follow it too.
const Column kColumns[] = {{"X", "Valor x"},        {"Y", "Valor y"},        {"xy", "x·y"},
                           {"x2", "x²"},            {"y2", "y²"},            {"Dx", "Desviación x"},
                           {"Dy", "Desviación y"},  {"D2x", "Desv. x²"},     {"D2y", "Desv. y²"},
                           {"Dxy", "dx · dy"}};

// Every handler fetches the table through this call rather than holding a reference of its own.
table::Table& pairsTable(StatsModule& module) { return module.data().table(DataTable::Pairs); }

// ---------------------------------------------------------------- result pages

using Getter = std::optional<double> (*)(const PairsResult&);

// One control of a result page at its place in its group's grid: a result
// edit with its label to the left, or (without a getter) a label alone.
struct Item {
  // Also the object name the edit, or the lone label, is found by later; the edit's label is named
  // Label_ plus this name.
  const char* name;
  // A lone label with tag 0 is marked kind "other" because its text is written by showLines.
  int labelTag;
  const char* label;
  Getter value;  // nullptr: a label
  int tag;       // the edit's tag: 1 for the plain results
  const char* hint;
  // The grid cell of the label; its edit goes at column + 1, and a lone label spans both cells.
  int row;
  int column;
};

// One group box per entry, placed left to right in the page's row.
struct Group {
  const char* name;
  const char* caption;
  std::vector<Item> items;
};

struct PageGroups {
  // Matched against the sheet's object name by groupsOf.
  const char* page;
  const char* outer;  // a group holding the page's groups side by side, or nullptr
  const char* outerCaption;
  std::vector<Group> groups;
};

// Builds a captureless lambda, which converts to the plain Getter function pointer the Item needs.
#define RESULT(member) [](const PairsResult& r) -> std::optional<double> { return r.member; }

// TabSheet17 puts label/edit pairs at columns 0 and 2, so x and y share a row; TabSheet18 nests
// its three groups in an outer group and keeps one pair per row.
const PageGroups kPages[] = {
    {"TabSheet17",
     nullptr,
     nullptr,
     {{"GroupBoxmarginales",
       "Parámetros marginales de X e Y (individuales): ",
       {{"sumax4", 301, "Suma de valores x:", RESULT(sumax), 1, nullptr, 0, 0},
        {"sumay4", 302, "Suma de valores y:", RESULT(sumay), 1, nullptr, 0, 2},
        {"sumadesx", 304, "Suma desv. x:", RESULT(sumadesx), 1, nullptr, 1, 0},
        {"sumadesy", 305, "Suma desv. y:", RESULT(sumadesy), 1, nullptr, 1, 2},
        {"sumadesx2", 306, "Suma desv. x ²:", RESULT(sumadesx2), 1, nullptr, 2, 0},
        {"sumadesy2", 307, "Suma desv. y ²:", RESULT(sumadesy2), 1, nullptr, 2, 2},
        {"mediax", 308, "Media x:", RESULT(mediax), 1, nullptr, 3, 0},
        {"mediay", 309, "Media y:", RESULT(mediay), 1, nullptr, 3, 2},
        {"desvx", 310, "Desviación típica     x:", RESULT(desvx), 1, nullptr, 4, 0},
        {"desvy", 311, "Desviación típica      y:", RESULT(desvy), 1, nullptr, 4, 2},
        {"N4", 303, "Nº de valores:", RESULT(n), 1, nullptr, 5, 0}}}}},
    {"TabSheet18",
     "GroupBoxdependencia",
     "Parámetros de correlación (dependencia):",
     {{"GroupBoxcovarianza",
       "Covarianza ",
       {{"Sumadesxy", 312, "( x - x )·( y - y )", RESULT(sumadesxy), 1, nullptr, 0, 0},
        {"Sumaxy4", 313, "Fórmula alternativa corta:", RESULT(sumaxy), 1, nullptr, 1, 0},
        {"covarianza1", 314, "S   =", RESULT(covarianza), 1, nullptr, 2, 0}}},
      {"GroupBoxcorrelacion",
       "Coef. de correlación ",
       {{"correlacion1", 315, "Coef. de correlación r :", RESULT(correlacion), 0, "Dependencia", 0, 0},
        {"Label_Pearson", 316, "(Pearson)", nullptr, 0, nullptr, 1, 0},
        {"Determinacion1", 317, "Coef. de determinación:  R² =", RESULT(determinacion), 0, "Fiabilidad", 2, 0}}},
      {"GroupBoxrecta",
       "Recta de regresión ",
       {{"rectab", 318, "b = Sxy/S²x", RESULT(rectab), 0, "Pendiente", 0, 0},
        {"rectaa", 319, "a = y - ( b · x )", RESULT(rectaa), 0, "Ordenada Origen", 1, 0},
        {"labelrecta", 0, "y = a + b·x", nullptr, 0, nullptr, 2, 0},
        {"Rectaxb", 320, "b = Sxy/S²y", RESULT(rectaxb), 0, "Pendiente", 3, 0},
        {"rectaxa", 321, "a = x - ( b · y )", RESULT(rectaxa), 0, "Ordenada Origen", 4, 0},
        {"labelrectax", 0, "x = a + b·y", nullptr, 0, nullptr, 5, 0}}}}},
};

#undef RESULT

// Linear search over the pages; nullptr for a sheet that has no entry.
const PageGroups* groupsOf(const QString& page) {
  for (const PageGroups& p : kPages) {
    if (page == QLatin1String(p.page)) return &p;
  }
  return nullptr;
}

QLabel* makeLabel(QWidget* parent, const QString& name, int tag, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setProperty("tag", tag);
  return label;
}

// The caption is read as UTF-8 for its accents and the name as Latin-1.
QGroupBox* makeGroup(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setProperty("tag", 0);
  return box;
}

// The text a result edit shows, or nothing when it shows no number.
std::optional<QString> shownNumber(QWidget* sheet, const char* name, const std::optional<double>& value) {
  // Gives the edit's displayed text, with the decimals it shows, not the full double; nothing when
  // the edit is missing or the value is absent or not finite.
  auto* edit = sheet->findChild<widgets::NumericEdit*>(QString::fromLatin1(name));
  if (edit == nullptr || !value || !std::isfinite(*value)) return std::nullopt;
  return edit->text();
}

}  // namespace

// ---------------------------------------------------------------- PairsResults

PairsResults& PairsResults::of(modframe::ModuleWindow& window) {
  // Only a direct child of the window counts. The first call, from any page, creates it parented
  // to the window, and every later call returns that same object.
  auto* results = window.findChild<PairsResults*>(QStringLiteral("PairsResults"), Qt::FindDirectChildrenOnly);
  if (results == nullptr) {
    results = new PairsResults(&window);
    results->setObjectName(QStringLiteral("PairsResults"));
  }
  return *results;
}

// Replaces the stored result and always emits changed, even when the new result equals the old
// one.
void PairsResults::set(const PairsResult& result) {
  result_ = result;
  emit changed();
}

// ---------------------------------------------------------------- the table page

PairsPage::PairsPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), window_(window), module_(StatsModule::of(window)) {
  auto* page = new TablePage(sheet, window, kPage);
  const TextLookup texts = module_.texts();
  table::Table& table = pairsTable(module_);
  // The calculation context takes the window's precision as it stands when the page is built.
  module_.data().pairsContext().decimals = window.precisionDecimals();

  // The table panel: the grid in its group box, with the keys under it,
  // beside the chart.
  auto* panelLayout = new QHBoxLayout(page->tablePanel());
  panelLayout->setContentsMargins(2, 2, 2, 2);
  split_ = new QSplitter(Qt::Horizontal, page->tablePanel());
  panelLayout->addWidget(split_);

  // The first widget of the splitter, so stretch factor index 0 applies to it.
  gridBox_ = makeGroup(split_, "GroupBoxbidimensional", "Tabla de dos variables con dependencia estadística sin frecuencias ");
  auto* boxLayout = new QVBoxLayout(gridBox_);
  boxLayout->setContentsMargins(3, 3, 3, 3);
  boxLayout->setSpacing(2);
  DBGrid4_ = new widgets::TableGrid(gridBox_);
  DBGrid4_->setObjectName(QStringLiteral("DBGrid4"));
  DBGrid4_->setProperty("tag", 0);
  DBGrid4_->setToolTip(QStringLiteral("Tabla bidimensional"));
  QStringList fields;
  QHash<QString, QString> titles;
  for (const Column& c : kColumns) {
    const QString field = QString::fromLatin1(c.field);
    fields << field;
    // Each title is looked up under "col" plus the field, with the built-in title as fallback.
    titles.insert(field, lookup(texts, QStringLiteral("col") + field, QString::fromUtf8(c.title)));
  }
  DBGrid4_->bind(table, fields, titles);
  DBGrid4_->setPostOnEnter(true);
  DBGrid4_->setColumnChars({7, 7, 7, 7, 8, 12, 12, 9, 9, 8});
  boxLayout->addWidget(DBGrid4_, 1);
  StatusBar4_ = new QLabel(gridBox_);
  StatusBar4_->setObjectName(QStringLiteral("StatusBar4"));
  StatusBar4_->setProperty("tag", 0);
  // A status line: its texts come from the page, not from the label rules.
  StatusBar4_->setProperty("kind", QStringLiteral("other"));
  StatusBar4_->setFrameShape(QFrame::StyledPanel);
  StatusBar4_->setFrameShadow(QFrame::Sunken);
  boxLayout->addWidget(StatusBar4_);

  // The record keys and "Calcular" in a row under the grid.
  auto* keyRow = new QFrame(gridBox_);
  keyRow->setFixedHeight(28);
  boxLayout->addWidget(keyRow);
  // Every record key goes to Primero5Click with the key that was pressed.
  records_ = new RecordBar(keyRow, kPairsKeys);
  records_->onKey = [this](RecordKey key) { Primero5Click(key); };
  Calcular4_ = new QToolButton(keyRow);
  Calcular4_->setObjectName(QStringLiteral("Calcular4"));
  Calcular4_->setProperty("tag", 0);
  Calcular4_->setText(QStringLiteral("Calcular"));
  Calcular4_->setToolTip(QStringLiteral("Calcular resultados"));
  Calcular4_->setCursor(modframe::kDedo);
  Calcular4_->setMinimumWidth(90);
  // Calcular is appended to the record bar's own row, after its keys.
  records_->row()->addWidget(Calcular4_);
  connect(Calcular4_, &QToolButton::clicked, this,
          [this] { widgets::guarded("Calcular4Click", [this] { Calcular4Click(); }); });

  chart_ = new ChartPanel(kPairsChart, window.services(), window.printer(), split_);
  // The table is captured by reference, so it must outlive the chart; each reload reads the pairs
  // anew, with empty point labels.
  chart_->setSource([&table] {
    std::vector<ChartPoint> points;
    for (const Pair& p : pairValues(table)) points.push_back({QString(), p.x, p.y});
    return points;
  });
  chart_->setTitles(lookup(texts, QStringLiteral("grafica4"), QString::fromUtf8(kPairsChart.title)),
                    lookup(texts, QStringLiteral("ejegrafica4"), QString::fromUtf8(kPairsChart.axisTitle)));
  chart_->setTexts(texts);
  chart_->onChartOnly = [this](bool on) { chartOnly(on); };
  chart_->onExportGrid = [this] { Excel4Click(); };
  // The box is at least as wide as its row of keys, so none is cut.
  gridBox_->setMinimumWidth(std::max(300, keyRow->sizeHint().width() + 16));
  // Spare width goes 3 to 2 between the grid box and the chart.
  split_->setStretchFactor(0, 3);
  split_->setStretchFactor(1, 2);
  split_->setSizes({560, 400});

  DBGrid4_->onCurrentChanged = [this] { currentChanged(); };
  // Assigning replaces any earlier handler for the pairs table, so only this page's chart reloads
  // when that table is posted.
  module_.onPosted[static_cast<int>(DataTable::Pairs)] = [this](DataTable) { chart_->reload(); };
  chart_->reload();
  showStatus(lookup(texts, QStringLiteral("tabla4"), QStringLiteral("Tabla bidimensional")));
}

QString PairsPage::status() const { return StatusBar4_->text(); }

void PairsPage::showStatus(const QString& text) { StatusBar4_->setText(text); }

// With an empty table the status line keeps whatever text it had.
void PairsPage::currentChanged() {
  table::Table& table = pairsTable(module_);
  if (table.recordCount() > 0) showStatus(recordText(table.recNo(), table.recordCount(), module_.texts()));
}

// The Hold covers only the calculation; the grid, chart and status updates run after it is
// released.
void PairsPage::Calcular4Click() {
  table::Table& table = pairsTable(module_);
  const TextLookup texts = module_.texts();
  PairsCalculation calculation;
  {
    StatsData::Hold hold(module_.data());
    calculation = calculatePairsTable(table, module_.data().pairsContext(), window_.precisionDecimals());
  }
  // On failure PairsResults is left unchanged, so the result pages keep the previous results; the
  // message is looked up under "novalores", with the calculation's own message as fallback.
  if (!calculation.result) {
    window_.services().message(lookup(texts, QStringLiteral("novalores"), calculation.message).toStdString());
    return;
  }
  // Emits changed, which refills every result page already built.
  PairsResults::of(window_).set(*calculation.result);
  DBGrid4_->followCursor();
  chart_->reload();
  showStatus(totalText(table.recordCount(), texts));
}

// The key runs under a Hold; the grid then follows the table's cursor, and the total is shown only
// when the outcome asks for it.
void PairsPage::Primero5Click(RecordKey key) {
  table::Table& table = pairsTable(module_);
  RecordOutcome outcome;
  {
    StatsData::Hold hold(module_.data());
    outcome = recordKey(table, DataTable::Pairs, key, window_.services(), &StatsModule::draw, module_.texts());
  }
  DBGrid4_->followCursor();
  if (outcome.showTotal) showStatus(totalText(table.recordCount(), module_.texts()));
}

void PairsPage::Excel4Click() {
  QStringList fields;
  // The export uses the same field list, in the same order, as the grid binding.
  for (const Column& c : kColumns) fields << QString::fromLatin1(c.field);
  exportTableGrid(window_, module_.texts(), pairsTable(module_), *DBGrid4_, fields);
}

// "Sólo gráfica": the chart fills the tab; the grid's box with its keys and
// the result pages step aside.
void PairsPage::chartOnly(bool on) {
  gridBox_->setVisible(!on);
  for (const char* name : {"TabBar5", "PageControl5"}) {
    // The two widgets are searched for anywhere under the window, and a missing one is skipped.
    if (QWidget* w = window_.findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(!on);
  }
}

// ---------------------------------------------------------------- result pages

PairsResultsPage::PairsResultsPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), sheet_(sheet), results_(PairsResults::of(window)) {
  const PageGroups* page = groupsOf(sheet->objectName());
  // A sheet with no entry in kPages stays empty, with no connections.
  if (page == nullptr) return;
  // Only TabSheet18 names an outer group; TabSheet17 gets a plain widget as host.
  QWidget* host = page->outer != nullptr ? makeGroup(sheet, page->outer, page->outerCaption) : new QWidget(sheet);
  auto* row = new QHBoxLayout(host);
  row->setContentsMargins(8, 6, 8, 6);
  row->setSpacing(10);
  for (const Group& g : page->groups) {
    QGroupBox* box = makeGroup(host, g.name, g.caption);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Counts the rows used so the stretch row lands just below the last item, keeping the items at
    // the top.
    int rows = 0;
    for (const Item& item : g.items) {
      rows = std::max(rows, item.row + 1);
      if (item.value == nullptr) {
        QLabel* label = makeLabel(box, QString::fromLatin1(item.name), item.labelTag, QString::fromUtf8(item.label));
        // The lines' texts are written by the page after each calculation.
        if (item.labelTag == 0) label->setProperty("kind", QStringLiteral("other"));
        grid->addWidget(label, item.row, item.column, 1, 2);
        continue;
      }
      grid->addWidget(makeLabel(box, QStringLiteral("Label_%1").arg(QLatin1String(item.name)), item.labelTag,
                                QString::fromUtf8(item.label)),
                      item.row, item.column);
      auto* edit = new widgets::NumericEdit(box);
      edit->setObjectName(QString::fromLatin1(item.name));
      edit->setDecimals(3);
      edit->setReadOnly(true);
      edit->setMinimumWidth(120);
      edit->setTag(item.tag);
      if (item.hint != nullptr) edit->setToolTip(QString::fromUtf8(item.hint));
      // Empty until a result is shown.
      edit->setFreeText(QString());
      grid->addWidget(edit, item.row, item.column + 1);
    }
    grid->setRowStretch(rows, 1);
    row->addWidget(box);
  }
  row->addStretch(1);
  // The sheet must already have a layout.
  sheet->layout()->addWidget(host);
  // The lines read the fields as shown: when the frame sets the precision
  // of a page built after the calculation, or the user changes it, the
  // lines follow.
  for (const char* name : {"rectab", "rectaa", "Rectaxb", "rectaxa"}) {
    // Only TabSheet18 holds these edits; on TabSheet17 none is found and no connection is made.
    if (auto* edit = sheet->findChild<widgets::NumericEdit*>(QString::fromLatin1(name)))
      connect(edit, &widgets::NumericEdit::changed, this, [this] { showLines(); });
  }
  connect(&results_, &PairsResults::changed, this, [this] { show(); });
  show();
}

// With no result yet nothing is written and the fields stay empty.
void PairsResultsPage::show() {
  const PageGroups* page = groupsOf(sheet_->objectName());
  const std::optional<PairsResult>& result = results_.result();
  if (page == nullptr || !result) return;
  for (const Group& g : page->groups) {
    for (const Item& item : g.items) {
      if (item.value == nullptr) continue;
      auto* edit = sheet_->findChild<widgets::NumericEdit*>(QString::fromLatin1(item.name));
      if (edit == nullptr) continue;
      const std::optional<double> value = item.value(*result);
      // A result that is absent, or NaN or infinite, empties its field instead of showing a
      // number.
      if (value && std::isfinite(*value)) {
        edit->setValue(*value);
      } else {
        edit->setFreeText(QString());
      }
    }
  }
  showLines();
}

// The lines read the slopes and intercepts as their fields show them.
void PairsResultsPage::showLines() {
  // The labels exist only on TabSheet18, so on TabSheet17 this writes nothing.
  const std::optional<PairsResult>& result = results_.result();
  if (!result) return;
  if (auto* line = sheet_->findChild<QLabel*>(QStringLiteral("labelrecta"))) {
    line->setText(regressionLineText('y', 'x', shownNumber(sheet_, "rectab", result->rectab),
                                     shownNumber(sheet_, "rectaa", result->rectaa)));
  }
  if (auto* line = sheet_->findChild<QLabel*>(QStringLiteral("labelrectax"))) {
    line->setText(regressionLineText('x', 'y', shownNumber(sheet_, "Rectaxb", result->rectaxb),
                                     shownNumber(sheet_, "rectaxa", result->rectaxa)));
  }
}

// Each builder creates a page parented to its sheet, so the page lives as long as the sheet and
// needs no owner here.
void addPairsPages(modframe::PageFactory& pages) {
  pages.add(QString::fromLatin1(kPage.page),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new PairsPage(sheet, window); });
  for (const char* page : {"TabSheet17", "TabSheet18"}) {
    pages.add(QString::fromLatin1(page),
              [](QWidget* sheet, modframe::ModuleWindow& window) { new PairsResultsPage(sheet, window); });
  }
}

}  // namespace numira::stats
