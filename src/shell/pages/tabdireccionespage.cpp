#include "tabdireccionespage.h"

#include "shell/pages/subpages.h"

namespace numira::shell {

TabdireccionesPage::TabdireccionesPage(QWidget* parent) : Page("Tabdirecciones", QStringLiteral("Direcciones"), parent) {}

void TabdireccionesPage::build() { addSubPages(this, "Pagecontrol3", "TabBar3", {{"Tabtelef", "Correo"}, {"tabweb", "Web"}}, Pagecontrol3, TabBar3); }

}  // namespace numira::shell
