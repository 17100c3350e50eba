#pragma once

#include <QString>

namespace numira::base {

// The folder of the running program file, ending with a separator. Pictures,
// help pages, settings and language files are looked up there.
QString programFolder();

// The file of the given name in a folder, found without regard to letter
// case; empty when there is none.
QString findFileNoCase(const QString& folder, const QString& fileName);

}  // namespace numira::base
