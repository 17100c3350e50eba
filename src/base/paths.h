#pragma once

#include <QString>

namespace numira::base {

// The folder of the running program file, ending with a separator. Pictures,
// help pages, settings and language files are looked up there.
QString programFolder();

}  // namespace numira::base
