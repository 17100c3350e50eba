#pragma once

#include <QDate>

namespace numira::dates {

// Today's date, asked of the system or scripted in tests.
class DayClock {
public:
  virtual ~DayClock() = default;
  virtual QDate today() const = 0;
};

class SystemDayClock : public DayClock {
public:
  QDate today() const override { return QDate::currentDate(); }
};

}  // namespace numira::dates
