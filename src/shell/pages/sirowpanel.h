#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "convert/simultiples.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace numira::base {
class Services;
}
namespace numira::calc {
class Calculator;
}
namespace numira::widgets {
class UpDown;
}

namespace numira::shell {

// One row of the SI multiples converter: its label, the value with its
// arrows (rows 1 to 5; the byte row reads the number-base panel's `valor6`),
// the name, symbol and multiplier lists kept on one position, and the
// results list whose closed text is the selected line. The row's state and
// rules are `convert::SiRow`'s; the panel renders it and forwards changes.
class SiRowPanel : public QWidget {
  Q_OBJECT

public:
  SiRowPanel(convert::SiRowKind kind, calc::Calculator& calc, base::Services& services, QWidget* parent = nullptr);
  ~SiRowPanel() override;

  const convert::SiRow& row() const { return *row_; }
  // The value field; none for the byte row.
  QLineEdit* valueField() const { return value_; }
  // The widths of the columns value, names, symbols and multipliers, for
  // headings set above the rows.
  static int columnWidth(int column, const QFontMetrics& metrics);
  static constexpr int kLabelColumn = -1;

  // A change of the value (typed, stepped, or the byte row's `valor6`).
  void valueChange(const QString& text);
  // A change of any of the three lists.
  void listChange(int position);
  // The unit names in the language in use (a list of the row's length;
  // anything else is ignored).
  void setNames(const std::vector<std::string>& names);

private:
  void compute(const std::function<std::optional<std::string>()>& step);
  void render();

  calc::Calculator& calc_;
  base::Services& services_;
  std::unique_ptr<convert::SiRow> row_;
  QLabel* label_ = nullptr;
  QLineEdit* value_ = nullptr;
  widgets::UpDown* arrows_ = nullptr;
  QComboBox* names_ = nullptr;
  QComboBox* symbols_ = nullptr;
  QComboBox* multipliers_ = nullptr;
  QComboBox* results_ = nullptr;
};

}  // namespace numira::shell
