#include "previewwindow.h"

#include <QAction>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "shell/print/reportpages.h"
#include "widgets/glyphs.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

// The reports' text size on paper.
constexpr qreal kPointSize = 10;

QLabel* statusLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Numbers and page counts: the language passes leave them alone.
  label->setProperty("kind", QStringLiteral("other"));
  return label;
}

}  // namespace

// The tool keys in their order along the top of the window.
const PreviewWindow::ToolKey PreviewWindow::kToolKeys[] = {
    {"ZoomFit", "Zoom pagina completa", ToolKey::kNoIcon, &PreviewWindow::ZoomFitClick},
    {"Spacer4", "Zoom ancho pagina", ToolKey::kNoIcon, &PreviewWindow::Spacer4Click},
    {"Zoommas", "Zoom +", ToolKey::kNoIcon, &PreviewWindow::ZoommasClick},
    {"Zoommenos", "Zoom -", ToolKey::kNoIcon, &PreviewWindow::ZoommenosClick},
    {"FirstPage", "Primera / First ", QStyle::SP_MediaSkipBackward, &PreviewWindow::FirstPageClick, true},
    {"PreviousPage", "Anterior / Previous", QStyle::SP_MediaSeekBackward, &PreviewWindow::PreviousPageClick},
    {"nextPage", "Siguiente / Next", QStyle::SP_MediaSeekForward, &PreviewWindow::nextPageClick},
    {"LastPage", "Última / Last", QStyle::SP_MediaSkipForward, &PreviewWindow::LastPageClick},
    {"PrintSetup", "Configurar Printer setup", QStyle::SP_FileDialogDetailedView, &PreviewWindow::PrintSetupClick, true,
     false, true},
    {"Print", "Imprimir/Print", ToolKey::kPrintGlyph, &PreviewWindow::PrintClick, false, false, true},
    {"Cerrar", "Cerrar", QStyle::SP_DialogCloseButton, &PreviewWindow::reject, false, true},
};

PreviewWindow::PreviewWindow(organizer::Report report, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setModal(true);
  // The window's title is the caption of an action, so the language passes
  // translate it by name like any other caption.
  title_ = new QAction(QStringLiteral("Vista Previa / Print preview"), this);
  title_->setObjectName(QStringLiteral("Vistaprevia"));
  setWindowTitle(title_->text());
  connect(title_, &QAction::changed, this, [this] { setWindowTitle(title_->text()); });

  askPrintSetup = [this](QPrinter& printer) {
    QPageSetupDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  askPrint = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };

  printer_->setPageSize(QPageSize(QPageSize::A4));
  printer_->setPageOrientation(QPageLayout::Portrait);

  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->setSpacing(0);
  // The keys sit on a tool bar: on a narrow screen the ones that do not fit
  // move behind its extension arrow instead of widening the window.
  auto* tools = new QToolBar(this);
  tools->setObjectName(QStringLiteral("Barrapreview"));
  tools->setMovable(false);
  tools->setFloatable(false);
  whole->addWidget(tools);

  for (const ToolKey& key : kToolKeys) {
    if (key.gapBefore) tools->addSeparator();
    if (key.rightAligned) {
      auto* gap = new QWidget(tools);
      gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      tools->addWidget(gap);
    }
    QToolButton* button = addButton(key);
    tools->addWidget(button);
    if (key.printing) printButtons_.push_back(button);
  }

  preview_ = new QPrintPreviewWidget(printer_.get(), this);
  preview_->setObjectName(QStringLiteral("Preview"));
  whole->addWidget(preview_, 1);

  auto* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar1"));
  status->setSizeGripEnabled(false);
  zoomLabel_ = statusLabel("Zoomtext", status);
  pageLabel_ = statusLabel("Pagetext", status);
  progressLabel_ = statusLabel("Progresstext", status);
  status->addWidget(zoomLabel_);
  status->addWidget(pageLabel_);
  status->addWidget(progressLabel_, 1);
  whole->addWidget(status);

  for (QToolButton* button : printButtons_) button->setEnabled(false);

  connect(preview_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* printer) { widgets::guarded("paintRequested", [&] { paintPages(printer); }); });
  connect(preview_, &QPrintPreviewWidget::previewChanged, this,
          [this] { widgets::guarded("previewChanged", [this] { followPreview(); }); });
  // The page view takes the keyboard; its keys pass through the window's
  // own rules first.
  if (auto* view = preview_->findChild<QGraphicsView*>()) view->installEventFilter(this);

  // A page at full width, within the screen's free area.
  QSize size(1040, 900);
  if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size() * 0.95);
  resize(size);
  preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  preview_->updatePreview();
  applyZoom();
  preview_->setFocus();
}

PreviewWindow::~PreviewWindow() = default;

QToolButton* PreviewWindow::addButton(const ToolKey& key) {
  auto* button = new QToolButton(this);
  const QString caption = QString::fromUtf8(key.caption);
  button->setObjectName(QString::fromLatin1(key.name));
  button->setText(caption);
  button->setToolTip(caption);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);  // the keys belong to the page view
  QIcon icon;
  if (key.icon == ToolKey::kPrintGlyph) {
    icon = widgets::glyphIcon(widgets::Glyph::Print, palette().text().color());
  } else if (key.icon != ToolKey::kNoIcon) {
    icon = style()->standardIcon(static_cast<QStyle::StandardPixmap>(key.icon));
  }
  if (!icon.isNull()) {
    button->setIcon(icon);
    // The page keys show their pictures alone (their captions are their
    // hints), so the whole row fits an ordinary screen.
    const bool pageKey = key.icon == QStyle::SP_MediaSkipBackward || key.icon == QStyle::SP_MediaSeekBackward ||
                         key.icon == QStyle::SP_MediaSeekForward || key.icon == QStyle::SP_MediaSkipForward;
    button->setToolButtonStyle(pageKey ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
  }
  const auto click = key.click;
  const char* name = key.name;
  connect(button, &QToolButton::clicked, this,
          [this, click, name] { widgets::guarded(name, [&] { (this->*click)(); }); });
  return button;
}

// Lays the report out for the printer's page and paints every page: on the
// preview's printer while the preview is built, on the chosen printer when
// printing.
void PreviewWindow::paintPages(QPrinter* printer) {
  QPainter painter;
  if (!painter.begin(printer)) throw std::runtime_error("the printer could not start a document");
  QFont font = this->font();
  font.setPointSizeF(kPointSize);
  const QRectF area(0, 0, printer->width(), printer->height());
  const std::vector<ReportPage> pages = layoutReport(report_, area, font, printer);
  const int n = static_cast<int>(pages.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0) printer->newPage();
    paintReportPage(painter, pages[static_cast<std::size_t>(i)]);
    progressLabel_->setText(PreviewZoom::progressText((i + 1) * 100 / n));
  }
  painter.end();
  progressLabel_->clear();
}

void PreviewWindow::followPreview() {
  count_ = preview_->pageCount();
  const int shown = preview_->currentPage();
  if (shown >= 1 && shown <= count_) page_ = shown;
  if (page_ > count_) page_ = count_ > 0 ? count_ : 1;
  for (QToolButton* button : printButtons_) button->setEnabled(count_ > 0);
  showStatus();
}

void PreviewWindow::showStatus() {
  zoomLabel_->setText(PreviewZoom::zoomText(zoom_.percent()));
  pageLabel_->setText(PreviewZoom::pageText(page_, count_));
}

void PreviewWindow::applyZoom() {
  preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  preview_->setZoomFactor(zoom_.percent() / 100.0);
  showStatus();
}

void PreviewWindow::goToPage(int page) {
  if (count_ < 1) return;
  page = std::clamp(page, 1, count_);
  preview_->setCurrentPage(page);
  page_ = page;
  showStatus();
}

void PreviewWindow::ZoomFitClick() {
  preview_->fitInView();
  zoom_.setPercent(qRound(preview_->zoomFactor() * 100));
  showStatus();
}

void PreviewWindow::Spacer4Click() {
  preview_->fitToWidth();
  zoom_.setPercent(qRound(preview_->zoomFactor() * 100));
  showStatus();
}

void PreviewWindow::ZoommasClick() {
  zoom_.zoomIn();
  applyZoom();
}

void PreviewWindow::ZoommenosClick() {
  zoom_.zoomOut();
  applyZoom();
}

void PreviewWindow::FirstPageClick() { goToPage(1); }
void PreviewWindow::PreviousPageClick() { goToPage(page_ - 1); }
void PreviewWindow::nextPageClick() { goToPage(page_ + 1); }
void PreviewWindow::LastPageClick() { goToPage(count_); }

void PreviewWindow::PrintSetupClick() {
  if (!askPrintSetup || !askPrintSetup(*printer_)) return;
  // A new paper size or orientation lays the pages out again.
  preview_->updatePreview();
}

void PreviewWindow::PrintClick() {
  if (count_ < 1 || !askPrint || !askPrint(*printer_)) return;
  paintPages(printer_.get());
}

// Page Up and Down turn the page (with Ctrl: the first and last page), Home
// and End go to the first and last. Up and Down scroll through the pages,
// which lie one under the other; Left and Right scroll across and, where
// the page cannot move further that way, turn to the previous or next page.
bool PreviewWindow::handleKey(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_PageUp: ctrl ? FirstPageClick() : PreviousPageClick(); return true;
    case Qt::Key_PageDown: ctrl ? LastPageClick() : nextPageClick(); return true;
    case Qt::Key_Home: FirstPageClick(); return true;
    case Qt::Key_End: LastPageClick(); return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return scrollOrTurn(event->key());
    default: return false;
  }
}

bool PreviewWindow::scrollOrTurn(int key) {
  auto* view = preview_->findChild<QGraphicsView*>();
  if (view == nullptr) return false;
  const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
  const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
  QScrollBar* bar = across ? view->horizontalScrollBar() : view->verticalScrollBar();
  const int before = bar->value();
  bar->setValue(before + (back ? -bar->singleStep() : bar->singleStep()));
  if (bar->value() == before) back ? PreviousPageClick() : nextPageClick();
  return true;
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  widgets::guarded("keyPressEvent", [&] { handled = handleKey(event); });
  if (!handled) QDialog::keyPressEvent(event);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    bool handled = false;
    widgets::guarded("eventFilter", [&] { handled = handleKey(static_cast<QKeyEvent*>(event)); });
    if (handled) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace numira::shell
