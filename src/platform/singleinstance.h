#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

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
  void listen(const QString& path);
  void acceptConnection();
  void readClient(int client);

  struct Client {
    QSocketNotifier* notifier;
    QByteArray received;
  };

  QString lockName_;
  QString programPath_;
  int lockFd_ = -1;
  int serverFd_ = -1;  // the listening socket
  QString socketPath_;
  QSocketNotifier* listener_ = nullptr;
  QHash<int, Client> clients_;  // connected later starts, by descriptor
};

}  // namespace numira::platform
