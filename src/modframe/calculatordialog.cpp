/*
 * Builds the modal calculator dialog: an expression line and a display label over a keypad and
 * OK/Cancel buttons, all driving one calc::Calculator model. Button clicks go through press and
 * typed keys through keyPressEvent, and each maps its key to a model call inside widgets::guarded.
 * After each call, render copies the model's `Pantae` and `Labelinf` texts into the two labels.
 * The constructor puts the model in calculator mode with every decimal shown before the first
 * render, and value reads the number back from the display text.
 */
#include "calculatordialog.h"

#include "widgets/guard.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace numira::modframe {

namespace {

// The keypad, row by row; "←" is backspace, "C" clears.
const char* const kKeys[5][5] = {
    {"7", "8", "9", "/", "C"},
    {"4", "5", "6", "*", "\u2190"},
    {"1", "2", "3", "-", "("},
    {"0", ",", "=", "+", ")"},
    {"000", "\u03C0", "e", nullptr, nullptr},
};

}  // namespace

CalculatorDialog::CalculatorDialog(base::Services& services, QWidget* parent)
    : QDialog(parent),
      calculator_(base::Notation::current(), services),
      expression_(new QLabel(this)),
      display_(new QLabel(this)) {
  setObjectName(QStringLiteral("JvCalculator1"));
  setProperty("tag", 0);
  setWindowTitle(QStringLiteral("Calculadora / Calculator"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  expression_->setObjectName(QStringLiteral("Labelinf"));
  expression_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  expression_->setMinimumHeight(18);
  display_->setObjectName(QStringLiteral("Pantae"));
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setFrameShape(QFrame::Panel);
  display_->setFrameShadow(QFrame::Sunken);
  display_->setAutoFillBackground(true);
  QPalette palette = display_->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  display_->setPalette(palette);
  QFont font = display_->font();
  font.setPointSize(font.pointSize() + 6);
  font.setBold(true);
  display_->setFont(font);
  display_->setMinimumHeight(36);
  layout->addWidget(expression_);
  layout->addWidget(display_);

  auto* keypad = new QGridLayout;
  keypad->setSpacing(4);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const char* key = kKeys[row][column];
      // The empty cells leave the last two places of the bottom row blank.
      if (key == nullptr) continue;
      const QString text = QString::fromUtf8(key);
      // The decimal key shows the separator of the suite's notation.
      auto* button = new QPushButton(
          text == QLatin1String(",") ? QString::fromStdString(calculator_.decimalSeparator()) : text, this);
      // Object names follow the raw key, as "key_7" or "key_C".
      button->setObjectName(QStringLiteral("key_") + text);
      button->setAutoDefault(false);
      // No button takes focus, so the keyboard stays with the dialog and reaches keyPressEvent.
      button->setFocusPolicy(Qt::NoFocus);
      button->setMinimumSize(44, 32);
      connect(button, &QPushButton::clicked, this, [this, text] { press(text); });
      keypad->addWidget(button, row, column);
    }
  }
  layout->addLayout(keypad);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  for (QAbstractButton* b : buttons->buttons()) b->setFocusPolicy(Qt::NoFocus);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // A plain calculator: calculator mode (no second currency display) with
  // every decimal shown ("Complet."), so 1/8 shows 0,125 and OK returns
  // the value as computed.
  calculator_.calClick();
  calculator_.setDecimales(0, false);
  // From here on, each change the model reports redraws the labels.
  calculator_.onChanged = [this] { render(); };
  calculator_.inicia();
  calculator_.setLabelinf({});  // the main window's clear notice means nothing here
  render();
}

// The model parses its own display text, so the value is the number as shown, or none when the
// display holds no number.
std::optional<double> CalculatorDialog::value() const { return calculator_.displayValue(calculator_.state().Pantae); }

void CalculatorDialog::press(const QString& key) {
  // The model reports its own faults through the services.
  widgets::guarded("CalculatorDialog key", [&] {
    using calc::EntryKey;
    // The branch order matters: the named one-character keys ("e", "C", ",", "(", ")") are tested
    // before the last branch, which sends any remaining single character (the operators and "=")
    // to operarClick.
    if (key.size() == 1 && key.at(0).isDigit()) {
      // A digit's value is cast straight to EntryKey, so the digit keys of that enum must have the
      // values 0 to 9.
      calculator_.numeClick(static_cast<EntryKey>(key.at(0).digitValue()));
    } else if (key == QStringLiteral("000")) {
      calculator_.numeClick(EntryKey::Triple0);
    } else if (key == QStringLiteral("\u03C0")) {
      calculator_.numeClick(EntryKey::Pi);
    } else if (key == QStringLiteral("e")) {
      calculator_.numeClick(EntryKey::E);
    } else if (key == QStringLiteral("\u2190")) {
      calculator_.cancelaentClick();
    } else if (key == QStringLiteral("C")) {
      // C resets the model and clears the expression line, as the constructor does.
      calculator_.inicia();
      calculator_.setLabelinf({});
    } else if (key == QStringLiteral(",")) {
      calculator_.numecomaClick();
    } else if (key == QStringLiteral("(")) {
      calculator_.parente1Click();
    } else if (key == QStringLiteral(")")) {
      calculator_.Parente2Click();
    } else if (key.size() == 1) {
      calculator_.operarClick(key.at(0).toLatin1());
    }
  });
  // Renders even when guarded stopped a failing call, so the labels show the model's state after
  // that call.
  render();
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
  bool used = false;
  widgets::guarded("CalculatorDialog keyboard", [&] {
    char c = 0;
    // Enter maps to '=', Backspace to '\b' and Delete to '\x1b'; any other key counts only when
    // its text is a single ASCII character.
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: c = '='; break;
      case Qt::Key_Backspace: c = '\b'; break;
      case Qt::Key_Delete: c = '\x1b'; break;
      default:
        if (event->text().size() == 1 && event->text().at(0).unicode() < 128) c = event->text().at(0).toLatin1();
    }
    used = c != 0 && calculator_.numeKeyPress(c);
  });
  // Only a character the model used is consumed here; every other key, including one with no
  // character, goes on to QDialog's own handling.
  if (used) {
    render();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CalculatorDialog::render() {
  display_->setText(QString::fromStdString(calculator_.state().Pantae));
  expression_->setText(QString::fromStdString(calculator_.state().Labelinf));
}

}  // namespace numira::modframe
