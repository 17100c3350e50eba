/*
 * Registers a builder for each module page with a PageFactory under its tab sheet name. Each
 * builder creates the page object from the sheet and the window. The discrete, grouped and pairs
 * pages are registered by their own helpers. The onCreate hook makes sure the StatsModule, and
 * with it the data tables, exists when the window is created.
 */
#include "statspages.h"

#include "stats/pages/conceptspage.h"
#include "stats/pages/discretepage.h"
#include "stats/pages/financepage.h"
#include "stats/pages/normalpage.h"
#include "stats/pages/progressionpage.h"
#include "stats/pages/groupedpage.h"
#include "stats/pages/pairspage.h"
#include "stats/pages/listpage.h"
#include "stats/pages/listresultspage.h"
#include "stats/pages/statsmodule.h"
#include "stats/pages/tablepage.h"

namespace numira::stats {

modframe::PageFactory pageFactory() {
  modframe::PageFactory pages;
  pages.add(QStringLiteral("TabSheet5"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new FinancePage(sheet, window); });
  pages.add(QStringLiteral("TabSheet15"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new ProgressionPage(sheet, window); });
  pages.add(QStringLiteral("TabSheet16"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new NormalPage(sheet, window); });
  addDiscretePages(pages);
  addGroupedPages(pages);
  addPairsPages(pages);
  pages.add(QStringLiteral("TabSheet2"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new ListPage(sheet, window); });
  // Three sheets share one page class, and each gets its own instance.
  for (const char* page : {"TabSheet6", "TabSheet7", "TabSheet8"}) {
    pages.add(QString::fromLatin1(page),
              [](QWidget* sheet, modframe::ModuleWindow& window) { new ListResultsPage(sheet, window); });
  }
  // The data tables open with the window, before any page is built.
  pages.onCreate([](modframe::ModuleWindow& window) { StatsModule::of(window); });
  pages.add(QStringLiteral("TabSheet4"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new ConceptsPage(sheet, window); });
  return pages;
}

}  // namespace numira::stats
