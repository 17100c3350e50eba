#pragma once

#include <QByteArray>
#include <QString>

namespace numira::base {

// The text of a file the programs read: UTF-8, or, when the bytes are not
// valid UTF-8, the Windows Western code page older tools wrote (where "€"
// is 0x80, unlike Latin-1). Settings, language and planner files all read
// through here.
QString decodeFileText(const QByteArray& bytes);

}  // namespace numira::base
