#include "modulewindow.h"

#include <QApplication>
#include <QMainWindow>

namespace numira::modframe {

int runPlaceholderWindow(int argc, char** argv, const QString& applicationName, const QString& title) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(applicationName);
  QMainWindow window;
  window.setObjectName("Form1");
  window.setWindowTitle(title);
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}

}  // namespace numira::modframe
