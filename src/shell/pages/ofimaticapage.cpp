#include "ofimaticapage.h"

#include <QGridLayout>
#include <QLineEdit>

#include "shell/pages/numberbasepanel.h"

namespace numira::shell {

OfimaticaPage::OfimaticaPage(calc::Calculator& calc, QWidget* parent)
    : Page("ofimatica", QStringLiteral("C. Ofi."), parent), calc_(calc) {}

void OfimaticaPage::build() {
  // A dense page: the small type of the other pages' panels.
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);
  numberBases_ = new NumberBasePanel(calc_, this);
  addNumericBox(numberBases_->valueField(), false);
  // Column 1 is kept for the paper and clothing sizes, row 1 for the byte row.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(numberBases_, 0, 0, Qt::AlignTop | Qt::AlignLeft);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);
}

}  // namespace numira::shell
