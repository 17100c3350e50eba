#pragma once

#include <QString>

#include "base/inifile.h"

namespace numira::base {

// The language files of all four programs live in "langs/" of the program
// folder and are found without regard to letter case. Which name a program
// opens for a language code is that program's rule (numira's interface
// texts, its notices, the modules' "vale" rule).

// The file of the given name in "langs/", or empty when there is none.
QString languageFile(const QString& programFolder, const QString& fileName);

// The module language file of a language name: name + "_mod.lng" in
// "langs/"; empty when the name is empty or there is no such file. numira
// reads it for the launcher hints, the modules for their texts.
QString moduleLanguageFile(const QString& programFolder, const QString& name);

// Reads a language file; a missing file (or an empty path) reads as empty,
// so every lookup yields its default. A file that exists but cannot be read
// also reads as empty and sets `error` to the reason.
IniFile readLanguageFile(const QString& path, QString* error = nullptr);

}  // namespace numira::base
