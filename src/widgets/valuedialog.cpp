/*
 * Implements the modal value-entry dialog: a text field paired with an UpDown whose position
 * follows the field's number, rounded and capped to plus or minus kArrowLimit. Edits in the field
 * push any readable value into the arrows. An arrow click first resyncs the arrows from the field
 * through the changing hook, then writes the stepped position back in the dialog's format. ask
 * fills the controls and runs exec, returning the text only on accept. Each show and activation
 * asks again for the background picture, which paintEvent tiles over the dialog.
 */
#include "valuedialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "base/notation.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::widgets {

namespace {

// This is the bound of the arrows' range on both sides, and arrowPosition caps values beyond it
// before converting to int.
constexpr int kArrowLimit = 32000;
const QSize kSize(320, 140);

// The numeric edit format that writes and reads a value format.
DisplayFormat displayFormatOf(base::ValueFormat format) {
  // Float and FreeText share the plain decimal form; the return after the switch covers values
  // outside the listed enumerators.
  switch (format) {
    case base::ValueFormat::Integer: return DisplayFormat::Integer;
    case base::ValueFormat::Hexadecimal: return DisplayFormat::Hexadecimal;
    case base::ValueFormat::Binary: return DisplayFormat::Binary;
    case base::ValueFormat::Octal: return DisplayFormat::Octal;
    case base::ValueFormat::Float:
    case base::ValueFormat::FreeText: return DisplayFormat::Plain;
  }
  return DisplayFormat::Plain;
}

// Whole numbers as the arrows hold them; halves go to the even neighbour.
std::optional<int> arrowPosition(std::optional<double> value) {
  if (!value) return std::nullopt;
  const double whole = std::nearbyint(*value);
  // The caps are applied after rounding, so 32000.4 rounds to 32000 and passes, while 32000.6
  // becomes 32001 and is capped to 32000.
  if (whole > kArrowLimit) return kArrowLimit;
  if (whole < -kArrowLimit) return -kArrowLimit;
  return static_cast<int>(whole);
}

}  // namespace

// The separator comes from the notation in force when the dialog is built; afterwards it changes
// only through setDecimalSeparator.
ValueDialog::ValueDialog(QWidget* parent) : QDialog(parent), decimal_(base::Notation::current().decimal) {
  setObjectName(QStringLiteral("entra"));
  setWindowTitle(QStringLiteral("Introduzca valor"));
  setModal(true);
  setAttribute(Qt::WA_StyledBackground, false);

  texto1 = new QLabel(QStringLiteral("Entrada..."), this);
  texto1->setObjectName(QStringLiteral("texto1"));
  texto1->setWordWrap(true);
  texto1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  texto1->setMinimumHeight(2 * texto1->fontMetrics().height());  // room for a heading of two lines
  QFont heading = texto1->font();
  heading.setBold(true);
  texto1->setFont(heading);
  Texto2 = new QLabel(QStringLiteral("Texto2"), this);
  Texto2->setObjectName(QStringLiteral("Texto2"));

  Vedit = new QLineEdit(QStringLiteral("1"), this);
  Vedit->setObjectName(QStringLiteral("Vedit"));
  Vedit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  flechas1 = new UpDown(this);
  flechas1->setObjectName(QStringLiteral("flechas1"));
  flechas1->setRange(-kArrowLimit, kArrowLimit);
  flechas1->setIncrement(1);
  // The textChanged connection is made further down, so the arrows are set by hand to match the
  // field's initial "1".
  flechas1->setPosition(1);
  Texto2->setBuddy(Vedit);
  // The filter lets Up and Down in the field step the arrows instead of moving within the line
  // edit.
  Vedit->installEventFilter(this);

  Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  Aceptar->setObjectName(QStringLiteral("Aceptar"));
  // Enter in the field triggers Aceptar, and Cancelar never takes over as default when it gets
  // focus.
  Aceptar->setDefault(true);
  Aceptar->setAutoDefault(true);
  Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  Cancelar->setObjectName(QStringLiteral("Cancelar"));
  Cancelar->setAutoDefault(false);
  // This is the same dynamic property that UpDown::tag reads.
  for (QObject* control : std::initializer_list<QObject*>{texto1, Texto2, Vedit, flechas1, Aceptar, Cancelar})
    control->setProperty("tag", 0);

  auto* field = new QHBoxLayout;
  field->setSpacing(2);
  field->addWidget(Vedit, 1);
  field->addWidget(flechas1);
  auto* keys = new QHBoxLayout;
  keys->addStretch();
  keys->addWidget(Aceptar);
  keys->addWidget(Cancelar);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(4);
  layout->addWidget(texto1);
  layout->addWidget(Texto2);
  layout->addLayout(field);
  layout->addStretch(1);
  layout->addLayout(keys);
  setFixedSize(kSize);

  connect(Aceptar, &QPushButton::clicked, this, &QDialog::accept);
  connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
  // Every edit, including those from setText and from arrow clicks, resyncs the arrows.
  connect(Vedit, &QLineEdit::textChanged, this, [this] { guarded("VeditChange", [this] { VeditChange(); }); });
  // A click is taken over before the arrows move: they start from the
  // field's value, and an unreadable value leaves everything as it was.
  flechas1->changing = [this](int, int) {
    const std::optional<int> start = arrowPosition(value());
    if (!start) return false;
    // setFormat does not resync the arrows, so without this step a format change after the text
    // was set would step from a stale position.
    flechas1->setPosition(*start);
    return true;
  };
  connect(flechas1, &UpDown::clicked, this, [this] {
    // The position is written with zero decimals in the field's format, and the resulting
    // textChanged feeds it back through VeditChange.
    Vedit->setText(formatNumber(flechas1->position(), displayFormatOf(format_), 0, decimal_));
  });
}

void ValueDialog::fill(const base::ValueQuestion& question) {
  texto1->setText(QString::fromStdString(question.heading));
  Texto2->setText(QString::fromStdString(question.prompt));
  setFormat(question.format);
  // The format is set before the text, so the textChanged resync reads the proposal in its new
  // format.
  setText(QString::fromStdString(question.proposal));
}

std::optional<std::string> ValueDialog::ask(const base::ValueQuestion& question) {
  fill(question);
  // Cancel, Escape and closing the window all give nullopt, and the typed text stays in the field
  // for the next use.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return text().toStdString();
}

void ValueDialog::setFormat(base::ValueFormat format) { format_ = format; }

QString ValueDialog::text() const { return Vedit->text(); }

void ValueDialog::setText(const QString& text) { Vedit->setText(text); }

std::optional<double> ValueDialog::value() const {
  return readNumber(Vedit->text(), displayFormatOf(format_), decimal_);
}

void ValueDialog::setTexts(const QString& caption, const QString& okCaption) {
  // An empty string keeps the current caption.
  if (!caption.isEmpty()) setWindowTitle(caption);
  if (!okCaption.isEmpty()) Aceptar->setText(okCaption);
}

void ValueDialog::flechas1Click(int direction) { flechas1->stepBy(direction); }

bool ValueDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Vedit && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      flechas1Click(key == Qt::Key_Up ? +1 : -1);
      // The key is consumed, so the line edit never sees Up or Down.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ValueDialog::VeditChange() {
  // Unreadable text leaves the arrows where they were; the next click retries through changing and
  // refuses if it still fails.
  if (const std::optional<int> position = arrowPosition(value())) flechas1->setPosition(*position);
}

// The window's skin is taken anew at every activation, so a skin chosen
// since the last use shows too.
void ValueDialog::FormActivate() {
  // Without a background hook the picture is null, and paintEvent falls back to normal dialog
  // painting.
  picture_ = background ? background(size()) : QPixmap();
  update();
}

void ValueDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  guarded("entra FormShow", [this] {
    FormActivate();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      // The dialog is centred on the primary screen's available area every time it is shown.
      move(screen->availableGeometry().center() - rect().center());
    }
    Vedit->setFocus(Qt::OtherFocusReason);
    // Selecting all lets the first key typed replace the proposed value.
    Vedit->selectAll();
  });
}

void ValueDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // This runs only on gaining activation, so losing focus to another window does not rebuild the
  // picture.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) guarded("entra FormActivate", [this] { FormActivate(); });
}

void ValueDialog::paintEvent(QPaintEvent* event) {
  if (picture_.isNull()) {
    QDialog::paintEvent(event);
    return;
  }
  QPainter painter(this);
  // Tiling fills the whole dialog even when the supplied picture is smaller than it.
  painter.drawTiledPixmap(rect(), picture_);
}

}  // namespace numira::widgets
