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

// Runs an event handler's work so that no exception reaches Qt's event loop:
// a failure runs `onFault` (itself guarded), which usually re-renders and
// shows a message.
void guardedCall(const std::function<void()>& action, const std::function<void()>& onFault);

}  // namespace numira::widgets
