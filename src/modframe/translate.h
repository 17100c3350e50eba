#pragma once

#include <QString>

#include "base/inifile.h"
#include "modframe/moduleinfo.h"

class QWidget;

namespace numira::modframe {

// The window side of the language rules (language.h): reads the texts of
// the controls in creation order through the shared walker
// (widgets/controlwalker.h), runs the rules and writes back what they
// changed. `window` may be the whole window or any part of it, such as a
// page built after the window. Kinds come from the walker: the property
// "kind" ("statictext", "tabsheet", "editlabel", ...) where one Qt class
// serves several kinds, else the class. A tab sheet's caption is its window
// title.

// The first hint pass of `estadistica`.
void applyFirstHintPass(QWidget* window);

// The translation pass of a module. Collapsible group boxes also get their
// fold handlers (hand cursor while folded, arrow while open) and glyphs.
void applyTranslationPass(QWidget* window, Module module, const base::IniFile& file);

// The pass by name that follows the rules by kind and tag: a named control
// whose name is a key of the module's captions or hints section takes that
// text as its caption or hint.
void applyNamePass(QWidget* window, Module module, const base::IniFile& file);

// Gives each page of a page control the caption of its key (pageKey).
void applyPageCaptions(QWidget* window, Module module, const base::IniFile& file);

}  // namespace numira::modframe
