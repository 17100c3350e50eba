#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "shell/pages/datesbinding.h"

class QTabWidget;

namespace numira::widgets {
class TabBar;
}

namespace numira::frame {
class SkinSurface;
}
namespace numira::calc {
class Calculator;
}
namespace numira::base {
class Services;
}

namespace numira::shell {

class Page;
class CientificaPage;
class TabcuPage;
class FechasPage;
class ConversorPage;
class OfimaticaPage;
class TabSIPage;
class TabcronoPage;
struct ChronoBinding;
class TabdireccionesPage;
class TabnotasPage;
class TabTareasPage;
class TabCajaPage;
struct OrganizerBinding;
class ConfigPanel;

// The right-hand area `Panelext`: the page header `Imagecabecera` with the
// tab bar `TabBar1`, the page control `PageControl1` with its eleven pages
// (each built when first shown) and the width handle `Image3`.
class PageArea : public QWidget {
  Q_OBJECT

public:
  // `exchangeGroup` goes to the scientific page; `dates` serves the date
  // pages and must outlive them; the calculator serves the keys that bring
  // the display's value into a page; `memoryGroup` goes to the scientific page;
  // the SI rows show their notices through `services`.
  PageArea(calc::Calculator& calc, base::Services& services, QWidget* exchangeGroup, QWidget* memoryGroup, const DatesBinding& dates,
           const ChronoBinding& chrono, const OrganizerBinding& organizer, QWidget* parent);

  QTabWidget* pageControl() const { return PageControl1; }
  widgets::TabBar* tabBar() const { return TabBar1; }
  frame::SkinSurface* header() const { return Imagecabecera; }
  QWidget* widthHandle() const { return Image3; }
  CientificaPage* cientifica() const { return cientifica_; }
  FechasPage* fechas() const { return fechas_; }
  TabcuPage* tabcu() const { return tabcu_; }
  ConversorPage* conversor() const { return conversor_; }
  OfimaticaPage* ofimatica() const { return ofimatica_; }
  TabSIPage* tabsi() const { return tabsi_; }
  TabcronoPage* crono() const { return crono_; }
  ConfigPanel* configPanel() const { return Panelconfig; }
  // The configuration panel in place of the pages, or the pages back.
  void showConfig(bool shown);
  TabdireccionesPage* direcciones() const { return direcciones_; }
  TabnotasPage* notas() const { return notas_; }
  TabTareasPage* tareas() const { return tareas_; }
  TabCajaPage* caja() const { return caja_; }
  const std::vector<Page*>& pages() const { return pages_; }

  // Builds every page not built yet (the language template and the checks
  // of the language files need all controls).
  void buildAllPages();

  // Told once a page's controls exist.
  std::function<void(Page*)> onPageBuilt;

private:
  frame::SkinSurface* Imagecabecera = nullptr;
  widgets::TabBar* TabBar1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* Image3 = nullptr;
  CientificaPage* cientifica_ = nullptr;
  FechasPage* fechas_ = nullptr;
  TabcuPage* tabcu_ = nullptr;
  ConversorPage* conversor_ = nullptr;
  OfimaticaPage* ofimatica_ = nullptr;
  TabSIPage* tabsi_ = nullptr;
  TabcronoPage* crono_ = nullptr;
  ConfigPanel* Panelconfig = nullptr;
  TabdireccionesPage* direcciones_ = nullptr;
  TabnotasPage* notas_ = nullptr;
  TabTareasPage* tareas_ = nullptr;
  TabCajaPage* caja_ = nullptr;
  std::vector<Page*> pages_;
};

}  // namespace numira::shell
