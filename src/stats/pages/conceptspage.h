#pragma once

#include <QObject>
#include <QString>

class QTextBrowser;
class QToolButton;
class QWidget;

namespace numira::modframe {
class ModuleWindow;
}

namespace numira::stats {

// The page "Conceptos": the help page "estadistica.htm" of the program
// folder in the viewer `WebBrowser1`. Showing the page by its tab opens the
// help page at its top; the topic buttons open it at their topic.
class ConceptsPage : public QObject {
  Q_OBJECT

public:
  ConceptsPage(QWidget* sheet, modframe::ModuleWindow& window);

  // Opens the help page at `anchor` (its top when empty); a missing file
  // shows a line that names it.
  void openHelp(const QString& anchor);

private:
  modframe::ModuleWindow& window_;
  QTextBrowser* WebBrowser1_ = nullptr;
};

// `Infor1`, `Infor2`, `Infor3`: shows "Conceptos" (building it the first
// time) and opens the help page at the sender's topic.
void Infor2Click(modframe::ModuleWindow& window, QObject* sender);

// A "?" topic button at the top right of `host`, whose click runs
// Infor2Click.
QToolButton* addTopicButton(QWidget* host, modframe::ModuleWindow& window, const QString& name, const QString& hint);

}  // namespace numira::stats
