#pragma once

#include <QString>

namespace numira::modframe {

// Starts a program whose window is not built yet: an empty main window with
// the given title. Returns the application's exit code.
int runPlaceholderWindow(int argc, char** argv, const QString& applicationName, const QString& title);

}  // namespace numira::modframe
