#include "modulewindow.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>

namespace numira::modframe {

int runPlaceholderWindow(int argc, char** argv, const QString& applicationName, const QString& title) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(applicationName);
  QMainWindow window;
  window.setObjectName("Form1");
  window.setWindowTitle(title);
  auto* label = new QLabel(title, &window);
  label->setObjectName("Imagetitulo");
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPointSize(28);
  font.setBold(true);
  label->setFont(font);
  window.setCentralWidget(label);
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}

}  // namespace numira::modframe
