#include "tablepage.h"

#include <QBoxLayout>
#include <QFrame>

#include "modframe/pagestyle.h"
#include "stats/pages/conceptspage.h"

namespace numira::stats {

TablePage::TablePage(QWidget* sheet, modframe::ModuleWindow& window, const TablePageSpec& spec) : QObject(sheet) {
  auto* sheetLayout = static_cast<QBoxLayout*>(sheet->layout());
  int at = 0;
  table_ = modframe::makePanel(sheet, QString::fromLatin1(spec.tablePanel));
  table_->setMinimumHeight(120);
  sheetLayout->insertWidget(at++, table_, 2);
  if (spec.recordBar != nullptr) {
    recordBar_ = modframe::makePanel(sheet, QString::fromLatin1(spec.recordBar));
    recordBar_->setFixedHeight(28);
    sheetLayout->insertWidget(at++, recordBar_);
  }
  // The sub-pages under the table take the rest of the height.
  if (sheetLayout->count() > at) sheetLayout->setStretch(sheetLayout->count() - 1, 1);
  if (spec.topic != nullptr) {
    addTopicButton(spec.topicOnTable ? table_ : sheet, window, QString::fromLatin1(spec.topic),
                   QString::fromUtf8(spec.topicHint));
  }
}

ResultPage::ResultPage(QWidget* sheet, modframe::ModuleWindow& window, const ResultPageSpec& spec) : QObject(sheet) {
  if (spec.topic != nullptr)
    addTopicButton(sheet, window, QString::fromLatin1(spec.topic), QString::fromUtf8(spec.topicHint));
}

}  // namespace numira::stats
