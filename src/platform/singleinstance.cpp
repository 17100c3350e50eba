#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numira::platform {

namespace {

constexpr char kActivate[] = "activate\n";

QString socketPath(const QString& folder, const QString& lockName, const QString& programPath) {
  const QString canonical = QFileInfo(programPath).canonicalFilePath();
  const QByteArray id = QCryptographicHash::hash((canonical.isEmpty() ? programPath : canonical).toUtf8(),
                                                 QCryptographicHash::Sha1)
                            .toHex()
                            .left(16);
  return folder + u'/' + lockName + u'-' + QString::fromLatin1(id) + QStringLiteral(".sock");
}

// True when the peer of a connected local socket runs as this user.
bool peerIsThisUser(qintptr descriptor) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
  return credentials.uid == getuid();
}

}  // namespace

SingleInstance::SingleInstance(QString lockName, QString programPath, QObject* parent)
    : QObject(parent), lockName_(std::move(lockName)), programPath_(std::move(programPath)) {}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
  if (lockFd_ >= 0) ::close(lockFd_);
}

QString SingleInstance::runtimeFolder() {
  // XDG_RUNTIME_DIR is private to the user already; otherwise a folder of our
  // own in /tmp, created 0700 and accepted only when it is ours and private.
  const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
  if (!xdg.isEmpty()) {
    struct stat st{};
    if (::stat(xdg.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()) {
      return QString::fromLocal8Bit(xdg) + QStringLiteral("/numira");
    }
  }
  return QDir::tempPath() + QStringLiteral("/numira-") + QString::number(getuid());
}

SingleInstance::Outcome SingleInstance::start() {
  const QString folder = runtimeFolder();
  const QByteArray folderBytes = QFile::encodeName(folder);
  if (::mkdir(folderBytes.constData(), 0700) != 0 && errno != EEXIST) return Outcome::First;
  struct stat st{};
  const bool privateFolder = ::lstat(folderBytes.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
                             st.st_uid == getuid() && (st.st_mode & 077) == 0;
  if (!privateFolder) return Outcome::First;  // nothing safe to share: run alone

  const QByteArray lockPath = QFile::encodeName(folder + u'/' + lockName_ + QStringLiteral(".lock"));
  lockFd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
    const QString path = socketPath(folder, lockName_, programPath_);
    QLocalServer::removeServer(path);  // left behind by a copy that died
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    server_->listen(path);
    return Outcome::First;
  }
  if (lockFd_ >= 0) {
    ::close(lockFd_);
    lockFd_ = -1;
  }

  // Another copy holds the lock. The running copy may still be starting, so
  // the socket of this program file is tried for a short while.
  const QString path = socketPath(folder, lockName_, programPath_);
  for (int attempt = 0; attempt < 10; ++attempt) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(200)) {
      socket.write(kActivate);
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
      return Outcome::HandedOver;
    }
    if (!QFileInfo::exists(path)) {
      // No socket for this file at all: a copy from another folder, unless
      // ours has not listened yet; a short wait tells the two apart.
      if (attempt >= 4) break;
    }
    QThread::msleep(100);
  }
  return Outcome::OtherCopyRunning;
}

void SingleInstance::acceptConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    if (!peerIsThisUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (socket->canReadLine() && socket->readLine() == kActivate) emit activationRequested();
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->canReadLine() && socket->readLine() == kActivate) emit activationRequested();
  }
}

}  // namespace numira::platform
