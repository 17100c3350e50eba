/*
 * Builds and runs the notice dialog. The constructor lays out the text label, the clock label and
 * the accept button once. Each call to muestraaviso then refills the label and, if the dialog is
 * hidden, runs it modally. The text's alignment is chosen per notice from its length. Each time
 * the dialog is shown, showEvent centres it on its screen and gives the button the focus.
 */
#include "aviso.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>

namespace numira::shell {

Qt::Alignment textoAlignment(const QString& text) {
  // Counting UCS-4 code points makes a character outside the basic plane count as one, not as the
  // two UTF-16 units that QString::size would give. With the limit of 49, a 49-character notice is
  // centred and a 50-character one is left-aligned.
  const qsizetype characters = text.toUcs4().size();
  return Qt::AlignVCenter | (characters > kTextoCentredLength ? Qt::AlignLeft : Qt::AlignHCenter);
}

Taviso::Taviso(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aviso"));
  setWindowTitle(QStringLiteral("Información"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(true);

  texto = new QLabel(this);
  texto->setObjectName(QStringLiteral("texto"));
  texto->setWordWrap(true);
  texto->setAlignment(textoAlignment({}));
  texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont textoFont = texto->font();
  textoFont.setPointSizeF(textoFont.pointSizeF() + 1);
  texto->setFont(textoFont);

  // The time is read only here, when the dialog is built, so every later notice shows that same
  // time.
  labelhora = new QLabel(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat), this);
  labelhora->setObjectName(QStringLiteral("labelhora"));
  QFont small = labelhora->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  labelhora->setFont(small);
  labelhora->setForegroundRole(QPalette::PlaceholderText);

  Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  Aceptar->setObjectName(QStringLiteral("Aceptar"));
  Aceptar->setDefault(true);  // Enter closes the window
  connect(Aceptar, &QPushButton::clicked, this, &QDialog::accept);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(labelhora, 0, Qt::AlignBottom);
  bottom->addStretch();
  bottom->addWidget(Aceptar);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 12, 10);
  layout->addWidget(texto, 1);
  layout->addLayout(bottom);

  setFixedSize(360, 160);
}

void Taviso::muestraaviso(const QString& text) {
  QApplication::beep();
  texto->setAlignment(textoAlignment(text));
  texto->setText(text);
  // exec blocks until the user accepts, so a call made while the dialog is open only changes the
  // text and returns at once.
  if (!isVisible()) exec();
}

void Taviso::setTexts(const QString& title, const QString& button) {
  if (!title.isEmpty()) setWindowTitle(title);
  if (!button.isEmpty()) Aceptar->setText(button);
}

void Taviso::showEvent(QShowEvent* event) {
  if (const QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
  Aceptar->setFocus();
  QDialog::showEvent(event);
}

}  // namespace numira::shell
