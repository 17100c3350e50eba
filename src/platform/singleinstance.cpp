#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// The address of a socket file; false when the path does not fit.
bool socketAddress(const QString& path, sockaddr_un& address) {
  const QByteArray bytes = QFile::encodeName(path);
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

// A second start of the program file: connects to the running copy's socket
// and asks it forward. False when nobody listens there.
bool askRunningCopy(const QString& path) {
  sockaddr_un address{};
  if (!socketAddress(path, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool asked = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    const std::size_t size = sizeof kActivate - 1;
    asked = ::send(fd, kActivate, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
  }
  ::close(fd);
  return asked;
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
  for (auto it = clients_.begin(); it != clients_.end(); ++it) {
    delete it.value().notifier;
    ::close(it.key());
  }
  delete listener_;
  if (serverFd_ >= 0) {
    ::close(serverFd_);
    ::unlink(QFile::encodeName(socketPath_).constData());
  }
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
    listen(socketPath(folder, lockName_, programPath_));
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
    if (askRunningCopy(path)) return Outcome::HandedOver;
    if (!QFileInfo::exists(path)) {
      // No socket for this file at all: a copy from another folder, unless
      // ours has not listened yet; a short wait tells the two apart.
      if (attempt >= 4) break;
    }
    QThread::msleep(100);
  }
  return Outcome::OtherCopyRunning;
}

// Listens on the program file's socket in the private folder, readable and
// writable by this user only; a socket left by a copy that died is
// replaced. Without a socket the copy still runs, only later starts cannot
// wake it.
void SingleInstance::listen(const QString& path) {
  sockaddr_un address{};
  if (!socketAddress(path, address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  ::unlink(address.sun_path);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(address.sun_path, 0600) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return;
  }
  serverFd_ = fd;
  socketPath_ = path;
  listener_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(listener_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnection);
}

void SingleInstance::acceptConnection() {
  for (;;) {
    const int client = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) return;
    if (!peerIsThisUser(client)) {
      ::close(client);
      continue;
    }
    auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
    clients_.insert(client, Client{notifier, {}});
    connect(notifier, &QSocketNotifier::activated, this, [this, client] { readClient(client); });
  }
}

// What a later start sent: "activate" and a line end, then it hangs up.
void SingleInstance::readClient(int client) {
  auto it = clients_.find(client);
  if (it == clients_.end()) return;
  char buffer[64];
  bool done = false;
  for (;;) {
    const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
    if (got > 0) {
      it.value().received.append(buffer, static_cast<qsizetype>(got));
      if (it.value().received.size() > 256) done = true;  // not one of ours
      continue;
    }
    if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) done = true;
    if (got < 0 && errno == EINTR) continue;
    break;
  }
  const bool activate = it.value().received.startsWith(kActivate);
  if (activate || done) {
    it.value().notifier->deleteLater();
    clients_.erase(it);
    ::close(client);
  }
  if (activate) emit activationRequested();
}

}  // namespace numira::platform
