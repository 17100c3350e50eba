#pragma once

#include <functional>

namespace numira::widgets {

// The one guard of every event handler of the four programs: runs the
// handler's work so that no exception reaches Qt's event loop. A fault runs
// `onFault` (itself guarded), which re-renders and shows the message the
// handler's window uses. Nothing is dropped silently: a fault is always
// written to the program's diagnostic output, naming the handler.
void guarded(const char* handler, const std::function<void()>& work, const std::function<void()>& onFault = {});

}  // namespace numira::widgets
