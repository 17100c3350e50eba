/*
 * Builds the universal converter page over a `convert::UniversalConverter` model, made in the
 * constructor from the registry and the calculator's notation. Each user change goes, guarded, to
 * the model and then to render. render rewrites every widget from the model with its signals
 * blocked, so writing values back does not re-enter the handlers. Families are kept as empty tabs
 * of a hidden QTabWidget that TabBar4 mirrors, and showing the page reselects the model's current
 * family. The two pass keys exchange values with the calculator, and the info and SI keys call the
 * optional showInfo and onSpeedButtonSI hooks.
 */
#include "tabcupage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "calc/calculator.h"
#include "widgets/glyphs.h"
#include "widgets/guard.h"
#include "widgets/tabbar.h"
#include "widgets/updown.h"

namespace numira::shell {

namespace {

const QColor kGlyphColour(0x30, 0x40, 0x58);

// A small key of the page; the keyboard stays with the calculator.
QToolButton* key(QWidget* parent, const char* name, const char* hint) {
  auto* button = named(new QToolButton(parent), name, hint);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRaise(true);
  button->setFixedSize(24, 22);
  return button;
}

// Single selection with click focus. Uniform item sizes let long lists lay out without measuring
// every line.
QListWidget* list(QWidget* parent, const char* name, const char* hint) {
  auto* lines = named(new QListWidget(parent), name, hint);
  lines->setSelectionMode(QAbstractItemView::SingleSelection);
  lines->setFocusPolicy(Qt::ClickFocus);
  lines->setUniformItemSizes(true);
  return lines;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// Refills a list only when its lines changed, so its scroll position stays
// while only the selection moves.
void showLines(QListWidget* lines, const std::vector<std::string>& texts, int selected) {
  // Blocked so that clear and setCurrentRow do not emit currentRowChanged into the model's select
  // handlers.
  const QSignalBlocker blocker(lines);
  // Lists are the same only when the counts match and every line's text matches. The loop stops at
  // the first difference.
  bool same = lines->count() == static_cast<int>(texts.size());
  for (int k = 0; same && k < lines->count(); ++k) same = lines->item(k)->text() == text(texts[k]);
  if (!same) {
    lines->setUpdatesEnabled(false);
    lines->clear();
    for (const std::string& line : texts) lines->addItem(text(line));
    lines->setUpdatesEnabled(true);
  }
  lines->setCurrentRow(selected);
  // A selection of -1 also clears any highlighted line.
  if (selected < 0) lines->clearSelection();
}

}  // namespace

// The model is made before build, so setTexts can reach it even on a page that has not been built
// yet.
TabcuPage::TabcuPage(calc::Calculator& calc, const convert::Registry& registry, QWidget* parent)
    : Page("Tabcu", QStringLiteral("C. Univ."), parent),
      calc_(calc),
      model_(std::make_unique<convert::UniversalConverter>(registry, calc.notation())) {}

TabcuPage::~TabcuPage() = default;

void TabcuPage::build() {
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);

  // The title strip.
  titulocon = named(new QLabel(QStringLiteral("Conversor universal"), this), "titulocon");
  QFont bold = titulocon->font();
  bold.setBold(true);
  titulocon->setFont(bold);
  // The fold panel holds a `SpeedButtonSI` already; the page's own SI key is
  // told apart by its number.
  SpeedButtonSI2 = key(this, "SpeedButtonSI2", "Sistema internacional");
  SpeedButtonSI2->setText(QStringLiteral("SI"));
  inforcon = key(this, "inforcon", "Información");
  inforcon->setText(QStringLiteral("?"));

  // The families: the page control keeps one empty tab per family and stays
  // hidden; the tab bar shows its tabs.
  ConvFamilies = named(new QTabWidget(this), "ConvFamilies");
  ConvFamilies->hide();
  // One empty tab per family, in model order, so a tab index equals the family position passed to
  // selectFamily.
  for (int k = 0; k < model_->familyCount(); ++k) ConvFamilies->addTab(new QWidget, text(model_->familyCaption(k)));
  TabBar4 = named(new widgets::TabBar(this), "TabBar4");
  TabBar4->mirror(ConvFamilies);

  // The heading and the status line are written from translated pieces
  // (the families' captions, "Valor"), never captions of the language files.
  Labelunis = named(new QLabel(QStringLiteral("Unidades"), this), "Labelunis");
  Labelunis->setProperty("kind", QStringLiteral("panel"));
  ordenar = key(this, "ordenar", "Ordenar Alfab.");
  ordenar->setText(QStringLiteral("A-Z"));
  ordenar->setCheckable(true);
  ordenar->setFixedWidth(30);
  botonpasa2 = key(this, "botonpasa2", "Traer valor del display");
  botonpasa2->setIcon(widgets::glyphIcon(widgets::Glyph::Calculator, kGlyphColour, QSize(16, 16)));
  ConvValue = named(new QLineEdit(QStringLiteral("1"), this), "ConvValue");
  ConvValue->setProperty("tag", 1);  // a number field: its hint asks for a number
  ConvValue->setAlignment(Qt::AlignRight);
  addNumericBox(ConvValue, false);
  flechas1 = named(new widgets::UpDown(this), "flechas1", "Incremento 1");
  // The arrows start at 1 and span -kArrowLimit to kArrowLimit. Each click reaches the model as a
  // step of +1 or -1.
  flechas1->setRange(-convert::UniversalConverter::kArrowLimit, convert::UniversalConverter::kArrowLimit);
  flechas1->setPosition(1);
  ConvTypes = list(this, "ConvTypes", "Lista de magnitudes");

  Labelprecision = named(new QLabel(QStringLiteral("P. decimal:"), this), "Labelprecision");
  ComboBoxcover1 = named(new QComboBox(this), "ComboBoxcover1");
  for (const std::string& item : convert::UniversalConverter::formatItems()) ComboBoxcover1->addItem(text(item));
  ComboBoxcover1->setCurrentText(text(model_->format()));
  ComboBoxcover1->setFocusPolicy(Qt::NoFocus);
  Labelvalor3 = named(new QLabel(QStringLiteral("Resultado:"), this), "Labelvalor3");
  Panelresult = named(new QLineEdit(this), "Panelresult", "Resultado");
  Panelresult->setReadOnly(true);
  Panelresult->setAlignment(Qt::AlignRight);
  Panelresult->setFocusPolicy(Qt::ClickFocus);
  botonpasa = key(this, "botonpasa", "Poner resultado en display");
  botonpasa->setIcon(widgets::glyphIcon(widgets::Glyph::ToDisplay, kGlyphColour, QSize(16, 16)));
  ConvResults = list(this, "ConvResults", "Lista de resultados");

  StatusConver = named(new QLabel(this), "StatusConver");
  StatusConver->setProperty("kind", QStringLiteral("panel"));
  StatusConver->setFrameShape(QFrame::StyledPanel);
  StatusConver->setFrameShadow(QFrame::Sunken);
  StatusConver->setMinimumWidth(1);

  auto* title = new QHBoxLayout;
  title->setSpacing(2);
  title->addWidget(titulocon, 1);
  title->addWidget(SpeedButtonSI2);
  title->addWidget(inforcon);

  auto* valueRow = new QHBoxLayout;
  valueRow->setSpacing(2);
  valueRow->addWidget(ConvValue, 1);
  valueRow->addWidget(flechas1);
  valueRow->addWidget(botonpasa2);
  valueRow->addWidget(ordenar);
  auto* formatRow = new QHBoxLayout;
  formatRow->setSpacing(4);
  formatRow->addWidget(Labelprecision);
  formatRow->addWidget(ComboBoxcover1);
  formatRow->addSpacing(12);
  formatRow->addWidget(Labelvalor3);
  formatRow->addStretch(1);
  auto* resultRow = new QHBoxLayout;
  resultRow->setSpacing(2);
  resultRow->addWidget(Panelresult, 1);
  resultRow->addWidget(botonpasa);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(3);
  grid->addWidget(Labelunis, 0, 0);
  grid->addLayout(formatRow, 0, 1);
  grid->addLayout(valueRow, 1, 0);
  grid->addLayout(resultRow, 1, 1);
  grid->addWidget(ConvTypes, 2, 0);
  grid->addWidget(ConvResults, 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(3);
  layout->addLayout(title);
  layout->addWidget(TabBar4);
  layout->addLayout(grid, 1);
  layout->addWidget(StatusConver);

  // A family chosen on the tab bar goes through ConvFamiliesChange, the same path showEvent uses.
  connect(TabBar4, &widgets::TabBar::tabSelected, this, [this](int index) {
    widgets::guarded("TabBar1TabSelected", [this, index] { ConvFamiliesChange(index); });
  });
  connect(ConvTypes, &QListWidget::currentRowChanged, this, [this](int row) {
    widgets::guarded("ConvTypesClick", [this, row] {
      model_->selectUnit(row);
      render();
    });
  });
  connect(ConvValue, &QLineEdit::textChanged, this, [this](const QString& value) {
    widgets::guarded("ConvValueChange", [this, value] {
      model_->setValue(value.toStdString());
      render();
    });
  });
  connect(flechas1, &widgets::UpDown::clicked, this, [this](bool up) {
    widgets::guarded("flechas1Click", [this, up] {
      model_->stepValue(up ? 1 : -1);
      render();
    });
  });
  connect(ComboBoxcover1, &QComboBox::currentTextChanged, this, [this](const QString& item) {
    widgets::guarded("ComboBoxcover1Change", [this, item] {
      model_->setFormat(item.toStdString());
      render();
    });
  });
  connect(ConvResults, &QListWidget::currentRowChanged, this, [this](int row) {
    widgets::guarded("ConvResultsClick", [this, row] {
      model_->selectResult(row);
      render();
    });
  });
  connect(ordenar, &QToolButton::toggled, this, [this](bool down) {
    widgets::guarded("ordenarClick", [this, down] {
      model_->setSorted(down);
      render();
    });
  });
  // Setting the text fires textChanged, which passes the calculator's display value to the model
  // and renders.
  connect(botonpasa2, &QToolButton::clicked, this, [this] {
    widgets::guarded("botonpasaClick", [this] { ConvValue->setText(text(calc_.botonpasa2Click())); });
  });
  // Sends the result panel's text to the calculator along with the results list's tooltip.
  connect(botonpasa, &QToolButton::clicked, this, [this] {
    widgets::guarded("botonpasaClick", [this] {
      calc_.botonpasaClick(Panelresult->text().toStdString(), ConvResults->toolTip().toStdString());
    });
  });
  connect(inforcon, &QToolButton::clicked, this, [this] {
    widgets::guarded("Infor1Click", [this] {
      if (showInfo) showInfo(QStringLiteral("inforcon"));
    });
  });
  connect(SpeedButtonSI2, &QToolButton::clicked, this, [this] {
    widgets::guarded("SpeedButtonSIClick", [this] {
      if (onSpeedButtonSI) onSpeedButtonSI();
    });
  });
  render();
}

void TabcuPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  // Each time the page is shown, the model's current family is selected again and rendered.
  widgets::guarded("ConvFamiliesChange", [this] { ConvFamiliesChange(model_->currentFamily()); });
}

void TabcuPage::ConvFamiliesChange(int position) {
  model_->selectFamily(position);
  render();
}

void TabcuPage::setTexts(const convert::UniversalConverter::Texts& texts) {
  model_->setTexts(texts);
  // The model always takes the texts. Widgets are refreshed only once they exist.
  if (!built()) return;
  renderFamilies();
  render();
}

void TabcuPage::renderFamilies() {
  // Bounded by both counts, so a mismatch between tabs and families never indexes past either one.
  for (int k = 0; k < ConvFamilies->count() && k < model_->familyCount(); ++k) {
    ConvFamilies->setTabText(k, text(model_->familyCaption(k)));
  }
  TabBar4->refreshCaptions();
}

void TabcuPage::render() {
  // Handlers may run before build, and then there are no widgets to write.
  if (!built() || ConvFamilies == nullptr) return;
  {
    const QSignalBlocker blocker(ConvFamilies);
    ConvFamilies->setCurrentIndex(model_->currentFamily());
  }
  {
    const QSignalBlocker blocker(TabBar4);
    TabBar4->setCurrentIndex(model_->currentFamily());
  }
  {
    const QSignalBlocker blocker(ordenar);
    ordenar->setChecked(model_->sorted());
  }
  // ConvValue is rewritten only when it differs from the model, so the cursor is not reset while
  // the user types.
  if (ConvValue->text() != text(model_->value())) {
    const QSignalBlocker blocker(ConvValue);
    ConvValue->setText(text(model_->value()));
  }
  {
    const QSignalBlocker blocker(ComboBoxcover1);
    ComboBoxcover1->setCurrentText(text(model_->format()));
  }
  // showLines keeps each list's scroll position unless its lines changed.
  showLines(ConvTypes, model_->unitLines(), model_->selectedUnit());
  showLines(ConvResults, model_->results(), model_->selectedResult());
  Panelresult->setText(text(model_->panelResult()));
  Labelunis->setText(text(model_->labelUnis()));
  StatusConver->setText(text(model_->status()));
}

}  // namespace numira::shell
