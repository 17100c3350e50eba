#pragma once

#include "shell/pages/page.h"

#include <functional>

class QBoxLayout;

namespace numira::base {
class Services;
}
namespace numira::calc {
class Calculator;
}
namespace numira::table {
class Table;
}

namespace numira::shell {

class NumberBasePanel;
class PaperPanel;
class SiRowPanel;

// The page "ofimatica" ("C. Ofi."): the number-base panel at the top left,
// the paper sizes beside it on a wide page and below it on a narrow one; the
// byte row of the SI converter below them, driven by `valor6`.
class OfimaticaPage : public Page {
  Q_OBJECT

public:
  OfimaticaPage(calc::Calculator& calc, base::Services& services, QWidget* parent = nullptr);

  // The number-base panel, once the page is built.
  NumberBasePanel* numberBases() const { return numberBases_; }
  // The paper panel, once the page is built.
  PaperPanel* paper() const { return paper_; }
  // The byte row, once the page is built.
  SiRowPanel* bytes() const { return bytes_; }

  // The paper table (the data module's `papel`); it must outlive the page.
  void setPaperTable(table::Table& papel);
  // Showing the page opens the paper table unless it is open.
  void ofimaticaShow();

  // The paper table could not be read.
  std::function<void(const QString& error)> onPaperFailed;

protected:
  void build() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void arrangePanels();

  calc::Calculator& calc_;
  base::Services& services_;
  NumberBasePanel* numberBases_ = nullptr;
  PaperPanel* paper_ = nullptr;
  SiRowPanel* bytes_ = nullptr;
  QBoxLayout* panels_ = nullptr;
  table::Table* papel_ = nullptr;
};

}  // namespace numira::shell
