#include "ofimaticapage.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "shell/pages/numberbasepanel.h"
#include "shell/pages/paperpanel.h"
#include "shell/pages/sirowpanel.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

// The paper grid shows its size names and centimetres at this width.
constexpr int kPaperWidth = 420;

}  // namespace

OfimaticaPage::OfimaticaPage(calc::Calculator& calc, base::Services& services, QWidget* parent)
    : Page("ofimatica", QStringLiteral("C. Ofi."), parent), calc_(calc), services_(services) {}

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
  // The byte row computes after the number bases, from the same value.
  bytes_ = new SiRowPanel(convert::SiRowKind::Bytes, calc_, services_, this);
  connect(numberBases_, &NumberBasePanel::valor6Changed, this, [this] {
    widgets::guarded("valor6Change", [this] { bytes_->valueChange(numberBases_->valueField()->text()); });
  });
  bytes_->valueChange(numberBases_->valueField()->text());
  // The number bases keep their size and the paper grid takes the rest:
  // beside them on a wide page, below them on a narrow one. The byte row
  // goes below both.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  panels_ = new QBoxLayout(QBoxLayout::LeftToRight);
  panels_->setSpacing(6);
  panels_->addWidget(numberBases_, 0, Qt::AlignTop | Qt::AlignLeft);
  panels_->addWidget(paper_, 1);
  layout->addLayout(panels_, 1);
  layout->addWidget(bytes_);
  arrangePanels();
}

void OfimaticaPage::arrangePanels() {
  if (panels_ == nullptr) return;
  const bool wide = width() >= numberBases_->sizeHint().width() + kPaperWidth;
  panels_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  panels_->setAlignment(numberBases_, wide ? Qt::AlignTop | Qt::AlignLeft : Qt::Alignment());
}

void OfimaticaPage::resizeEvent(QResizeEvent* event) {
  Page::resizeEvent(event);
  widgets::guarded("ofimatica resize", [this] { arrangePanels(); });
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
