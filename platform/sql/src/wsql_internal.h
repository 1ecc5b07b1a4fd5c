// Shared state of the wrapper's classes; not part of the public interface.
#pragma once
#include <sqlite3.h>

#include <string>
#include <string_view>

#include "zav_sql/wsql.h"

namespace zavplat {

// One connection; statements keep it alive and see when the database was closed.
struct SqlConnection {
  sqlite3* db = nullptr;
  ~SqlConnection();
  void Close();
};

// One compiled statement with its row state.
struct SqlCursor {
  std::shared_ptr<SqlConnection> conn;
  sqlite3_stmt* stmt = nullptr;
  bool eof = true;
  ~SqlCursor();
  sqlite3* Db() const;  // throws when the database was closed
};

[[noreturn]] void ThrowSql(int code, const std::wstring& message);
[[noreturn]] void ThrowSqlite(sqlite3* db, int code, const char* context);

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// Prepares one statement; text after it (other than blanks and semicolons) is refused.
sqlite3_stmt* PrepareOne(sqlite3* db, const std::string& sql);

}  // namespace zavplat
