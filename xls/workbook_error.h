#pragma once

#include <stdexcept>
#include <string>

namespace curvestake::xls {

// What went wrong, so that callers can tell a file they must leave alone from a mistake of
// their own. Every refusal to open a file names what the file is.
enum class ErrorKind {
  NotCompoundFile,   // not an Excel 97-2003 container at all (text, empty, raw records)
  ZipPackage,        // an .xlsx/.xlsm/.ods package renamed to .xls
  NoWorkbookStream,  // a compound file without a workbook (Word, PowerPoint, encrypted .xlsx)
  OldBiffVersion,    // Excel 5.0/95 or older, or a dual 97/95 file
  Encrypted,         // protected by a password (FILEPASS)
  Damaged,           // truncated or inconsistent records or container
  NoSuchSheet,       // no sheet bears the name asked for
  InvalidArgument,   // a row, column, width, text or sheet name outside what the format holds
  Unsupported,       // a change this component cannot make without damaging other content
  Io,                // the file system refused (permissions, full disk, missing folder)
  NotBound,          // save() on a workbook that was never saved to or opened from a path
  Closed,            // the workbook, or a sheet handle of it, used after close() or its end
};

class WorkbookError : public std::runtime_error {
 public:
  WorkbookError(ErrorKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  ErrorKind kind() const noexcept { return kind_; }

 private:
  ErrorKind kind_;
};

}  // namespace curvestake::xls
