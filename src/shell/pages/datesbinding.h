#pragma once

#include <QString>

#include <array>
#include <functional>

namespace numira::base {
class Services;
}
namespace numira::dates {
class DayClock;
}

namespace numira::shell {

// What the date pages need from the program: the services, today's date,
// the folder of the planner files (beside the organizer tables) and the
// legend labels of the settings. The window fills it before any page is
// built; start-up adds the settings.
struct DatesBinding {
  base::Services* services = nullptr;
  const dates::DayClock* clock = nullptr;
  QString folder;
  std::array<QString, 5> legendLabels{QStringLiteral("Examen"), QStringLiteral("Holidays"), QStringLiteral("Fiesta"),
                                      QStringLiteral("Reunion"), QStringLiteral("Picnik")};
  std::function<void(const std::array<QString, 5>&)> legendChanged;
};

}  // namespace numira::shell
