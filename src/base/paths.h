#pragma once

#include <QString>

namespace numira::base {

// The folder of the running program file, ending with a separator. Pictures,
// help pages, language files and the shipped tables are looked up there. A
// program started through a symbolic link (the launchers of an installed
// copy) gets the folder of the real file.
QString programFolder();

// The file of the given name in a folder, found without regard to letter
// case; empty when there is none.
QString findFileNoCase(const QString& folder, const QString& fileName);

// Where the files a user changes live. A program folder the user may write
// to is a portable copy: the settings stay in it and the organizer's tables,
// the planner's years and exported languages in the working folder, as
// always. An installed copy (a program folder the user may not write to)
// keeps them per user: the settings in $XDG_CONFIG_HOME/numira, the rest in
// $XDG_DATA_HOME/numira. Both folders end with a separator.
struct UserFolders {
  QString settings;
  QString data;
  bool portable = true;
};
UserFolders userFolders(const QString& programFolder);

// Whether the folder may be written to by this process. A folder whose mode
// grants writing to nobody counts as read-only even for the superuser, who
// passes every access check.
bool isWritableFolder(const QString& folder);

// Gives the user a copy of a shipped file the first time it is needed: when
// userFile is missing and shippedFile exists, the folder of userFile is
// made and the shipped file copied into it atomically. True when userFile
// exists afterwards or there is nothing to copy; false, with the reason in
// error, when the folder or the copy could not be made.
bool ensureUserCopy(const QString& shippedFile, const QString& userFile, QString* error = nullptr);

}  // namespace numira::base
