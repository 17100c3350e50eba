/*
 * Lays out the list's result tabs as labels beside read-only numeric edits, taking the set of
 * fields from kPages by the sheet's object name. A sheet whose name is not in kPages gets no
 * widgets and never updates. Each edit is named after its field, so show() finds it again with
 * findChild and writes into it the value that the field's getter reads from ListResults. The page
 * redraws once at construction and again on each changed signal. TabSheet6 also gets the median
 * explanation and the mode labels.
 */
#include "stats/pages/listresultspage.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include <cmath>
#include <optional>

#include "modframe/modulewindow.h"
#include "stats/pages/statsmodule.h"
#include "widgets/numericedit.h"

namespace numira::stats {

namespace {

using Getter = std::optional<double> (*)(const OneVarResult&);

// One result: its field, its label (translated by the label's tag), what it
// shows.
struct Field {
  const char* name;
  int labelTag;
  const char* label;
  Getter value;
};

struct PageFields {
  const char* page;
  std::vector<Field> fields;
};

// Builds a captureless lambda that returns the named member as an optional<double>. It works for
// plain double members and for optional ones alike.
#define RESULT(member) [](const OneVarResult& r) -> std::optional<double> { return r.member; }

// Within each page, this order is the layout order: the first half of the fields fills the left
// column from the top down, and the rest fills the right column.
const PageFields kPages[] = {
    {"TabSheet6",
     {{"numero1", 1, "Número de valores:", RESULT(numero)},
      {"suma1", 2, "Suma de valores:", RESULT(suma)},
      {"Sumacuad1", 3, "Suma de sus cuadrados:", RESULT(sumacuad)},
      {"media1", 4, "Media aritmética:", RESULT(media)},
      {"Mg1", 5, "Media geométrica:", RESULT(mg)},
      {"max1", 6, "Valor máximo ( x      ):", RESULT(max)},
      {"min1", 7, "Valor mínimo ( x      ):", RESULT(min)},
      {"mediana0", 8, "Mediana  ( Me ): ", RESULT(mediana)}}},
    {"TabSheet7",
     {{"Recorrido1", 11, "Recorrido o rango:", RESULT(recorrido)},
      {"RecorridoR1", 12, "Recorrido relativo (Re / X):", RESULT(recorridoR)},
      {"desvia11", 13, "Desviac. entre valor medio y máximo:", RESULT(desvia11)},
      {"Desviasuma", 14, "Suma abs. desviaciones:", RESULT(desviasuma)},
      {"desvia13", 15, "Desviación media:", RESULT(desvia13)},
      {"varianza1", 16, "Varianza:", RESULT(varianza)},
      {"tipica1", 17, "Desviación típica:", RESULT(tipica)},
      {"pearson1", 18, "Coef. Variación:", RESULT(pearson)}}},
    {"TabSheet8",
     {{"M1a", 19, "(M1 media) :", RESULT(m1)},
      {"M2a", 20, "(M2 varianza) :", RESULT(m2)},
      {"M3a", 21, "(M3) :", RESULT(m3)},
      {"M4a", 22, "(M4) :", RESULT(m4)},
      {"Sima", 23, "Simetría :", RESULT(sim)},
      {"Kurtoa", 24, "Curtosis :", RESULT(kurto)},
      {"L2", 25, "Norma euclidea L2 :", RESULT(l2)}}},
};

#undef RESULT

// A linear search by sheet name. It returns nullptr for any name that is not listed.
const PageFields* fieldsOf(const QString& page) {
  for (const PageFields& p : kPages) {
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

}  // namespace

ListResultsPage::ListResultsPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), sheet_(sheet), results_(StatsModule::of(window).listResults()) {
  const PageFields* page = fieldsOf(sheet->objectName());
  if (page == nullptr) return;
  auto* host = new QWidget(sheet);
  auto* grid = new QGridLayout(host);
  grid->setContentsMargins(12, 8, 12, 8);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  // Two columns of fields, filled top to bottom.
  const int perColumn = (static_cast<int>(page->fields.size()) + 1) / 2;
  for (std::size_t i = 0; i < page->fields.size(); ++i) {
    const Field& f = page->fields[i];
    const int row = static_cast<int>(i) % perColumn;
    // For example, with 4 per column, field 5 goes to row 1 and grid column 2, and its edit to
    // column 3. Columns 0 to 3 are filled, and the stretch on column 4 pushes any spare width to
    // the right.
    const int column = static_cast<int>(i) / perColumn * 2;
    grid->addWidget(makeLabel(host, QStringLiteral("Label_%1").arg(QLatin1String(f.name)), f.labelTag,
                              QString::fromUtf8(f.label)),
                    row, column);
    auto* edit = new widgets::NumericEdit(host);
    edit->setObjectName(QString::fromLatin1(f.name));
    edit->setDecimals(3);
    edit->setReadOnly(true);
    edit->setMinimumWidth(130);
    // The median keeps its fixed display: it is the one result the large
    // value switch leaves alone.
    if (QLatin1String(f.name) == QLatin1String("mediana0")) {
      edit->setTag(0);
      edit->setToolTip(QStringLiteral("Resultado"));
    } else {
      edit->setTag(1);
    }
    // Each edit starts empty until a result exists.
    edit->setFreeText(QString());
    grid->addWidget(edit, row, column + 1);
  }
  // Extra rows start below the taller of the two columns.
  int below = perColumn;
  if (sheet->objectName() == QLatin1String("TabSheet6")) {
    // Under the median, the rows it was taken from; beside it the mode,
    // which the list does not compute.
    auto* explain = makeLabel(host, QStringLiteral("mediana1"), 0, QString());
    explain->setWordWrap(true);
    // The explanation spans all four columns. Its text is filled in by show(), while the mode text
    // next to it keeps its fixed caption.
    grid->addWidget(explain, below++, 0, 1, 4);
    grid->addWidget(makeLabel(host, QStringLiteral("Labelmoda"), 9, QStringLiteral("Moda (Mo):")), below, 0);
    grid->addWidget(makeLabel(host, QStringLiteral("Labelmoda2"), 10, QStringLiteral("Valor más repetido")), below++,
                    1);
  }
  // Stretching the row below the last one keeps the fields at the top of the sheet.
  grid->setRowStretch(below, 1);
  grid->setColumnStretch(4, 1);
  sheet->layout()->addWidget(host);
  connect(&results_, &ListResults::changed, this, [this] { show(); });
  show();
}

void ListResultsPage::show() {
  const PageFields* page = fieldsOf(sheet_->objectName());
  const std::optional<OneVarResult>& result = results_.result();
  // With no result yet, the edits stay as the constructor left them, empty.
  if (page == nullptr || !result) return;
  for (const Field& f : page->fields) {
    auto* edit = sheet_->findChild<widgets::NumericEdit*>(QString::fromLatin1(f.name));
    if (edit == nullptr) continue;
    const std::optional<double> value = f.value(*result);
    // NaN and infinite values are shown as an empty field, just like an absent result.
    if (value && std::isfinite(*value)) {
      edit->setValue(*value);
    } else {
      edit->setFreeText(QString());
    }
  }
  // Only TabSheet6 has this label, so on the other sheets this step does nothing.
  if (auto* explain = sheet_->findChild<QLabel*>(QStringLiteral("mediana1"))) explain->setText(results_.medianText());
}

}  // namespace numira::stats
