#pragma once

#include <QString>
#include <array>

namespace numira::base {
class Services;
}

namespace numira::shell {

// The programs numira starts: the three teaching modules, the physics
// program (not ours: its entry reports it missing unless someone installs
// it), and the maker's two sibling programs, which live in the folder above
// the program folder and can be downloaded.
enum class LaunchTarget { Geometria, Polinomio, Fisica, Estadistica, Tessaro, Brevant };

struct LaunchEntry {
  LaunchTarget target;
  const char* file;     // relative to the program folder
  const char* product;  // the sibling's name in its download question; empty for the modules
};
const std::array<LaunchEntry, 6>& launchEntries();
const LaunchEntry& launchEntry(LaunchTarget target);

// Addresses and lines of the launcher, the about notice and the support link;
// settings of the program with documented defaults.
struct LauncherTexts {
  QString tessaroDownload;
  QString brevantDownload;
  QString support;
  QString credits;
  QString thanks;
};

// Starts an entry's program from `programFolder` (ending in '/') as a
// separate process, never through a shell: a present file is started (a
// refusal is not reported); a missing one shows where it was looked for, the
// siblings offer their download first, then where to install it.
void startProgram(base::Services& services, const QString& programFolder, LaunchTarget target,
                  const LauncherTexts& texts);

// The about notice: "NUMIRA 10 " and the program's version, the credits, a
// line break and the acknowledgement.
QString aboutText(const QString& version, const LauncherTexts& texts);

}  // namespace numira::shell
