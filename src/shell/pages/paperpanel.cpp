/*
 * Builds the paper panel: a bold title and a label over a read-only table view of the paper-size
 * table, with a status bar of two framed labels. setTable wraps the table in a TableModel with a
 * fixed column list and titles and attaches it to the view. openTable opens the table only if it
 * is not open yet, and reports failure through onOpenFailed. Header changes in the model copy
 * titles into the status bar, and model resets or an open resize the columns to their contents.
 */
#include "paperpanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>

#include "shell/pages/page.h"
#include "table/table.h"
#include "table/tablemodel.h"

namespace numira::shell {

namespace {

// The grid's columns: field and title, and whether the column is bold.
struct Column {
  // The field name in the table; when the title is null, the heading is left to the model.
  const char* field;
  const char* title;
  bool bold;
};
// The order here is the view's column order; the index is also used to attach the bold delegate.
constexpr Column kColumns[] = {
    {"NORMA", nullptr, true},          {"MEDIDA", nullptr, true},
    {"anchocm", "Ancho (cm)", false},  {"altocm", "Alto (cm)", false},
    {"MILIM1", "Ancho (mm)", false},   {"MILIM2", "Alto (mm)", false},
    {"superficie", "Superf.(m2)", false}, {"PULGA1", "Ancho (pulgadas)", false},
    {"PULGA2", "Alto (pulgadas)", false},
};
// The field whose column title status panel 1 repeats.
const QString kAreaField = QStringLiteral("superficie");
// The maximum widths of the two status panels; the layout uses the same numbers as stretch
// factors.
constexpr int kStatusWidths[] = {225, 277};

// The size names stand out in bold.
class BoldDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  // The base fills the option from the index first, then the font is made bold on top of it.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->font.setBold(true);
  }
};

// A minimum width of 1 lets the panel shrink almost to nothing when room is short; the maximum
// caps its growth.
QLabel* statusPanel(QWidget* parent, const QString& text, int width) {
  auto* panel = new QLabel(text, parent);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setMinimumWidth(1);
  panel->setMaximumWidth(width);
  return panel;
}

}  // namespace

PaperPanel::PaperPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panelpapel"));
  setProperty("tag", 0);

  titulopapel = named(new QLabel(QStringLiteral("Papel"), this), "titulopapel", "Unidades anglosajonas");
  QFont bold = titulopapel->font();
  bold.setBold(true);
  titulopapel->setFont(bold);
  Labelpapel = named(new QLabel(QStringLiteral("Medidas de papel DIN"), this), "Labelpapel");

  DBGrid5 = named(new QTableView(this), "DBGrid5", "Medidas de papel");
  // Column titles follow the language file's FIELDS texts.
  DBGrid5->setProperty("fieldTitles", true);
  // View only: no editing, and one whole row selected at a time.
  DBGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid5->setSelectionMode(QAbstractItemView::SingleSelection);
  DBGrid5->setShowGrid(true);
  DBGrid5->verticalHeader()->hide();
  DBGrid5->verticalHeader()->setDefaultSectionSize(18);
  DBGrid5->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  DBGrid5->horizontalHeader()->setHighlightSections(false);
  DBGrid5->setWordWrap(false);
  DBGrid5->setFocusPolicy(Qt::ClickFocus);
  DBGrid5->setMinimumHeight(90);
  // A single delegate, owned by the view, serves every bold column; delegates are set per column
  // index, so they stay in place when the model changes.
  auto* boldColumn = new BoldDelegate(DBGrid5);
  for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column) {
    if (kColumns[column].bold) DBGrid5->setItemDelegateForColumn(column, boldColumn);
  }

  Statuspapel = named(new QWidget(this), "Statuspapel");
  // These first texts stand until followTitles replaces them on a header change.
  status_[0] = statusPanel(Statuspapel, QString::fromUtf8("Medidas ofimática"), kStatusWidths[0]);
  status_[1] = statusPanel(Statuspapel, QString::fromUtf8(" (*) Un tamaño DIN A0 tiene una superfície de 1 m2"),
                           kStatusWidths[1]);
  auto* statusRow = new QHBoxLayout(Statuspapel);
  statusRow->setContentsMargins(0, 0, 0, 0);
  statusRow->setSpacing(2);
  // With stretch factors equal to the maximum widths, the panels share spare room in the ratio
  // 225:277.
  statusRow->addWidget(status_[0], 225);
  statusRow->addWidget(status_[1], 277);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(3);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(8);
  heading->addWidget(titulopapel);
  heading->addWidget(Labelpapel, 1);
  layout->addLayout(heading);
  layout->addWidget(DBGrid5, 1);
  layout->addWidget(Statuspapel);
}

// Each call replaces the model: the old one is deleted, which drops its connections, and a new one
// is built over `papel`.
void PaperPanel::setTable(table::Table& papel) {
  table_ = &papel;
  delete model_;
  model_ = new table::TableModel(papel, this);
  QStringList fields;
  for (const Column& c : kColumns) fields << QString::fromLatin1(c.field);
  model_->setColumns(fields);
  for (const Column& c : kColumns) {
    if (c.title != nullptr) model_->setTitle(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
  }
  DBGrid5->setModel(model_);
  // Connected per model, so a replaced model's signals no longer reach the panel.
  connect(model_, &QAbstractItemModel::headerDataChanged, this, [this] { followTitles(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { fitColumns(); });
}

// With no table this returns false without calling onOpenFailed; an open table returns true
// without resizing the columns.
bool PaperPanel::openTable() {
  if (table_ == nullptr) return false;
  if (table_->isOpen()) return true;
  QString error;
  const bool opened = table_->open(&error);
  if (!opened && onOpenFailed) onOpenFailed(error);
  // This also runs after a failed open, but it changes nothing unless rows exist.
  fitColumns();
  return opened;
}

// Any panel other than 0 reads panel 1; for example, statusText(5) gives panel 1's text.
QString PaperPanel::statusText(int panel) const { return status_[panel == 0 ? 0 : 1]->text(); }

void PaperPanel::followTitles() {
  status_[0]->setText(titulopapel->text());
  // With the area title "Superf.(m2)", panel 1 reads "* A0 = 1 Superf.(m2)".
  status_[1]->setText(QStringLiteral("* A0 = 1 ") + model_->title(kAreaField));
}

void PaperPanel::fitColumns() {
  // An empty table keeps the current column widths.
  if (model_ != nullptr && model_->rowCount() > 0) DBGrid5->resizeColumnsToContents();
}

}  // namespace numira::shell
