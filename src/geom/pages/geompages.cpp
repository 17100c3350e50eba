/*
 * Assembles the module's page factory from the fixed table kPages. Each entry carries a frame
 * definition and, optionally, a builder for the page's contents. When the factory creates the
 * window it first calls GeomModule::of. Then, for each sheet in table order, it builds a GroupPage
 * frame and passes the builder either the frame's group box or the bare sheet when the frame has
 * no group.
 */
#include "geompages.h"

#include "geom/pages/anglespage.h"
#include "geom/pages/areaspage.h"
#include "geom/pages/conicspage.h"
#include "geom/pages/figurespage.h"
#include "geom/pages/geommodule.h"
#include "geom/pages/grouppage.h"

#include <QGroupBox>
#include "geom/pages/plane2dpages.h"
#include "geom/pages/space3dpages.h"
#include "geom/pages/trigpage.h"
#include "geom/pages/volumespage.h"
#include "modframe/modulewindow.h"

namespace numira::geom {

namespace {

using Builder = void (*)(QWidget* container, modframe::ModuleWindow& window);

// Each page: its frame (hint, the group the print view paints white) and
// the builder of its contents, which gets the group (or the sheet) with a
// vertical layout to fill.
struct PageDef {
  GroupPageDef frame;
  Builder build;
};

// Entries are added to the factory in this order. TabSheet5 has a hint but no builder, so it only
// gets its frame.
const PageDef kPages[] = {
    {{"TabSheet1", "Áreas y perímetros", "gb1", "Áreas"}, buildAreasPage},
    {{"TabSheet2", nullptr, "gb2", "Volúmenes"}, buildVolumesPage},
    {{"TabSheet3", nullptr, nullptr, nullptr}, buildAnglesPage},
    {{"TabSheet4", nullptr, "gb3", "Trigonometría"}, buildTrigPage},
    {{"TabSheet5", "Geometría plana", nullptr, nullptr}, nullptr},
    {{"TabSheet9", nullptr, "gb4", "Geometría métrica plana I"}, buildPlane1Page},
    {{"TabSheet10", nullptr, nullptr, nullptr}, buildPlane2Page},
    {{"TabSheet11", nullptr, nullptr, nullptr}, buildSpace1Page},
    {{"TabSheet12", nullptr, nullptr, nullptr}, buildSpace2Page},
    {{"TabSheet7", nullptr, nullptr, nullptr}, buildConicsPage},
    {{"TabSheet8", nullptr, nullptr, nullptr}, buildFiguresPage},
};

}  // namespace

modframe::PageFactory pageFactory() {
  modframe::PageFactory pages;
  // The builders reach the module through GeomModule::of(window) as well.
  pages.onCreate([](modframe::ModuleWindow& window) { GeomModule::of(window); });
  for (const PageDef& def : kPages) {
    // Capturing def by reference is sound because kPages has static storage, so every entry
    // outlives the factory and its lambdas.
    pages.add(QString::fromLatin1(def.frame.page), [&def](QWidget* sheet, modframe::ModuleWindow& window) {
      auto* frame = new GroupPage(sheet, def.frame);
      // TabSheet3, whose group is nullptr, gets the sheet itself. TabSheet1 gets its group box
      // gb1.
      if (def.build != nullptr) def.build(frame->group() != nullptr ? static_cast<QWidget*>(frame->group()) : sheet, window);
    });
  }
  return pages;
}

}  // namespace numira::geom
