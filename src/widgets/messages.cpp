/*
 * Converts each text to a standard string and passes it to the services, returning their yes/no
 * answer unchanged.
 */
#include "messages.h"

namespace numira::widgets {

void showMessage(base::Services& services, const QString& text) { services.message(text.toStdString()); }
void showNotice(base::Services& services, const QString& text) { services.notice(text.toStdString()); }
bool askYesNo(base::Services& services, const QString& question) {
  return services.askYesNo(question.toStdString());
}

}  // namespace numira::widgets
