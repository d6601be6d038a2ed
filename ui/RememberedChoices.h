#pragma once

#include <QString>

#include <optional>

namespace seqshift {

// The choices of the input field's context menu, remembered between starts
// in the user's settings file (as QSettings places it for the application:
// ~/.config/seqshift/seqshift.conf). A value that is not a boolean counts as
// never set. A settings file that is not a regular file (a FIFO, a directory,
// a device) would block or fail the start: it is neither read nor written,
// and the program's log says so once. Writing takes the file's lock
// (NAME.lock, as QSettings does), which QSettings would wait for forever:
// a lock that is not a regular file, or that another program holds for
// more than a moment, leaves the choice unremembered, and the log says so.
class RememberedChoices {
 public:
  RememberedChoices();

  // What the user chose for `key`, or false, the first start's, when the
  // user never chose.
  bool Read(const char* key) const;
  void Remember(const char* key, bool chosen);
  // The name the user chose for `key`, or the empty name when none was.
  QString ReadName(const char* key) const;
  void RememberName(const char* key, const QString& name);

 private:
  // Whether the settings file may be written now: its lock can be taken.
  bool Writable();

  std::optional<QString> file_;  // none when the settings file is ignored
  bool lockRefused_ = false;     // the lock is no regular file: never written
};

}  // namespace seqshift
