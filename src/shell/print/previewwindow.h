#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "organizer/report.h"
#include "shell/print/previewzoom.h"

class QAction;
class QKeyEvent;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace numira::shell {

// The print preview of the organizer's reports: the pages on an A4
// portrait printer, the zoom and page keys, the status bar with the zoom and
// the page, and printing the same report. Both printer dialogs go through
// hooks so tests answer them.
class PreviewWindow : public QDialog {
  Q_OBJECT
public:
  // A hook shows its dialog over the printer and says whether the user
  // confirmed it.
  using PrinterQuestion = std::function<bool(QPrinter&)>;

  explicit PreviewWindow(organizer::Report report, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  // By default Qt's page setup and print dialogs.
  PrinterQuestion askPrintSetup;
  PrinterQuestion askPrint;

  int zoomPercent() const { return zoom_.percent(); }
  int currentPage() const { return page_; }
  int pageCount() const { return count_; }

  // The buttons' handlers, also reached by the keys.
  void ZoomFitClick();
  void Spacer4Click();
  void ZoommasClick();
  void ZoommenosClick();
  void FirstPageClick();
  void PreviousPageClick();
  void nextPageClick();
  void LastPageClick();
  void PrintSetupClick();
  void PrintClick();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // A key of the tool row: its name, its caption (also its hint), its
  // picture (a style icon, the print glyph or none) and its handler.
  struct ToolKey {
    static constexpr int kNoIcon = -1;
    static constexpr int kPrintGlyph = -2;
    const char* name;
    const char* caption;  // UTF-8
    int icon;
    void (PreviewWindow::*click)();
    bool gapBefore = false;
    bool rightAligned = false;
    bool printing = false;  // enabled once the pages are ready
  };
  static const ToolKey kToolKeys[];

  QToolButton* addButton(const ToolKey& key);
  void paintPages(QPrinter* printer);
  void goToPage(int page);
  void applyZoom();
  void followPreview();
  void showStatus();
  bool handleKey(QKeyEvent* event);
  bool scrollOrTurn(int key);

  organizer::Report report_;
  std::unique_ptr<QPrinter> printer_;
  QPrintPreviewWidget* preview_ = nullptr;
  QAction* title_ = nullptr;
  QLabel* zoomLabel_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  std::vector<QToolButton*> printButtons_;
  PreviewZoom zoom_;
  int page_ = 1;
  int count_ = 0;
};

}  // namespace numira::shell
