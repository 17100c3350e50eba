#include "grouppage.h"

#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>

#include "modframe/pagestyle.h"

namespace numira::geom {

namespace {
const QColor kScrollBoxColour(0xd7, 0xd7, 0xd7);  // 14145495 in the form
}

GroupPage::GroupPage(QWidget* sheet, const GroupPageSpec& spec) : QObject(sheet) {
  if (spec.hint != nullptr) sheet->setToolTip(QString::fromUtf8(spec.hint));
  if (spec.group == nullptr) return;
  group_ = new QGroupBox(QString::fromUtf8(spec.caption), sheet);
  group_->setObjectName(QString::fromLatin1(spec.group));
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
