#pragma once

#include "modframe/moduleinfo.h"
#include "modframe/pagefactory.h"

namespace numira::modframe {

// Runs a module: one copy per program file (a second start brings the
// running copy forward and ends at once), the hint timing and colour, the
// main window with the module's pages, the event loop. Returns the
// application's exit code.
int runModule(int argc, char** argv, Module module, PageFactory pages);

}  // namespace numira::modframe
