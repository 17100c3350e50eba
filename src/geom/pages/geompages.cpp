#include "geompages.h"

#include "geom/pages/grouppage.h"

namespace numira::geom {

namespace {

const GroupPageDef kGroupPages[] = {
    {"TabSheet1", "Áreas y perímetros", "gb1", "Áreas"},
    {"TabSheet2", nullptr, "gb2", "Volúmenes"},
    {"TabSheet4", nullptr, "gb3", "Trigonometría"},
    {"TabSheet5", "Geometría plana", nullptr, nullptr},
    {"TabSheet9", nullptr, "gb4", "Geometría métrica plana I"},
};

}  // namespace

modframe::PageFactory pageFactory() {
  modframe::PageFactory pages;
  for (const GroupPageDef& def : kGroupPages) {
    pages.add(QString::fromLatin1(def.page),
              [&def](QWidget* sheet, modframe::ModuleWindow&) { new GroupPage(sheet, def); });
  }
  pages.add(QStringLiteral("TabSheet8"), [](QWidget* sheet, modframe::ModuleWindow&) { new FiguresPage(sheet); });
  return pages;
}

}  // namespace numira::geom
