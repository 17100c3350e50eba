/*
 * Shows a help HTML file from the program folder in a text browser on the "Conceptos" tab, either
 * at its top or at a topic anchor. ConceptsPage builds the viewer and reloads the file at its top
 * each time the window reports that its own sheet is shown. Infor2Click turns a topic button's
 * object name into an anchor, asks the window to show the tab, and hands the anchor to the page
 * found among the sheet's direct children. addTopicButton places such buttons on other pages.
 */
#include "conceptspage.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "base/paths.h"
#include "modframe/modulewindow.h"
#include "modframe/pagestyle.h"
#include "widgets/guard.h"

namespace numira::stats {

namespace {
const QString kConceptsPage = QStringLiteral("TabSheet4");
}

ConceptsPage::ConceptsPage(QWidget* sheet, modframe::ModuleWindow& window) : QObject(sheet), window_(window) {
  WebBrowser1_ = new QTextBrowser(sheet);
  WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
  WebBrowser1_->setProperty("tag", 0);
  WebBrowser1_->setToolTip(QStringLiteral("Conceptos básicos"));
  WebBrowser1_->setOpenLinks(true);
  WebBrowser1_->setOpenExternalLinks(false);
  // The sheet must already have a layout; the viewer is appended to it.
  sheet->layout()->addWidget(WebBrowser1_);
  const QString name = sheet->objectName();
  // The name is captured by value, and `this` as the context object ends the connection when the
  // page goes, so every pageShown for this sheet reopens the help at its top.
  connect(&window, &modframe::ModuleWindow::pageShown, this, [this, name](const QString& shown) {
    if (shown == name) widgets::guarded("pageShown", [this] { openHelp({}); });
  });
}

void ConceptsPage::openHelp(const QString& anchor) {
  const QString path = base::findFileNoCase(window_.programFolder(), QStringLiteral("estadistica.htm"));
  // An empty path is how the lookup reports a missing file; the viewer then shows a line naming it
  // instead of a source.
  if (path.isEmpty()) {
    WebBrowser1_->setHtml(QStringLiteral("<p>No se encuentra la página de conceptos «estadistica.htm».</p>"));
    return;
  }
  QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  if (!anchor.isEmpty()) url.setFragment(anchor);
  WebBrowser1_->setSource(url);
  // The anchor is both set as the URL fragment and scrolled to explicitly; an empty anchor skips
  // both, so the page opens at its top.
  if (!anchor.isEmpty()) WebBrowser1_->scrollToAnchor(anchor);
}

void Infor2Click(modframe::ModuleWindow& window, QObject* sender) {
  if (sender == nullptr) return;
  // An unlisted sender name yields an empty anchor from QHash::value, which opens the page at its
  // top; for example "Infor1" gives "financiera".
  static const QHash<QString, QString> anchors = {{QStringLiteral("Infor2"), QStringLiteral("forma")},
                                                 {QStringLiteral("Infor1"), QStringLiteral("financiera")},
                                                 {QStringLiteral("Infor3"), QStringLiteral("bidimensional")}};
  QWidget* sheet = window.showPage(kConceptsPage);
  if (sheet == nullptr) return;
  // The page object was parented to the sheet in its constructor, so a direct-child search is
  // enough.
  if (auto* concepts = sheet->findChild<ConceptsPage*>(QString(), Qt::FindDirectChildrenOnly))
    concepts->openHelp(anchors.value(sender->objectName()));
}

QToolButton* addTopicButton(QWidget* host, modframe::ModuleWindow& window, const QString& name, const QString& hint) {
  auto* button = new QToolButton(host);
  button->setObjectName(name);
  button->setProperty("tag", 0);
  button->setText(QStringLiteral("?"));
  button->setToolTip(hint);
  button->setCursor(modframe::kDedo);
  button->setFixedSize(22, 22);
  // A host without a layout gets a horizontal box; an existing layout is cast to QBoxLayout, so it
  // must be a box layout.
  if (host->layout() == nullptr) new QHBoxLayout(host);
  // Inserted at index 0, the button comes before the host's other widgets.
  static_cast<QBoxLayout*>(host->layout())->insertWidget(0, button, 0, Qt::AlignRight | Qt::AlignTop);
  QObject::connect(button, &QToolButton::clicked, &window, [&window, button] {
    widgets::guarded("Infor2Click", [&window, button] { Infor2Click(window, button); });
  });
  return button;
}

}  // namespace numira::stats
