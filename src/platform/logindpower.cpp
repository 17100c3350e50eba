/*
 * Talks to logind on the system bus to ask whether this user may power off, and to request it.
 * canPowerOff makes a blocking CanPowerOff call and maps its string answer onto PowerAnswer.
 * powerOff sends an interactive PowerOff asynchronously and reports through the callback when the
 * reply or the error arrives. Both report a disconnected bus through busError before any call is
 * made.
 */
#include "logindpower.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>

#include <memory>
#include <utility>

namespace numira::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

// The desktop may ask for a password before it answers the power-off
// request; the user is given minutes, not the bus's default 25 seconds.
constexpr int kPowerOffTimeoutMs = 5 * 60 * 1000;

// A bus that never connected may carry no valid error, so a fixed text is returned for that case.
QString busError(const QDBusConnection& bus) {
  const QDBusError error = bus.lastError();
  return error.isValid() ? error.message() : QStringLiteral("the system bus is not connected");
}

}  // namespace

PowerAnswer LogindPowerService::canPowerOff(QString* why) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    if (why) *why = busError(bus);
    return PowerAnswer::Absent;
  }
  const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                                     QStringLiteral("CanPowerOff")));
  // An error reply, or a reply without arguments, is treated as logind being absent; the error
  // message is preferred, with the D-Bus error name as the fallback.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    if (why) *why = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return PowerAnswer::Absent;
  }
  const QString answer = reply.arguments().constFirst().toString();
  if (answer == QLatin1String("yes")) return PowerAnswer::Yes;
  if (answer == QLatin1String("challenge")) return PowerAnswer::Challenge;
  // Only "yes" and "challenge" leave `why` untouched; "no" and any other answer string are passed
  // back in `why`, and every unknown string maps to NotAvailable.
  if (why) *why = answer;
  if (answer == QLatin1String("no")) return PowerAnswer::No;
  return PowerAnswer::NotAvailable;
}

void LogindPowerService::powerOff(std::function<void(bool ok, const QString& why)> done) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    done(false, busError(bus));
    return;
  }
  QDBusMessage request = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("PowerOff"));
  request << true;  // interactive: the desktop may ask for authorisation
  request.setInteractiveAuthorizationAllowed(true);
  // The watcher has no parent and deletes itself through deleteLater in its own handler, so it
  // lives until the reply or the five-minute timeout.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request, kPowerOffTimeoutMs));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [done = std::move(done)](QDBusPendingCallWatcher* call) {
                     call->deleteLater();
                     const QDBusPendingReply<> reply = *call;
                     if (reply.isError()) {
                       const QDBusError error = reply.error();
                       // An error without a message is reported by its D-Bus name, so `why` is
                       // never empty on failure.
                       done(false, error.message().isEmpty() ? error.name() : error.message());
                     } else {
                       done(true, QString());
                     }
                   });
}

}  // namespace numira::platform
