#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace numira::platform {

// One running copy per program. A lock named after the program ("numira",
// "estadistica", ...) that dies with its process says whether a copy runs; a
// local socket named after the program file's full path lets a second start
// of the same file wake the running copy. A copy started from another folder
// finds no socket for its own path and simply ends.
class SingleInstance : public QObject {
  Q_OBJECT

public:
  enum class Outcome {
    First,             // this process owns the lock and listens for later starts
    HandedOver,        // a copy of the same program file runs and was asked to come forward
    OtherCopyRunning,  // a copy runs from another folder; nothing to wake
  };

  SingleInstance(QString lockName, QString programPath, QObject* parent = nullptr);
  ~SingleInstance() override;

  Outcome start();

  // The per-user private folder that holds the locks and sockets.
  static QString runtimeFolder();

signals:
  // A second start of this program file asked this copy to restore itself
  // from the minimised state and come to the front.
  void activationRequested();

private:
  void acceptConnection();

  QString lockName_;
  QString programPath_;
  int lockFd_ = -1;
  QLocalServer* server_ = nullptr;
};

}  // namespace numira::platform
