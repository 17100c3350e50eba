// Stands in for a program start: takes the lock name and the program path,
// prints what the single-instance check decided and, as the first copy,
// waits for a later start to ask it forward.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "platform/singleinstance.h"

using numira::platform::SingleInstance;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 2;
  SingleInstance instance(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  switch (instance.start()) {
    case SingleInstance::Outcome::HandedOver: std::puts("handed-over"); return 0;
    case SingleInstance::Outcome::OtherCopyRunning: std::puts("other-copy"); return 0;
    case SingleInstance::Outcome::First: break;
  }
  std::puts("first");
  std::fflush(stdout);
  QObject::connect(&instance, &SingleInstance::activationRequested, &app, [] {
    std::puts("activated");
    std::fflush(stdout);
  });
  QTimer::singleShot(20000, &app, &QCoreApplication::quit);  // never outlive the test
  return QCoreApplication::exec();
}
