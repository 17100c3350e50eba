/*
 * Builds the grouped-data sheet of the statistics module and its three result sheets. GroupedPage
 * shows the grouped table in a grid beside a frequency chart. It keeps a note of the current row's
 * record and upper limit so it can warn when a lower limit exceeds the upper one. On "Calcular" it
 * runs calculateGroupedTable under a data hold and stores the outcome in the window's single
 * GroupedResults object. Each GroupedResultsPage builds its fields from the kResultPages entry
 * matching its sheet name and refills them whenever GroupedResults emits changed; addGroupedPages
 * registers a factory for every one of these sheets.
 */
#include "stats/pages/groupedpage.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "base/notation.h"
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

// Definition for this sheet's TablePage; unlike the finance page, this page also uses the
// TablePage's record bar.
const TablePageDef kPage = {"TabSheet3", "Panel_tabla3", "Panel11", nullptr, nullptr, false};

// Object names for the RecordBar keys; the last slot is left null.
const RecordBarNames kKeys = {
    {"primero4", "anterior4", "siguiente4", "ultimo4", "nueva4", "borrar4", "borrartodo4", nullptr}};

// Widget names and captions for the ChartPanel. The title and axis title here are only fallbacks
// for the texts looked up in the constructor.
const ChartDef kChart = {"DBChart3",
                         ChartKind::Frequencies,
                         "Distribución de frecuencias",
                         "Frecuencias",
                         "Histograma. Gráfica. Arrastre botón derecho para zoom y botón izquierdo para encuadre",
                         "Barras3",
                         "Sectores3",
                         "botontitulo3",
                         "leyenda3",
                         "B3d3",
                         "ejes3",
                         "Actualiza3",
                         "solografica3",
                         "zoom3",
                         "imprimeg3",
                         "Expo3",
                         "Excel3",
                         false};

// The grid's columns in the form's order; their titles are the fields'.
const char* const kColumns[] = {"Li",         "Ls",  "FREC_ABSOL", "VALOR", "FREC_RELAT", "PORCIENTO", "FREC_ACUM",
                                "frec_relat_acum_1", "frec_relat_acum", "decil", "cuartil", "DESVIACION", "d2",
                                "d2f",        "df",  "xf",         "x2f",   "d3",         "d3f",       "d4",
                                "d4f",        "c",   "D",          "h",     "Qi",         "Pi-Qi"};

// Shown on opening, passed to lookup under "tablagrupada" as the fallback.
const char* const kStatusTitle = "Tabla de frecuencias - Valores agrupados en intervalos";

// One line of a result page: up to two labels (translated by their tags)
// and up to three result fields.
struct Line {
  // Tag of the first label, used both as its "tag" property and in its object name, "Label"
  // followed by the tag.
  int tag;
  // Caption of the first label; null leaves column 0 of the line empty.
  const char* label;
  // Tag of the second label, used the same way in column 1.
  int tag2;
  const char* label2;
  // Up to three field names. Unused slots are null because of aggregate initialisation, and a name
  // starting with '=' names a written label rather than an edit.
  const char* fields[3];
};

// A group of lines; a group without a name is the page itself.
struct Group {
  // Object name of the group box; null puts the lines on a plain widget with no title.
  const char* name;
  const char* title;
  std::vector<Line> lines;
};

struct ResultPageLayout {
  // Object name of the sheet this layout is built on, matched against the sheet in the
  // GroupedResultsPage constructor.
  const char* page;
  std::vector<Group> groups;
};

// The labels the calculation writes sit on their own lines; their names
// stand in the field's place with a leading '='.
const ResultPageLayout kResultPages[] = {
    {"TabSheet10",
     {{"GroupMedia",
       "Cálculo de la media de datos agrupados en intervalos",
       {{201, "Número de valores:", 202, "(Suma de las frecuencias absolutas)", {"numero3"}},
        {203, "Sumatorio de marcas de clase por su frecuencia absoluta:", 0, nullptr, {"sumaxf1"}},
        {204, "Media aritmética:", 205, "(Valor medio, promedio)", {"media3"}},
        {206, "Media armónica:", 207, "(Suma de los inversos de la media aritmética)", {"Media_arm"}}}},
      {"GroupMediana",
       "Cálculo de mediana de datos agrupados en intervalos",
       {{208, "Marca de clase mediana:", 0, nullptr, {"Mediana3"}},
        {0, nullptr, 0, nullptr, {"=Labelmediana4"}},
        {209, "Frec. acum. menor (x0):", 210, "Frec. acum. mayor (x1):", {"x_ini", "x_fin"}},
        {211, "Valor intervalo menor (y0):", 212, "Valor intervalo mayor (y1):", {"y_ini", "y_fin"}},
        {0, nullptr, 0, nullptr, {"=Labelmediana", "Mediana3b"}},
        {213, "Límite inferior del intervalo (Li):", 0, nullptr, {"Li"}},
        {214, "Frecuencia acumulada anterior (Ni-1):", 0, nullptr, {"Ni1"}},
        {215, "Frecuencia acumulada posterior (Ni+1):", 0, nullptr, {"Ni2"}},
        {216, "Amplitud del intervalo (ci): ", 0, nullptr, {"ci"}},
        {217, "Semisuma frec. absolutas (N/2): ", 0, nullptr, {"N2"}},
        {218, "Mediana:  ", 0, nullptr, {"Me"}}}},
      {"GroupModa",
       "Cálculo de la moda de datos agrupados en intervalos",
       {{219, "Marca de clase máxima:", 0, nullptr, {"max3"}},
        {220, "Frecuencia máxima (f máx.):", 0, nullptr, {"frec3"}},
        {221, "Clase modal (la mayor):", 0, nullptr, {"moda3"}},
        {222, "Límite inferior modal ( L i-1):", 0, nullptr, {"Limoda1"}},
        {223, "Frec. modal inferior (d i-1):", 224, "Frec. modal superior  (d i+1) :", {"di1", "di2"}},
        {225, "Amplitud intervalo modal (ci) :", 0, nullptr, {"imodal"}},
        {0, nullptr, 0, nullptr, {"=Ampli_infor", "moda4"}}}}}},
    {"TabSheet11",
     {{nullptr,
       nullptr,
       {{226, "Amplitud media del intervalo:", 0, nullptr, {"Amplitud"}},
        {227, "Desviación máxima (Xmáx-X):", 0, nullptr, {"desvia31"}},
        {228, "Suma abs.desviaciones:", 0, nullptr, {"Desvisuma3"}},
        {229, "( Xi ² · f )", 0, nullptr, {"sumax2f3"}},
        {230, "Desviación media:", 0, nullptr, {"desvia32"}},
        {231, "Varianza:", 0, nullptr, {"varianza3"}},
        {232, "Desviación típica:", 233, "(estándar)", {"tipica3"}},
        {234, "Coef. Variación:", 235, "(Pearson):", {"Pearson3"}},
        {236, "CV % = CV·100", 0, nullptr, {"Pearson32"}}}}}},
    {"Mforma",
     {{"GroupAsimetria",
       "Coeficientes de asimetría ",
       {{237, "-> Coef. asimetría de Fisher:", 0, nullptr, {"d3f", "g1"}},
        {238, "Respecto a la moda:", 239, "V1 =", {"V1"}},
        {240, "Respecto a la mediana:", 241, "V2 =", {"V2"}}}},
      {"GroupCurtosis", "Coeficiente de curtosis o apuntamiento ", {{242, "g2=", 0, nullptr, {"d4f", "g2"}}}},
      {"GroupGini",
       "Coeficiente de concentración ",
       {{243, "Índice de Gini:", 244, "(para i entre 1 y n-1)", {"sumapiqi33", "sumapi33", "gini3"}}}}}},
};

// The three labels the calculation writes and their texts before it.
struct WrittenLabel {
  // Object name the label gets, compared with the text after the '=' in a field entry.
  const char* name;
  // Text key looked up for the label's caption before any calculation.
  const char* key;
  // Fallback caption passed to lookup with the key.
  const char* initial;
};
// Every name here appears after an '=' in kResultPages; an '=' entry whose name is not listed here
// produces no widget for that line.
const WrittenLabel kWrittenLabels[] = {{"Labelmediana4", "pulsecalcular", "Pulse en calcular"},
                                       {"Labelmediana", "labelmediana", "Mediana:"},
                                       {"Ampli_infor", "amplitudconstante", "Moda amplitud constante: "}};

QLabel* makeLabel(QWidget* parent, const QString& name, int tag, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setProperty("tag", tag);
  return label;
}

// Buttons for the record bar row, after the record keys, each with a minimum width of 90 pixels.
QToolButton* makeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setProperty("tag", 0);
  button->setText(QString::fromUtf8(caption));
  button->setToolTip(QString::fromUtf8(hint));
  button->setCursor(modframe::kDedo);
  button->setMinimumWidth(90);
  return button;
}

// The decimal character of the notation in force at call time, used for chart labels and for the
// values quoted in written labels.
QChar decimalSeparator() { return QChar::fromLatin1(base::Notation::current().decimal); }

}  // namespace

// ------------------------------------------------------------- results

GroupedResults& GroupedResults::of(modframe::ModuleWindow& window) {
  // Searches only the window's direct children, by object name. On first use it creates the object
  // as a child of the window, so every page of one window shares one result, and the object lives
  // as long as the window.
  const QString name = QStringLiteral("GroupedResults");
  if (auto* found = window.findChild<GroupedResults*>(name, Qt::FindDirectChildrenOnly)) return *found;
  auto* results = new GroupedResults(&window);
  results->setObjectName(name);
  return *results;
}

// Replaces the stored result and emits changed, which every GroupedResultsPage connects to its
// show().
void GroupedResults::set(const GroupedResult& result) {
  result_ = result;
  emit changed();
}

// ------------------------------------------------------------- the table page

GroupedPage::GroupedPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), window_(window), module_(StatsModule::of(window)) {
  page_ = new TablePage(sheet, window, kPage);
  const TextLookup texts = module_.texts();
  table::Table& table = module_.data().table(DataTable::Grouped);
  // The calculated columns round to the precision in force.
  module_.data().groupedContext().decimals = window.precisionDecimals();

  // The table panel gets a new horizontal layout holding the splitter with the grid on one side
  // and the chart on the other.
  auto* panelLayout = new QHBoxLayout(page_->tablePanel());
  panelLayout->setContentsMargins(2, 2, 2, 2);
  split_ = new QSplitter(Qt::Horizontal, page_->tablePanel());
  split_->setObjectName(QStringLiteral("Splitter3"));
  panelLayout->addWidget(split_);

  gridBox_ = new QGroupBox(
      QStringLiteral("Tabla de frecuencias de clases (datos agrupados en intervalos) - Variable contínua"), split_);
  gridBox_->setObjectName(QStringLiteral("GroupBoxclases"));
  gridBox_->setProperty("tag", 0);
  auto* boxLayout = new QVBoxLayout(gridBox_);
  boxLayout->setContentsMargins(3, 3, 3, 3);
  boxLayout->setSpacing(2);
  DBGrid2_ = new widgets::TableGrid(gridBox_);
  DBGrid2_->setObjectName(QStringLiteral("DBGrid2"));
  DBGrid2_->setProperty("tag", 0);
  DBGrid2_->setToolTip(QStringLiteral("Tabla de frecuencias variable contínua"));
  QStringList fields;
  QHash<QString, QString> titles;
  // A column's title is the table field's label, or the field name when the table lacks that
  // field. That title is then the fallback for lookup under "colg" plus the field name.
  for (const char* c : kColumns) {
    const QString field = QString::fromLatin1(c);
    fields << field;
    const int index = table.fieldIndex(field);
    const QString title = index >= 0 ? table.fields()[static_cast<std::size_t>(index)].label : field;
    titles.insert(field, lookup(texts, QStringLiteral("colg") + field, title));
  }
  DBGrid2_->bind(table, fields, titles);
  DBGrid2_->setPostOnEnter(true);
  // One width per kColumns entry, each nine characters.
  DBGrid2_->setColumnChars(std::vector<int>(std::size(kColumns), 9));
  boxLayout->addWidget(DBGrid2_, 1);
  StatusBar3_ = new QLabel(gridBox_);
  StatusBar3_->setObjectName(QStringLiteral("StatusBar3"));
  StatusBar3_->setProperty("tag", 0);
  StatusBar3_->setProperty("kind", QStringLiteral("other"));
  StatusBar3_->setFrameShape(QFrame::StyledPanel);
  StatusBar3_->setFrameShadow(QFrame::Sunken);
  boxLayout->addWidget(StatusBar3_);

  chart_ = new ChartPanel(kChart, window.services(), window.printer(), split_);
  // The lambda captures the table by reference and reads its current records at every reload. Each
  // point's label is the class mark, the midpoint of Li and Ls: Li 10 and Ls 20 give 15. The mark
  // is printed with up to 15 significant digits and the run's decimal separator, and the point's
  // value is the absolute frequency.
  chart_->setSource([&table] {
    std::vector<ChartPoint> points;
    const int li = table.fieldIndex(QStringLiteral("Li"));
    const int ls = table.fieldIndex(QStringLiteral("Ls"));
    const int f = table.fieldIndex(QStringLiteral("FREC_ABSOL"));
    const QChar decimal = decimalSeparator();
    for (int row = 0; row < table.recordCount(); ++row) {
      const double mark = (table.valueAt(row, li).toDouble() + table.valueAt(row, ls).toDouble()) / 2;
      points.push_back(
          {QString::number(mark, 'g', 15).replace(u'.', decimal), 0, table.valueAt(row, f).toDouble()});
    }
    return points;
  });
  chart_->setTitles(lookup(texts, QStringLiteral("grafica3"), QString::fromUtf8(kChart.title)),
                    lookup(texts, QStringLiteral("ejegrafica3"), QString::fromUtf8(kChart.axisTitle)));
  chart_->setTexts(texts);
  // Chart-only mode and grid export, requested from the chart panel, are handled by this page.
  chart_->onChartOnly = [this](bool on) { chartOnly(on); };
  chart_->onExportGrid = [this] { Excel3Click(); };
  gridBox_->setMinimumWidth(260);
  // On resize, grid and chart share the width in the ratio 3 to 2; they start at 520 and 320
  // pixels.
  split_->setStretchFactor(0, 3);
  split_->setStretchFactor(1, 2);
  split_->setSizes({520, 320});

  records_ = new RecordBar(page_->recordBar(), kKeys);
  // Every record key goes through primero4Click.
  records_->onKey = [this](RecordKey key) { primero4Click(key); };
  Calcula3_ = makeButton(page_->recordBar(), "Calcula3", "Calcular", "Calcular resultados");
  records_->row()->addWidget(Calcula3_);
  botonmoda2_ = makeButton(page_->recordBar(), "botonmoda2", "Filtro de moda", "Ver moda");
  botonmoda2_->setCheckable(true);
  records_->row()->addWidget(botonmoda2_);
  connect(Calcula3_, &QToolButton::clicked, this,
          [this] { widgets::guarded("Calcula3Click", [this] { Calcula3Click(); }); });
  connect(botonmoda2_, &QToolButton::clicked, this,
          [this](bool down) { widgets::guarded("botonmoda2Click", [this, down] { botonmoda2Click(down); }); });

  DBGrid2_->onCurrentChanged = [this] { currentChanged(); };
  // Row edits go through rowChanged, which decides whether the upper limit moved before warning.
  connect(&table, &table::Table::rowChanged, this,
          [this](int row) { widgets::guarded("Table3LsChange", [this, row] { rowChanged(row); }); });
  // After a reset or a move of the current row, the note is taken afresh, so rowChanged compares
  // against the row the user is on.
  connect(&table, &table::Table::layoutReset, this, [this] { noteLimits(); });
  connect(&table, &table::Table::currentChanged, this, [this] { noteLimits(); });
  // After the module posts into the grouped table, the chart reloads its points.
  module_.onPosted[static_cast<int>(DataTable::Grouped)] = [this](DataTable) { chart_->reload(); };
  // Takes the first note, loads the chart and shows the opening status, in that order.
  noteLimits();
  chart_->reload();
  showStatus(lookup(texts, QStringLiteral("tablagrupada"), QString::fromUtf8(kStatusTitle)));
}

QString GroupedPage::status() const { return StatusBar3_->text(); }

void GroupedPage::showStatus(const QString& text) { StatusBar3_->setText(text); }

// The record position is shown only when the table has records; an empty table leaves the previous
// status in place.
void GroupedPage::currentChanged() {
  table::Table& table = module_.data().table(DataTable::Grouped);
  if (table.recordCount() > 0) showStatus(recordText(table.recNo(), table.recordCount(), module_.texts()));
}

// Keeps the current row's record id and upper limit, so rowChanged can tell an edit of Ls from an
// edit of another field. An empty table clears the note to record 0 and an invalid value.
void GroupedPage::noteLimits() {
  table::Table& table = module_.data().table(DataTable::Grouped);
  if (table.isEmpty()) {
    notedRecord_ = 0;
    notedLs_ = QVariant();
    return;
  }
  notedRecord_ = table.recordIdAt(table.currentRow());
  notedLs_ = table.value(QStringLiteral("Ls"));
}

// A value of the current row changed: when it was the upper limit, the
// limit check runs.
void GroupedPage::rowChanged(int row) {
  table::Table& table = module_.data().table(DataTable::Grouped);
  // Only edits of the current row are checked, because the note covers that row alone.
  if (row != table.currentRow() || table.isEmpty()) return;
  const QVariant ls = table.value(QStringLiteral("Ls"));
  const bool sameRecord = table.recordIdAt(row) == notedRecord_;
  // Counts as changed when the row is a different record from the noted one, when Ls became set or
  // unset, or when its number differs. A noted 20 that is now 25 counts; an Li edit that leaves Ls
  // at 20 does not.
  const bool lsChanged = !sameRecord || ls.isValid() != notedLs_.isValid() || (ls.isValid() && ls.toDouble() != notedLs_.toDouble());
  // The note is refreshed before the warning, so the next edit is compared with the new value.
  noteLimits();
  if (lsChanged) Table3LsChange();
}

// `Table3LsChange`: a lower limit above the upper one is warned about; the
// value is kept.
void GroupedPage::Table3LsChange() {
  // Warns only when both limits are set and Li is strictly greater than Ls: Li 10 with Ls 10 gives
  // no message, while Li 12 with Ls 10 does.
  table::Table& table = module_.data().table(DataTable::Grouped);
  const QVariant li = table.value(QStringLiteral("Li"));
  const QVariant ls = table.value(QStringLiteral("Ls"));
  if (!li.isValid() || !ls.isValid() || li.toDouble() <= ls.toDouble()) return;
  window_.services().message(
      lookup(module_.texts(), QStringLiteral("limiteinferior"),
             QStringLiteral("El límite inferior del intervalo es mayor que el superior"))
          .toStdString());
}

void GroupedPage::Calcula3Click() {
  table::Table& table = module_.data().table(DataTable::Grouped);
  // The mode filter is switched off, with a message, whenever it shows either as the button's
  // state or as the table's, so every calculation runs with the filter off.
  if (botonmoda2_->isChecked() || table.filtered()) {
    window_.services().message(
        lookup(module_.texts(), QStringLiteral("desactivamoda"), QStringLiteral("Se desactiva el filtro de moda"))
            .toStdString());
    botonmoda2_->setChecked(false);
    table.setFiltered(false);
  }
  calculate();
}

// The calculation; false when there was nothing to calculate.
bool GroupedPage::calculate() {
  table::Table& table = module_.data().table(DataTable::Grouped);
  const TextLookup texts = module_.texts();
  GroupedCalculation calculation;
  {
    // The hold covers only the calculation; it ends before the grid and chart are refreshed.
    StatsData::Hold hold(module_.data());
    calculation = calculateGroupedTable(table, module_.data().groupedContext(), window_.precisionDecimals());
  }
  // The grid follows the table's cursor even when the calculation fails.
  DBGrid2_->followCursor();
  // With no result, the message from the calculation is the fallback for the "novalores" text, and
  // the stored result stays as it was.
  if (!calculation.result) {
    window_.services().message(lookup(texts, QStringLiteral("novalores"), calculation.message).toStdString());
    return false;
  }
  // Stored in the shared GroupedResults, whose changed signal refills every result page.
  GroupedResults::of(window_).set(*calculation.result);
  chart_->reload();
  showStatus(totalText(table.recordCount(), texts));
  return true;
}

// `botonmoda2Click`: down, the calculation and then only the rows of the
// largest frequency; up, every row.
void GroupedPage::botonmoda2Click(bool down) {
  table::Table& table = module_.data().table(DataTable::Grouped);
  if (down) {
    // The filter needs a fresh frec3, the largest frequency, so the calculation runs first. A
    // failed calculation or a rejected filter puts the button back up.
    if (!calculate()) {
      botonmoda2_->setChecked(false);
      return;
    }
    QString error;
    // result() holds a value here because calculate returned true only after setting it.
    if (!table.setFilter(modeFilter(GroupedResults::of(window_).result()->frec3), &error)) {
      botonmoda2_->setChecked(false);
      window_.services().message(error.toStdString());
      return;
    }
    table.setFiltered(true);
  } else {
    table.setFiltered(false);
  }
  DBGrid2_->followCursor();
  chart_->reload();
}

void GroupedPage::primero4Click(RecordKey key) {
  table::Table& table = module_.data().table(DataTable::Grouped);
  RecordOutcome outcome;
  {
    // Record navigation and edits run under a data hold; afterwards the status shows the total
    // when the outcome asks for it.
    StatsData::Hold hold(module_.data());
    outcome = recordKey(table, DataTable::Grouped, key, window_.services(), &StatsModule::draw, module_.texts());
  }
  DBGrid2_->followCursor();
  if (outcome.showTotal) showStatus(totalText(table.recordCount(), module_.texts()));
}

void GroupedPage::Excel3Click() {
  QStringList fields;
  for (const char* column : kColumns) fields << QString::fromLatin1(column);
  // Exports the same columns, in the same order, as the grid shows.
  exportTableGrid(window_, module_.texts(), module_.data().table(DataTable::Grouped), *DBGrid2_, fields);
}

// "Sólo gráfica": the chart fills the tab.
void GroupedPage::chartOnly(bool on) {
  // When on, hides the grid box, the record bar and the window's widgets named TabBar3 and
  // Pagecontrol3; when off, shows them again. Names that are not found are skipped.
  gridBox_->setVisible(!on);
  page_->recordBar()->setVisible(!on);
  for (const char* name : {"TabBar3", "Pagecontrol3"}) {
    if (QWidget* w = window_.findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(!on);
  }
}

// ------------------------------------------------------------- result pages

namespace {

// The most fields a line of the group holds.
int column_count_of(const Group& g) {
  // Counts only edit fields and skips '=' labels. The Gini line has three fields, so its group
  // gets 3, and the stretch goes to column 5, just right of the last edit.
  int most = 0;
  for (const Line& line : g.lines) {
    int n = 0;
    for (const char* name : line.fields) {
      if (name == nullptr) break;
      if (name[0] != '=') ++n;
    }
    most = std::max(most, n);
  }
  return most;
}

}  // namespace

GroupedResultsPage::GroupedResultsPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), window_(window), sheet_(sheet), results_(GroupedResults::of(window)) {
  // The layout is the kResultPages entry whose page name equals the sheet's object name; a sheet
  // with no entry gets nothing built or connected.
  const ResultPageLayout* layout = nullptr;
  for (const ResultPageLayout& p : kResultPages) {
    if (sheet->objectName() == QLatin1String(p.page)) layout = &p;
  }
  if (layout == nullptr) return;
  const TextLookup texts = StatsModule::of(window).texts();
  // The groups one under the other in a scroll area: side by side their
  // long captions would be cut in a window of ordinary width.
  auto* scroll = new QScrollArea(sheet);
  scroll->setObjectName(sheet->objectName() + QStringLiteral("Scroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* host = new QWidget(scroll);
  auto* columns = new QVBoxLayout(host);
  columns->setContentsMargins(8, 4, 8, 4);
  for (const Group& g : layout->groups) {
    QWidget* box = nullptr;
    // A named group becomes a titled group box, while the unnamed group of TabSheet11 puts its
    // lines on a plain widget.
    if (g.name != nullptr) {
      auto* group = new QGroupBox(QString::fromUtf8(g.title), host);
      group->setObjectName(QString::fromLatin1(g.name));
      group->setProperty("tag", 0);
      group->setToolTip(QString::fromUtf8(g.title));
      box = group;
    } else {
      box = new QWidget(host);
    }
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (const Line& line : g.lines) {
      // Captions go to columns 0 and 1, named after their tags: tag 201 gives Label201.
      if (line.label != nullptr)
        grid->addWidget(makeLabel(box, QStringLiteral("Label%1").arg(line.tag), line.tag, QString::fromUtf8(line.label)),
                        row, 0);
      if (line.label2 != nullptr)
        grid->addWidget(
            makeLabel(box, QStringLiteral("Label%1").arg(line.tag2), line.tag2, QString::fromUtf8(line.label2)), row,
            1);
      // Edit fields start at column 2 and each takes the next column.
      int column = 2;
      for (const char* name : line.fields) {
        if (name == nullptr) break;
        // A written label spans columns 0 and 1 of its line, so such lines carry no captions. It
        // shows its looked-up or initial text until show() rewrites it.
        if (name[0] == '=') {
          // A label the calculation writes.
          for (const WrittenLabel& w : kWrittenLabels) {
            if (qstrcmp(w.name, name + 1) != 0) continue;
            auto* label = makeLabel(box, QString::fromLatin1(w.name), 0,
                                    lookup(texts, QString::fromLatin1(w.key), QString::fromUtf8(w.initial)));
            label->setProperty("kind", QStringLiteral("other"));
            grid->addWidget(label, row, 0, 1, 2);
          }
          continue;
        }
        auto* edit = new widgets::NumericEdit(box);
        edit->setObjectName(QString::fromLatin1(name));
        // Mediana3 shows two decimals; every other field shows three.
        edit->setDecimals(qstrcmp(name, "Mediana3") == 0 ? 2 : 3);
        edit->setReadOnly(true);
        edit->setMinimumWidth(110);
        edit->setTag(1);
        // Fields start with empty free text, the same state show() sets for a missing or
        // non-finite value.
        edit->setFreeText(QString());
        grid->addWidget(edit, row, column++);
      }
      ++row;
    }
    // The column right of the widest line takes the spare width, keeping the fields packed at the
    // left.
    grid->setColumnStretch(column_count_of(g) + 2, 1);
    columns->addWidget(box);
  }
  columns->addStretch(1);
  scroll->setWidget(host);
  // The scroll area is added to the sheet's existing layout, so the sheet must already have one.
  sheet->layout()->addWidget(scroll);
  // Every change of the shared results refills this page; the direct call fills it at once if a
  // result already exists.
  connect(&results_, &GroupedResults::changed, this, [this] { show(); });
  show();
}

// Writes every field named by groupedFields that exists on this sheet and skips names that belong
// to other sheets. A missing value, or a NaN or infinity, empties the field.
void GroupedResultsPage::show() {
  const std::optional<GroupedResult>& result = results_.result();
  if (!result) return;
  for (const auto& [name, value] : groupedFields(*result)) {
    auto* edit = sheet_->findChild<widgets::NumericEdit*>(QString::fromLatin1(name));
    if (edit == nullptr) continue;
    if (value && std::isfinite(*value)) {
      edit->setValue(*value);
    } else {
      edit->setFreeText(QString());
    }
  }
  // Only TabSheet10 holds the written labels.
  if (sheet_->objectName() != QLatin1String("TabSheet10")) return;
  // The labels quote the texts their fields show; a field
  // on another page is written as it shows it, with three decimals.
  const auto fields = groupedFields(*result);
  const QChar decimal = decimalSeparator();
  // Returns the field's text as this sheet shows it; for a field on another sheet, the result
  // value formatted with three fixed decimals. An unknown name or a missing value gives an empty
  // string.
  const auto shown = [this, &fields, decimal](const char* name) -> QString {
    if (auto* edit = sheet_->findChild<widgets::NumericEdit*>(QString::fromLatin1(name))) return edit->text();
    for (const auto& [field, value] : fields) {
      if (qstrcmp(field, name) == 0 && value)
        return widgets::formatNumber(*value, widgets::DisplayFormat::Fixed, 3, decimal.toLatin1());
    }
    return QString();
  };
  const TextLookup texts = StatsModule::of(window_).texts();
  // Each text starts from the default in GroupedTexts, which is the fallback for its looked-up
  // key.
  GroupedTexts t;
  t.position = lookup(texts, QStringLiteral("ordencentral"), t.position);
  t.median = lookup(texts, QStringLiteral("medianamarca"), t.median);
  t.constant = lookup(texts, QStringLiteral("amplitudconstante"), t.constant);
  t.notConstant = lookup(texts, QStringLiteral("amplitudnoconstante"), t.notConstant);
  const GroupedLabels labels = groupedLabels(*result, shown, decimal, t);
  const std::pair<const char*, QString> written[] = {{"Labelmediana4", labels.Labelmediana4},
                                                     {"Labelmediana", labels.Labelmediana},
                                                     {"Ampli_infor", labels.Ampli_infor}};
  // Labels not found on the sheet are skipped.
  for (const auto& [name, text] : written) {
    if (auto* label = sheet_->findChild<QLabel*>(QString::fromLatin1(name))) label->setText(text);
  }
}

// ------------------------------------------------------------- builders

void addGroupedPages(modframe::PageFactory& pages) {
  // Registers a factory by sheet name for the table sheet and for each result sheet. Each object
  // is created with its sheet as QObject parent, so the sheet deletes it.
  pages.add(QString::fromLatin1(kPage.page),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new GroupedPage(sheet, window); });
  for (const ResultPageLayout& p : kResultPages) {
    pages.add(QString::fromLatin1(p.page),
              [](QWidget* sheet, modframe::ModuleWindow& window) { new GroupedResultsPage(sheet, window); });
  }
}

}  // namespace numira::stats
