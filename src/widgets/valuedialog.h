#pragma once

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <optional>
#include <string>

#include "base/services.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace numira::widgets {

class UpDown;

// The value-entry dialog `entra` through which keys ask for an operand: a
// heading, a prompt, the field `Vedit` with the arrows `flechas1`, and OK
// and Cancel. One dialog serves the whole run and keeps its last format and
// value between uses; each caller sets what it needs before showing it.
//
// The field is read and written in its format: numbers in the run's
// notation (Float, and FreeText when it holds a number), whole numbers, or
// whole numbers in base 16, 2 or 8. The arrows step the field's value,
// rounded to a whole number, by one.
class ValueDialog : public QDialog {
  Q_OBJECT

public:
  explicit ValueDialog(QWidget* parent = nullptr);

  // Fills the dialog from a question (heading, prompt, format, then value)
  // and shows it modally; the field's text on OK, nothing on Cancel.
  std::optional<std::string> ask(const base::ValueQuestion& question);
  // What `ask` fills, for callers that set the controls directly.
  void fill(const base::ValueQuestion& question);

  base::ValueFormat format() const { return format_; }
  void setFormat(base::ValueFormat format);
  // The decimal separator of numbers in the Float and FreeText formats.
  void setDecimalSeparator(char decimal) { decimal_ = decimal; }
  char decimalSeparator() const { return decimal_; }
  QString text() const;
  void setText(const QString& text);
  // The field's value in its format; nothing when it cannot be read.
  std::optional<double> value() const;

  // The window's look, asked for on every activation: the background
  // picture for a given size (a null picture keeps the plain colour).
  std::function<QPixmap(QSize)> background;
  // The dialog's caption and the OK key's caption in the language in use.
  void setTexts(const QString& caption, const QString& okCaption);

  // The arrows: a click on the up (+1) or down (-1) arrow; the Up and Down
  // keys in the field do the same.
  void flechas1Click(int direction);

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void VeditChange();
  void FormActivate();

  QLabel* texto1 = nullptr;
  QLabel* Texto2 = nullptr;
  QLineEdit* Vedit = nullptr;
  UpDown* flechas1 = nullptr;
  QPushButton* Aceptar = nullptr;
  QPushButton* Cancelar = nullptr;
  base::ValueFormat format_ = base::ValueFormat::FreeText;
  char decimal_ = ',';
  QPixmap picture_;
};

}  // namespace numira::widgets
