/*
 * Builds the keypad panel: a coloured skin surface with a picture layer kept beneath the keys and
 * sized to the panel, then the scientific row and the main keypad filled from the key map, with
 * room for a side column beside them. fill() turns each key definition into a fixed-size button
 * that never takes focus, gives operator keys a glyph icon and a tooltip, and reports clicks
 * through onCommand. eventFilter() has two jobs: it resizes the picture with the panel, and for
 * keys marked as taking focus back it calls onKeyDown on the mouse press, before the click fires.
 */
#include "keypad.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/glyphs.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

constexpr int kKeyWidth = 46;
constexpr int kKeyHeight = 34;
constexpr int kKeySpacing = 5;
constexpr int kPadMargin = 8;
const QColor kPanel1Colour(219, 220, 227);

// Marks the keys whose press runs nume7MouseDown.
constexpr char kTakesFocusBack[] = "numiraKeyDown";

}  // namespace

Keypad::Keypad(QWidget* parent) : frame::SkinSurface(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setColour(kPanel1Colour);
  setFixedWidth(kWidth);
  Imagef0 = new frame::SkinSurface(this);
  Imagef0->setObjectName(QStringLiteral("Imagef0"));
  Imagef0->setProperty("tag", 0);
  // Lowered so that the keys, created later as siblings, are drawn over the picture.
  Imagef0->lower();
  // The panel filters its own events; eventFilter() handles Resize by giving Imagef0 the panel's
  // rect.
  installEventFilter(this);  // keeps Imagef0 the size of the panel

  trigono = new QGroupBox(this);
  trigono->setObjectName(QStringLiteral("Panelparentesis"));
  // The scientific row's keys are 6 px shorter than the main keys, so they are 28 px tall.
  fill(trigono, Pad::Scientific, kKeyHeight - 6);

  teclado = new QWidget(this);
  teclado->setObjectName(QStringLiteral("teclado"));
  fill(teclado, Pad::Main, kKeyHeight);
  // This lookup by name only works after fill(teclado, …) has created the buttons.
  numecoma = key("numecoma");

  auto* keys = new QVBoxLayout;
  keys->setSpacing(kKeySpacing + 2);
  keys->addWidget(trigono);
  keys->addWidget(teclado);
  keys->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(kPadMargin, kPadMargin, kPadMargin, kPadMargin);
  layout->setSpacing(8);
  layout->addLayout(keys);
}

namespace {

QString operatorHint(char op) {
  switch (op) {
    case '/': return QStringLiteral("Dividir");
    case '*': return QStringLiteral("Multiplicar");
    case '-': return QStringLiteral("Restar");
    case '+': return QStringLiteral("Sumar");
    // Any argument other than the four operators, '=' among them, gets this hint.
    default: return QStringLiteral("Igual");
  }
}

}  // namespace

void Keypad::fill(QWidget* pad, Pad which, int keyHeight) {
  auto* grid = new QGridLayout(pad);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(kKeySpacing);
  for (const KeypadButton& def : buttonsOf(which)) {
    auto* button = new QPushButton(QString::fromUtf8(def.caption), pad);
    button->setObjectName(QString::fromLatin1(def.name));
    button->setProperty("keyKind", QString::fromLatin1(def.kind));
    button->setFocusPolicy(Qt::NoFocus);  // the focus stays on the display
    // A key spanning rows also covers the grid gaps between them: with rowSpan 2 it is 34 * 2 + 5
    // * 1 = 73 px tall.
    button->setFixedSize(kKeyWidth, keyHeight * def.rowSpan + kKeySpacing * (def.rowSpan - 1));
    if (def.command.action == KeyAction::Operator) {
      const bool equals = def.command.argument == '=';
      button->setIcon(widgets::glyphIcon(widgets::operatorGlyph(static_cast<char>(def.command.argument)),
                                         equals ? QColor(Qt::white) : QColor(0x1f, 0x35, 0x5c)));
      button->setIconSize(QSize(24, 24));
      // A key that shows a picture says in its hint what it does.
      button->setToolTip(operatorHint(static_cast<char>(def.command.argument)));
    }
    if (def.mouseDown) {
      button->setProperty(kTakesFocusBack, true);
      button->installEventFilter(this);
    }
    const KeyCommand command = def.command;
    // The command is copied into the lambda. onCommand is checked at click time, so it can be set
    // after the keypad is built.
    connect(button, &QPushButton::clicked, this, [this, command] {
      if (onCommand) onCommand(command);
    });
    grid->addWidget(button, def.row, def.column, def.rowSpan, 1);
  }
}

QPushButton* Keypad::key(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

void Keypad::setSideColumn(QWidget* column) {
  column->setParent(this);
  // This cast relies on layout() being the QHBoxLayout made in the constructor. A stretch of 1
  // gives the column the leftover width.
  static_cast<QHBoxLayout*>(layout())->addWidget(column, 1);
}

void Keypad::setDecimalSeparator(const QString& separator) {
  if (numecoma->text() != separator) numecoma->setText(separator);
}

bool Keypad::eventFilter(QObject* watched, QEvent* event) {
  widgets::guarded("keypad", [&] {
    if (watched == this && event->type() == QEvent::Resize) Imagef0->setGeometry(rect());
    // A press arrives before clicked, which fires on release, so onKeyDown runs before onCommand
    // for the same key.
    if (event->type() == QEvent::MouseButtonPress && watched->property(kTakesFocusBack).toBool() && onKeyDown) {
      onKeyDown();
    }
  });
  // The press is never consumed here, so the button still goes down and clicks as usual.
  return frame::SkinSurface::eventFilter(watched, event);
}

}  // namespace numira::shell
