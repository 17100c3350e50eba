// The preview window on the offscreen platform: its keys, its status bar,
// printing through the hooks, and its texts in every language file.
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "base/languagefiles.h"
#include "qtenvironment.h"
#include "shell/language.h"
#include "shell/print/previewwindow.h"
#include "shell/print/reportprinting.h"
#include "support/fakeprinting.h"

using namespace numira::shell;
using numira::organizer::Report;
using numira::organizer::ReportCell;
using numira::organizer::ReportLayout;

namespace {

// Initialised at namespace scope so the application object exists before any preview window is
// built.
const bool kApp = numira::testing::useQApplication();

// Builds a list report of the given number of rows; each row differs only in its third cell, Tarea
// 0, Tarea 1 and so on, so the row count alone sets how many pages result.
Report listReport(int rows) {
  Report r;
  r.layout = ReportLayout::List;
  r.title = QStringLiteral("Tareas");
  r.headers = {QStringLiteral("Fecha"), QStringLiteral("Prioridad"), QStringLiteral("Tarea")};
  for (int i = 0; i < rows; ++i) {
    r.rows.push_back({{ReportCell::Kind::Text, QStringLiteral("01/02/2026"), 0, {}},
                      {ReportCell::Kind::Text, QStringLiteral("Alta"), 0, {}},
                      {ReportCell::Kind::Text, QStringLiteral("Tarea %1").arg(i), 0, {}}});
  }
  return r;
}

// Returns null when no tool button has that object name.
QToolButton* button(QWidget& window, const char* name) {
  return window.findChild<QToolButton*>(QString::fromLatin1(name));
}

QString label(QWidget& window, const char* name) {
  auto* l = window.findChild<QLabel*>(QString::fromLatin1(name));
  return l ? l->text() : QStringLiteral("<none>");
}

// An object name paired with the caption the button shows by default, used both as its text and
// its tooltip.
struct Named {
  const char* name;
  const char* caption;
};
// The same list drives the default-caption test and the check of every language file.
const Named kButtons[] = {
    {"ZoomFit", "Zoom pagina completa"},
    {"Spacer4", "Zoom ancho pagina"},
    {"Zoommas", "Zoom +"},
    {"Zoommenos", "Zoom -"},
    {"FirstPage", "Primera / First "},
    {"PreviousPage", "Anterior / Previous"},
    {"nextPage", "Siguiente / Next"},
    {"LastPage", "Última / Last"},
    {"PrintSetup", "Configurar Printer setup"},
    {"Print", "Imprimir/Print"},
    {"Cerrar", "Cerrar"},
};

}  // namespace

TEST(PreviewWindow, NamedButtonsWithTheirCaptionsAndHints) {
  PreviewWindow window(listReport(3));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vista Previa / Print preview"));
  EXPECT_TRUE(window.isModal());
  for (const Named& b : kButtons) {
    SCOPED_TRACE(b.name);
    QToolButton* key = button(window, b.name);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(), QString::fromUtf8(b.caption));
    EXPECT_EQ(key->toolTip(), QString::fromUtf8(b.caption));
  }
  // The pages are built: printing is possible.
  EXPECT_TRUE(button(window, "Print")->isEnabled());
  EXPECT_TRUE(button(window, "PrintSetup")->isEnabled());
  // Three rows fit on one page, so the page counter reads 1 of 1 and the progress label stays
  // empty.
  EXPECT_EQ(label(window, "Pagetext"), QStringLiteral("Pag. 1 / 1"));
  EXPECT_EQ(label(window, "Progresstext"), QString());
}

TEST(PreviewWindow, ZoomKeysStepTheStatusWithinTheirRange) {
  PreviewWindow window(listReport(3));
  // Each key steps 10 points within 10% to 500%: 100 gives 110, fifty more presses stop at 500
  // rather than 610, sixty down stop at 10, and one up gives 20.
  EXPECT_EQ(label(window, "Zoomtext"), QStringLiteral("100% "));
  button(window, "Zoommas")->click();
  EXPECT_EQ(label(window, "Zoomtext"), QStringLiteral("110% "));
  for (int i = 0; i < 50; ++i) button(window, "Zoommas")->click();
  EXPECT_EQ(label(window, "Zoomtext"), QStringLiteral("500% "));
  for (int i = 0; i < 60; ++i) button(window, "Zoommenos")->click();
  EXPECT_EQ(label(window, "Zoomtext"), QStringLiteral("10% "));
  button(window, "Zoommas")->click();
  EXPECT_EQ(label(window, "Zoomtext"), QStringLiteral("20% "));
}

TEST(PreviewWindow, FitKeysShowTheResultingZoom) {
  PreviewWindow window(listReport(3));
  // The fit keys need the real size of the shown view, so the window is sized and the test waits
  // until it is exposed.
  window.resize(700, 800);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  button(window, "ZoomFit")->click();
  const int page = window.zoomPercent();
  // The label is formatted by PreviewZoom::zoomText from whatever zoom the fit produced.
  EXPECT_EQ(label(window, "Zoomtext"), PreviewZoom::zoomText(page));
  button(window, "Spacer4")->click();
  const int width = window.zoomPercent();
  EXPECT_EQ(label(window, "Zoomtext"), PreviewZoom::zoomText(width));
  // A4 portrait in a taller-than-wide window: the whole page is smaller
  // than the page across the window's width.
  EXPECT_LT(page, width);
  // The zoom keys step on from the fitted zoom.
  button(window, "Zoommas")->click();
  // Stepping continues from the fitted width zoom, 10 points up and no higher than 500.
  EXPECT_EQ(window.zoomPercent(), std::min(width + 10, 500));
}

TEST(PreviewWindow, PageKeysAndButtonsTurnThePages) {
  PreviewWindow window(listReport(200));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int n = window.pageCount();
  // 200 rows give at least three pages, so first, middle and last differ.
  ASSERT_GE(n, 3);
  const QString of = QStringLiteral(" / ") + QString::number(n);
  EXPECT_EQ(label(window, "Pagetext"), QStringLiteral("Pag. 1") + of);

  struct Step {
    const char* what;
    std::function<void()> act;
    int page;
  };
  // Steps run in order, each starting on the page the last one left; Page Up on page 1 and Page
  // Down on the last stay put.
  const Step steps[] = {
      {"Page Down", [&] { QTest::keyClick(&window, Qt::Key_PageDown); }, 2},
      {"Page Up", [&] { QTest::keyClick(&window, Qt::Key_PageUp); }, 1},
      {"Page Up at the first", [&] { QTest::keyClick(&window, Qt::Key_PageUp); }, 1},
      {"Ctrl+Page Down", [&] { QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier); }, n},
      {"Page Down at the last", [&] { QTest::keyClick(&window, Qt::Key_PageDown); }, n},
      {"Ctrl+Page Up", [&] { QTest::keyClick(&window, Qt::Key_PageUp, Qt::ControlModifier); }, 1},
      {"End", [&] { QTest::keyClick(&window, Qt::Key_End); }, n},
      {"Home", [&] { QTest::keyClick(&window, Qt::Key_Home); }, 1},
      {"Siguiente", [&] { button(window, "nextPage")->click(); }, 2},
      {"Última", [&] { button(window, "LastPage")->click(); }, n},
      {"Anterior", [&] { button(window, "PreviousPage")->click(); }, n - 1},
      {"Primera", [&] { button(window, "FirstPage")->click(); }, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(window.currentPage(), s.page);
    EXPECT_EQ(label(window, "Pagetext"), QStringLiteral("Pag. ") + QString::number(s.page) + of);
  }
}

TEST(PreviewWindow, ArrowsScrollAndTurnThePageAtTheEnds) {
  PreviewWindow window(listReport(200));
  window.resize(700, 800);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* view = window.findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  QScrollBar* down = view->verticalScrollBar();
  QScrollBar* across = view->horizontalScrollBar();

  // At 200% the page is larger than the window: the arrows scroll.
  for (int i = 0; i < 10; ++i) button(window, "Zoommas")->click();
  ASSERT_GT(across->maximum(), across->minimum());
  const int top = down->value();
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_GT(down->value(), top);
  const int left = across->value();
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_GT(across->value(), left);
  EXPECT_EQ(window.currentPage(), 1);

  // The whole page in view: nothing to scroll across, so Right and Left
  // turn the page.
  button(window, "ZoomFit")->click();
  ASSERT_EQ(across->maximum(), across->minimum());
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(window.currentPage(), 2);
  QTest::keyClick(view, Qt::Key_Left);
  EXPECT_EQ(window.currentPage(), 1);
  QTest::keyClick(view, Qt::Key_Left);
  EXPECT_EQ(window.currentPage(), 1);
}

TEST(PreviewWindow, KeysSentToThePageViewReachTheWindowsRules) {
  PreviewWindow window(listReport(120));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Keys go to the focused child rather than the window, showing that Page Down and Escape still
  // reach the window's handling.
  QWidget* focus = window.focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_PageDown);
  EXPECT_EQ(window.currentPage(), 2);
  QTest::keyClick(focus, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST(PreviewWindow, EscapeAndCerrarClose) {
  for (const char* how : {"Esc", "Cerrar"}) {
    SCOPED_TRACE(how);
    PreviewWindow window(listReport(3));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Either way the dialog closes with Rejected.
    if (QString::fromLatin1(how) == QStringLiteral("Esc")) QTest::keyClick(&window, Qt::Key_Escape);
    else button(window, "Cerrar")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
  }
}

TEST(PreviewWindow, PrintGoesThroughTheHookToAPdfFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("tareas.pdf"));
  PreviewWindow window(listReport(120));
  int asked = 0;
  // The hook takes the place of the print dialog: it points the printer at a PDF file and answers
  // yes.
  window.askPrint = [&](QPrinter& printer) {
    ++asked;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
  };
  button(window, "Print")->click();
  EXPECT_EQ(asked, 1);
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // One PDF page per preview page.
  EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), window.pageCount());
}

TEST(PreviewWindow, CancelledDialogsChangeNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("nada.pdf"));
  PreviewWindow window(listReport(120));
  const int pages = window.pageCount();
  // Both hooks answer no: print writes no file, and the setup hook's landscape change leaves the
  // page count as it was.
  window.askPrint = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return false;
  };
  window.askPrintSetup = [](QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    return false;
  };
  button(window, "Print")->click();
  EXPECT_FALSE(QFile::exists(path));
  button(window, "PrintSetup")->click();
  EXPECT_EQ(window.pageCount(), pages);
}

TEST(PreviewWindow, PrintSetupLaysThePagesOutAgain) {
  PreviewWindow window(listReport(120));
  const int portrait = window.pageCount();
  int asked = 0;
  // The setup hook turns the page to landscape and accepts.
  window.askPrintSetup = [&](QPrinter& printer) {
    ++asked;
    printer.setPageOrientation(QPageLayout::Landscape);
    return true;
  };
  button(window, "PrintSetup")->click();
  EXPECT_EQ(asked, 1);
  // Fewer rows fit a landscape page.
  EXPECT_GT(window.pageCount(), portrait);
  EXPECT_EQ(window.currentPage(), 1);
}

TEST(PreviewWindow, EveryLanguageFileHasItsTexts) {
  // NUMIRA_SOURCE_DIR points at the source tree, so the files read are the ones under data/langs.
  const QString langs = QStringLiteral(NUMIRA_SOURCE_DIR "/data/langs/");
  // Nine language codes; each file must give the window title and a caption and hint for every
  // named button.
  for (const char* code : {"cata", "espa", "gale", "vasc", "engl", "fran", "port", "ital", "germ"}) {
    SCOPED_TRACE(code);
    const numira::base::IniFile file = numira::base::readLanguageFile(langs + QString::fromLatin1(code) + ".lng");
    PreviewWindow window(listReport(1));
    applyLanguageTo(&window, file, QString::fromLatin1(code));
    EXPECT_TRUE(file.contains(QStringLiteral("CAPTIONS"), QStringLiteral("Vistaprevia")));
    EXPECT_EQ(window.windowTitle(), file.value(QStringLiteral("CAPTIONS"), QStringLiteral("Vistaprevia")));
    for (const Named& b : kButtons) {
      SCOPED_TRACE(b.name);
      const QString name = QString::fromLatin1(b.name);
      EXPECT_TRUE(file.contains(QStringLiteral("CAPTIONS"), name));
      EXPECT_TRUE(file.contains(QStringLiteral("HINTS"), name));
      EXPECT_EQ(button(window, b.name)->text(), file.value(QStringLiteral("CAPTIONS"), name));
      EXPECT_EQ(button(window, b.name)->toolTip(), file.value(QStringLiteral("HINTS"), name));
    }
    // The status bar keeps its numbers.
    EXPECT_EQ(label(window, "Zoomtext"), QStringLiteral("100% "));
  }
}

TEST(ReportPrinting, TheFakeRecordsEveryReportAndTheWindowIsTranslatedBeforeItShows) {
  numira::testing::FakeReportPrinting fake;
  // Calls go through the ReportPrinting base, and the recording version keeps each report in
  // order.
  ReportPrinting& printing = fake;
  printing.preview(listReport(2));
  printing.preview(listReport(5));
  ASSERT_EQ(fake.previewed.size(), 2u);
  EXPECT_EQ(fake.previewed[1].rows.size(), 5u);

  // The real one: the hook sees the window before it is shown, and closes it
  // here so the modal loop ends at once.
  QtReportPrinting real;
  QString seen;
  // The hook gets the window before it is shown; the queued reject runs once the modal loop
  // starts, so preview returns without user input.
  real.translate = [&](QWidget* window) {
    seen = window->windowTitle();
    EXPECT_FALSE(window->isVisible());
    QMetaObject::invokeMethod(window, "reject", Qt::QueuedConnection);
  };
  real.preview(listReport(2));
  // The title seen is the default one, as no language is applied here.
  EXPECT_EQ(seen, QStringLiteral("Vista Previa / Print preview"));
}
