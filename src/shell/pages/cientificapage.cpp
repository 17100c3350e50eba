#include "cientificapage.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/pages/constantspanel.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {
constexpr int kClosedHeight = 123;
constexpr int kOpenHeight = 380;
}  // namespace

CientificaPage::CientificaPage(QWidget* exchangeGroup, QWidget* memoryGroup, QWidget* memoryList, QWidget* parent)
    : Page("Cientifica", QString::fromUtf8("Científica"), parent),
      exchangeGroup_(exchangeGroup),
      memoryGroup_(memoryGroup),
      memoryList_(memoryList) {}

void CientificaPage::build() {
  Panelctes = new QFrame(this);
  Panelctes->setObjectName(QStringLiteral("Panelctes"));
  Panelctes->setProperty("tag", 0);
  Panelctes->setFixedHeight(constantsOpen_ ? kOpenHeight : kClosedHeight);

  Pageextra = new QStackedWidget(Panelctes);
  Pageextra->setObjectName(QStringLiteral("Pageextra"));
  Pageextra->setProperty("tag", 0);
  // Tab0 and Tab2 are sheets that later keys fill (launcher and
  // multipliers; circle and sphere keys).
  Tab0 = new QWidget(Pageextra);
  Tab0->setObjectName(QStringLiteral("Tab0"));
  Tab0->setProperty("tag", 0);
  Tab1 = new ConstantsPanel(Pageextra);
  Tab2 = new QWidget(Pageextra);
  Tab2->setObjectName(QStringLiteral("Tab2"));
  Tab2->setProperty("tag", 0);
  for (QWidget* sheet : {Tab0, static_cast<QWidget*>(Tab1), Tab2}) Pageextra->addWidget(sheet);

  auto* panel = new QVBoxLayout(Panelctes);
  panel->setContentsMargins(2, 2, 2, 2);
  panel->addWidget(Pageextra);

  if (constants_ != nullptr) Tab1->setTable(*constants_);
  Tab1->onInsert = [this](const std::string& valor, const std::string& rep) {
    if (onInsertConstant) onInsertConstant(valor, rep);
  };
  Tab1->onInformation = [this] {
    if (showInfo) showInfo(QStringLiteral("inforcte"));
  };
  Tab1->onClose = [this] {
    showExtraPage(0);
    if (onCloseConstants) onCloseConstants();
  };
  Tab1->onOpenFailed = [this](const QString& error) {
    if (onConstantsFailed) onConstantsFailed(error);
  };

  // The keys and the memories side by side, the constants panel, and below
  // it the exchange group or, while it is open, the memory list.
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addWidget(buildKeys(), 3);
  if (memoryGroup_ != nullptr) top->addWidget(memoryGroup_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(6);
  layout->addLayout(top);
  layout->addWidget(Panelctes);
  if (exchangeGroup_ != nullptr) layout->addWidget(exchangeGroup_);
  if (memoryList_ != nullptr) layout->addWidget(memoryList_, 1);
  layout->addStretch();

  const int page = extraPage_;
  extraPage_ = 0;
  showExtraPage(page);
}

void CientificaPage::setConstantsOpen(bool open) {
  constantsOpen_ = open;
  if (Panelctes != nullptr) Panelctes->setFixedHeight(open ? kOpenHeight : kClosedHeight);
}

void CientificaPage::setConstantsTable(table::Table& constants) {
  constants_ = &constants;
  if (Tab1 != nullptr) Tab1->setTable(constants);
}

void CientificaPage::showExtraPage(int page) {
  page = std::clamp(page, 0, 2);
  if (Pageextra == nullptr) {
    extraPage_ = page;
    return;
  }
  if (page == 1) Tab1->openTable();
  if (extraPage_ == 1 && page != 1) Tab1->restoreTitle();
  extraPage_ = page;
  Pageextra->setCurrentIndex(page);
  // The toggles follow the page shown: Kte down on the list, Circ on the
  // circle keys, at most one of them.
  if (Kte != nullptr) Kte->setChecked(page == 1);
  if (Circ != nullptr) Circ->setChecked(page == 2);
}

QWidget* CientificaPage::buildKeys() {
  auto* group = new QGroupBox(QString::fromUtf8("Científica "), this);
  group->setObjectName(QStringLiteral("Combinatoria"));
  group->setProperty("tag", 0);
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(6, 2, 6, 4);
  row->setSpacing(4);
  for (const KeypadButton& def : buttonsOf(Pad::Combinatorics)) {
    auto* button = new QPushButton(QString::fromUtf8(def.caption), group);
    button->setObjectName(QString::fromLatin1(def.name));
    button->setProperty("keyKind", QString::fromLatin1(def.kind));
    if (def.hint != nullptr) button->setToolTip(QString::fromUtf8(def.hint));
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(44, 24);
    row->addWidget(button);
    const KeyCommand command = def.command;
    if (command.action == KeyAction::Constants || command.action == KeyAction::Circle) {
      button->setCheckable(true);
      (command.action == KeyAction::Constants ? Kte : Circ) = button;
      const int page = command.action == KeyAction::Constants ? 1 : 2;
      connect(button, &QPushButton::clicked, this, [this, page](bool down) {
        widgets::guarded("constantes", [&] { showExtraPage(down ? page : 0); });
      });
    } else {
      connect(button, &QPushButton::clicked, this, [this, command] {
        if (onCommand) onCommand(command);
      });
    }
  }
  return group;
}

}  // namespace numira::shell
