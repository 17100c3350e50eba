#pragma once

#include <QObject>
#include <QString>

class QFrame;
class QWidget;

namespace numira::poly {

// A page of `polinomio` that draws on a panel of its own (tag 0: the print
// view paints it white). Pages holding sub-pages draw on those instead.
class DrawingPage : public QObject {
  Q_OBJECT

public:
  DrawingPage(QWidget* sheet, const QString& panelName);

  QFrame* panel() const { return panel_; }

private:
  QFrame* panel_ = nullptr;
};

}  // namespace numira::poly
