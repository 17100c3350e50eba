#include "fechaspage.h"

#include "shell/pages/subpages.h"

namespace numira::shell {

FechasPage::FechasPage(QWidget* parent) : Page("Fechas", QStringLiteral("Fechas"), parent) {}

void FechasPage::build() { addSubPages(this, "Pagecontrol2", "TabBar2", {{"TabSheet1", "Calendario"}, {"TabPlaning", "Planing"}}, Pagecontrol2, TabBar2); }

}  // namespace numira::shell
