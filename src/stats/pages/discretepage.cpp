/*
 * Builds the discrete frequency table tab and its three result tabs. DiscretePage puts the table's
 * grid, a status line and a histogram in a splitter and adds record keys, "Calcular" and a mode
 * filter. A calculation stores its result in the single DiscreteResults object under the module,
 * which emits changed. Each DiscreteResultsPage lays out its rows from kPages, chosen by the
 * sheet's object name, and refills its edits and labels on every change and once when built, so a
 * page built after a calculation still shows it. addDiscretePages registers the builders.
 */
#include "stats/pages/discretepage.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

#include "base/numberform.h"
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

const TablePageDef kPage = {"TabSheet1", "Panel_tabla2", "Panel8", nullptr, nullptr, false};
// "Infor2" is the sender name that Infor2Click maps to the anchor "forma" of the help page.
const ResultPageDef kShape = {"TabSheet13", "Infor2", "Conceptos: medidas de forma"};

const RecordBarNames kKeys = {
    {"primero3", "anterior3", "siguiente3", "ultimo3", "nueva3", "borrar3", "borrartodo3", "Relleno3"}};

const ChartDef kChart = {"DBChart2",
                         ChartKind::Frequencies,
                         "Distribución de frecuencias",
                         "frecuencias",
                         "Histograma. Gráfica. Arrastre botón derecho para zoom y botón izquierdo para encuadre",
                         "Barras1",
                         "sectores1",
                         "botontitulo1",
                         "Leyenda1",
                         "B3d2",
                         "ejes2",
                         "Actualiza1",
                         "solografica2",
                         "zoom2",
                         "imprimeg2",
                         "Expo2",
                         "Excel2",
                         false};

// The grid's columns in the table's order; their titles are the fields'
// labels, translated by "fcol" + field.
const char* const kColumns[] = {"Valor",     "Frec_Absol", "Frec_Relat", "Frec_Acum",       "Desviacion",
                                "z",         "Qi",         "Porciento",  "xf",              "x2f",
                                "df",        "d2",         "d2f",        "d3f",             "d4f",
                                "frec_acum1", "frec_relat_acum", "decil", "cuartil",        "Pi-Qi"};

// Formats a number in the current notation; it is used for the histogram's bar labels and for the
// σ and μ figures.
QString valueText(double x) { return QString::fromStdString(base::plainForm(x, base::Notation::current())); }

}  // namespace

// The shared instance is found by object name among the module's direct children and created on
// first use, so every page of the module gets the same object, owned by the module.
DiscreteResults& DiscreteResults::of(StatsModule& module) {
  auto* results = module.findChild<DiscreteResults*>(QStringLiteral("DiscreteResults"), Qt::FindDirectChildrenOnly);
  if (results == nullptr) {
    results = new DiscreteResults(&module);
    results->setObjectName(QStringLiteral("DiscreteResults"));
  }
  return *results;
}

// Both members are replaced before changed is emitted, so connected result pages read a matching
// result and caption set.
void DiscreteResults::set(const DiscreteResult& result, const DiscreteCaptions& captions) {
  result_ = result;
  captions_ = captions;
  emit changed();
}

DiscretePage::DiscretePage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), window_(window), module_(StatsModule::of(window)) {
  // Built first: the table panel and the record bar it provides are filled below.
  page_ = new TablePage(sheet, window, kPage);
  const TextLookup texts = module_.texts();
  // This reference is captured by the chart's source lambda, so the table must outlive the chart.
  table::Table& table = module_.data().table(DataTable::Discrete);

  // The table panel: the grid over its status line, beside the histogram.
  auto* panelLayout = new QHBoxLayout(page_->tablePanel());
  panelLayout->setContentsMargins(2, 2, 2, 2);
  split_ = new QSplitter(Qt::Horizontal, page_->tablePanel());
  panelLayout->addWidget(split_);
  gridBox_ = new QWidget(split_);
  auto* boxLayout = new QVBoxLayout(gridBox_);
  boxLayout->setContentsMargins(0, 0, 0, 0);
  boxLayout->setSpacing(2);
  DBGrid1_ = new widgets::TableGrid(gridBox_);
  DBGrid1_->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1_->setProperty("tag", 0);
  DBGrid1_->setToolTip(QStringLiteral("Tabla de frecuencias variable discreta"));
  QStringList fields;
  QHash<QString, QString> titles;
  for (const char* column : kColumns) {
    const QString field = QString::fromLatin1(column);
    fields << field;
    const int index = table.fieldIndex(field);
    // A column whose field the table lacks is titled by its field name.
    const QString title = index >= 0 ? table.fields()[static_cast<std::size_t>(index)].label : field;
    // The title is a translation lookup with the table's label as fallback; for example the key
    // for "Valor" is "fcolValor".
    titles.insert(field, lookup(texts, QStringLiteral("fcol") + field, title));
  }
  DBGrid1_->bind(table, fields, titles);
  DBGrid1_->setPostOnEnter(true);
  // Twenty widths, one per entry of kColumns in the same order.
  DBGrid1_->setColumnChars({9, 14, 13, 13, 12, 12, 10, 7, 9, 9, 14, 13, 9, 9, 9, 14, 13, 9, 10, 9});
  boxLayout->addWidget(DBGrid1_, 1);
  StatusBar1_ = new QLabel(gridBox_);
  StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1_->setProperty("tag", 0);
  // A status line: its texts come from the page, not from the label rules.
  StatusBar1_->setProperty("kind", QStringLiteral("other"));
  StatusBar1_->setFrameShape(QFrame::StyledPanel);
  StatusBar1_->setFrameShadow(QFrame::Sunken);
  boxLayout->addWidget(StatusBar1_);

  // The histogram: one bar per row, its value as label and its absolute
  // frequency as height.
  chart_ = new ChartPanel(kChart, window.services(), window.printer(), split_);
  // The source is called on each reload and rebuilds every point from the current rows; a row with
  // Valor 3 and Frec_Absol 5 gives a bar labelled by valueText(3) at x 3 with height 5.
  chart_->setSource([&table] {
    std::vector<ChartPoint> points;
    const int value = table.fieldIndex(QStringLiteral("Valor"));
    const int frec = table.fieldIndex(QStringLiteral("Frec_Absol"));
    for (int row = 0; row < table.recordCount(); ++row) {
      const double x = table.valueAt(row, value).toDouble();
      points.push_back({valueText(x), x, table.valueAt(row, frec).toDouble()});
    }
    return points;
  });
  chart_->setTitles(lookup(texts, QStringLiteral("grafica2"), QString::fromUtf8(kChart.title)),
                    lookup(texts, QStringLiteral("ejegrafica2"), QString::fromUtf8(kChart.axisTitle)));
  chart_->setTexts(texts);
  chart_->onChartOnly = [this](bool on) { chartOnly(on); };
  chart_->onExportGrid = [this] { Excel2Click(); };
  // The grid side keeps at least 260 pixels; the splitter gives it 3 of every 5 extra pixels,
  // starting at 480 against 320.
  gridBox_->setMinimumWidth(260);
  split_->setStretchFactor(0, 3);
  split_->setStretchFactor(1, 2);
  split_->setSizes({480, 320});

  // The record keys, "Calcular" and the mode filter.
  records_ = new RecordBar(page_->recordBar(), kKeys);
  // Every record key, whichever it is, goes through primero3Click.
  records_->onKey = [this](RecordKey key) { primero3Click(key); };
  // Extra keys are appended to the record bar's row after the record keys.
  const auto addKey = [this](const char* name, const char* caption, const char* hint) {
    auto* key = new QToolButton(page_->recordBar());
    key->setObjectName(QString::fromLatin1(name));
    key->setProperty("tag", 0);
    key->setText(QString::fromUtf8(caption));
    key->setToolTip(QString::fromUtf8(hint));
    key->setCursor(modframe::kDedo);
    key->setMinimumWidth(90);
    records_->row()->addWidget(key);
    return key;
  };
  Calcular_ = addKey("Calcular", "Calcular", "Calcular resultados");
  connect(Calcular_, &QToolButton::clicked, this,
          [this] { widgets::guarded("CalcularClick", [this] { CalcularClick(); }); });
  botonmoda_ = addKey("botonmoda", "Filtro moda", "Ver moda");
  botonmoda_->setCheckable(true);
  // clicked carries the button's new checked state, so a press that checks it passes true.
  connect(botonmoda_, &QToolButton::clicked, this,
          [this](bool down) { widgets::guarded("botonmodaClick", [this, down] { botonmodaClick(down); }); });

  DBGrid1_->onCurrentChanged = [this] { currentChanged(); };
  // Assigning the Discrete slot replaces any earlier handler there; the histogram is reloaded
  // after each post to that table.
  module_.onPosted[static_cast<int>(DataTable::Discrete)] = [this](DataTable) { chart_->reload(); };
  chart_->reload();
  showStatus(totalText(table.recordCount(), texts));
}

QString DiscretePage::status() const { return StatusBar1_->text(); }

void DiscretePage::showStatus(const QString& text) { StatusBar1_->setText(text); }

void DiscretePage::currentChanged() {
  table::Table& table = module_.data().table(DataTable::Discrete);
  // On an empty table the status line keeps its previous text.
  if (table.recordCount() > 0) showStatus(recordText(table.recNo(), table.recordCount(), module_.texts()));
}

void DiscretePage::CalcularClick() { calculate(); }

bool DiscretePage::calculate() {
  table::Table& table = module_.data().table(DataTable::Discrete);
  const TextLookup texts = module_.texts();
  DiscreteCalculation calculation;
  {
    // The hold lives only for the calculation; its scope closes before messages are shown and the
    // grid moves.
    StatsData::Hold hold(module_.data());
    calculation = calculateDiscreteTable(table, module_.data().discreteContext(), window_.precisionDecimals());
  }
  base::Services& services = window_.services();
  // Handled before the result check, so the mode button is unchecked even when the calculation is
  // refused.
  if (calculation.filterCleared) {
    // The blocker keeps setChecked from emitting the button's signals.
    const QSignalBlocker blocker(botonmoda_);
    botonmoda_->setChecked(false);
    services.message(lookup(texts, QStringLiteral("filtromoda"), QStringLiteral("Se desactiva el filtro de moda"))
                         .toStdString());
  }
  DBGrid1_->followCursor();
  // On refusal the message is looked up by key with the calculation's own text as fallback, and
  // the shared results keep the previous calculation.
  if (!calculation.result) {
    services.message(lookup(texts, calculation.messageKey, calculation.message).toStdString());
    return false;
  }
  DiscreteResults::of(module_).set(*calculation.result,
                                   discreteCaptions(*calculation.result, base::Notation::current(), texts));
  showStatus(totalText(table.recordCount(), texts));
  return true;
}

// Down: the calculation, then only the rows of the largest frequency; up:
// every row again.
void DiscretePage::botonmodaClick(bool down) {
  table::Table& table = module_.data().table(DataTable::Discrete);
  if (down) {
    // Down always recalculates first so the filter uses the current largest frequency; a refused
    // calculation unchecks the button silently and leaves the rows as they were.
    if (!calculate()) {
      const QSignalBlocker blocker(botonmoda_);
      botonmoda_->setChecked(false);
      return;
    }
    setModeFilter(table, DiscreteResults::of(module_).result()->frec);
  } else {
    // Up only clears the filter; it does not recalculate.
    table.setFiltered(false);
  }
  DBGrid1_->followCursor();
  showStatus(totalText(table.recordCount(), module_.texts()));
}

void DiscretePage::primero3Click(RecordKey key) {
  table::Table& table = module_.data().table(DataTable::Discrete);
  RecordOutcome outcome;
  {
    StatsData::Hold hold(module_.data());
    // The outcome says whether the key needs a new calculation or a fresh total; both are acted on
    // after the hold is released.
    outcome = recordKey(table, DataTable::Discrete, key, window_.services(), &StatsModule::draw, module_.texts());
  }
  DBGrid1_->followCursor();
  if (outcome.calculate) CalcularClick();
  if (outcome.showTotal) showStatus(totalText(table.recordCount(), module_.texts()));
}

void DiscretePage::Excel2Click() {
  QStringList fields;
  // The export lists the same fields, in the same order, as the grid.
  for (const char* column : kColumns) fields << QString::fromLatin1(column);
  exportTableGrid(window_, module_.texts(), module_.data().table(DataTable::Discrete), *DBGrid1_, fields);
}

// "Sólo gráfica": the histogram fills the tab; the grid, the record keys
// and the result pages step aside.
void DiscretePage::chartOnly(bool on) {
  gridBox_->setVisible(!on);
  page_->recordBar()->setVisible(!on);
  for (const char* name : {"TabBar3", "Pagecontrol3"}) {
    // Both widgets are looked up by name anywhere under the window; a missing one is skipped.
    if (QWidget* w = window_.findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(!on);
  }
}

namespace {

using Getter = std::optional<double> (*)(const DiscreteResult&);

// One row of a result page: its label (translated by its tag; named when
// the calculation rewrites it) and one to three result fields.
struct Edit {
  const char* name;
  // Reads one result from a calculation; an empty optional leaves the field empty.
  Getter value;
};
struct Row {
  const char* label;  // nullptr: "Label_" + the first field
  int tag;
  const char* text;
  std::vector<Edit> edits;
};
struct PageRows {
  const char* page;
  std::vector<Row> rows;
};

// A captureless lambda, so it converts to the Getter function pointer.
#define RESULT(member) [](const DiscreteResult& r) -> std::optional<double> { return r.member; }

// Edits are found by name within their sheet in show(), so an edit name must be unique on its
// sheet; the interquartile range therefore appears as "InterQ_2" and "InterQ_2b".
const PageRows kPages[] = {
    {"TabSheet9",
     {{nullptr, 101, "Número de valores:", {{"numero2", RESULT(numero)}}},
      {nullptr, 102, "Suma de valores:", {{"suma2", RESULT(suma)}}},
      {nullptr, 103, "Media aritmética:", {{"media2", RESULT(media)}}},
      {nullptr, 104, "Valor máximo ( x      ):", {{"max2", RESULT(max)}}},
      {nullptr, 105, "Valor mínimo ( x      ):", {{"min2", RESULT(min)}}},
      {nullptr, 106, "Frecuencia máxima (f      ):", {{"frec2", RESULT(frec)}}},
      {"Staticmoda2", 107, "Moda (Mo):", {{"moda2", RESULT(moda)}}},
      {"Labelmediana2", 108, "Mediana:", {{"mediana2", RESULT(mediana)}}},
      {"LabelQ1_2", 109, "Q1 25%:", {{"Q1_2", RESULT(q1)}}},
      {"LabelQ2_2", 110, "Q2 50%:", {{"Q2_2", RESULT(q2)}}},
      {"LabelQ3_2", 111, "Q3 75%:", {{"Q3_2", RESULT(q3)}}},
      {nullptr, 112, "Recorrido intercuartílico (Q3-Q1):", {{"InterQ_2", RESULT(interQ)}}},
      {nullptr, 113, "Recorrido semi-intercuartílico (Q3-Q1)/(Q3+Q1):", {{"semiinterq", RESULT(semiinterq)}}}}},
    {"TabSheet12",
     {{nullptr, 114, "Recorrido o rango Re = (Xmáx - Xmín):", {{"Recorrido2", RESULT(recorrido)}}},
      {nullptr, 115, "Recorrido relativo (Re / X):", {{"RecorridoR2", RESULT(recorridoR)}}},
      {nullptr, 116, "Recorrido intercuartílico (Q3-Q1):", {{"InterQ_2b", RESULT(interQ)}}},
      {nullptr, 117, "Coefic. de apertura (Xmáx / Xmín):", {{"Apertura2", RESULT(apertura)}}},
      {nullptr, 118, "Desviación máxima (Xmáx - X):", {{"desvia21", RESULT(desvia21)}}},
      {nullptr, 119, "Suma abs.desviaciones:", {{"Desvisuma2", RESULT(desvisuma)}}},
      {nullptr, 120, "Suma cuadrados:", {{"sumax2f2", RESULT(sumax2f)}}},
      {nullptr, 121, "Desviación media:", {{"desvia22", RESULT(desvia22)}}},
      {nullptr, 122, "Varianza (V ó     ²)", {{"varianza2", RESULT(varianza)}}},
      {nullptr, 123, "Cuasivarianza", {{"Cuasivarianza2", RESULT(cuasivarianza)}}},
      {nullptr, 124, "Desviación típica (estándar):", {{"tipica2", RESULT(tipica)}}},
      {nullptr, 125, "Coef. Variación:", {{"Pearson2", RESULT(pearson)}}},
      {nullptr, 126, "CV % = CV·100", {{"Pearson22", RESULT(pearson22)}}}}},
    {"TabSheet13",
     {{nullptr, 127, "-> Coef. asimetría Fisher:", {{"simetria2", RESULT(simetria)}}},
      {nullptr,
       128,
       "-> Coeficiente asimetría Pearson:",
       {{"simetriap1", RESULT(simetriap1)}, {"simetriap2", RESULT(simetriap2)}, {"simetriap", RESULT(simetriap)}}},
      {nullptr,
       129,
       "Índice de Gini:",
       {{"sumapiqi", RESULT(sumapiqi)}, {"sumapi", RESULT(sumapi)}, {"Ig", RESULT(ig)}}}}},
};

#undef RESULT

// A linear search by sheet name; an unknown name gives nullptr.
const PageRows* rowsOf(const QString& page) {
  for (const PageRows& p : kPages) {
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

// A label that shows a figure: its text is data, not a caption.
QLabel* makeFigure(QWidget* parent, const char* name) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), 0, QString());
  label->setProperty("kind", QStringLiteral("other"));
  label->setMinimumWidth(90);
  return label;
}

// A read-only result field with three decimals and tag 1 that starts empty.
widgets::NumericEdit* makeEdit(QWidget* parent, const char* name) {
  auto* edit = new widgets::NumericEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setDecimals(3);
  edit->setReadOnly(true);
  edit->setMinimumWidth(110);
  edit->setTag(1);
  edit->setFreeText(QString());
  return edit;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const char* caption) {
  auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  group->setProperty("tag", 0);
  // The group's tooltip repeats its title.
  group->setToolTip(group->title());
  return group;
}

}  // namespace

DiscreteResultsPage::DiscreteResultsPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), sheet_(sheet), results_(DiscreteResults::of(StatsModule::of(window))) {
  const PageRows* page = rowsOf(sheet->objectName());
  // An unknown sheet returns here with no widgets and no connection, so it never shows results.
  if (page == nullptr) return;
  auto* host = new QWidget(sheet);
  auto* grid = new QGridLayout(host);
  grid->setContentsMargins(12, 8, 12, 8);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  // Rows of one field in two columns, filled top to bottom; rows of three
  // fields across the page.
  const bool wide = page->rows.size() < 5;
  // For 13 rows, as on TabSheet9 and TabSheet12, this gives 7 rows in the first column and 6 in
  // the second.
  const int perColumn = wide ? static_cast<int>(page->rows.size()) : (static_cast<int>(page->rows.size()) + 1) / 2;
  for (std::size_t i = 0; i < page->rows.size(); ++i) {
    const Row& r = page->rows[i];
    const int row = static_cast<int>(i) % perColumn;
    // Each column of rows takes two grid columns, label then fields; with 7 per column, row index
    // 8 lands on grid row 1, column 2.
    const int column = static_cast<int>(i) / perColumn * 2;
    const QString name = r.label != nullptr ? QString::fromLatin1(r.label)
                                            : QStringLiteral("Label_%1").arg(QLatin1String(r.edits.front().name));
    grid->addWidget(makeLabel(host, name, r.tag, QString::fromUtf8(r.text)), row, column);
    auto* fields = new QHBoxLayout;
    fields->setSpacing(6);
    for (const Edit& e : r.edits) fields->addWidget(makeEdit(host, e.name));
    fields->addStretch(1);
    grid->addLayout(fields, row, column + 1);
  }
  // Extra groups go below the last row of the taller column.
  int below = perColumn;
  const QString sheetName = sheet->objectName();
  if (sheetName == QLatin1String("TabSheet9")) {
    // The mode's field and caption say which mode is shown.
    const QString hint = QStringLiteral("El valor mayor más repetido si existen varias modas");
    for (const char* name : {"moda2", "Staticmoda2"}) {
      if (auto* w = host->findChild<QWidget*>(QString::fromLatin1(name))) w->setToolTip(hint);
    }
    // The box plot's extremes: the texts of the smallest and largest value.
    QGroupBox* box = makeGroup(host, "GroupBoxcaja", "Diagrama de caja:");
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(makeFigure(box, "Labelmin"));
    auto* whisker = new QFrame(box);
    whisker->setFrameShape(QFrame::HLine);
    whisker->setMinimumWidth(120);
    boxLayout->addWidget(whisker, 1);
    QLabel* max = makeFigure(box, "Labelmax");
    max->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    boxLayout->addWidget(max);
    // Spans both label/field column pairs.
    grid->addWidget(box, below++, 0, 1, 4);
  } else if (sheetName == QLatin1String("TabSheet13")) {
    QGroupBox* kurtosis = makeGroup(host, "GroupBoxcurtosis", "Coeficiente de curtosis o apuntamiento ");
    auto* kurtosisLayout = new QHBoxLayout(kurtosis);
    kurtosisLayout->addWidget(makeEdit(kurtosis, "curtosis3"));
    kurtosisLayout->addStretch(1);
    grid->addWidget(kurtosis, below++, 0, 1, 2);
    QGroupBox* normal = makeGroup(host, "GroupBoxnormal", "Tipificación o estandarización ");
    auto* normalLayout = new QGridLayout(normal);
    normalLayout->addWidget(makeLabel(normal, QStringLiteral("Label_sigma"), 130, QStringLiteral("σ:")), 0, 0);
    normalLayout->addWidget(makeFigure(normal, "Labelsigma"), 0, 1);
    normalLayout->addWidget(makeLabel(normal, QStringLiteral("Label_mu"), 131, QStringLiteral("μ:")), 0, 2);
    normalLayout->addWidget(makeFigure(normal, "Labelmu"), 0, 3);
    normalLayout->addWidget(makeFigure(normal, "Labeln"), 1, 0, 1, 4);
    normalLayout->setColumnStretch(4, 1);
    grid->addWidget(normal, below++, 0, 1, 2);
  }
  // The stretch row below the last content and the stretch column past the fields keep everything
  // at the top left.
  grid->setRowStretch(below, 1);
  grid->setColumnStretch(4, 1);
  sheet->layout()->addWidget(host);
  // Connected before the first show(), so a result set later is never missed, and the first show()
  // fills the page from any earlier calculation.
  connect(&results_, &DiscreteResults::changed, this, [this] { show(); });
  show();
}

void DiscreteResultsPage::show() {
  const PageRows* page = rowsOf(sheet_->objectName());
  const std::optional<DiscreteResult>& result = results_.result();
  // Before the first calculation there is nothing to show and the fields stay empty.
  if (page == nullptr || !result) return;
  const DiscreteResult& r = *result;
  const auto setField = [this](const char* name, const std::optional<double>& value) {
    auto* edit = sheet_->findChild<widgets::NumericEdit*>(QString::fromLatin1(name));
    if (edit == nullptr) return;
    // A missing or non-finite value, such as a NaN or an infinity, empties the field instead of
    // showing a number.
    if (value && std::isfinite(*value)) {
      edit->setValue(*value);
    } else {
      edit->setFreeText(QString());
    }
  };
  const auto setText = [this](const char* name, const QString& text) {
    if (auto* label = sheet_->findChild<QLabel*>(QString::fromLatin1(name))) label->setText(text);
  };
  for (const Row& row : page->rows) {
    for (const Edit& e : row.edits) setField(e.name, e.value(r));
  }
  const DiscreteCaptions& captions = results_.captions();
  if (sheet_->objectName() == QLatin1String("TabSheet9")) {
    setText("Staticmoda2", captions.moda);
    setText("Labelmediana2", captions.mediana);
    setText("LabelQ1_2", captions.q1);
    setText("LabelQ2_2", captions.q2);
    setText("LabelQ3_2", captions.q3);
    // The box plot's extremes copy the already formatted text of min2 and max2, so this must run
    // after the field loop above.
    for (const auto& [label, field] : {std::pair{"Labelmin", "min2"}, std::pair{"Labelmax", "max2"}}) {
      if (auto* edit = sheet_->findChild<widgets::NumericEdit*>(QString::fromLatin1(field))) setText(label, edit->text());
    }
  } else if (sheet_->objectName() == QLatin1String("TabSheet13")) {
    // The kurtosis field is not in the page's rows and is filled here.
    setField("curtosis3", r.curtosis);
    setText("Labelsigma", valueText(r.tipica));
    setText("Labelmu", valueText(r.media));
    setText("Labeln", normalText(r, base::Notation::current()));
  }
}

void addDiscretePages(modframe::PageFactory& pages) {
  pages.add(QString::fromLatin1(kPage.page),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new DiscretePage(sheet, window); });
  pages.add(QStringLiteral("TabSheet9"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new DiscreteResultsPage(sheet, window); });
  pages.add(QStringLiteral("TabSheet12"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new DiscreteResultsPage(sheet, window); });
  // The shape tab gets both a ResultPage from kShape and the results page, each parented to the
  // same sheet.
  pages.add(QString::fromLatin1(kShape.page), [](QWidget* sheet, modframe::ModuleWindow& window) {
    new ResultPage(sheet, window, kShape);
    new DiscreteResultsPage(sheet, window);
  });
}

}  // namespace numira::stats
