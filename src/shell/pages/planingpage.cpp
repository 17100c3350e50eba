/*
 * Builds and runs the planning page, a grid of per-day colours and notes for one year, kept by a
 * Planner over a PlanStore in the given folder. It also has a row of five editable legend captions
 * and buttons to save or change the year. The constructor creates the store and planner for
 * today's year, builds the widgets, loads the plan and draws it. Grid signals lead to the day
 * label, the note dialog or the colour menu. Each change goes to the planner, and the grid is then
 * redrawn from its plan. Every handler runs through guarded under a handler name, and dialogs and
 * notices go through Services.
 */
#include "planingpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/services.h"
#include "dates/datefacts.h"
#include "dates/dayclock.h"
#include "shell/pages/yeargrid.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

void guarded(const char* handler, const std::function<void()>& work) { widgets::guarded(handler, work); }

QString colourSheet(const QColor& colour) {
  return QStringLiteral("QLineEdit { background: %1; color: black; }").arg(colour.name());
}

}  // namespace

PlaningPage::PlaningPage(base::Services& services, const dates::DayClock& clock, const QString& folder,
                         const std::array<QString, 5>& legendLabels, QWidget* parent)
    : QWidget(parent), services_(services), clock_(clock) {
  // store_ is made first because the planner is built over *store_; the planner starts on the year
  // of the clock's today.
  store_ = std::make_unique<dates::PlanStore>(folder);
  planner_ = std::make_unique<dates::Planner>(*store_, clock_.today().year());
  // build creates legend_, so the labels can only be set after it, and all widgets must exist
  // before render and refreshTitles run.
  build();
  for (std::size_t k = 0; k < legend_.size(); ++k) legend_[k]->setText(legendLabels[k]);
  // A failed load is reported with the path of that year's file; the page still opens and draws
  // whatever plan the planner holds.
  if (!planner_->load()) {
    services_.notice(
        (text("planoleido", "No se pudo leer el archivo del planing; no se guardará encima: ") + store_->pathOf(planner_->year()))
            .toStdString());
  }
  render();
  refreshTitles();
}

PlaningPage::~PlaningPage() = default;

// A text the language files may give the page (see the language rules).
QString PlaningPage::text(const char* key, const char* fallback) const {
  // The key is read as a dynamic property of the page; an unset or empty one gives the fallback,
  // e.g. an unset "notadia" yields "Nota:".
  const QString translated = property(key).toString();
  return translated.isEmpty() ? QString::fromUtf8(fallback) : translated;
}

void PlaningPage::build() {
  GroupBoxPlaning = new QGroupBox(this);
  GroupBoxPlaning->setObjectName(QStringLiteral("GroupBoxPlaning"));
  GroupBoxPlaning->setProperty("tag", 0);
  // The title names the year; it is set from the page, not the language file.
  GroupBoxPlaning->setProperty("kind", "other");
  JvYearGrid1 = new YearGrid(GroupBoxPlaning);
  auto* gridBox = new QVBoxLayout(GroupBoxPlaning);
  gridBox->addWidget(JvYearGrid1);

  Labelplaning = new QLabel(this);
  Labelplaning->setObjectName(QStringLiteral("Labelplaning"));
  Labelplaning->setProperty("tag", 0);
  Labelplaning->setProperty("kind", "other");  // shows the chosen day
  Labelplaning->setWordWrap(true);
  Labelplaning->setMinimumHeight(32);

  Label15 = new QLabel(QStringLiteral("Eventos:"), this);
  Label15->setObjectName(QStringLiteral("Label15"));
  Label15->setProperty("tag", 0);
  auto* legendRow = new QHBoxLayout;
  legendRow->addWidget(Label15);
  // Each of the five edits takes its object name and background colour from the matching legend
  // entry, so edit k and entry k agree; finishing an edit in any of them reports all five labels.
  for (std::size_t k = 0; k < legend_.size(); ++k) {
    const dates::LegendEntry& entry = dates::legend()[k];
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(entry.field));
    edit->setProperty("tag", 0);
    edit->setStyleSheet(colourSheet(QColor(entry.colour.red, entry.colour.green, entry.colour.blue)));
    edit->setMaxLength(40);
    edit->setMaximumWidth(90);
    connect(edit, &QLineEdit::editingFinished, this, [this] { guarded("EditP1Exit", [this] { EditP1Exit(); }); });
    legend_[k] = edit;
    legendRow->addWidget(edit);
  }
  // Adds a read-only, unfocusable caption box to the legend row, shaded with a given mark colour.
  auto mark = [this, legendRow](const char* name, const char* caption, const QColor& colour) {
    auto* edit = new QLineEdit(QString::fromUtf8(caption), this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setProperty("tag", 0);
    edit->setProperty("kind", "other");  // takes a caption of another control
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMaximumWidth(60);
    edit->setStyleSheet(colourSheet(colour));
    legendRow->addWidget(edit);
    return edit;
  };
  Edithoy = mark("Edithoy", "Hoy", YearGrid::todayMark());
  Editnotas = mark("Editnotas", "Nota", YearGrid::noteMark());
  // The note box drops the background sheet from mark and shows bold text in the note colour
  // instead.
  Editnotas->setStyleSheet(QStringLiteral("QLineEdit { color: %1; font-weight: bold; }").arg(YearGrid::noteMark().name()));
  legendRow->addStretch();

  cambiarano = new QPushButton(QStringLiteral("Cambiar"), this);
  cambiarano->setObjectName(QStringLiteral("cambiarano"));
  cambiarano->setProperty("tag", 0);
  cambiarano->setToolTip(QStringLiteral("Cambiar año"));
  Guardarano = new QPushButton(QStringLiteral("Guardar"), this);
  Guardarano->setObjectName(QStringLiteral("Guardarano"));
  Guardarano->setProperty("tag", 0);
  Guardarano->setToolTip(QStringLiteral("Guardar el planing"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Labelplaning, 1);
  buttons->addWidget(Guardarano);
  buttons->addWidget(cambiarano);

  // Texts of the page's questions and notices, from the language files.
  setProperty("extrasKeys", QStringList{QStringLiteral("planoleido"), QStringLiteral("plannoguardado"),
                                        QStringLiteral("introanno"), QStringLiteral("cambioanno"),
                                        QStringLiteral("notadia"), QStringLiteral("sincolor")});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(GroupBoxPlaning, 1);
  layout->addLayout(legendRow);
  layout->addLayout(buttons);

  // Every grid and button signal is run through guarded under a handler name; a note request opens
  // the day's note, and the menu request offers colours and the note.
  connect(JvYearGrid1, &YearGrid::dateChosen, this,
          [this](const QDate& date) { guarded("JvYearGrid1SelectDate", [this, date] { JvYearGrid1SelectDate(date); }); });
  connect(JvYearGrid1, &YearGrid::noteRequested, this,
          [this](const QDate& date) { guarded("JvYearGrid1DblClick", [this, date] { editNote(date); }); });
  connect(JvYearGrid1, &YearGrid::menuRequested, this, [this](const QDate& date, const QPoint& where) {
    guarded("JvYearGrid1Menu", [this, date, where] { showMenu(date, where); });
  });
  connect(cambiarano, &QPushButton::clicked, this, [this] { guarded("cambiaranoClick", [this] { cambiaranoClick(); }); });
  connect(Guardarano, &QPushButton::clicked, this, [this] { guarded("GuardaranoClick", [this] { GuardaranoClick(); }); });
}

std::array<QString, 5> PlaningPage::legendLabels() const {
  std::array<QString, 5> labels;
  // Read live from the edits, so the texts as they stand now are returned.
  for (std::size_t k = 0; k < labels.size(); ++k) labels[k] = legend_[k]->text();
  return labels;
}

// The whole grid is redrawn from the planner's plan, with today marked from the clock.
void PlaningPage::render() { JvYearGrid1->showPlan(planner_->plan(), clock_.today()); }

void PlaningPage::refreshTitles() {
  GroupBoxPlaning->setTitle(QStringLiteral("Planing %1").arg(planner_->year()));
  // Captions come from page properties; an empty property leaves the current caption, so the
  // built-in texts stay until others are given.
  const QString hoy = property("captionHoy").toString();
  if (!hoy.isEmpty()) Edithoy->setText(hoy);
  const QString nota = property("captionNota").toString();
  if (!nota.isEmpty()) Editnotas->setText(nota);
}

void PlaningPage::JvYearGrid1SelectDate(const QDate& date) {
  // A date the planner has no cell for leaves the label unchanged.
  const dates::PlanCell* cell = planner_->cellOf(date);
  if (!cell) return;
  Labelplaning->setText(
      dates::dayLabel(dates::longDate(date, QLocale::system()), cell->effective(), cell->note, legendLabels()));
}

// Same write as GuardaranoClick but silent: the reason goes to why for the caller to report.
bool PlaningPage::save(QString* why) { return planner_->save(why); }

bool PlaningPage::GuardaranoClick() {
  QString why;
  if (planner_->save(&why)) return true;
  // The failure reason is appended to the translated prefix and shown as a notice.
  services_.notice((text("plannoguardado", "No se pudo guardar el planing: ") + why).toStdString());
  return false;
}

void PlaningPage::cambiaranoClick() {
  // The year shown is saved first; when that fails the planner stays on it.
  if (!GuardaranoClick()) return;
  // The button's caption titles the dialog and the current year is offered as the default;
  // cancelling leaves the year as it is.
  const auto answer = services_.askText(cambiarano->text().toStdString(),
                                        text("introanno", "Introduzca año:").toStdString(),
                                        std::to_string(planner_->year()), false);
  if (!answer) return;
  switch (planner_->takeYear(QString::fromStdString(*answer))) {
    case dates::Planner::YearChange::NotANumber: services_.notice(Labelplaning->text().toStdString()); return;
    // A year whose file could not be read is still shown: the notice is given and control falls
    // through to the redraw.
    case dates::Planner::YearChange::LoadFailed:
      services_.notice((text("planoleido", "No se pudo leer el archivo del planing; no se guardará encima: ") +
                        store_->pathOf(planner_->year()))
                           .toStdString());
      [[fallthrough]];
    case dates::Planner::YearChange::Changed:
      // The label, the grid and the group title all move to the planner's new year.
      Labelplaning->setText(text("cambioanno", "Cambio año: ") + QString::number(planner_->year()));
      render();
      refreshTitles();
      return;
    // Any other result leaves the page untouched.
    default: return;
  }
}

void PlaningPage::EditP1Exit() {
  // Reported only when a listener is set; the labels themselves live in the edits.
  if (onLegendChanged) onLegendChanged(legendLabels());
}

void PlaningPage::editNote(const QDate& date) {
  const dates::PlanCell* cell = planner_->cellOf(date);
  if (!cell) return;
  // The long date titles the dialog and the day's note is offered for editing; cancelling changes
  // nothing.
  const auto answer = services_.askText(dates::longDate(date, QLocale::system()).toStdString(),
                                        text("notadia", "Nota:").toStdString(), cell->note.toStdString(), true);
  if (!answer) return;
  planner_->setNote(date, QString::fromStdString(*answer));
  // The grid is redrawn first, then the date is selected again and the label refreshed so it shows
  // the new note.
  render();
  JvYearGrid1->selectDate(date);
  JvYearGrid1SelectDate(date);
}

void PlaningPage::setColour(const QDate& date, const std::optional<dates::PlanColour>& colour) {
  // An empty optional clears the day's colour; the grid and the day label are both refreshed.
  planner_->setColour(date, colour);
  render();
  JvYearGrid1SelectDate(date);
}

void PlaningPage::showMenu(const QDate& date, const QPoint& where) {
  QMenu menu(this);
  const auto labels = legendLabels();
  // One action per legend entry, with a 12x12 swatch of its colour and the current legend text;
  // then one to clear the colour and one to edit the note.
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const dates::PlanColour colour = dates::legend()[k].colour;
    QPixmap swatch(12, 12);
    swatch.fill(QColor(colour.red, colour.green, colour.blue));
    menu.addAction(QIcon(swatch), labels[k], this, [this, date, colour] { setColour(date, colour); });
  }
  menu.addAction(text("sincolor", "Sin color"), this, [this, date] { setColour(date, std::nullopt); });
  menu.addSeparator();
  menu.addAction(text("notadia", "Nota:"), this, [this, date] { editNote(date); });
  // exec blocks until the menu closes, and the chosen action's lambda runs before it returns,
  // while menu still exists.
  menu.exec(where);
}

}  // namespace numira::shell
