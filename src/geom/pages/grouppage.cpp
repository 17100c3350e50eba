/*
 * Builds a page frame. It sets the sheet's hint and, when the definition names a group, adds a
 * group box to the sheet's existing layout. The box is filled with the page colour and holds a
 * vertical layout for the builder to fill.
 */
#include "grouppage.h"

#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>

#include "modframe/pagestyle.h"

namespace numira::geom {

GroupPage::GroupPage(QWidget* sheet, const GroupPageDef& def) : QObject(sheet) {
  if (def.hint != nullptr) sheet->setToolTip(QString::fromUtf8(def.hint));
  // Without a group, group_ stays null and the factory hands the builder the sheet instead.
  if (def.group == nullptr) return;
  group_ = new QGroupBox(QString::fromUtf8(def.caption), sheet);
  group_->setObjectName(QString::fromLatin1(def.group));
  group_->setProperty("tag", 0);
  group_->setAutoFillBackground(true);
  QPalette palette = group_->palette();
  palette.setColor(QPalette::Window, modframe::pageColour());
  group_->setPalette(palette);
  auto* layout = new QVBoxLayout(group_);
  layout->setContentsMargins(4, 4, 4, 4);
  // The sheet must already carry a layout, since the box is added to it.
  sheet->layout()->addWidget(group_);
}

}  // namespace numira::geom
