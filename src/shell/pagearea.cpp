/*
 * Assembles the right-hand area: a coloured header strip holding the tab bar, the page control
 * with its eleven pages, a hidden configuration panel in the same column, and the width handle at
 * the side. The pages are created here and pages_ fixes their tab order; each forwards its built
 * notice to onPageBuilt. The scientific page also receives the exchange and memory groups, which
 * become its children. showConfig swaps the page column for the configuration panel, and
 * buildAllPages makes every page build.
 */
#include "pagearea.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/skinsurface.h"
#include "shell/configpanel.h"
#include "shell/memorypanel.h"
#include "shell/pages/cientificapage.h"
#include "shell/pages/conversorpage.h"
#include "shell/pages/fechaspage.h"
#include "shell/pages/ofimaticapage.h"
#include "shell/pages/tabcajapage.h"
#include "shell/pages/tabcronopage.h"
#include "shell/pages/tabcupage.h"
#include "shell/pages/tabdireccionespage.h"
#include "shell/pages/tabnotaspage.h"
#include "shell/pages/tabsipage.h"
#include "shell/pages/tabtareaspage.h"
#include "widgets/tabbar.h"

namespace numira::shell {

namespace {

constexpr int kTabBar1Height = 21;
constexpr int kWidthHandle = 7;
const QColor kStripColour(0xd5, 0xdb, 0xe4);

}  // namespace

PageArea::PageArea(calc::Calculator& calc, base::Services& services, QWidget* exchangeGroup, QWidget* memoryGroup, const DatesBinding& dates,
                   const ChronoBinding& chrono, const OrganizerBinding& organizer, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("Panelext"));
  setProperty("tag", 0);

  Imagecabecera = new frame::SkinSurface(this);
  Imagecabecera->setObjectName(QStringLiteral("Imagecabecera"));
  Imagecabecera->setProperty("tag", 0);
  Imagecabecera->setColour(kStripColour);
  TabBar1 = new widgets::TabBar(Imagecabecera);
  TabBar1->setObjectName(QStringLiteral("TabBar1"));
  TabBar1->setProperty("tag", 0);
  TabBar1->setFixedHeight(kTabBar1Height);
  auto* header = new QHBoxLayout(Imagecabecera);
  header->setContentsMargins(4, 5, 4, 0);
  header->addWidget(TabBar1, 1, Qt::AlignBottom);
  // The strip is five pixels taller than the tab bar to match the header's top margin, with the
  // bar aligned to the bottom.
  Imagecabecera->setFixedHeight(kTabBar1Height + 5);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setProperty("tag", 0);
  // The pages in their order on the tab bar; each is an empty sheet until
  // it is first shown.
  auto* memories = dynamic_cast<MemoryPanel*>(memoryGroup);
  cientifica_ = new CientificaPage(exchangeGroup, memoryGroup, memories != nullptr ? memories->list() : nullptr);
  fechas_ = new FechasPage(dates);
  tabcu_ = new TabcuPage(calc);
  conversor_ = new ConversorPage(calc, services);
  ofimatica_ = new OfimaticaPage(calc, services);
  tabsi_ = new TabSIPage(calc, services);
  crono_ = new TabcronoPage(calc, services, chrono);
  direcciones_ = new TabdireccionesPage(organizer);
  notas_ = new TabnotasPage(organizer);
  tareas_ = new TabTareasPage(organizer);
  caja_ = new TabCajaPage(organizer);
  // pages_ sets the tab order, which differs from the creation order above: the dates page comes
  // seventh.
  pages_ = {cientifica_,  tabcu_,       tabsi_,            conversor_,       ofimatica_,  crono_,
            fechas_,      direcciones_, notas_,           tareas_,          caja_};
  for (Page* page : pages_) {
    PageControl1->addTab(page, page->caption());
    // onPageBuilt is read when a page reports, so it can be set after construction.
    page->onBuilt = [this](Page* built) {
      if (onPageBuilt) onPageBuilt(built);
    };
  }
  // After the pages exist, the shared groups become children of the scientific page, so Qt
  // destroys them with it; a null group is skipped.
  if (exchangeGroup != nullptr) exchangeGroup->setParent(cientifica_);
  if (memoryGroup != nullptr) memoryGroup->setParent(cientifica_);
  if (memories != nullptr) memories->list()->setParent(cientifica_);
  TabBar1->mirror(PageControl1);

  Image3 = new QWidget(this);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setProperty("tag", 0);
  // Lets a style sheet paint the plain handle's background.
  Image3->setAttribute(Qt::WA_StyledBackground);
  Image3->setToolTip(QStringLiteral("Ampliar ancho"));
  Image3->setCursor(Qt::SizeHorCursor);
  Image3->setFixedWidth(kWidthHandle);

  auto* pagesColumn = new QVBoxLayout;
  pagesColumn->setContentsMargins(0, 0, 0, 4);
  pagesColumn->setSpacing(0);
  pagesColumn->addWidget(Imagecabecera);
  pagesColumn->addWidget(PageControl1, 1);
  Panelconfig = new ConfigPanel(this);
  Panelconfig->hide();
  // The configuration panel shares the pages' column with the same stretch and starts hidden;
  // showConfig swaps one for the other.
  pagesColumn->addWidget(Panelconfig, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addLayout(pagesColumn, 1);
  layout->addWidget(Image3);
}

void PageArea::showConfig(bool shown) {
  Imagecabecera->setVisible(!shown);
  TabBar1->setVisible(!shown);
  PageControl1->setVisible(!shown);
  Panelconfig->setVisible(shown);
}

void PageArea::buildAllPages() {
  for (Page* page : pages_) page->ensureBuilt();
}

}  // namespace numira::shell
