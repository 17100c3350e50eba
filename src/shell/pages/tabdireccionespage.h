#pragma once

#include "organizer/organizerviews.h"
#include "shell/pages/organizerparts.h"
#include "shell/pages/page.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace numira::widgets {
class TabBar;
}

namespace numira::widgets {
class TableGrid;
}

namespace numira::shell {

using widgets::TableGrid;

// The page "Direcciones": the address book `Direccio` in its own pages
// "Correo" (`DBGrid2`, mail contacts) and "Web" (`DBGrid3`, a web
// directory) under the tab bar `TabBar3`; one tool strip with the search
// field `Buscadir`, the web and mail keys, print and export; the status bar
// `Statusdire` with the page's title and the count.
class TabdireccionesPage : public Page {
  Q_OBJECT

public:
  explicit TabdireccionesPage(const OrganizerBinding& binding, QWidget* parent = nullptr);

  widgets::TabBar* tabBar() const { return TabBar3; }
  organizer::AddressPage activePage() const;
  TableGrid* grid(organizer::AddressPage page) const { return page == organizer::AddressPage::Correo ? DBGrid2 : DBGrid3; }

  // A page of the address book is shown: its records only, its title.
  void showAddressPage(organizer::AddressPage page);
  void BuscadirChange(const QString& text);
  // `botonweb` (web) or `mail` (mail) pressed.
  void mailwebClick(bool mail);
  organizer::Report report() const;

protected:
  void build() override;
  void showEvent(QShowEvent* event) override;

private:
  void key(const QString& k);
  void refreshCount();
  void sorted(const QString& field);

  const OrganizerBinding& binding_;
  RecordStrip* strip_ = nullptr;
  QLabel* Labelbuscaweb = nullptr;
  QLineEdit* Buscadir = nullptr;
  QTabWidget* Pagecontrol3 = nullptr;
  widgets::TabBar* TabBar3 = nullptr;
  TableGrid* DBGrid2 = nullptr;
  TableGrid* DBGrid3 = nullptr;
  StatusPanels* Statusdire = nullptr;
  bool bound_ = false;
};

}  // namespace numira::shell
