#pragma once

#include <QGroupBox>
#include <QList>
#include <QPointer>
#include <QString>

namespace numira::widgets {

// A group box that folds to its title line when its title is clicked. The
// title shows a glyph for the current state before the caption: the
// collapsed glyph while folded, the expanded glyph while open (a box that
// fills its parent gets no expanded glyph, as folding it would leave a hole).
// The caption is kept apart from the glyph, so translations read and write
// the caption alone.
class CollapsibleGroupBox : public QGroupBox {
  Q_OBJECT

public:
  explicit CollapsibleGroupBox(const QString& caption = {}, QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

  void setGlyphs(const QString& expanded, const QString& collapsed);
  QString expandedGlyph() const { return expandedGlyph_; }
  QString collapsedGlyph() const { return collapsedGlyph_; }

  bool isCollapsed() const { return collapsed_; }
  void setCollapsed(bool collapsed);

  // The height of the title line, which is all a folded box shows.
  int titleHeight() const;

  int tag() const;
  void setTag(int tag);

signals:
  void collapsedChanged(bool collapsed);

protected:
  void mousePressEvent(QMouseEvent* event) override;

private:
  void updateTitle();

  QString caption_;
  QString expandedGlyph_ = QStringLiteral("\u25BE");   // ▾
  QString collapsedGlyph_ = QStringLiteral("\u25B8");  // ▸
  bool collapsed_ = false;
  int openMaximumHeight_ = QWIDGETSIZE_MAX;
  QList<QPointer<QWidget>> hiddenChildren_;
};

}  // namespace numira::widgets
