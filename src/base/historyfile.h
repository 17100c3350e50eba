#pragma once

#include <string>
#include <vector>

#include "base/services.h"

namespace numira::base {

// Saves the history lines as a text file, one line per entry: asks for the
// file through the services (titled `title`, opening in `folder` with
// "Lista1" proposed, text files offered), adds ".txt" to a name without an
// extension, writes it atomically and reports a failed write in a message.
// False when cancelled or not written.
bool saveHistory(Services& services, const std::vector<std::string>& lines, const std::string& title,
                 const std::string& folder);

// Writes the lines, each ended by a line break, replacing the file
// atomically; the reason of a failure in `error`.
bool writeTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error);

}  // namespace numira::base
