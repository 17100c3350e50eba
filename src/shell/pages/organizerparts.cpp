/*
 * Shared parts of the organizer pages. RecordStrip builds rows of tool buttons from a StripKey
 * list and reports each press by the key's name through onKey. StatusPanels is a status bar of two
 * labels. The free functions read hints and captions through the binding's callbacks, falling back
 * to a default, and preview or export a report. Export asks the services for a file name, picks
 * the type from its extension and reports the outcome through services.notice.
 */
#include "organizerparts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/services.h"
#include "organizer/report.h"
#include "shell/pages/page.h"
#include "shell/print/reportprinting.h"
#include "widgets/guard.h"

namespace numira::shell {

// row_ is the first row; `row` tracks the row now being filled, and a new one is added whenever a
// key has newRow.
RecordStrip::RecordStrip(QWidget* parent, const std::vector<StripKey>& keys) : QFrame(parent) {
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(2, 1, 2, 1);
  rows->setSpacing(0);
  row_ = new QHBoxLayout;
  row_->setSpacing(1);
  rows->addLayout(row_);
  QHBoxLayout* row = row_;
  const QColor ink(0x2a, 0x3f, 0x5c);
  for (const StripKey& def : keys) {
    // A newRow key closes the current row with a stretch; on the very first key this leaves the
    // first row holding only that stretch.
    if (def.newRow) {
      row->addStretch(1);
      row = new QHBoxLayout;
      row->setSpacing(1);
      rows->addLayout(row);
    }
    auto* button = named(new QToolButton(this), def.name, def.hint);
    button->setIcon(widgets::glyphIcon(def.glyph, ink));
    button->setAutoRaise(true);
    button->setCheckable(def.toggle);
    // A null or empty caption gives a glyph-only key.
    if (def.caption != nullptr && *def.caption != '\0') {
      button->setText(QString::fromUtf8(def.caption));
      button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    } else {
      button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    button->setFocusPolicy(Qt::NoFocus);
    // Only the pointer is captured, so the StripKey name must stay valid as long as the strip
    // exists.
    const char* name = def.name;
    connect(button, &QToolButton::clicked, this, [this, name] {
      widgets::guarded(name, [this, name] {
        if (onKey) onKey(QLatin1String(name));
      });
    });
    row->addWidget(button);
    keys_.push_back(button);
  }
  // Either way the first row ends with exactly one stretch: it was added at the first newRow key,
  // or it is added below when every key sits on one row.
  if (row != row_) row->addStretch(1);
  // The first row ends with what the page adds; it then takes the room left.
  if (row == row_) row_->addStretch(1);
}

// A linear search by object name that returns the first match, or null when no key has that name.
QToolButton* RecordStrip::key(const QString& name) const {
  for (QToolButton* button : keys_) {
    if (button->objectName() == name) return button;
  }
  return nullptr;
}

StatusPanels::StatusPanels(QWidget* parent, const char* name) : QFrame(parent) {
  named(this, name);
  setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 1, 4, 1);
  // Panel 0 stretches and panel 1 keeps its size; they are named "<name>_0" and "<name>_1".
  for (int k = 0; k < 2; ++k) {
    panels_[k] = new QLabel(this);
    panels_[k]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(k));
    row->addWidget(panels_[k], k == 0 ? 1 : 0);
  }
}

// `panel` must be 0 or 1; it is not checked.
void StatusPanels::setText(int panel, const QString& text) { panels_[panel]->setText(text); }

QString StatusPanels::text(int panel) const { return panels_[panel]->text(); }

QString hintOf(const OrganizerBinding& binding, const char* name, const QString& fallback) {
  // An empty callback gives `fallback`, so a binding without a language still shows the default
  // texts.
  return binding.hintOf ? binding.hintOf(name, fallback) : fallback;
}

QString captionOf(const OrganizerBinding& binding, const char* name, const QString& fallback) {
  return binding.captionOf ? binding.captionOf(name, fallback) : fallback;
}

void previewReport(const OrganizerBinding& binding, const organizer::Report& report) {
  // Without a print preview in the binding, this does nothing.
  if (binding.printing != nullptr) binding.printing->preview(report);
}

void exportReport(const OrganizerBinding& binding, const organizer::Report& report, const QString& title,
                  const QString& proposedName) {
  // The binding's services must be set; the pointer is dereferenced without a check.
  base::Services& services = *binding.services;
  const std::optional<std::string> chosen = services.askSaveFile(
      title.toStdString(), binding.folder.toStdString(), proposedName.toStdString(),
      organizer::exportFilter().toStdString());
  // A cancelled dialog ends here, with no notice.
  if (!chosen) return;
  const QString path = QString::fromStdString(*chosen);
  // The type follows the chosen file's extension; another one is a text file.
  const QString suffix = QFileInfo(path).suffix().toLower();
  // For example, "Informe.XLSX" gives "xlsx" and a spreadsheet, while "notas.txt" or a name with
  // no extension stays plain text.
  organizer::ExportType type = organizer::ExportType::PlainText;
  if (suffix == QLatin1String("rtf")) type = organizer::ExportType::RichText;
  if (suffix == QLatin1String("xlsx")) type = organizer::ExportType::Spreadsheet;
  if (suffix == QLatin1String("csv")) type = organizer::ExportType::Csv;
  QString error;
  // On failure only a general error notice is shown, and the success notice is skipped.
  if (!organizer::exportReport(report, type, path, &error)) {
    services.notice(QString::fromUtf8("Error de exportación").toStdString());
    return;
  }
  services.notice((QStringLiteral("Exportado a archivo: ") + path).toStdString());
}

}  // namespace numira::shell
