/*
 * Applies the language rules to a live widget tree. Each pass collects the controls through the
 * shared walker, reads their captions and hints into a parallel list, lets the rules in language.h
 * rewrite that list, and writes back only the entries that differ. The read list is kept as a copy
 * so that the write-back can tell changed texts from untouched ones. The translation pass also
 * gives collapsible group boxes their fold handlers before reading, and the name pass keys by
 * object name instead of kind and tag.
 */
#include "translate.h"

#include <QLayout>
#include <QStackedWidget>
#include <QVariant>
#include <vector>

#include "modframe/language.h"
#include "widgets/collapsiblegroupbox.h"
#include "widgets/controlwalker.h"

namespace numira::modframe {

namespace {

using widgets::Control;

// The rules key by kind and tag, so unnamed controls count too.
std::vector<Control> controlsOf(QWidget* root) { return widgets::collectControls(root, widgets::Unnamed::Keep); }

// Entry i describes controls[i], and writeBack pairs the lists by index, so the order must stay
// the walker's.
std::vector<ControlTexts> textsOf(const std::vector<Control>& controls) {
  std::vector<ControlTexts> texts;
  texts.reserve(controls.size());
  for (const Control& c : controls) texts.push_back({c.kind, c.tag, widgets::captionOf(c), widgets::hintOf(c)});
  return texts;
}

// Writes back only the texts the rules changed from what was read. A text
// that changed meanwhile through another control (an up-down hands its hint
// to its arrows) is not put back to what was read.
void writeBack(const std::vector<Control>& controls, const std::vector<ControlTexts>& read,
               const std::vector<ControlTexts>& texts) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (texts[i].caption != read[i].caption) widgets::setCaption(controls[i], texts[i].caption);
    if (texts[i].hint != read[i].hint) widgets::setHint(controls[i], texts[i].hint);
  }
}

// A box that is the only thing its parent lays out fills the parent.
bool fillsParent(QWidget* box) {
  QWidget* parent = box->parentWidget();
  return parent != nullptr && parent->layout() != nullptr && parent->layout()->count() == 1 &&
         parent->layout()->indexOf(box) == 0;
}

void attachFoldHandlers(widgets::CollapsibleGroupBox* box) {
  // The property marks a box as already handled, so running the pass again over the same window,
  // or over a page built later, does not connect a second handler.
  if (box->property("foldHandlers").toBool()) return;
  box->setProperty("foldHandlers", true);
  QObject::connect(box, &widgets::CollapsibleGroupBox::collapsedChanged, box, [box](bool collapsed) {
    box->setCursor(collapsed ? Qt::OpenHandCursor : Qt::ArrowCursor);
  });
  // The signal only reports later changes, so the cursor is set once here for the state the box is
  // in now.
  box->setCursor(box->isCollapsed() ? Qt::OpenHandCursor : Qt::ArrowCursor);
  // A box that fills its parent gets an empty first glyph.
  box->setGlyphs(fillsParent(box) ? QString() : QStringLiteral("\u25BE"), QStringLiteral("\u25B8"));
}

// The index of the module's page control a page belongs to, or -1.
int pageControlOf(const ModuleInfo& info, QWidget* page) {
  // A page counts only if its parent is a stacked widget named like one of the module's page
  // controls, and the first matching name wins.
  auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget());
  if (pages == nullptr) return -1;
  for (std::size_t control = 0; control < info.pageControls.size(); ++control) {
    if (info.pageControls[control].name == pages->objectName()) return static_cast<int>(control);
  }
  return -1;
}

}  // namespace

void applyFirstHintPass(QWidget* window) {
  const std::vector<Control> controls = controlsOf(window);
  const std::vector<ControlTexts> read = textsOf(controls);
  // The rules edit a copy, so read keeps what the controls showed for the comparison in writeBack.
  std::vector<ControlTexts> texts = read;
  firstHintPass(texts);
  writeBack(controls, read, texts);
}

void applyTranslationPass(QWidget* window, Module module, const base::IniFile& file) {
  const std::vector<Control> controls = controlsOf(window);
  for (const Control& c : controls) {
    // A box gets its handlers only when both the cast and the walker's kind agree.
    if (auto* box = qobject_cast<widgets::CollapsibleGroupBox*>(c.object);
        box && c.kind == ControlKind::CollapsibleGroupBox)
      attachFoldHandlers(box);
  }
  const std::vector<ControlTexts> read = textsOf(controls);
  std::vector<ControlTexts> texts = read;
  translationPass(module, file, texts);
  writeBack(controls, read, texts);
}

void applyNamePass(QWidget* window, Module module, const base::IniFile& file) {
  const QString captions = captionsSection(module);
  const QString hints = hintsSection(module);
  // Unnamed controls are skipped because the keys here are object names, and a text is set
  // whenever its key exists, even if it equals what the control already shows.
  for (const Control& c : widgets::collectControls(window, widgets::Unnamed::Skip)) {
    if (file.contains(captions, c.name)) widgets::setCaption(c, file.value(captions, c.name));
    if (file.contains(hints, c.name)) widgets::setHint(c, file.value(hints, c.name));
  }
}

void applyPageCaptions(QWidget* window, Module module, const base::IniFile& file) {
  const ModuleInfo& info = moduleInfo(module);
  for (const Control& c : controlsOf(window)) {
    auto* page = qobject_cast<QWidget*>(c.object);
    if (c.kind != ControlKind::TabSheet || page == nullptr) continue;
    const int control = pageControlOf(info, page);
    if (control < 0) continue;
    // The page's position in its stacked widget is the page index passed to pageCaption, together
    // with the control's current caption.
    const int index = static_cast<QStackedWidget*>(page->parentWidget())->indexOf(page);
    widgets::setCaption(c, pageCaption(module, file, control, index, widgets::captionOf(c)));
  }
}

}  // namespace numira::modframe
