/*
 * Builds the timer page's widgets in three group boxes (the stopwatch with its dial and keys, the
 * countdown alarm, and the interval calculator) and wires each user action to a
 * `dates::Chronometer` model made in build(). A model action returns an Effects record, and
 * carryOut applies it: the status text, the interval results, key flashes, alarm rings, notices
 * and power-off go through the binding or the services, and then the page renders. render copies
 * the model's View into the widgets and starts or stops the one-second `Timer1` from the view's
 * timerOn, so ticks come back through Timer1Timer into carryOut. The model exists only after
 * build. render, Timer1Timer and alarma1Click return early while it is null, and languageApplied
 * keeps a copy of the file so build can still apply its captions.
 */
#include "tabcronopage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/inifile.h"
#include "base/notation.h"
#include "base/services.h"
#include "calc/calculator.h"
#include "widgets/glyphs.h"
#include "widgets/guard.h"
#include "widgets/piegauge.h"
#include "widgets/updown.h"

namespace numira::shell {

namespace {

// Interval of `Timer1`. The model is ticked once a second while the view's timerOn holds.
constexpr int kTickMs = 1000;
// How long a key shows the other position before it returns.
constexpr int kFlashMs = 300;
// Pause in milliseconds between the rings, handed to services_.alarm together with the ring count
// the model asks for.
constexpr int kAlarmRingGapMs = 300;

// Every slot of the page runs its work through this, under the handler's name.
void guarded(const char* handler, const std::function<void()>& work) { widgets::guarded(handler, work); }

QLabel* label(QWidget* parent, const char* name, const char* text, const char* hint = nullptr) {
  return named(new QLabel(QString::fromUtf8(text), parent), name, hint);
}

// `toggle` makes the key checkable so render can show the model's down state. Reset, ahora and
// calcutiempo are made as plain keys.
QPushButton* key(QWidget* parent, const char* name, const char* text, const char* hint, bool toggle) {
  auto* button = named(new QPushButton(QString::fromUtf8(text), parent), name, hint);
  button->setCheckable(toggle);
  return button;
}

// Click focus keeps the result fields out of the tab order while the user can still click in and
// select their text.
QLineEdit* resultField(QWidget* parent, const char* name) {
  auto* field = named(new QLineEdit(parent), name);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::ClickFocus);
  field->setAlignment(Qt::AlignRight);
  return field;
}

// With keyboard tracking off, timeChanged fires when an edit is finished rather than on each typed
// digit, so the model gets whole times.
QTimeEdit* timeField(QWidget* parent, const char* name) {
  auto* field = named(new QTimeEdit(parent), name);
  field->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  field->setKeyboardTracking(false);
  return field;
}

}  // namespace

// Only references are stored here. binding_ is a reference, so the ChronoBinding must outlive the
// page. Widgets, timer and model are made in build.
TabcronoPage::TabcronoPage(calc::Calculator& calc, base::Services& services, const ChronoBinding& binding, QWidget* parent)
    : Page("Tabcrono", QString::fromUtf8("Crono-alarma"), parent), calc_(calc), services_(services), binding_(binding) {}

TabcronoPage::~TabcronoPage() = default;

void TabcronoPage::build() {
  const dates::TimerClock* clock = binding_.clock;
  // When the window gives no clock, the page makes its own system clock and keeps it in ownClock_.
  if (clock == nullptr) {
    ownClock_ = std::make_unique<dates::SystemTimerClock>();
    clock = ownClock_.get();
  }
  chrono_ = std::make_unique<dates::Chronometer>(*clock, base::Notation::current());
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);
  // A toggle key that is down must read as down at a glance.
  setStyleSheet(QStringLiteral("QPushButton:checked { background: #c6d6ec; border: 1px solid #4f77a8; border-radius: 3px;"
                               " padding: 2px 6px; font-weight: bold; }"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setSpacing(4);
  titulocrono = label(this, "titulocrono", "Crono-alarma");
  QFont bold = titulocrono->font();
  bold.setBold(true);
  bold.setPointSizeF(9);
  titulocrono->setFont(bold);
  layout->addWidget(titulocrono);

  // Each build helper creates its group box, so it must run before that box is added to a layout.
  buildStopwatch(this);
  layout->addWidget(Groupcrono);
  auto* lower = new QHBoxLayout;
  lower->setSpacing(4);
  buildAlarm(this);
  buildInterval(this);
  lower->addWidget(Groupalarma, 1);
  lower->addWidget(Groupintervalo, 1);
  layout->addLayout(lower);
  layout->addStretch(1);

  // Timer1 is created stopped. Only render starts it, once the view says the timer is on.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTickMs);
  addNumericBox(tiempo, false);
  // Runs after every widget and Timer1 exist and after chrono_ is made, because the connections
  // capture all of them.
  connectControls();
  // A language applied before the page was built was only stored. Its captions reach the model
  // here.
  if (language_) chrono_->setTexts(textsFrom(language_.get()));
  // The first render fills the widgets from the new model and sets the timer's initial state.
  render();
}

void TabcronoPage::buildStopwatch(QWidget* parent) {
  Groupcrono = named(new QGroupBox(QString::fromUtf8("Cronómetro"), parent), "Groupcrono");
  auto* row = new QHBoxLayout(Groupcrono);
  row->setContentsMargins(6, 4, 6, 6);
  row->setSpacing(8);

  // The dial: three gauges with their numbers under them; the alarm picture
  // sits on it while a countdown is armed.
  auto* dial = named(new QWidget(Groupcrono), "Panelcrono");
  auto* dialGrid = new QGridLayout(dial);
  dialGrid->setContentsMargins(0, 0, 0, 0);
  dialGrid->setHorizontalSpacing(4);
  dialGrid->setVerticalSpacing(1);
  // A table of pointers to the member fields, so that one loop creates each gauge with its number
  // label and stores both. Hours, minutes and seconds go into columns 0, 1 and 2.
  struct Gauge {
    widgets::PieGauge** gauge;
    const char* name;
    const char* hint;
    QLabel** number;
    const char* numberName;
    const char* numberHint;
  };
  const Gauge gauges[] = {{&Gauge1, "Gauge1", "Horas", &H, "H", "h"},
                          {&Gauge2, "Gauge2", "Minutos", &M, "M", "m"},
                          {&Gauge3, "Gauge3", "Segundos", &S, "S", "s"}};
  int column = 0;
  for (const Gauge& g : gauges) {
    *g.gauge = named(new widgets::PieGauge(dial), g.name, g.hint);
    (*g.gauge)->setMaximum(60);
    (*g.gauge)->setMinimumSize(44, 44);
    // The number under each gauge says its value; the gauge only shows it.
    (*g.gauge)->setShowsValue(false);
    *g.number = label(dial, g.numberName, "0", g.numberHint);
    (*g.number)->setAlignment(Qt::AlignCenter);
    QFont big = (*g.number)->font();
    big.setBold(true);
    big.setPointSizeF(10);
    (*g.number)->setFont(big);
    dialGrid->addWidget(*g.gauge, 0, column, Qt::AlignCenter);
    dialGrid->addWidget(*g.number, 1, column, Qt::AlignCenter);
    ++column;
  }
  // The alarm picture takes row 1, column 3 and stays hidden until the view's indicators flag is
  // set. The event filter turns clicks on it into alarma1Click.
  indialarma2 = named(new QToolButton(dial), "indialarma2", "Activar");
  indialarma2->setIcon(widgets::glyphIcon(widgets::Glyph::Alarm, QColor(0xc0, 0x39, 0x2b)));
  indialarma2->setIconSize(QSize(16, 16));
  indialarma2->setAutoRaise(true);
  indialarma2->hide();
  indialarma2->installEventFilter(this);
  dialGrid->addWidget(indialarma2, 1, 3, Qt::AlignCenter);
  row->addWidget(dial);

  auto* keys = new QVBoxLayout;
  keys->setSpacing(2);
  Inicio = key(Groupcrono, "Inicio", "Inicio - Start", "Inicia el crono", true);
  Pausa = key(Groupcrono, "Pausa", "Pausa - Pause", "Pausa temporal", true);
  Paro = key(Groupcrono, "Paro", "Paro - Stop", "Para el crono", true);
  Reset = key(Groupcrono, "Reset", "Cero - Reset", "Pone a cero", false);
  for (QPushButton* b : {Inicio, Pausa, Paro, Reset}) keys->addWidget(b);
  row->addLayout(keys);

  auto* facts = new QGridLayout;
  facts->setHorizontalSpacing(6);
  facts->setVerticalSpacing(2);
  StaticText1 = label(Groupcrono, "StaticText1", "00:00:00", "Hora de inicio");
  StaticText4 = label(Groupcrono, "StaticText4", "0 horas, 0 minutos, 0 segundos");
  ParoText2 = label(Groupcrono, "ParoText2", "00:00:00", "Hora de paro");
  ahoratext = label(Groupcrono, "ahoratext", "Parado");
  ahoratext->setWordWrap(true);
  StaticText4->setWordWrap(true);
  const std::pair<QLabel*, QLabel*> rows[] = {{label(Groupcrono, "Labelinicio", "Inicio:"), StaticText1},
                                              {label(Groupcrono, "Labeltransc", "Transc.:"), StaticText4},
                                              {label(Groupcrono, "Labelparo", "Paro:"), ParoText2},
                                              {label(Groupcrono, "Labelestado", "Estado:"), ahoratext}};
  int r = 0;
  for (const auto& [caption, value] : rows) {
    QFont f = value->font();
    f.setBold(true);
    value->setFont(f);
    facts->addWidget(caption, r, 0, Qt::AlignRight | Qt::AlignTop);
    facts->addWidget(value, r, 1, Qt::AlignLeft | Qt::AlignTop);
    ++r;
  }
  facts->setColumnStretch(1, 1);
  row->addLayout(facts, 1);
}

void TabcronoPage::buildAlarm(QWidget* parent) {
  Groupalarma = named(new QGroupBox(QStringLiteral("Al - temp - aviso "), parent), "Groupalarma");
  auto* column = new QVBoxLayout(Groupalarma);
  column->setContentsMargins(6, 4, 6, 6);
  column->setSpacing(3);
  auto* count = new QHBoxLayout;
  count->setSpacing(2);
  // Starts at "1" to match the arrows' starting position.
  tiempo = named(new QLineEdit(QStringLiteral("1"), Groupalarma), "tiempo");
  // Whole numbers only: the count is a number of minutes or hours.
  tiempo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), tiempo));
  tiempo->setAlignment(Qt::AlignRight);
  tiempo->setMaximumWidth(52);
  tiempo->installEventFilter(this);
  flechastiempo = named(new widgets::UpDown(Groupalarma), "flechastiempo");
  // The arrows go from 0 to 120, while the validator allows up to four digits. The textChanged
  // handler moves the arrows only for counts inside this range.
  flechastiempo->setRange(0, 120);
  flechastiempo->setPosition(1);
  // Index 0 is minutes and index 1 is hours. connectControls maps the index to CountUnit this way,
  // and languageApplied refills the list in the same order.
  Combominutos = named(new QComboBox(Groupalarma), "Combominutos");
  Combominutos->addItems({QStringLiteral("Minutos"), QStringLiteral("Horas")});
  count->addWidget(tiempo);
  count->addWidget(flechastiempo);
  count->addWidget(Combominutos);
  count->addStretch(1);
  column->addLayout(count);
  comboaviso1 = named(new QRadioButton(QString::fromUtf8("Avísame dentro de:"), Groupalarma), "comboaviso1");
  comboaviso2 = named(new QRadioButton(QString::fromUtf8("Apagar este equipo en:"), Groupalarma), "comboaviso2");
  // The two radio buttons share a parent and are exclusive, so watching comboaviso2's toggled
  // alone is enough to choose PowerOff or Warn.
  comboaviso1->setChecked(true);
  column->addWidget(comboaviso1);
  column->addWidget(comboaviso2);
  activar = key(Groupalarma, "activar", "Activar ahora", "Activar alarma", true);
  // Stays disabled until render finds the model's activarEnabled or activarDown set.
  activar->setEnabled(false);
  column->addWidget(activar);
  column->addStretch(1);
}

void TabcronoPage::buildInterval(QWidget* parent) {
  Groupintervalo = named(new QGroupBox(QStringLiteral("Intervalo de tiempo"), parent), "Groupintervalo");
  auto* grid = new QGridLayout(Groupintervalo);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  tiempoini = timeField(Groupintervalo, "tiempoini");
  tiempofin = timeField(Groupintervalo, "tiempofin");
  grid->addWidget(label(Groupintervalo, "Labeltiempoini", "Tiempo inicial:"), 0, 0, Qt::AlignRight);
  grid->addWidget(tiempoini, 0, 1);
  grid->addWidget(label(Groupintervalo, "Labeltiempofin", "Tiempo final:"), 1, 0, Qt::AlignRight);
  grid->addWidget(tiempofin, 1, 1);
  ahora = key(Groupintervalo, "ahora", "Ahora", "Poner hora actual", false);
  calcutiempo = key(Groupintervalo, "calcutiempo", "Calcular", "Calcula intervalos", false);
  auto* keys = new QHBoxLayout;
  keys->setSpacing(2);
  keys->addWidget(ahora);
  keys->addWidget(calcutiempo);
  grid->addLayout(keys, 2, 0, 1, 2);
  // These four read-only fields are filled only by showInterval. tiempotrans spans both columns of
  // row 3, and the other three sit on rows 4 to 6 beside their captions.
  tiempotrans = resultField(Groupintervalo, "tiempotrans");
  resminutos = resultField(Groupintervalo, "resminutos");
  Reshoras = resultField(Groupintervalo, "Reshoras");
  ressegundos = resultField(Groupintervalo, "ressegundos");
  grid->addWidget(tiempotrans, 3, 0, 1, 2);
  const std::pair<const char*, const char*> captions[] = {
      {"Labelresminutos", "En minutos :"}, {"Labelreshoras", "En horas :"}, {"Labelressegundos", "En segundos :"}};
  QLineEdit* fields[] = {resminutos, Reshoras, ressegundos};
  for (int k = 0; k < 3; ++k) {
    grid->addWidget(label(Groupintervalo, captions[k].first, captions[k].second), 4 + k, 0, Qt::AlignRight);
    grid->addWidget(fields[k], 4 + k, 1);
  }
  grid->setColumnStretch(1, 1);
}

void TabcronoPage::connectControls() {
  // Connects a key's clicked signal to a guarded call. The call runs the model action and passes
  // the returned Effects to carryOut. `handler` is the name guarded reports.
  const auto on = [this](QAbstractButton* button, const char* handler, auto work) {
    connect(button, &QAbstractButton::clicked, this, [this, handler, work] {
      guarded(handler, [this, work] { carryOut(work()); });
    });
  };
  on(Inicio, "inicioClick", [this] { return chrono_->start(); });
  on(Pausa, "PausaClick", [this] { return chrono_->pause(); });
  on(Paro, "ParoClick", [this] { return chrono_->stop(); });
  on(Reset, "ResetClick", [this] { return chrono_->reset(); });
  on(activar, "activarClick", [this] { return chrono_->toggleArm(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  // A whole number inside the arrows' range moves the arrows with their signals blocked, so
  // positionChanged does not write the text back. Other text, such as "" or "200", leaves the
  // arrows where they are but still reaches the model through countChanged.
  connect(tiempo, &QLineEdit::textChanged, this, [this](const QString& text) {
    guarded("tiempo2Change", [this, text] {
      bool ok = false;
      const int value = text.toInt(&ok);
      if (ok && value >= flechastiempo->minimum() && value <= flechastiempo->maximum()) {
        const QSignalBlocker quiet(flechastiempo);
        flechastiempo->setPosition(value);
      }
      carryOut(chrono_->countChanged(text));
    });
  });
  // Arrow clicks rewrite the text, which goes back through the textChanged handler above to notify
  // the model.
  connect(flechastiempo, &widgets::UpDown::positionChanged, this,
          [this](int position) { tiempo->setText(QString::number(position)); });
  connect(Combominutos, &QComboBox::currentIndexChanged, this, [this](int index) {
    chrono_->setUnit(index == 1 ? dates::CountUnit::Hours : dates::CountUnit::Minutes);
  });
  connect(comboaviso2, &QRadioButton::toggled, this, [this](bool on) {
    chrono_->setEnding(on ? dates::Chronometer::Ending::PowerOff : dates::Chronometer::Ending::Warn);
  });
  // Interval edits go straight to the model. The results appear only on Calcular or Ahora.
  connect(tiempoini, &QTimeEdit::timeChanged, this, [this](const QTime& t) { chrono_->setTiempoini(t); });
  connect(tiempofin, &QTimeEdit::timeChanged, this, [this](const QTime& t) { chrono_->setTiempofin(t); });
  connect(ahora, &QPushButton::clicked, this, [this] {
    guarded("ahoraClick", [this] {
      // render then writes the two "now" times back into the edits with their signals blocked, and
      // the interval is computed and shown.
      chrono_->setBothToNow();
      render();
      showInterval(chrono_->calculate());
    });
  });
  connect(calcutiempo, &QPushButton::clicked, this,
          [this] { guarded("calcutiempoClick", [this] { showInterval(chrono_->calculate()); }); });
}

void TabcronoPage::Timer1Timer() {
  // Tests may call this before build, so a missing model makes it do nothing.
  if (!chrono_) return;
  guarded("Timer1Timer", [this] { carryOut(chrono_->tick()); });
}

void TabcronoPage::alarma1Click() {
  // Acts only while the countdown is armed (activarDown). Answering No leaves it armed.
  if (!chrono_ || !chrono_->view().activarDown) return;
  guarded("alarma1Click", [this] {
    if (!services_.askYesNo(chrono_->disarmQuestion().toStdString())) return;
    carryOut(chrono_->disarm());
  });
}

void TabcronoPage::carryOut(const dates::Chronometer::Effects& effects) {
  // Every binding callback is optional and is skipped when empty.
  if (!effects.status.isEmpty() && binding_.setStatus) binding_.setStatus(effects.status);
  if (effects.interval) showInterval(*effects.interval);
  // Flashes come after render, so render does not overwrite the flashed state at once. The flash's
  // own timer renders again kFlashMs later.
  render();
  // Inicio briefly shows up, while Pausa and Paro briefly show down.
  if (effects.flashInicio) flash(Inicio, false);
  if (effects.flashPausa) flash(Pausa, true);
  if (effects.flashParo) flash(Paro, true);
  if (effects.alarmRings > 0) services_.alarm(effects.alarmRings, kAlarmRingGapMs);
  if (effects.extendedView && binding_.showExtendedView) binding_.showExtendedView();
  for (const QString& notice : effects.notices) services_.notice(notice.toStdString());
  if (!effects.info.isEmpty() && binding_.showInfo) binding_.showInfo(effects.info);
  // Power-off is applied last, after every notice and info call has run.
  if (effects.powerOff && binding_.powerOff) binding_.powerOff();
}

// A key shows the other position for a moment, then what the model holds.
void TabcronoPage::flash(QPushButton* button, bool down) {
  button->setChecked(down);
  // The page may be destroyed before the timer fires. The pointer becomes null then and the
  // delayed render is skipped.
  QPointer<TabcronoPage> self(this);
  QTimer::singleShot(kFlashMs, this, [self] {
    if (self) self->render();
  });
}

void TabcronoPage::render() {
  if (!chrono_) return;
  const dates::Chronometer::View& v = chrono_->view();
  Inicio->setChecked(v.inicioDown);
  Pausa->setChecked(v.pausaDown);
  Pausa->setText(v.pausaCaption);
  // Paro is never held down by the model and shows down only during a flash.
  Paro->setChecked(false);
  activar->setChecked(v.activarDown);
  activar->setText(v.activarCaption);
  // An armed countdown keeps its key enabled so it can still be released.
  activar->setEnabled(v.activarEnabled || v.activarDown);
  // Only these controls follow controlsEnabled. Pausa, activar and the interval group are left as
  // they are.
  for (QWidget* w : std::initializer_list<QWidget*>{Inicio, Paro, Reset, tiempo, flechastiempo, Combominutos,
                                                    comboaviso1, comboaviso2}) {
    w->setEnabled(v.controlsEnabled);
  }
  H->setText(v.h);
  M->setText(v.m);
  S->setText(v.s);
  Gauge1->setValue(v.gauges[0]);
  Gauge2->setValue(v.gauges[1]);
  Gauge3->setValue(v.gauges[2]);
  StaticText1->setText(v.staticText1);
  StaticText4->setText(v.staticText4);
  ParoText2->setText(v.paroText2);
  ahoratext->setText(v.ahoratext);
  indialarma2->setVisible(v.indicators);
  indialarma2->setToolTip(v.indicatorHint);
  if (binding_.showIndicator) binding_.showIndicator(v.indicators);
  {
    // The blockers keep the model's own times from being sent back to it through timeChanged.
    const QSignalBlocker a(tiempoini), b(tiempofin);
    tiempoini->setTime(chrono_->tiempoini());
    tiempofin->setTime(chrono_->tiempofin());
  }
  // QTimer::start restarts a running period, so it is called only when the timer is idle.
  if (v.timerOn && !Timer1->isActive()) Timer1->start();
  if (!v.timerOn) Timer1->stop();
}

void TabcronoPage::showInterval(const dates::IntervalTexts& texts) {
  tiempotrans->setText(texts.tiempotrans);
  resminutos->setText(texts.resminutos);
  Reshoras->setText(texts.reshoras);
  ressegundos->setText(texts.ressegundos);
}

// The model's captions: the form's own texts, or the language file's.
dates::Chronometer::Texts TabcronoPage::textsFrom(const base::IniFile* file) const {
  dates::Chronometer::Texts t;
  // Without a file the model's default texts are returned unchanged.
  if (file == nullptr) return t;
  const QString captions = QStringLiteral("CAPTIONS");
  // Looks each caption up in section CAPTIONS by widget name, with the default text as fallback,
  // so missing keys keep the defaults.
  const auto caption = [&](const char* name, const QString& fallback) {
    return file->value(captions, QLatin1String(name), fallback);
  };
  t.pausa = caption("Pausa", t.pausa);
  t.paro = caption("Paro", t.paro);
  t.group = caption("Groupalarma", t.group);
  t.activar = caption("activar", t.activar);
  t.elapsedPattern = caption("StaticText4", t.elapsedPattern);
  t.parado = caption("ahoratext", t.parado);
  t.alarmHint = file->value(QStringLiteral("HINTS"), QStringLiteral("alarma1"), t.alarmHint);
  // Minutes come first and hours second, matching the index order of Combominutos.
  t.units = {file->value(QStringLiteral("EXTRAS"), QStringLiteral("m"), QStringLiteral("m")),
             file->value(QStringLiteral("EXTRAS"), QStringLiteral("h"), QStringLiteral("h"))};
  return t;
}

void TabcronoPage::languageApplied(const base::IniFile& file) {
  // The copy is kept so that a build happening later can apply it.
  language_ = std::make_unique<base::IniFile>(file);
  if (!chrono_) return;
  const dates::Chronometer::Texts texts = textsFrom(&file);
  chrono_->setTexts(texts);
  // The unit list and the dial's hints speak the language's short unit words.
  const int unit = Combominutos->currentIndex();
  {
    // Blocking stops clear and addItems from firing currentIndexChanged, which would send a unit
    // to the model. The saved index is then restored, and -1 becomes 0.
    const QSignalBlocker quiet(Combominutos);
    Combominutos->clear();
    Combominutos->addItems({texts.units[0], texts.units[1]});
    Combominutos->setCurrentIndex(unit < 0 ? 0 : unit);
  }
  // H gets the hours word units[1], and M gets the minutes word units[0].
  H->setToolTip(texts.units[1]);
  M->setToolTip(texts.units[0]);
  S->setToolTip(file.value(QStringLiteral("EXTRAS"), QStringLiteral("s"), QStringLiteral("s")));
  render();
}

bool TabcronoPage::eventFilter(QObject* watched, QEvent* event) {
  // A click or a double click on the alarm picture asks once.
  if (watched == indialarma2 && event->type() == QEvent::MouseButtonDblClick) return true;
  // The question is deferred with a zero-delay timer, so the dialog opens after the release has
  // been handled. The event itself still passes on.
  if (watched == indialarma2 && event->type() == QEvent::MouseButtonRelease) {
    QPointer<TabcronoPage> self(this);
    QTimer::singleShot(0, this, [self] {
      if (self) self->alarma1Click();
    });
  }
  // The focus-out event is not consumed and still reaches Page::eventFilter.
  if (watched == tiempo && event->type() == QEvent::FocusOut) {
    // Leaving the count clears the calculator's displays, as leaving the
    // converters' fields does.
    guarded("centiExit", [this] {
      calc_.setDisplays("0", "0");
      // onChanged is optional and is called only when it is set.
      if (calc_.onChanged) calc_.onChanged();
    });
  }
  return Page::eventFilter(watched, event);
}

}  // namespace numira::shell
