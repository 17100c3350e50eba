#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QWidget;

namespace numira::modframe {

// Application cursors 1 ("dedo") and 2 ("Manoa").
inline constexpr Qt::CursorShape kDedo = Qt::PointingHandCursor;
inline constexpr Qt::CursorShape kManoa = Qt::OpenHandCursor;

// The colours of the module windows: panels and the window, and pages.
QColor panelColour();
QColor pageColour();

// A sunken panel in the panel colour; the print view finds panels by their
// kind "panel" and their tag.
QFrame* makePanel(QWidget* parent, const QString& name, int tag = 0);

}  // namespace numira::modframe
