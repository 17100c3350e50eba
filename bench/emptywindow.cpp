// The yardstick of the start-up figures: the smallest Qt Widgets program
// that shows a window, built with the same compiler and options as the
// suite, so a program's start can be given as a ratio to it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("0"));
  window.resize(300, 200);
  window.show();
  return QApplication::exec();
}
