/*
 * A stopwatch and a countdown alarm share one state machine over `State`. Each public key (start,
 * pause, stop, reset, toggleArm, disarm) changes `state_`, rewrites parts of `view_` and returns
 * the `Effects` the page must carry out, and `tick` must be called once a second to refresh the
 * running figures. Lengths come from `clock_.monotonicMs()`: `startMs_` is pushed forward by every
 * pause, so the elapsed time is simply now minus `startMs_` while ticking. Every path that changes
 * state ends in `refreshButtons`, which derives the key states from `state_` alone.
 */
#include "chrono.h"

#include <algorithm>

#include "base/services.h"

namespace numira::dates {

namespace {

// A countdown ends when less than this remains (a hundred-thousandth of a day).
constexpr qint64 kEndMarginMs = 864;

}  // namespace

// Passing its own texts through `setTexts` fills the elapsed text and the button captions before
// the clocks are set to the resting caption.
Chronometer::Chronometer(const TimerClock& clock, base::Notation notation) : clock_(clock), notation_(notation) {
  setTexts(texts_);
  view_.staticText1 = view_.paroText2 = texts_.clock;
  // The count field starts at 1, but the arm key waits for the first edit.
  view_.activarEnabled = false;
}

// The elapsed text is first drawn from `frozenMs_` and then redrawn from the live time while the
// timer ticks; the state line is only rewritten while at rest after start-up or a reset.
void Chronometer::setTexts(const Texts& texts) {
  texts_ = texts;
  view_.staticText4 = elapsedText(frozenMs_ / 1000, texts_.elapsedPattern);
  if (state_ == State::Running || state_ == State::Armed) showElapsed();
  if (parado_) view_.ahoratext = texts_.parado;
  refreshButtons();
}

QString Chronometer::nowText() const { return timeOfDayText(clock_.now().time()); }

QString Chronometer::countText() const { return QString::number(count_) + QLatin1Char(' ') + unitText(); }

// For example, a start at 1000 ms, a pause at 5000 and a resume at 8000 leave `startMs_` at 4000,
// so at 10000 this gives 6000. While paused it holds still at the pause's start. Stopped and
// halted states report the frozen value.
qint64 Chronometer::elapsedMs() const {
  switch (state_) {
    case State::Running:
    case State::Armed:
      return clock_.monotonicMs() - startMs_;
    case State::Paused:
    case State::ArmedPaused:
      return pauseBeganMs_ - startMs_;
    default:
      return frozenMs_;
  }
}

// An open pause is counted up to now, so the total grows while paused.
qint64 Chronometer::pausedMs() const {
  if (state_ == State::Paused || state_ == State::ArmedPaused) return pausedMs_ + clock_.monotonicMs() - pauseBeganMs_;
  return pausedMs_;
}

// Clamped at 0 so a frozen value never goes negative.
void Chronometer::freeze() { frozenMs_ = std::max<qint64>(0, elapsedMs()); }

void Chronometer::begin() {
  startMs_ = clock_.monotonicMs();
  pausedMs_ = 0;
  frozenMs_ = 0;
  parado_ = false;
  const QTime now = clock_.now().time();
  // Milliseconds are dropped, so the interval calculator works in whole seconds.
  tiempoini_ = QTime(now.hour(), now.minute(), now.second());
  view_.staticText1 = timeOfDayText(now);
}

void Chronometer::refreshButtons() {
  // Any of the three armed states disables Inicio, Paro, Reset and the count field and lights the
  // indicators.
  const bool isArmed = armed();
  view_.timerOn = timerOn();
  view_.inicioDown = state_ == State::Running || state_ == State::Paused;
  view_.pausaDown = state_ == State::Paused || state_ == State::ArmedPaused;
  view_.pausaCaption = view_.pausaDown ? texts_.continua : texts_.pausa;
  view_.activarDown = isArmed;
  view_.controlsEnabled = !isArmed;
  view_.indicators = isArmed;
  view_.indicatorHint = texts_.activar;
  view_.activarCaption = isArmed ? texts_.alarmHint : texts_.activar;
}

void Chronometer::showSplit(qint64 seconds) {
  const Hms t = splitSeconds(seconds);
  view_.h = QString::number(t.hours);
  view_.m = QString::number(t.minutes);
  view_.s = QString::number(t.seconds);
  // Only the hours gauge is capped, at 60; the hours text is not.
  view_.gauges = {static_cast<int>(std::min<qint64>(t.hours, 60)), t.minutes, t.seconds};
}

void Chronometer::showElapsed() { view_.staticText4 = elapsedText(elapsedMs() / 1000, texts_.elapsedPattern); }

Chronometer::Effects Chronometer::start() {
  Effects effects;
  // Inicio does nothing while a countdown is armed.
  if (armed()) return effects;
  // Pressing Inicio while the stopwatch runs or is paused restarts it from zero and asks for the
  // Inicio flash.
  const bool restart = state_ == State::Running || state_ == State::Paused;
  begin();
  state_ = State::Running;
  const QString at = view_.staticText1;
  view_.ahoratext = (restart ? QStringLiteral("Crono reiniciado a las ") : QStringLiteral("Crono iniciado a las ")) + at;
  effects.status = view_.ahoratext;
  effects.flashInicio = restart;
  showSplit(0);
  showElapsed();
  refreshButtons();
  return effects;
}

Chronometer::Effects Chronometer::pause() {
  Effects effects;
  const qint64 now = clock_.monotonicMs();
  switch (state_) {
    case State::Running:
    case State::Armed:
      pauseBeganMs_ = now;
      state_ = state_ == State::Running ? State::Paused : State::ArmedPaused;
      view_.ahoratext = QStringLiteral(" Pausa a las ") + nowText();
      break;
    case State::Paused:
    case State::ArmedPaused:
      // The pause's length moves the start on, so the elapsed time (and an
      // armed countdown's end) leaves it out.
      startMs_ += now - pauseBeganMs_;
      pausedMs_ += now - pauseBeganMs_;
      state_ = state_ == State::Paused ? State::Running : State::Armed;
      view_.ahoratext = QString::fromUtf8(" Continúa a las ") + nowText();
      break;
    // Stopped and ArmedHalted end up here: there is nothing to pause.
    default:
      // Nothing runs: the key only goes down and up again.
      effects.flashPausa = true;
      break;
  }
  refreshButtons();
  return effects;
}

Chronometer::Effects Chronometer::stop() {
  Effects effects;
  // While armed, Paro is ignored entirely, with no flash either.
  if (armed()) return effects;
  // From Stopped nothing is measured again; only the state and the flash are set.
  if (state_ == State::Running || state_ == State::Paused) {
    // A stop during a pause ends the pause there, so it counts as paused time.
    if (state_ == State::Paused) {
      const qint64 now = clock_.monotonicMs();
      startMs_ += now - pauseBeganMs_;
      pausedMs_ += now - pauseBeganMs_;
      pauseBeganMs_ = now;
    }
    freeze();
    const QTime now = clock_.now().time();
    view_.paroText2 = texts_.paro + QStringLiteral(" a ") + timeOfDayText(now);
    tiempofin_ = QTime(now.hour(), now.minute(), now.second());
    view_.ahoratext = QStringLiteral("Paro. Tiempo en pausa: ") + durationText(pausedMs_ / 1000);
    // The interval results are only produced when a run actually ends.
    effects.interval = intervalTexts(frozenMs_ / 1000, notation_);
    showSplit(frozenMs_ / 1000);
    view_.staticText4 = elapsedText(frozenMs_ / 1000, texts_.elapsedPattern);
  }
  state_ = State::Stopped;
  effects.flashParo = true;
  refreshButtons();
  return effects;
}

Chronometer::Effects Chronometer::reset() {
  if (armed()) return {};
  // Stop runs first, so a running stopwatch reports its interval before everything is cleared;
  // `parado_` then lets `setTexts` restore the resting state line.
  Effects effects = stop();
  frozenMs_ = 0;
  pausedMs_ = 0;
  parado_ = true;
  showSplit(0);
  view_.staticText1 = view_.paroText2 = texts_.clock;
  view_.ahoratext = texts_.parado;
  view_.staticText4 = elapsedText(0, texts_.elapsedPattern);
  refreshButtons();
  return effects;
}

Chronometer::Effects Chronometer::tick() {
  Effects effects;
  // Only Running and Armed tick; paused, stopped and halted states leave the view as it is.
  if (!timerOn()) return effects;
  view_.paroText2 = nowText();
  if (state_ == State::Armed) {
    // The length is read again on every tick from `count_` and `unit_`.
    const CountdownLength length = countdownLength(count_, unit_, unitText());
    if (!length.seconds) {
      // Over the limit: the countdown halts until it is disarmed.
      freeze();
      state_ = State::ArmedHalted;
      effects.notices.push_back(length.refusal);
      refreshButtons();
      return effects;
    }
    // For one minute, 60000 ms minus an elapsed 59200 leaves 800, which is under the 864 ms
    // margin, so the countdown ends.
    const qint64 remainingMs = *length.seconds * 1000 - elapsedMs();
    showElapsed();
    if (remainingMs < kEndMarginMs) {
      endCountdown(effects);
      return effects;
    }
    // The remaining seconds are rounded up, so 1500 ms left shows as 2 s and the display reaches 0
    // only at the end.
    showSplit((remainingMs + 999) / 1000);
    return effects;
  }
  showElapsed();
  showSplit(elapsedMs() / 1000);
  return effects;
}

void Chronometer::endCountdown(Effects& effects) {
  freeze();
  state_ = State::Stopped;
  showSplit(0);
  view_.ahoratext = texts_.group + QLatin1Char(' ') + texts_.paro;
  // With the power-off ending the page is asked to power off and no alarm sounds; otherwise it
  // rings five times with a notice.
  if (ending_ == Ending::PowerOff) {
    effects.powerOff = true;
  } else {
    effects.alarmRings = 5;
    effects.notices.push_back(QStringLiteral("Es la hora, ya han pasado ") + countText());
  }
  refreshButtons();
}

Chronometer::Effects Chronometer::countChanged(const QString& text) {
  Effects effects;
  if (armed()) return effects;
  qint64 count = 0;
  // An unreadable text only raises a notice; the previous count and the arm key's state are kept.
  switch (readCount(text, &count)) {
    case CountReading::Positive:
      count_ = count;
      view_.activarEnabled = true;
      break;
    case CountReading::Nothing:
      count_ = 0;
      view_.activarEnabled = false;
      break;
    case CountReading::NotANumber:
      effects.notices.push_back(QString::fromUtf8(base::kNumericValueNotice));
      break;
  }
  return effects;
}

QString Chronometer::powerOffWarning() {
  return QString::fromUtf8(
      "Aviso/Warning: Ha programado apagado forzado del sistema. Cierre archivos abiertos, puede perder documentos no "
      "archivados. Sólo se apagará en sistemas autorizados. Se recomienda no abuse de este sistema de apagado.");
}

Chronometer::Effects Chronometer::toggleArm() {
  Effects effects;
  if (armed()) {
    disarmNow(effects);
    return effects;
  }
  // While the stopwatch runs or is paused, the key only yields the information notice and does not
  // arm.
  if (state_ == State::Running || state_ == State::Paused) {
    effects.info = QStringLiteral("Inicio");
    return effects;
  }
  // The arm key stays disabled until the count field reads as a positive count.
  if (!view_.activarEnabled) return effects;
  if (ending_ == Ending::PowerOff) effects.notices.push_back(powerOffWarning());
  begin();
  state_ = State::Armed;
  view_.ahoratext = texts_.group + QLatin1Char(' ') + countText();
  const CountdownLength length = countdownLength(count_, unit_, unitText());
  // The full length is shown at once; a length over the limit shows 0, and the next tick halts it.
  showSplit(length.seconds.value_or(0));
  view_.staticText4 = elapsedText(0, texts_.elapsedPattern);
  refreshButtons();
  return effects;
}

QString Chronometer::disarmQuestion() const {
  return QString::fromUtf8("¿") + texts_.alarmHint + QLatin1Char(' ') + texts_.group + QLatin1Char('?');
}

Chronometer::Effects Chronometer::disarm() {
  Effects effects;
  if (armed()) disarmNow(effects);
  return effects;
}

void Chronometer::disarmNow(Effects& effects) {
  // Only a ticking countdown (Armed) sets the stop time, the notice and the extended view; a
  // paused or halted one is just stopped.
  const bool wasTicking = timerOn();
  freeze();
  state_ = State::Stopped;
  if (wasTicking) {
    view_.ahoratext = texts_.alarmHint + QLatin1Char(' ') + texts_.group;
    const QTime now = clock_.now().time();
    tiempofin_ = QTime(now.hour(), now.minute(), now.second());
    effects.extendedView = true;
    effects.notices.push_back(view_.ahoratext);
  }
  refreshButtons();
}

void Chronometer::setBothToNow() {
  const QTime now = clock_.now().time();
  // Both times get whole seconds, so an immediate "Calcular" gives a zero interval.
  tiempoini_ = tiempofin_ = QTime(now.hour(), now.minute(), now.second());
}

IntervalTexts Chronometer::calculate() const { return intervalTexts(intervalSeconds(tiempoini_, tiempofin_), notation_); }

}  // namespace numira::dates
