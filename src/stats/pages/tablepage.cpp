/*
 * Builds the shared frame of a table page. It inserts the table panel, and the record bar when the
 * definition names one, at the top of the sheet's existing box layout. It then adds a topic button
 * when a topic is given. ResultPage only adds the topic button.
 */
#include "tablepage.h"

#include <QBoxLayout>
#include <QFrame>

#include "modframe/pagestyle.h"
#include "stats/pages/conceptspage.h"

namespace numira::stats {

TablePage::TablePage(QWidget* sheet, modframe::ModuleWindow& window, const TablePageDef& def) : QObject(sheet) {
  // The sheet must already have a QBoxLayout, because the cast is not checked.
  auto* sheetLayout = static_cast<QBoxLayout*>(sheet->layout());
  int at = 0;
  table_ = modframe::makePanel(sheet, QString::fromLatin1(def.tablePanel));
  table_->setMinimumHeight(120);
  sheetLayout->insertWidget(at++, table_, 2);
  if (def.recordBar != nullptr) {
    recordBar_ = modframe::makePanel(sheet, QString::fromLatin1(def.recordBar));
    recordBar_->setFixedHeight(28);
    sheetLayout->insertWidget(at++, recordBar_);
  }
  // The sub-pages under the table take the rest of the height.
  if (sheetLayout->count() > at) sheetLayout->setStretch(sheetLayout->count() - 1, 1);
  if (def.topic != nullptr) {
    addTopicButton(def.topicOnTable ? table_ : sheet, window, QString::fromLatin1(def.topic),
                   QString::fromUtf8(def.topicHint));
  }
}

ResultPage::ResultPage(QWidget* sheet, modframe::ModuleWindow& window, const ResultPageDef& def) : QObject(sheet) {
  if (def.topic != nullptr)
    addTopicButton(sheet, window, QString::fromLatin1(def.topic), QString::fromUtf8(def.topicHint));
}

}  // namespace numira::stats
