#include "ofimaticapage.h"

#include <QGridLayout>
#include <QLineEdit>

#include "shell/pages/numberbasepanel.h"
#include "shell/pages/paperpanel.h"
#include "widgets/guard.h"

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
  paper_ = new PaperPanel(this);
  paper_->onOpenFailed = [this](const QString& error) {
    if (onPaperFailed) onPaperFailed(error);
  };
  if (papel_ != nullptr) paper_->setTable(*papel_);
  // The number bases keep their size; the paper grid takes the rest of the
  // width. Row 1 is kept for the byte row.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setHorizontalSpacing(6);
  layout->addWidget(numberBases_, 0, 0, Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(paper_, 0, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(0, 1);
}

void OfimaticaPage::setPaperTable(table::Table& papel) {
  papel_ = &papel;
  if (paper_ != nullptr) paper_->setTable(papel);
}

void OfimaticaPage::ofimaticaShow() {
  if (paper_ != nullptr) paper_->openTable();
}

void OfimaticaPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  widgets::guarded("ofimaticaShow", [this] { ofimaticaShow(); });
}

}  // namespace numira::shell
