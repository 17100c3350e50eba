/*
 * A QTableView bound to a table through a TableModel. bind() creates the model, sets the column
 * titles and installs a delegate that edits listed fields through a combo box. The selection and
 * the table's cursor follow each other: a row the user moves to becomes the model's current row,
 * and a cursor move or a reset of the model makes followCursor move the selection with the
 * selection model's signals blocked, while following_ stops the move from being sent back. Title
 * clicks can reorder the table and Enter can post the model's edit, each run through guarded().
 */
#include "tablegrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "table/table.h"
#include "table/tablemodel.h"
#include "widgets/guard.h"

namespace numira::widgets {

namespace {

// Edits the fields with a fixed choice of values through a list.
class ChoiceDelegate : public QStyledItemDelegate {
public:
  // The grid owns the delegate as its parent, so the grid_ reference lasts as long as the
  // delegate.
  explicit ChoiceDelegate(TableGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QStringList values = grid_.choicesFor(index.column());
    // Fields without choices get the ordinary editor.
    if (values.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* list = new QComboBox(parent);
    list->addItems(values);
    return list;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      list->setCurrentText(index.data(Qt::EditRole).toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      // The text chosen in the list is stored.
      model->setData(index, list->currentText());
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

private:
  const TableGrid& grid_;
};

}  // namespace

TableGrid::TableGrid(QWidget* parent) : QTableView(parent) {
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // With AnyKeyPressed, typing on a cell starts editing it.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  verticalHeader()->setDefaultSectionSize(19);
  verticalHeader()->setFixedWidth(14);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(true);
  setWordWrap(false);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { widgets::guarded("TitleClick", [this, column] { titleClicked(column); }); });
}

void TableGrid::bind(table::Table& table, const QStringList& fields, const QHash<QString, QString>& titles) {
  model_ = new table::TableModel(table, this);
  model_->setColumns(fields);
  for (auto it = titles.constBegin(); it != titles.constEnd(); ++it) model_->setTitle(it.key(), it.value());
  setModel(model_);
  // The delegate asks for the choices each time it creates an editor, so setChoices calls made
  // after bind still take effect.
  setItemDelegate(new ChoiceDelegate(*this));
  // Only the user's moves move the table: while the grid follows the table
  // (a reset, a new or deleted record) its own selection changes are not
  // passed back.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
    if (following_) return;
    widgets::guarded("gridRowChanged", [this, now] {
      // Only a row other than the model's current one moves the table's cursor.
      if (now.isValid() && now.row() != model_->currentRow()) model_->setCurrentRow(now.row());
    });
  });
  // following_ stays set from the start of a reset until followCursor clears it on modelReset.
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { following_ = true; });
  connect(model_, &table::TableModel::currentRowChanged, this, [this](int) {
    followCursor();
    // Called for every cursor move, whether it came from the user or from a table operation.
    if (onCurrentChanged) onCurrentChanged();
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { followCursor(); });
}

QString TableGrid::columnTitle(int column) const {
  return model_ == nullptr ? QString() : model_->headerData(column, Qt::Horizontal).toString();
}

QString TableGrid::columnTitle(const QString& field) const {
  if (model_ == nullptr) return {};
  const QStringList fields = model_->columnFields();
  for (int k = 0; k < fields.size(); ++k) {
    if (fields[k].compare(field, Qt::CaseInsensitive) == 0) return columnTitle(k);
  }
  return {};
}

// Keys are upper-cased, and choicesFor looks them up the same way, so field names match in any
// letter case.
void TableGrid::setChoices(const QString& field, const QStringList& values) { choices_.insert(field.toUpper(), values); }

QStringList TableGrid::choicesFor(int column) const {
  if (model_ == nullptr) return {};
  const QStringList fields = model_->columnFields();
  if (column < 0 || column >= fields.size()) return {};
  return choices_.value(fields[column].toUpper());
}

void TableGrid::setColumnChars(const std::vector<int>& chars) {
  const int unit = fontMetrics().averageCharWidth();
  // Each width is characters × average character width plus 8 pixels; for example 10 characters at
  // 7 pixels gives 78. Columns beyond the vector keep their widths.
  for (std::size_t k = 0; k < chars.size(); ++k) setColumnWidth(static_cast<int>(k), chars[k] * unit + 8);
}

void TableGrid::followCursor() {
  if (model_ == nullptr || selectionModel() == nullptr) return;
  following_ = true;
  const int row = model_->currentRow();
  if (row >= 0) {
    // The current column is kept, or column 0 when there is none.
    const int column = std::max(0, currentIndex().column());
    const QModelIndex target = model_->index(row, column);
    const QModelIndex previous = currentIndex();
    if (previous != target) {
      // Qt's views post the model's edit whenever their current row changes;
      // following the table must not post the record it has just started,
      // so the selection moves quietly and the view is told itself.
      {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
      }
      currentChanged(target, previous);
      viewport()->update();
    }
  }
  // With no current record, the selection is left where it was.
  following_ = false;
}

void TableGrid::titleClicked(int column) {
  if (!sortByTitle_ || model_ == nullptr) return;
  const QStringList fields = model_->columnFields();
  if (column < 0 || column >= fields.size()) return;
  // When the table refuses the field, onSorted is not called; otherwise it receives the table's
  // own sort field name.
  if (!model_->table().setIndexFieldName(fields[column])) return;
  if (onSorted) onSorted(model_->table().sortFieldName());
}

void TableGrid::keyPressEvent(QKeyEvent* event) {
  // Enter is taken over only while no cell is being edited; during editing it goes to the editor.
  if (postOnEnter_ && model_ != nullptr && state() != QAbstractItemView::EditingState &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // Posts the model's pending edit of the current record.
    widgets::guarded("gridEnter", [this] { model_->submit(); });
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace numira::widgets
