#pragma once

#include <QStringList>
#include <QWidget>

#include "modframe/language.h"
#include "modframe/moduleinfo.h"
#include "widgets/controlwalker.h"

namespace numira::testing {

// The keys ("section/key") a module's language files must hold for the
// texts of the controls under `pages`: labels with a tag by "l" + tag of the
// module's section, other named captions and hints in its `.CAPTIONS` and
// `.HINTS` sections. Numeric edits and up-downs are hinted by the frame;
// texts the page writes (property "pageText") are data.
inline QStringList requiredModuleKeys(modframe::Module module, const QList<QWidget*>& pages) {
  using widgets::ControlKind;
  QStringList keys;
  const QString main = modframe::moduleInfo(module).section;
  const QString captions = modframe::captionsSection(module);
  const QString hints = modframe::hintsSection(module);
  for (QWidget* page : pages) {
    for (const auto& c : widgets::collectControls(page, widgets::Unnamed::Skip)) {
      if (c.object->property("pageText").toBool()) continue;
      const QString caption = widgets::captionOf(c).trimmed();
      const QString hint = widgets::hintOf(c);
      switch (c.kind) {
        case ControlKind::TabSheet:
        case ControlKind::NumericEdit:
        case ControlKind::UpDown:
          break;
        case ControlKind::Label:
        case ControlKind::StaticText:
          if (c.tag > 0)
            keys << main + "/l" + QString::number(c.tag);
          else if (caption.size() > 1)
            keys << captions + u'/' + c.name;
          break;
        case ControlKind::SpeedButton:
        case ControlKind::ToolButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
        case ControlKind::CollapsibleGroupBox:
          if (caption.size() > 1) keys << captions + u'/' + c.name;
          if (!hint.isEmpty()) keys << hints + u'/' + c.name;
          break;
        default:  // grids, charts, status lines: their texts are data or TEXTS keys
          if (!hint.isEmpty()) keys << hints + u'/' + c.name;
      }
    }
  }
  keys.removeDuplicates();
  return keys;
}

}  // namespace numira::testing
