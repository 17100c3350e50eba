#pragma once

#include <QString>
#include <functional>

#include "base/services.h"

namespace numira::widgets {

// Message boxes of the window programs, asked through the services so that
// tests answer them from a script.
void showMessage(base::Services& services, const QString& text);
void showNotice(base::Services& services, const QString& text);
bool askYesNo(base::Services& services, const QString& question);

}  // namespace numira::widgets
