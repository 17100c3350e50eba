#pragma once

#include <QFrame>
#include <functional>

#include "poly/graphs.h"

class QTableWidget;
class QLabel;
class QPaintEvent;

namespace numira::modframe {
class ModuleWindow;
}
namespace numira::widgets {
class NumericEdit;
}

namespace numira::poly {

// A paint box: keeps the drawing it was given and paints it on every paint
// event, mapping the reference size of the drawing to its own size.
class GraphWidget : public QFrame {
  Q_OBJECT

public:
  explicit GraphWidget(QWidget* parent = nullptr);

  void setDrawing(Drawing drawing);
  void clear() { setDrawing({}); }
  const Drawing& drawing() const { return drawing_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Drawing drawing_;
};

// A value list of two columns, "X" and "Y".
QTableWidget* valueList(QWidget* parent, const QString& name, const QString& hint);
void fillValueList(QTableWidget* list, const std::vector<TableRow>& rows);

// `panelgrafica`: the parabola and function graph, its value list, the
// frame offsets and `labelzoom`. One panel per window, moved to the page
// last shown of the two that use it; that page tells it how to redraw.
class SharedGraphPanel : public QFrame {
  Q_OBJECT

public:
  // The window's panel, made on first use.
  static SharedGraphPanel* of(modframe::ModuleWindow& window);

  // Moves the panel into `host` (a layout's widget), sets the redraw and the
  // frame offsets (which redraws).
  void attach(QWidget* host, const QString& pageName, int frame, std::function<void()> redraw);
  QString hostPage() const { return hostPage_; }

  // dibuja_parabola: draws and fills the list; the points out of range are
  // counted below the graph and, with `notify`, told once in a notice.
  void draw(FunctionKind kind, double a, double b, double c, bool notify = false);
  void clear();

  int ejex2() const;
  int ejey2() const;
  GraphWidget* paintBox() const { return PaintBox2_; }

private:
  explicit SharedGraphPanel(modframe::ModuleWindow& window);
  void ejex2Change();

  modframe::ModuleWindow& window_;
  GraphWidget* PaintBox2_;
  QTableWidget* ValueListEditor2_;
  QLabel* Labelfuera_;
  widgets::NumericEdit *ejex2_, *ejey2_;
  QString hostPage_;
  std::function<void()> redraw_;
};

// The solvers' context of a module window: its mask, notation and texts.
SolverContext windowContext(modframe::ModuleWindow& window);

}  // namespace numira::poly
