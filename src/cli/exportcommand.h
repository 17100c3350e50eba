#pragma once

#include <QString>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace numira::cli {

// `export TABLE --type rtf|txt|xlsx|csv [--pending] [--page correo|web]
// [--folder DIR] [--notation E|A] OUTPUT`: the report the organizer exports
// from the tasks, addresses or cash book view, read from the table files of
// the program folder (--folder, or else what `programFolder` answers). `args`
// starts with the command word. Returns the exit status (0, 1 on an error, 2
// on a usage error).
int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const std::function<QString()>& programFolder);

// Its lines of the usage text.
extern const char* const kExportUsage;

}  // namespace numira::cli
