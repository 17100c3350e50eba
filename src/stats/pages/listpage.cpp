/*
 * Builds the list page on its tab sheet and handles its events. A TablePage supplies the table
 * panel and the record bar; the constructor puts a splitter into the panel, with the grid bound to
 * the module's List table on one side and a chart fed from that same table on the other.
 * "Calcular" reads the table under a StatsData hold and gives the result and a median text to the
 * module's ListResults, which the result pages listen to. The record keys go through recordKey,
 * whose outcome can start a calculation or refresh the total. The module's post callback for the
 * List table reloads the chart after rows are posted.
 */
#include "stats/pages/listpage.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/services.h"
#include "modframe/modulewindow.h"
#include "modframe/pagestyle.h"
#include "stats/gridexport.h"
#include "stats/listcalc.h"
#include "stats/pages/chartpanel.h"
#include "stats/pages/recordbar.h"
#include "stats/pages/statsmodule.h"
#include "stats/pages/tablepage.h"
#include "table/table.h"
#include "widgets/guard.h"
#include "widgets/tablegrid.h"

namespace numira::stats {

namespace {

const TablePageDef kListPage = {"TabSheet2", "Panel_tabla1", "Panel6", nullptr, nullptr, false};

const RecordBarNames kListKeys = {
    {"primero2", "anterior2", "siguiente2", "ultimo2", "nueva2", "borrar2", "borrartodo2", "Relleno2"}};

// The title and axis title here are only fallbacks: the constructor passes them to setTitles when
// the texts have no "grafica1" or "ejegrafica1" entry.
const ChartDef kListChart = {"DBChart1",
                             ChartKind::Frequencies,
                             "Representación gráfica de valores",
                             "Valor (x)",
                             "Gráfica. Arrastre botón derecho para zoom y botón izquierdo para encuadre",
                             "SpeedButton2",
                             "Sectores2",
                             "botontitulo2",
                             "Leyenda2",
                             "B3d1",
                             "ejes1",
                             "Actualiza2",
                             "solografica",
                             "zoom1",
                             "imprimeg1",
                             "expo1",
                             "Excel1",
                             true};

// The grid's columns with their built-in titles.
struct Column {
  const char* field;
  const char* title;
};
// The grid's columns and the exported columns both follow this order. Each title is a fallback for
// the text keyed "col" plus the field name.
const Column kColumns[] = {{"Nombre", "Nombre"},         {"Valor", "Valor"},     {"Porciento", "%"},
                           {"Desviacion", "Desviación"}, {"Decil", "Decil"},     {"Cuartil", "Cuartil"},
                           {"Porcientoacum", "Porciento acum."}};

}  // namespace

ListPage::ListPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), window_(window), module_(StatsModule::of(window)) {
  page_ = new TablePage(sheet, window, kListPage);
  // One copy of the texts serves every lookup in the constructor; calcula2Click and the other
  // handlers fetch a new copy each time they run.
  const TextLookup texts = module_.texts();
  table::Table& table = module_.data().table(DataTable::List);

  // The table panel: the grid in its group box beside the chart.
  auto* panelLayout = new QHBoxLayout(page_->tablePanel());
  panelLayout->setContentsMargins(2, 2, 2, 2);
  split_ = new QSplitter(Qt::Horizontal, page_->tablePanel());
  split_->setObjectName(QStringLiteral("Splitter1"));
  panelLayout->addWidget(split_);

  gridBox_ = new QGroupBox(QStringLiteral("Tabla de valores"), split_);
  gridBox_->setObjectName(QStringLiteral("GroupBoxlista"));
  gridBox_->setProperty("tag", 0);
  auto* boxLayout = new QVBoxLayout(gridBox_);
  boxLayout->setContentsMargins(3, 3, 3, 3);
  boxLayout->setSpacing(2);
  DBGrid3_ = new widgets::TableGrid(gridBox_);
  DBGrid3_->setObjectName(QStringLiteral("DBGrid3"));
  DBGrid3_->setProperty("tag", 0);
  DBGrid3_->setToolTip(QStringLiteral("Tabla. Introduzca los valores en las dos primeras columnas"));
  QStringList fields;
  QHash<QString, QString> titles;
  for (const Column& c : kColumns) {
    const QString field = QString::fromLatin1(c.field);
    fields << field;
    // For example, the field "Porciento" looks up "colPorciento" and falls back to "%".
    titles.insert(field, lookup(texts, QStringLiteral("col") + field, QString::fromUtf8(c.title)));
  }
  DBGrid3_->bind(table, fields, titles);
  DBGrid3_->setPostOnEnter(true);
  // There is one width per entry of kColumns, in the same order: 14 for Nombre down to 10 for
  // Porcientoacum.
  DBGrid3_->setColumnChars({14, 8, 9, 10, 7, 7, 10});
  boxLayout->addWidget(DBGrid3_, 1);
  StatusBar2_ = new QLabel(gridBox_);
  StatusBar2_->setObjectName(QStringLiteral("StatusBar2"));
  StatusBar2_->setProperty("tag", 0);
  // A status line: its texts come from the page, not from the label rules.
  StatusBar2_->setProperty("kind", QStringLiteral("other"));
  StatusBar2_->setFrameShape(QFrame::StyledPanel);
  StatusBar2_->setFrameShadow(QFrame::Sunken);
  boxLayout->addWidget(StatusBar2_);

  chart_ = new ChartPanel(kListChart, window.services(), window.printer(), split_);
  // The source reads the table again on every reload, so the chart always shows the current rows.
  // It makes one point per record, labelled from Nombre, valued from Valor, with 0 as its middle
  // component.
  chart_->setSource([&table] {
    std::vector<ChartPoint> points;
    const int name = table.fieldIndex(QStringLiteral("Nombre"));
    const int value = table.fieldIndex(QStringLiteral("Valor"));
    for (int row = 0; row < table.recordCount(); ++row)
      points.push_back({table.valueAt(row, name).toString(), 0, table.valueAt(row, value).toDouble()});
    return points;
  });
  chart_->setTitles(lookup(texts, QStringLiteral("grafica1"), QString::fromUtf8(kListChart.title)),
                    lookup(texts, QStringLiteral("ejegrafica1"), QString::fromUtf8(kListChart.axisTitle)));
  chart_->setTexts(texts);
  // The chart's "chart only" switch and its grid export both come back to this page.
  chart_->onChartOnly = [this](bool on) { chartOnly(on); };
  chart_->onExportGrid = [this] { Excel1Click(); };
  // The grid shows its columns; the chart takes the rest.
  gridBox_->setMinimumWidth(260);
  // Equal stretch factors split any width beyond the initial 420:380 evenly between the grid and
  // the chart.
  split_->setStretchFactor(0, 1);
  split_->setStretchFactor(1, 1);
  split_->setSizes({420, 380});

  // The record keys and "Calcular".
  records_ = new RecordBar(page_->recordBar(), kListKeys);
  // Every record key, whichever one it is, goes to the single handler primero2Click.
  records_->onKey = [this](RecordKey key) { primero2Click(key); };
  calcula2_ = new QToolButton(page_->recordBar());
  calcula2_->setObjectName(QStringLiteral("calcula2"));
  calcula2_->setProperty("tag", 0);
  calcula2_->setText(QStringLiteral("Calcular"));
  calcula2_->setToolTip(QStringLiteral("Calcular resultados"));
  calcula2_->setCursor(modframe::kDedo);
  calcula2_->setMinimumWidth(90);
  records_->row()->addWidget(calcula2_);
  connect(calcula2_, &QToolButton::clicked, this, [this] { widgets::guarded("calcula2Click", [this] { calcula2Click(); }); });

  DBGrid3_->onCurrentChanged = [this] { currentChanged(); };
  // This fills the List slot, replacing any callback stored there before, so the chart redraws
  // after each post to the List table.
  module_.onPosted[static_cast<int>(DataTable::List)] = [this](DataTable) { chart_->reload(); };
  chart_->reload();
  // The page starts with the chart drawn and the record total in the status line.
  showStatus(totalText(table.recordCount(), texts));
}

QString ListPage::status() const { return StatusBar2_->text(); }

void ListPage::showStatus(const QString& text) { StatusBar2_->setText(text); }

void ListPage::currentChanged() {
  table::Table& table = module_.data().table(DataTable::List);
  // An empty table leaves the status line as it was, because there is no record number to show.
  if (table.recordCount() > 0) showStatus(recordText(table.recNo(), table.recordCount(), module_.texts()));
}

void ListPage::calcula2Click() {
  table::Table& table = module_.data().table(DataTable::List);
  const TextLookup texts = module_.texts();
  // On success this text is replaced by the total at the end of the method; on failure it remains,
  // since the method returns first.
  showStatus(lookup(texts, QStringLiteral("disponer"), QStringLiteral("Disponer los valores en órden creciente")));
  ListCalculation calculation;
  {
    // The hold lasts only for this block. It is released before any message is shown and before
    // the results are published.
    StatsData::Hold hold(module_.data());
    calculation = calculateList(table, window_.precisionDecimals());
  }
  // When there is no result, only the message is shown. ListResults is not set, so the result
  // pages keep whatever they showed before.
  if (!calculation.result) {
    window_.services().message(lookup(texts, QStringLiteral("novalores"), calculation.message).toStdString());
    return;
  }
  // The default strings in MedianTexts act as fallbacks for the translated "medianaimpar" and
  // "medianapar" texts. medianText then uses them to build the explanation shown under the median.
  MedianTexts median;
  median.odd = lookup(texts, QStringLiteral("medianaimpar"), QString::fromStdString(median.odd)).toStdString();
  median.even = lookup(texts, QStringLiteral("medianapar"), QString::fromStdString(median.even)).toStdString();
  module_.listResults().set(*calculation.result, QString::fromStdString(medianText(*calculation.result, median)));
  DBGrid3_->followCursor();
  showStatus(totalText(table.recordCount(), texts));
}

void ListPage::primero2Click(RecordKey key) {
  table::Table& table = module_.data().table(DataTable::List);
  RecordOutcome outcome;
  {
    StatsData::Hold hold(module_.data());
    // The key is carried out under a hold. StatsModule::draw and the texts are passed along for
    // recordKey to use.
    outcome = recordKey(table, DataTable::List, key, window_.services(), &StatsModule::draw, module_.texts());
  }
  DBGrid3_->followCursor();
  // The calculation runs only after this hold has been released and the grid has followed the
  // cursor. calcula2Click sets the total itself when it succeeds.
  if (outcome.calculate) calcula2Click();
  if (outcome.showTotal) showStatus(totalText(table.recordCount(), module_.texts()));
}

void ListPage::Excel1Click() {
  QStringList fields;
  // The same field order as the grid, so the export lines up with its columns.
  for (const Column& c : kColumns) fields << QString::fromLatin1(c.field);
  exportTableGrid(window_, module_.texts(), module_.data().table(DataTable::List), *DBGrid3_, fields);
}

// "Sólo gráfica": the chart fills the tab; the grid's box, the record keys
// and the result pages step aside.
void ListPage::chartOnly(bool on) {
  gridBox_->setVisible(!on);
  page_->recordBar()->setVisible(!on);
  // These names are searched across the whole window. A name that matches no widget is skipped,
  // and the rest are still hidden or shown.
  for (const char* name : {"TabBar2", "Pagecontrol2"}) {
    if (QWidget* w = window_.findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(!on);
  }
}

}  // namespace numira::stats
