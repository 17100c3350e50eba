/*
 * Shows a DateCalculator and forwards each user edit to it. build creates every control and
 * connects its signal to one handler. Each handler calls a single model method and passes the
 * returned DateRefusal to apply, which may post a notice and then redraws the whole page through
 * render. While render sets the controls, the rendering_ flag makes handlers ignore the change
 * signals those sets emit. A timer polls the clock every 30 seconds and redraws only when the day
 * has changed. Each time the page is shown, tooltips and free-period names are rebuilt from the
 * current captions.
 */
#include "calendariopage.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/services.h"
#include "dates/dayclock.h"
#include "shell/pages/page.h"
#include "widgets/guard.h"
#include "widgets/updown.h"

namespace numira::shell {

namespace {

using dates::DateRefusal;
using dates::IntervalMode;

// Upper bound on the typed interval length: it is the UpDown range and the clamp in the up/down
// handler, so 32000 plus one click stays 32000.
constexpr int kLargestCount = 32000;
// How often the page looks whether the day changed.
constexpr int kDayCheckMs = 30 * 1000;

// Short form so each slot below passes its handler name and its work to widgets::guarded in one
// line.
void guarded(const char* handler, const std::function<void()>& work) { widgets::guarded(handler, work); }


// A read-only text that shows a result; the language files name it by its
// hint.
QLineEdit* resultField(QWidget* parent, const char* name, const char* hint = nullptr) {
  auto* field = named(new QLineEdit(parent), name, hint);
  field->setReadOnly(true);
  // Tabbing skips these fields, but a click can still focus one to select its text.
  field->setFocusPolicy(Qt::ClickFocus);
  return field;
}

QLabel* caption(QWidget* parent, const char* name, const char* text) {
  return named(new QLabel(QString::fromUtf8(text), parent), name);
}

QDateEdit* dateField(QWidget* parent, const char* name, const char* hint = nullptr) {
  auto* field = named(new QDateEdit(parent), name, hint);
  // Same bounds as the month calendar, so every date control accepts the same range.
  field->setDateRange(dates::firstDate(), dates::lastDate());
  field->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  field->setCalendarPopup(true);
  // With tracking off, dateChanged fires when editing ends or an arrow steps, not on each typed
  // digit, so the model only receives whole dates.
  field->setKeyboardTracking(false);
  return field;
}

}  // namespace

CalendarioPage::CalendarioPage(base::Services& services, const dates::DayClock& clock, QWidget* parent)
    : QWidget(parent), services_(services), clock_(clock) {
  // The model starts from the clock's day and the current notation; it exists before build, but
  // nothing reads it until the first render.
  model_ = std::make_unique<dates::DateCalculator>(clock_.today(), base::Notation::current());
  // A dense page: the small type of the other pages' panels.
  QFont small = font();
  small.setPointSizeF(8);
  // Set before build so every child created afterwards inherits the 8-point font.
  setFont(small);
  build();
  // Fills every field from the model; render uses every control, so this must follow build.
  fechahoyClick();
  dayTimer_ = new QTimer(this);
  dayTimer_->setInterval(kDayCheckMs);
  // Each tick runs refreshToday, which redraws only when the clock's date differs from the model's
  // today.
  connect(dayTimer_, &QTimer::timeout, this, [this] { guarded("refreshToday", [this] { refreshToday(); }); });
  dayTimer_->start();
}

CalendarioPage::~CalendarioPage() = default;

void CalendarioPage::build() {
  // Left: the month calendar, the date field, "Hoy" and today's date.
  Calendar1 = named(new QCalendarWidget(this), "Calendar1");
  // ISO week numbers with Monday as the first day, so each row is one ISO week.
  Calendar1->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  Calendar1->setFirstDayOfWeek(Qt::Monday);
  Calendar1->setGridVisible(true);
  Calendar1->setDateRange(dates::firstDate(), dates::lastDate());
  Calendar1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  QFont calendarFont = Calendar1->font();
  calendarFont.setPointSizeF(7);
  Calendar1->setFont(calendarFont);
  // Fixing the size here lets the widths copied from Calendar1 below read its final width.
  Calendar1->setFixedSize(Calendar1->minimumSizeHint());
  Calendar2 = dateField(this, "Calendar2", "Fecha seleccionada");
  Calendar2->setProperty("kind", "panel");  // its hint comes from the language files
  // No popup, since the month calendar already sits above this field.
  Calendar2->setCalendarPopup(false);
  Calendar2->setDisplayFormat(QStringLiteral("ddd, dd/MM/yyyy"));
  Calendar2->setFixedWidth(Calendar1->width());
  Botonhoy = named(new QPushButton(QStringLiteral("Hoy"), this), "Botonhoy", "Ir a Hoy");
  QLabel* todayCaption = caption(this, "Lfechahoy", "Fecha actual:");
  labelhoy2 = resultField(this, "labelhoy2", "Fecha hoy");
  labelhoy2->setFixedWidth(Calendar1->width());
  auto* todayRow = new QHBoxLayout;
  todayRow->addWidget(Botonhoy);
  todayRow->addWidget(todayCaption, 1);
  auto* left = new QVBoxLayout;
  left->setSpacing(3);
  left->addWidget(Calendar1);
  left->addWidget(Calendar2);
  left->addLayout(todayRow);
  left->addWidget(labelhoy2);
  left->addStretch();

  // Right, above: the interval's mode and dates.
  auto* interval = named(new QGroupBox(QStringLiteral("Intervalo"), this), "GroupBoxIntervalo");
  fechas1 = named(new QRadioButton(QStringLiteral("Edad hasta hoy"), interval), "fechas1");
  Fechas0 = named(new QRadioButton(QStringLiteral("Periodo:"), interval), "Fechas0");
  Fechas2 = named(new QRadioButton(QStringLiteral("Entre fechas:"), interval), "Fechas2");
  // Initial check only; render sets all three radios from the model's mode.
  fechas1->setChecked(true);
  combodias = named(new QComboBox(interval), "combodias");
  // Rows follow dates::periodItems, and the row index is what dias1Change passes to choosePeriod.
  for (const dates::PeriodItem& item : dates::periodItems()) combodias->addItem(item.item);
  combodias->setProperty("itemKeys", QStringLiteral("combodias"));
  combodias->setMinimumWidth(70);
  // The popup list is wider than the closed box, so long period names are not cut.
  combodias->view()->setMinimumWidth(170);
  PanelIntervalo = named(new QWidget(interval), "PanelIntervalo");
  L_intervalo = caption(PanelIntervalo, "L_intervalo", "Intervalo");
  intervalo1 = named(new QLineEdit(PanelIntervalo), "intervalo1", "Intervalo");
  intervalo1->setProperty("tag", 1);
  // Its hint is the caption of its label, given when the page is shown.
  intervalo1->setProperty("kind", "other");
  intervalo1->setMaximumWidth(56);
  intervaloUpDown = named(new widgets::UpDown(PanelIntervalo), "UpDown2");
  // Same bounds as the clamp in the UpDown handler, from 0 to kLargestCount.
  intervaloUpDown->setRange(0, kLargestCount);
  auto* panelRow = new QHBoxLayout(PanelIntervalo);
  panelRow->setContentsMargins(0, 0, 0, 0);
  panelRow->setSpacing(2);
  panelRow->addWidget(L_intervalo);
  panelRow->addWidget(intervalo1);
  panelRow->addWidget(intervaloUpDown);
  panelRow->addStretch();
  Fecha2 = dateField(interval, "Fecha2");
  fecha3 = dateField(interval, "fecha3");
  auto* intervalGrid = new QGridLayout(interval);
  intervalGrid->setContentsMargins(3, 2, 3, 2);
  intervalGrid->setHorizontalSpacing(3);
  intervalGrid->setVerticalSpacing(2);
  intervalGrid->addWidget(fechas1, 0, 0, 1, 2);
  intervalGrid->addWidget(Fechas0, 1, 0);
  intervalGrid->addWidget(combodias, 1, 1);
  intervalGrid->addWidget(Fechas2, 2, 0, 1, 2);
  intervalGrid->addWidget(caption(interval, "LInicial", "Inicial:"), 0, 2);
  intervalGrid->addWidget(Fecha2, 0, 3);
  intervalGrid->addWidget(caption(interval, "LFinal", "Final:"), 1, 2);
  intervalGrid->addWidget(fecha3, 1, 3);
  intervalGrid->addWidget(PanelIntervalo, 2, 2, 1, 2);
  intervalGrid->setColumnStretch(1, 1);

  // Right, below: the facts of the selected date, two to a row.
  auto* facts = named(new QGroupBox(QStringLiteral("Calendario"), this), "GroupBox9");
  labelano = resultField(facts, "labelano", "Año gregoriano");
  Labellustro = resultField(facts, "Labellustro", "5 años");
  Labelbisiesto = resultField(facts, "Labelbisiesto", "Año bisiesto");
  Labelsiglo = resultField(facts, "Labelsiglo", "Siglo romano");
  Labelromano = resultField(facts, "Labelromano", "Año romano");
  Labelmusulman = resultField(facts, "Labelmusulman", "Año islámico");
  ComboBox1 = named(new QComboBox(facts), "ComboBox1", "Zodiaco");
  for (const QString& item : dates::zodiacItems()) ComboBox1->addItem(item);
  ComboBox1->view()->setMinimumWidth(260);
  // Narrow lists that show their whole items when opened.
  for (QComboBox* list : {ComboBox1, combodias}) {
    // The closed boxes stay about six characters wide; their popup views set their own minimum
    // widths.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(6);
  }
  Estacion = named(new QComboBox(facts), "Estacion", "Estación");
  for (const QString& item : dates::seasonItems()) Estacion->addItem(item);
  // The lists show what the date says; the language files name their items.
  Estacion->setProperty("itemKeys", QStringLiteral("estacion"));
  // Pairs by index with factFields: caption k labels field k, and each array holds the eight
  // entries the loop below expects.
  const std::pair<const char*, const char*> factCaptions[] = {
      {"Lcristiano", "Año cristiano:"}, {"Llustro", "Lustro:"},       {"Lbisiesto", "Año bisiesto:"},
      {"Lsiglo", "Siglo:"},             {"Lmusulman", "Año musulmán:"}, {"Lromano", "Año romano:"},
      {"Lzodiaco", "Zodíaco signo:"},   {"Lestacion", "Estación:"},
  };
  QWidget* factFields[] = {labelano,      Labellustro, Labelbisiesto, Labelsiglo,
                           Labelmusulman, Labelromano, ComboBox1,     Estacion};
  auto* factGrid = new QGridLayout(facts);
  factGrid->setContentsMargins(3, 2, 3, 2);
  factGrid->setHorizontalSpacing(3);
  factGrid->setVerticalSpacing(2);
  // Item k goes to row k/2 and column pair (k%2)*2. For example, k = 5 puts "Lromano" at row 2,
  // column 2, and Labelromano at column 3.
  for (int k = 0; k < 8; ++k) {
    const int row = k / 2;
    const int column = (k % 2) * 2;
    factGrid->addWidget(caption(facts, factCaptions[k].first, factCaptions[k].second), row, column);
    factGrid->addWidget(factFields[k], row, column + 1);
    // The long captions stand beside the short values.
    if (column == 0) factFields[k]->setFixedWidth(50);
  }
  // Only the right value column stretches; the left values keep their fixed 50-pixel width.
  factGrid->setColumnStretch(3, 1);
  {
  }

  // Bottom: the fifteen results, from days to millennia down each of four
  // columns.
  auto* results = new QWidget(this);
  auto* resultGrid = new QGridLayout(results);
  resultGrid->setContentsMargins(2, 0, 2, 0);
  resultGrid->setHorizontalSpacing(3);
  resultGrid->setVerticalSpacing(1);
  // Units run down four rows, then move right by one label-and-field pair. For example, k = 9
  // gives row 1, with its label at column 4 and its field at column 5.
  for (int k = 0; k < dates::kUnitCount; ++k) {
    const dates::IntervalUnit& unit = dates::intervalUnits()[k];
    // unitLabels_ and results_ share index k with intervalUnits(); TabSheet1Show and render rely
    // on this.
    unitLabels_[k] = caption(results, unit.label, unit.caption);
    results_[k] = resultField(results, unit.field);
    results_[k]->setProperty("kind", "other");  // hints made from the unit captions
    results_[k]->setMinimumWidth(40);
    results_[k]->setFixedHeight(19);
    results_[k]->setTextMargins(0, 0, 0, 0);
    const int row = k % 4;
    const int column = (k / 4) * 2;
    resultGrid->addWidget(unitLabels_[k], row, column);
    resultGrid->addWidget(results_[k], row, column + 1);
    resultGrid->setColumnStretch(column + 1, 1);
  }

  // Texts of the page's notices, from the language files.
  setProperty("extrasKeys", QStringList{QStringLiteral("fuerarango")});

  auto* right = new QVBoxLayout;
  right->setSpacing(3);
  right->addWidget(interval);
  right->addWidget(facts);
  right->addStretch();
  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  top->addLayout(left);
  top->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addLayout(top, 1);
  layout->addWidget(results);

  // Both signals lead to Calendar1Click. The selectionChanged that render's setSelectedDate emits
  // is dropped there through rendering_.
  connect(Calendar1, &QCalendarWidget::clicked, this, [this] { guarded("Calendar1Click", [this] { Calendar1Click(); }); });
  connect(Calendar1, &QCalendarWidget::selectionChanged, this,
          [this] { guarded("Calendar1Click", [this] { Calendar1Click(); }); });
  // render's setDate also emits dateChanged; Calendar2Change ignores it while rendering_ is set.
  connect(Calendar2, &QDateEdit::dateChanged, this, [this] { guarded("Calendar2Change", [this] { Calendar2Change(); }); });
  // Picking a sign or a season by hand has no lasting effect: the date says which.
  connect(ComboBox1, &QComboBox::activated, this, [this] { guarded("Calendar2Change", [this] { render(); }); });
  // render sets the season list back to the date's index, just as it does for the sign list above.
  connect(Estacion, &QComboBox::activated, this, [this] { guarded("Calendar2Change", [this] { render(); }); });
  connect(Botonhoy, &QPushButton::clicked, this, [this] { guarded("fechahoyClick", [this] { fechahoyClick(); }); });
  // All three radios share modeChosen, which reads which radio is checked.
  for (QRadioButton* radio : {fechas1, Fechas0, Fechas2})
    connect(radio, &QRadioButton::clicked, this, [this] { guarded("CalcudiasClick", [this] { modeChosen(); }); });
  // activated fires only on a user choice, not on render's setCurrentIndex, so dias1Change has no
  // rendering_ check.
  connect(combodias, &QComboBox::activated, this,
          [this](int index) { guarded("dias1Change", [this, index] { dias1Change(index); }); });
  connect(intervalo1, &QLineEdit::textEdited, this, [this] { guarded("CalcudiasClick", [this] { intervalTyped(); }); });
  connect(intervaloUpDown, &widgets::UpDown::clicked, this, [this](bool up) {
    guarded("CalcudiasClick", [this, up] {
      // A fixed-length period makes the field read-only, and then the arrows do nothing.
      if (!intervalo1->isReadOnly()) {
        // An empty or non-numeric text counts as 0, so a down click on "" stays at 0.
        const int count = std::clamp(intervalo1->text().toInt() + (up ? 1 : -1), 0, kLargestCount);
        intervalo1->setText(QString::number(count));
        // setText does not emit textEdited, so the edit is sent to the model here.
        intervalTyped();
      }
    });
  });
  // Both date fields also emit dateChanged from render's setDate; startEdited and endEdited return
  // while rendering_ is set.
  connect(Fecha2, &QDateEdit::dateChanged, this, [this] { guarded("CalcudiasClick", [this] { startEdited(); }); });
  connect(fecha3, &QDateEdit::dateChanged, this, [this] { guarded("CalcudiasClick", [this] { endEdited(); }); });
}

void CalendarioPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Runs on every show, so captions changed by a language pass are picked up the next time the
  // page appears.
  guarded("TabSheet1Show", [this] { TabSheet1Show(); });
}

void CalendarioPage::TabSheet1Show() {
  // Hints from the (possibly translated) captions: "7 Días:", "3 Meses:", …
  for (int k = 0; k < dates::kUnitCount; ++k) {
    const dates::IntervalUnit& unit = dates::intervalUnits()[k];
    // hintBase picks the unit whose caption gives the text; a non-empty hintCount is put in front
    // of it with a space.
    const QString base = unitLabels_[unit.hintBase]->text();
    const QString count = QString::fromLatin1(unit.hintCount);
    results_[k]->setToolTip(count.isEmpty() ? base : count + QLatin1Char(' ') + base);
  }
  // These six labels get the same tooltip as their result field.
  for (const char* name : {"Lsemanas", "Ldecenas", "Ldecadas", "Lquincenas", "Ltrimestres", "Lsemestres"}) {
    for (int k = 0; k < dates::kUnitCount; ++k) {
      if (qstrcmp(dates::intervalUnits()[k].label, name) == 0) unitLabels_[k]->setToolTip(results_[k]->toolTip());
    }
  }
  // The length field is named by its label's caption ("Intervalo"), which
  // the label shows until a period is chosen; the free periods after both.
  if (model_->mode() != IntervalMode::Period) intervalCaption_ = L_intervalo->text();
  intervalo1->setToolTip(intervalCaption_);
  const QString hint = intervalo1->toolTip();
  // Indexes into unitLabels_ for the three free periods, which are renamed as the hint, a space
  // and the unit caption, such as "Intervalo" followed by the days caption.
  const int freeLabels[] = {0, 1, 8};  // days, weeks, years
  for (int k = 0; k < 3; ++k)
    combodias->setItemText(dates::kFirstFreePeriod + k, hint + QLatin1Char(' ') + unitLabels_[freeLabels[k]]->text());
  // Redraws so that L_intervalo shows the renamed item text if a free period is selected.
  render();
}

void CalendarioPage::fechahoyClick() {
  // Today is refreshed before goToday, so the jump uses the clock's current day rather than the
  // day the model was built with.
  model_->setToday(clock_.today());
  model_->goToday();
  render();
}

void CalendarioPage::refreshToday() {
  const QDate today = clock_.today();
  // On most ticks the day is unchanged, and nothing is redrawn.
  if (today == model_->today()) return;
  model_->setToday(today);
  render();
}

void CalendarioPage::Calendar1Click() {
  // render's setSelectedDate leads back here through selectionChanged; the flag stops that from
  // editing the model.
  if (rendering_) return;
  apply(model_->selectDate(Calendar1->selectedDate()));
}

void CalendarioPage::Calendar2Change() {
  if (rendering_) return;
  apply(model_->selectDate(Calendar2->date()));
}

void CalendarioPage::dias1Change(int index) {
  apply(model_->choosePeriod(index));
  // When the chosen period's length can be typed, focus moves to the length field.
  if (model_->intervalEditable()) intervalo1->setFocus();
}

void CalendarioPage::modeChosen() {
  // Checking "Periodo" reapplies the period shown in the list through choosePeriod rather than
  // setMode.
  if (Fechas0->isChecked()) {
    dias1Change(combodias->currentIndex());
    return;
  }
  apply(model_->setMode(fechas1->isChecked() ? IntervalMode::Age : IntervalMode::Between));
}

void CalendarioPage::intervalTyped() {
  // Also reached from the UpDown handler, which calls it directly after setting the text.
  if (rendering_) return;
  apply(model_->setIntervalText(intervalo1->text()));
}

void CalendarioPage::startEdited() {
  if (rendering_) return;
  apply(model_->setStart(Fecha2->date()));
}

void CalendarioPage::endEdited() {
  if (rendering_) return;
  apply(model_->setEnd(fecha3->date()));
}

void CalendarioPage::apply(DateRefusal refusal) {
  // Only OutOfRange posts a notice. Every refusal still redraws, which sets any control holding a
  // refused value back to what the model holds.
  if (refusal == DateRefusal::OutOfRange) {
    const QString text = property("fuerarango").toString();
    services_.notice((text.isEmpty() ? QStringLiteral("Fecha fuera del intervalo 01/01/1601 - 31/12/9999") : text)
                         .toStdString());
  }
  render();
}

// Shows the model. Setting the controls raises their change signals; the
// flag keeps them from editing the model back.
void CalendarioPage::render() {
  // A render reached while another is running returns at once.
  if (rendering_) return;
  rendering_ = true;
  const dates::DateCalculator& m = *model_;
  Calendar1->setSelectedDate(m.selected());
  Calendar2->setDate(m.selected());
  const dates::YearFacts facts = m.facts();
  labelano->setText(QString::fromStdString(facts.ano));
  Labelbisiesto->setText(QString::fromStdString(facts.bisiesto));
  Labelromano->setText(QString::fromStdString(facts.romano));
  Labelsiglo->setText(QString::fromStdString(facts.siglo));
  Labelmusulman->setText(QString::fromStdString(facts.musulman));
  Labellustro->setText(QString::fromStdString(facts.lustro));
  ComboBox1->setCurrentIndex(m.zodiacIndex());
  Estacion->setCurrentIndex(m.seasonIndex());
  // labelhoy2 shows today as a long date in the system locale, led by one space.
  labelhoy2->setText(QLatin1Char(' ') + dates::longDate(m.today(), QLocale::system()));
  labelhoy2->setCursorPosition(0);  // the beginning shows when it is long

  fechas1->setChecked(m.mode() == IntervalMode::Age);
  Fechas0->setChecked(m.mode() == IntervalMode::Period);
  Fechas2->setChecked(m.mode() == IntervalMode::Between);
  // The length panel appears only in Period mode.
  PanelIntervalo->setVisible(m.mode() == IntervalMode::Period);
  if (m.mode() == IntervalMode::Period)
    L_intervalo->setText(m.intervalEditable() ? combodias->itemText(m.periodIndex()) : unitLabels_[0]->text());
  combodias->setCurrentIndex(m.periodIndex());
  // Compared first, because setText moves the cursor and clears undo, and that would disturb a
  // user who is still typing.
  if (intervalo1->text() != m.intervalText()) intervalo1->setText(m.intervalText());
  // Read-only when the period fixes the length; the UpDown handler checks this.
  intervalo1->setReadOnly(!m.intervalEditable());
  Fecha2->setDate(m.start());
  fecha3->setDate(m.end());
  const auto texts = m.results();
  for (int k = 0; k < dates::kUnitCount; ++k) {
    results_[k]->setText(QString::fromStdString(texts[k]));
    results_[k]->setCursorPosition(0);  // a count too long for its field shows its first digits
  }
  // Cleared only after every control is set, since each set emits its signal before returning.
  rendering_ = false;
}

}  // namespace numira::shell
