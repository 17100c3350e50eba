#include "grouppage.h"

#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>

#include "modframe/pagestyle.h"

namespace numira::geom {

namespace {
const QColor kScrollBoxColour(0xd7, 0xd7, 0xd7);  // 14145495 in the form
}

GroupPage::GroupPage(QWidget* sheet, const GroupPageDef& def) : QObject(sheet) {
  if (def.hint != nullptr) sheet->setToolTip(QString::fromUtf8(def.hint));
  if (def.group == nullptr) return;
  group_ = new QGroupBox(QString::fromUtf8(def.caption), sheet);
  group_->setObjectName(QString::fromLatin1(def.group));
  group_->setProperty("tag", 0);
  group_->setAutoFillBackground(true);
  QPalette palette = group_->palette();
  palette.setColor(QPalette::Window, modframe::pageColour());
  group_->setPalette(palette);
  sheet->layout()->addWidget(group_);
}

FiguresPage::FiguresPage(QWidget* sheet) : QObject(sheet) {
  sheet->setToolTip(QStringLiteral("Formularios"));
  ScrollBox1_ = new QScrollArea(sheet);
  ScrollBox1_->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1_->setProperty("tag", 0);
  ScrollBox1_->setAutoFillBackground(true);
  QPalette palette = ScrollBox1_->palette();
  palette.setColor(QPalette::Window, kScrollBoxColour);
  ScrollBox1_->setPalette(palette);
  sheet->layout()->addWidget(ScrollBox1_);
}

}  // namespace numira::geom
