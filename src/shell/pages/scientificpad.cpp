/*
 * Builds the scientific keypad group and small key groups from the key map's button definitions,
 * turning each definition into a fixed-height push button at its row and column. Ordinary keys
 * forward their KeyCommand through callbacks. The Constants and Circle keys become checkable
 * toggles reported as pages 1 and 2. A row of radio buttons and a Hyp box report angle mode and
 * hyperbolic changes. render pushes the calculator state back onto those controls with signals
 * blocked and rewrites the trigonometric captions.
 */
#include "scientificpad.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "widgets/guard.h"

namespace numira::shell {

namespace {

// Every key gets this fixed height in pixels, and the grids use the same gap in both directions.
constexpr int kKeyHeight = 23;
constexpr int kSpacing = 3;

// The definition's kind is kept as a keyKind property; keys never take focus, so clicks leave the
// focus where it was.
QPushButton* makeKey(QWidget* parent, const KeypadButton& def) {
  auto* button = new QPushButton(QString::fromUtf8(def.caption), parent);
  button->setObjectName(QString::fromLatin1(def.name));
  button->setProperty("keyKind", QString::fromLatin1(def.kind));
  button->setProperty("tag", 0);
  if (def.hint != nullptr) button->setToolTip(QString::fromUtf8(def.hint));
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedHeight(kKeyHeight);
  button->setMinimumWidth(40);
  return button;
}

// Fills a grid with the keys of a pad; the toggles are left to the caller.
void fillGrid(QWidget* owner, QGridLayout* grid, Pad pad, const std::function<void(KeyCommand)>* onCommand,
              const std::function<void(QPushButton*, const KeypadButton&)>& toggle) {
  // Keys are placed by their definition's row and column; the Constants and Circle keys are handed
  // to toggle and get no command connection.
  for (const KeypadButton& def : buttonsOf(pad)) {
    QPushButton* button = makeKey(owner, def);
    grid->addWidget(button, def.row, def.column);
    if (def.command.action == KeyAction::Constants || def.command.action == KeyAction::Circle) {
      toggle(button, def);
      continue;
    }
    const KeyCommand command = def.command;
    // onCommand points at the pad's member and is read at click time, so the callback may be
    // assigned after the pad is built; an empty one ignores the click.
    QObject::connect(button, &QPushButton::clicked, owner, [onCommand, command] {
      if (*onCommand) (*onCommand)(command);
    });
  }
}

}  // namespace

ScientificPad::ScientificPad(QWidget* parent) : QGroupBox(QString::fromUtf8("Científica "), parent) {
  setObjectName(QStringLiteral("trigono"));
  setProperty("tag", 0);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 2, 6, 4);
  grid->setHorizontalSpacing(kSpacing);
  grid->setVerticalSpacing(kSpacing);
  // The toggle hook makes the Constants key Kte (page 1) and the Circle key Circ (page 2); each
  // click reports the page and whether the key is now down.
  fillGrid(this, grid, Pad::Trigono, &onCommand, [this](QPushButton* button, const KeypadButton& def) {
    button->setCheckable(true);
    const bool constants = def.command.action == KeyAction::Constants;
    (constants ? Kte : Circ) = button;
    const int page = constants ? 1 : 2;
    connect(button, &QPushButton::clicked, this, [this, page](bool down) {
      if (onToggle) onToggle(page, down);
    });
  });
  // The angle modes fill the last row after the two toggles.
  grid->addWidget(buildModes(), 4, 2, 1, 7);
}

QWidget* ScientificPad::buildModes() {
  auto* modes = new QWidget(this);
  modes->setObjectName(QStringLiteral("Panelgrados"));
  modes->setProperty("tag", 0);
  gradossex = new QRadioButton(QStringLiteral("Deg"), modes);
  gradossex->setObjectName(QStringLiteral("gradossex"));
  gradossex->setToolTip(QStringLiteral("Modo grados sexag."));
  Radianes = new QRadioButton(QStringLiteral("Rad"), modes);
  Radianes->setObjectName(QStringLiteral("Radianes"));
  Radianes->setToolTip(QStringLiteral("Modo radianes"));
  Gradoscen = new QRadioButton(QStringLiteral("Grad"), modes);
  Gradoscen->setObjectName(QStringLiteral("Gradoscen"));
  Gradoscen->setToolTip(QStringLiteral("Modo grados centesimales"));
  hiperbolica = new QCheckBox(QString::fromUtf8("Hyp (Hiperbólica)"), modes);
  hiperbolica->setObjectName(QStringLiteral("hiperbolica"));
  hiperbolica->setToolTip(QStringLiteral("Hyp"));
  // Deg starts checked, and the QButtonGroup makes the three radios exclusive.
  gradossex->setChecked(true);
  auto* group = new QButtonGroup(modes);
  const struct {
    QRadioButton* button;
    calc::AngleMode mode;
  } radios[] = {{gradossex, calc::AngleMode::Deg}, {Radianes, calc::AngleMode::Rad}, {Gradoscen, calc::AngleMode::Grad}};
  auto* row = new QHBoxLayout(modes);
  row->setContentsMargins(8, 0, 0, 0);
  row->setSpacing(10);
  // Each radio reports its own mode on click; a setChecked from render does not emit clicked.
  for (const auto& radio : radios) {
    radio.button->setFocusPolicy(Qt::NoFocus);
    group->addButton(radio.button);
    row->addWidget(radio.button);
    const calc::AngleMode mode = radio.mode;
    connect(radio.button, &QRadioButton::clicked, this, [this, mode] {
      if (onAngleMode) onAngleMode(mode);
    });
  }
  hiperbolica->setFocusPolicy(Qt::NoFocus);
  row->addWidget(hiperbolica);
  row->addStretch();
  connect(hiperbolica, &QCheckBox::clicked, this, [this](bool checked) {
    if (onHiperbolica) onHiperbolica(checked);
  });
  return modes;
}

void ScientificPad::render(const calc::CalculatorState& state) {
  // Rad and Grad map to their radios; any other mode shows Deg.
  QRadioButton* checked = state.angleMode == calc::AngleMode::Rad    ? Radianes
                          : state.angleMode == calc::AngleMode::Grad ? Gradoscen
                                                                     : gradossex;
  // Only a change is applied and with signals blocked, so rendering never sends the state back
  // through onAngleMode or onHiperbolica.
  if (!checked->isChecked()) {
    const QSignalBlocker blocker(checked);
    checked->setChecked(true);
  }
  if (hiperbolica->isChecked() != state.hiperbolica) {
    const QSignalBlocker blocker(hiperbolica);
    hiperbolica->setChecked(state.hiperbolica);
  }
  // The three direct keys show the state's captions, and the three inverse keys show the same
  // caption with ⁻¹ appended, e.g. a sin caption "sin" gives "sin⁻¹" on arcosen.
  const struct {
    const char* name;
    const std::string& caption;
    bool inverse;
  } keys[] = {{"opesen", state.sinCaption, false},    {"opecos", state.cosCaption, false},
              {"opetan", state.tanCaption, false},    {"arcosen", state.sinCaption, true},
              {"arcocoseno", state.cosCaption, true}, {"arcotan", state.tanCaption, true}};
  for (const auto& key : keys) {
    auto* button = findChild<QPushButton*>(QString::fromLatin1(key.name));
    const QString caption = QString::fromStdString(key.caption) + (key.inverse ? QString::fromUtf8("⁻¹") : QString());
    // A key not found by name is skipped, and an unchanged caption is not set again.
    if (button != nullptr && button->text() != caption) button->setText(caption);
  }
}

// Unlike the scientific pad, every key here sends its command. onCommand is copied into each key's
// lambda when the group is built, so it must be set before the call, and each click runs under
// guarded.
QGroupBox* makeKeyGroup(QWidget* parent, Pad pad, const char* name, const QString& title,
                        const std::function<void(KeyCommand)>& onCommand) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(name));
  group->setProperty("tag", 0);
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(6, 2, 6, 4);
  grid->setHorizontalSpacing(kSpacing);
  grid->setVerticalSpacing(kSpacing);
  for (const KeypadButton& def : buttonsOf(pad)) {
    QPushButton* button = makeKey(group, def);
    grid->addWidget(button, def.row, def.column);
    const KeyCommand command = def.command;
    QObject::connect(button, &QPushButton::clicked, group, [onCommand, command] {
      widgets::guarded("cientifica", [&] {
        if (onCommand) onCommand(command);
      });
    });
  }
  return group;
}

}  // namespace numira::shell
