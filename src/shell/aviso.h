#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace numira::shell {

// Notices up to this many characters are centred in `texto`; longer ones
// read better left-aligned.
inline constexpr qsizetype kTextoCentredLength = 49;

// Alignment of `texto` for a notice (counted in characters, not bytes).
Qt::Alignment textoAlignment(const QString& text);

// The notice window `aviso`: one small dialog, reused for every notice of
// the calculator program, that stays above the other windows until the
// user accepts it.
class Taviso : public QDialog {
  Q_OBJECT

public:
  explicit Taviso(QWidget* parent = nullptr);

  // Beeps, puts the text in and, unless the window is already up (a notice
  // raised while another is open just replaces its text), shows it modally.
  void muestraaviso(const QString& text);
  // The window's title and the caption of `Aceptar`, which follow the
  // language in use.
  void setTexts(const QString& title, const QString& button);

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLabel* texto;
  QLabel* labelhora;
  QPushButton* Aceptar;
};

}  // namespace numira::shell
