#include "cientificapage.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace numira::shell {

namespace {
constexpr int kClosedHeight = 123;
constexpr int kOpenHeight = 380;
}  // namespace

CientificaPage::CientificaPage(QWidget* exchangeGroup, QWidget* memoryGroup, QWidget* parent)
    : Page("Cientifica", QString::fromUtf8("Científica"), parent),
      exchangeGroup_(exchangeGroup),
      memoryGroup_(memoryGroup) {}

void CientificaPage::build() {
  Panelctes = new QGroupBox(QStringLiteral("Constantes"), this);
  Panelctes->setObjectName(QStringLiteral("Panelctes"));
  Panelctes->setProperty("tag", 0);
  Panelctes->setFixedHeight(constantsOpen_ ? kOpenHeight : kClosedHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(Panelctes);
  if (memoryGroup_ != nullptr) layout->addWidget(memoryGroup_);
  if (exchangeGroup_ != nullptr) layout->addWidget(exchangeGroup_);
  layout->addStretch();
}

void CientificaPage::setConstantsOpen(bool open) {
  constantsOpen_ = open;
  if (Panelctes != nullptr) Panelctes->setFixedHeight(open ? kOpenHeight : kClosedHeight);
}

}  // namespace numira::shell
