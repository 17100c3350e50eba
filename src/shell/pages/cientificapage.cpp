/*
 * Builds the "Científica" page in a scroll area: the scientific pad, a panel holding a three-sheet
 * stack (multipliers, the constants list, the circle keys), the memory and exchange widgets passed
 * to the constructor, and the module launcher. Setters called before build only store their
 * values, and build applies them. Each outward event goes through a std::function member that is
 * checked for emptiness when it fires, so callbacks may be assigned after build.
 */
#include "cientificapage.h"

#include "shell/pages/launcherpanel.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/pages/constantspanel.h"
#include "shell/pages/scientificpad.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {
// Fixed heights of Panelctes when closed and when open.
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
  // Applies any open state that setConstantsOpen stored before build.
  Panelctes->setFixedHeight(constantsOpen_ ? kOpenHeight : kClosedHeight);

  Pageextra = new QStackedWidget(Panelctes);
  Pageextra->setObjectName(QStringLiteral("Pageextra"));
  Pageextra->setProperty("tag", 0);
  // Tab0 and Tab2 are sheets that later keys fill (launcher and
  // multipliers; circle and sphere keys).
  const auto forward = [this](KeyCommand command) {
    if (onCommand) onCommand(command);
  };
  Tab0 = new QWidget(Pageextra);
  Tab0->setObjectName(QStringLiteral("Tab0"));
  Tab0->setProperty("tag", 0);
  {
    // The unit multipliers; the module launcher joins them later.
    auto* sheet = new QHBoxLayout(Tab0);
    sheet->setContentsMargins(2, 2, 2, 2);
    sheet->addWidget(makeKeyGroup(Tab0, Pad::Multipliers, "GroupBox3", QStringLiteral("Multiplicadores"), forward));
    sheet->addStretch();
  }
  Tab1 = new ConstantsPanel(Pageextra);
  Tab2 = new QWidget(Pageextra);
  Tab2->setObjectName(QStringLiteral("Tab2"));
  Tab2->setProperty("tag", 0);
  {
    auto* sheet = new QHBoxLayout(Tab2);
    sheet->setContentsMargins(2, 2, 2, 2);
    sheet->addWidget(
        makeKeyGroup(Tab2, Pad::Circle, "GroupBox2", QString::fromUtf8("Círculo y esfera"), forward), 0,
        Qt::AlignTop);
    sheet->addStretch();
  }
  // Insertion order gives the stack indices 0, 1 and 2 that showExtraPage uses.
  for (QWidget* sheet : {Tab0, static_cast<QWidget*>(Tab1), Tab2}) Pageextra->addWidget(sheet);

  auto* panel = new QVBoxLayout(Panelctes);
  panel->setContentsMargins(2, 2, 2, 2);
  panel->addWidget(Pageextra);

  // A table given to setConstantsTable before build is handed to the list now.
  if (constants_ != nullptr) Tab1->setTable(*constants_);
  Tab1->onInsert = [this](const std::string& valor, const std::string& rep) {
    if (onInsertConstant) onInsertConstant(valor, rep);
  };
  Tab1->onInformation = [this] {
    if (showInfo) showInfo(QStringLiteral("inforcte"));
  };
  Tab1->onClose = [this] {
    // Returns to sheet 0 first, so the outer callback sees the panel already closed.
    showExtraPage(0);
    if (onCloseConstants) onCloseConstants();
  };
  Tab1->onOpenFailed = [this](const QString& error) {
    if (onConstantsFailed) onConstantsFailed(error);
  };

  // The pad, the panel under it, the memories and below them the exchange
  // group or, while it is open, the memory list. The page scrolls when they
  // are taller than the page area.
  pad_ = new ScientificPad(this);
  pad_->onCommand = forward;
  pad_->onToggle = [this](int page, bool down) {
    // A toggle pressed down shows its sheet; released, it shows sheet 0.
    widgets::guarded("constantes", [&] { showExtraPage(down ? page : 0); });
  };
  pad_->onAngleMode = [this](calc::AngleMode mode) {
    if (onAngleMode) onAngleMode(mode);
  };
  pad_->onHiperbolica = [this](bool checked) {
    if (onHiperbolica) onHiperbolica(checked);
  };
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("Cientificascroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget(scroll);
  content->setObjectName(QStringLiteral("Cientificacontenido"));
  content->setAutoFillBackground(false);
  scroll->viewport()->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(5);
  // The borrowed widgets are held through QPointer, so one that is null or already deleted is
  // skipped. Adding a widget to the layout makes content its parent.
  for (QWidget* part : {static_cast<QWidget*>(pad_), static_cast<QWidget*>(Panelctes), memoryGroup_.data(),
                        exchangeGroup_.data()}) {
    if (part != nullptr) layout->addWidget(part);
  }
  // The memory list takes the stretch, so it grows with the page.
  if (memoryList_ != nullptr) layout->addWidget(memoryList_, 1);
  // The launcher of the teaching modules.
  launcher_ = new LauncherPanel(content);
  launcher_->onStart = [this](LaunchTarget target) {
    if (onLaunch) onLaunch(target);
  };
  launcher_->hintOf = [this](int row) { return launcherHint ? launcherHint(row) : QString(); };
  launcher_->onSupport = [this] {
    if (onSupport) onSupport();
  };
  layout->addWidget(launcher_);
  layout->addStretch();
  scroll->setWidget(content);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(scroll);

  // extraPage_ is set to 0 before the replay, so a stored page 1 is treated as newly shown
  // (opened, toggles set), not as the page being left.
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
  // Out-of-range pages are clamped: 5 becomes 2 and -1 becomes 0.
  page = std::clamp(page, 0, 2);
  // Before build only the page number is kept; build shows it later.
  if (Pageextra == nullptr) {
    extraPage_ = page;
    return;
  }
  // Runs on every switch to the list; openTable returns early once the table is open.
  if (page == 1) Tab1->openTable();
  // Only a switch away from the list puts its title back.
  if (extraPage_ == 1 && page != 1) Tab1->restoreTitle();
  extraPage_ = page;
  Pageextra->setCurrentIndex(page);
  // The toggles follow the page shown: Kte down on the list, Circ on the
  // circle keys, at most one of them.
  if (pad_ != nullptr) {
    pad_->kte()->setChecked(page == 1);
    pad_->circ()->setChecked(page == 2);
  }
}

void CientificaPage::render(const calc::CalculatorState& state) {
  // Before build there is no pad, and the state is not stored.
  if (pad_ != nullptr) pad_->render(state);
}

}  // namespace numira::shell
