#include "guard.h"

#include <QtGlobal>
#include <exception>

namespace numira::widgets {

namespace {

// Runs `work`; on a fault writes what happened and returns false.
bool attempt(const char* handler, const char* stage, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& fault) {
    qWarning("%s: %s failed: %s", handler, stage, fault.what());
  } catch (...) {
    qWarning("%s: %s failed with an unknown fault", handler, stage);
  }
  return false;
}

}  // namespace

void guarded(const char* handler, const std::function<void()>& work, const std::function<void()>& onFault) {
  if (attempt(handler, "handler", work) || !onFault) return;
  attempt(handler, "fault report", onFault);
}

}  // namespace numira::widgets
