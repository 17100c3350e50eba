#include "translate.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QVariant>
#include <vector>

#include "modframe/language.h"
#include "widgets/collapsiblegroupbox.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace numira::modframe {

namespace {

struct Entry {
  QWidget* widget;
  ControlTexts texts;
};

ControlKind kindOf(QWidget* w) {
  const QString kind = w->property("kind").toString();
  if (kind == QStringLiteral("tabsheet")) return ControlKind::TabSheet;
  if (kind == QStringLiteral("statictext")) return ControlKind::StaticText;
  if (kind == QStringLiteral("editlabel")) return ControlKind::LabeledEdit;
  if (kind == QStringLiteral("image")) return ControlKind::Other;  // a picture shown by a QLabel
  if (qobject_cast<widgets::NumericEdit*>(w)) return ControlKind::NumericEdit;
  if (qobject_cast<widgets::UpDown*>(w)) return ControlKind::UpDown;
  if (qobject_cast<widgets::CollapsibleGroupBox*>(w)) return ControlKind::CollapsibleGroupBox;
  if (qobject_cast<QGroupBox*>(w)) return ControlKind::GroupBox;
  if (qobject_cast<QLabel*>(w)) return ControlKind::Label;
  return ControlKind::Other;
}

QString captionOf(QWidget* w, ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::StaticText:
    case ControlKind::LabeledEdit:
      return static_cast<QLabel*>(w)->text();
    case ControlKind::TabSheet:
      return w->windowTitle();
    case ControlKind::CollapsibleGroupBox:
      return static_cast<widgets::CollapsibleGroupBox*>(w)->caption();
    case ControlKind::GroupBox:
      return static_cast<QGroupBox*>(w)->title();
    default:
      return {};
  }
}

void setCaptionOf(QWidget* w, ControlKind kind, const QString& caption) {
  if (caption == captionOf(w, kind)) return;
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::StaticText:
    case ControlKind::LabeledEdit:
      static_cast<QLabel*>(w)->setText(caption);
      break;
    case ControlKind::TabSheet:
      w->setWindowTitle(caption);
      break;
    case ControlKind::CollapsibleGroupBox:
      static_cast<widgets::CollapsibleGroupBox*>(w)->setCaption(caption);
      break;
    case ControlKind::GroupBox:
      static_cast<QGroupBox*>(w)->setTitle(caption);
      break;
    default:
      break;
  }
}

// The window's controls in creation order (a depth-first walk).
std::vector<Entry> collect(QWidget* window) {
  std::vector<Entry> entries;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const ControlKind kind = kindOf(w);
    if (kind == ControlKind::Other) continue;
    entries.push_back({w, {kind, w->property("tag").toInt(), captionOf(w, kind), w->toolTip()}});
  }
  return entries;
}

void writeBack(const std::vector<Entry>& entries, const std::vector<ControlTexts>& texts) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    setCaptionOf(entries[i].widget, texts[i].kind, texts[i].caption);
    if (entries[i].widget->toolTip() != texts[i].hint) entries[i].widget->setToolTip(texts[i].hint);
  }
}

// A box that is the only thing its parent lays out fills the parent.
bool fillsParent(QWidget* box) {
  QWidget* parent = box->parentWidget();
  return parent != nullptr && parent->layout() != nullptr && parent->layout()->count() == 1 &&
         parent->layout()->indexOf(box) == 0;
}

void attachFoldHandlers(widgets::CollapsibleGroupBox* box) {
  if (box->property("foldHandlers").toBool()) return;
  box->setProperty("foldHandlers", true);
  QObject::connect(box, &widgets::CollapsibleGroupBox::collapsedChanged, box, [box](bool collapsed) {
    box->setCursor(collapsed ? Qt::OpenHandCursor : Qt::ArrowCursor);
  });
  box->setCursor(box->isCollapsed() ? Qt::OpenHandCursor : Qt::ArrowCursor);
  box->setGlyphs(fillsParent(box) ? QString() : QStringLiteral("\u25BE"), QStringLiteral("\u25B8"));
}

std::vector<ControlTexts> textsOf(const std::vector<Entry>& entries) {
  std::vector<ControlTexts> texts;
  texts.reserve(entries.size());
  for (const Entry& e : entries) texts.push_back(e.texts);
  return texts;
}

}  // namespace

void applyFirstHintPass(QWidget* window) {
  const std::vector<Entry> entries = collect(window);
  std::vector<ControlTexts> texts = textsOf(entries);
  firstHintPass(texts);
  writeBack(entries, texts);
}

void applyTranslationPass(QWidget* window, Module module, const base::IniFile& file) {
  const std::vector<Entry> entries = collect(window);
  for (const Entry& e : entries) {
    if (e.texts.kind == ControlKind::CollapsibleGroupBox)
      attachFoldHandlers(static_cast<widgets::CollapsibleGroupBox*>(e.widget));
  }
  std::vector<ControlTexts> texts = textsOf(entries);
  translationPass(module, file, texts);
  writeBack(entries, texts);
}

void applyPageCaptions(QWidget* window, Module module, const base::IniFile& file) {
  const ModuleInfo& info = moduleInfo(module);
  for (int control = 0; control < static_cast<int>(info.pageControls.size()); ++control) {
    auto* pages = window->findChild<QStackedWidget*>(info.pageControls[control].name);
    if (pages == nullptr) continue;
    for (int page = 0; page < pages->count(); ++page) {
      QWidget* sheet = pages->widget(page);
      sheet->setWindowTitle(pageCaption(module, file, control, page, sheet->windowTitle()));
    }
  }
}

}  // namespace numira::modframe
