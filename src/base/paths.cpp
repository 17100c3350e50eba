#include "paths.h"

#include <QCoreApplication>

namespace numira::base {

QString programFolder() {
  QString folder = QCoreApplication::applicationDirPath();
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

}  // namespace numira::base
