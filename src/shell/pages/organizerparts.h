#pragma once

#include <QFrame>
#include <QString>
#include <QToolButton>
#include <functional>
#include <vector>

#include "widgets/glyphs.h"

class QHBoxLayout;
class QLabel;

namespace numira::base {
class Services;
}
namespace numira::organizer {
class DataModule1;
struct Report;
}  // namespace numira::organizer

namespace numira::shell {

class ReportPrinting;

// What the organizer pages need from the program: the services, the data
// module, the print preview, the program folder (exports start there) and
// the calculator's display form for the cash total. The window fills it
// before a page is built; start-up adds the data module.
struct OrganizerBinding {
  base::Services* services = nullptr;
  ReportPrinting* printing = nullptr;
  organizer::DataModule1* data = nullptr;
  QString folder;
  std::function<QString(double)> showTotal;
  // The hint or caption of a control elsewhere in the window, as the
  // language in use gives it (the questions borrow the exchange group's
  // "Borrarmoneda" and "Nuevamoneda" and the new keys of other pages);
  // `fallback` when there is none.
  std::function<QString(const char* name, const QString& fallback)> hintOf;
  std::function<QString(const char* name, const QString& fallback)> captionOf;
};

// The hint and caption of a control elsewhere in the window.
QString hintOf(const OrganizerBinding& binding, const char* name, const QString& fallback);
QString captionOf(const OrganizerBinding& binding, const char* name, const QString& fallback);

// One key of an organizer page's tool strip.
struct StripKey {
  const char* name;
  const char* caption;  // empty: the glyph alone
  const char* hint;
  widgets::Glyph glyph;
  bool toggle = false;
  bool newRow = false;  // the key starts a second row of the strip
};

// A tool strip: the keys in order, on one row or two, then whatever the page
// adds at the right of the first row.
class RecordStrip : public QFrame {
  Q_OBJECT

public:
  RecordStrip(QWidget* parent, const std::vector<StripKey>& keys);
  QToolButton* key(const QString& name) const;
  // A key was pressed (by its name), run through the handler guard.
  std::function<void(const QString& name)> onKey;
  QHBoxLayout* row() const { return row_; }
  // The keys, in order.
  const std::vector<QToolButton*>& keys() const { return keys_; }

private:
  QHBoxLayout* row_ = nullptr;
  std::vector<QToolButton*> keys_;
};

// A status bar of two panels.
class StatusPanels : public QFrame {
  Q_OBJECT

public:
  StatusPanels(QWidget* parent, const char* name);
  void setText(int panel, const QString& text);
  QString text(int panel) const;

private:
  QLabel* panels_[2] = {nullptr, nullptr};
};

// The print and export keys of the organizer pages: the preview of a
// report, and its export to a file the user names, of the type of the
// chosen extension, with the notice of the outcome.
void previewReport(const OrganizerBinding& binding, const organizer::Report& report);
void exportReport(const OrganizerBinding& binding, const organizer::Report& report, const QString& title,
                  const QString& proposedName);

}  // namespace numira::shell
