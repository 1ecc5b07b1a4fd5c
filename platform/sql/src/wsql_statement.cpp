// Prepared statements and query cursors.
#include <cctype>
#include <cstring>

#include "wsql_internal.h"

namespace zavplat {

SqlConnection::~SqlConnection() { Close(); }

void SqlConnection::Close() {
  if (db) {
    // close_v2 waits for statements still held by copies of statements and queries.
    sqlite3_close_v2(db);
    db = nullptr;
  }
}

SqlCursor::~SqlCursor() {
  if (stmt) sqlite3_finalize(stmt);
}

sqlite3* SqlCursor::Db() const {
  if (!conn || !conn->db || !stmt) ThrowSql(SQLITE_MISUSE, L"the database is not open");
  return conn->db;
}

sqlite3_stmt* PrepareOne(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()) + 1, &stmt, &tail);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc, "prepare");
  if (!stmt) ThrowSql(SQLITE_MISUSE, L"empty statement");
  for (; tail && *tail; ++tail) {
    if (*tail != ';' && !std::isspace(static_cast<unsigned char>(*tail))) {
      sqlite3_finalize(stmt);
      ThrowSql(SQLITE_MISUSE, L"one statement at a time");
    }
  }
  return stmt;
}

}  // namespace zavplat

using zavplat::ThrowSqlite;

namespace {
void CheckBind(sqlite3* db, int rc) {
  if (rc != SQLITE_OK) ThrowSqlite(db, rc, "bind");
}
}  // namespace

void wSqlStatement::bind(int param, int value) {
  sqlite3* db = cursor_ ? cursor_->Db() : nullptr;
  if (!db) zavplat::ThrowSql(SQLITE_MISUSE, L"no statement");
  CheckBind(db, sqlite3_bind_int(cursor_->stmt, param, value));
}

void wSqlStatement::bind(int param, int64_t value) {
  sqlite3* db = cursor_ ? cursor_->Db() : nullptr;
  if (!db) zavplat::ThrowSql(SQLITE_MISUSE, L"no statement");
  CheckBind(db, sqlite3_bind_int64(cursor_->stmt, param, value));
}

void wSqlStatement::bind(int param, double value) {
  sqlite3* db = cursor_ ? cursor_->Db() : nullptr;
  if (!db) zavplat::ThrowSql(SQLITE_MISUSE, L"no statement");
  CheckBind(db, sqlite3_bind_double(cursor_->stmt, param, value));
}

void wSqlStatement::bind(int param, const wchar_t* text) {
  if (!text) return bindNull(param);
  bind(param, zavplat::ToUtf8(text).c_str());
}

void wSqlStatement::bind(int param, const char* utf8) {
  sqlite3* db = cursor_ ? cursor_->Db() : nullptr;
  if (!db) zavplat::ThrowSql(SQLITE_MISUSE, L"no statement");
  if (!utf8) return bindNull(param);
  CheckBind(db, sqlite3_bind_text(cursor_->stmt, param, utf8, -1, SQLITE_TRANSIENT));
}

void wSqlStatement::bind(int param, const unsigned char* bytes, int length) {
  sqlite3* db = cursor_ ? cursor_->Db() : nullptr;
  if (!db) zavplat::ThrowSql(SQLITE_MISUSE, L"no statement");
  if (length < 0) zavplat::ThrowSql(SQLITE_RANGE, L"negative blob length");
  // A zero-length blob stays a blob, not NULL.
  if (!bytes || length == 0)
    CheckBind(db, sqlite3_bind_zeroblob(cursor_->stmt, param, 0));
  else
    CheckBind(db, sqlite3_bind_blob(cursor_->stmt, param, bytes, length, SQLITE_TRANSIENT));
}

void wSqlStatement::bind(int param, const wSqlVariant& value) {
  switch (value.type()) {
    case wSqlVariantType_Integer: return bind(param, value.Int64());
    case wSqlVariantType_Float: return bind(param, value.Double());
    case wSqlVariantType_Text: return bind(param, value.Utf8().c_str());
    case wSqlVariantType_Blob:
      return bind(param, value.Blob().data(), static_cast<int>(value.Blob().size()));
    default: return bindNull(param);
  }
}

void wSqlStatement::bindNull(int param) {
  sqlite3* db = cursor_ ? cursor_->Db() : nullptr;
  if (!db) zavplat::ThrowSql(SQLITE_MISUSE, L"no statement");
  CheckBind(db, sqlite3_bind_null(cursor_->stmt, param));
}

int wSqlStatement::execDML() {
  sqlite3* db = cursor_ ? cursor_->Db() : nullptr;
  if (!db) zavplat::ThrowSql(SQLITE_MISUSE, L"no statement");
  sqlite3_stmt* stmt = cursor_->stmt;
  int rc = sqlite3_step(stmt);
  std::string message;
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) message = sqlite3_errmsg(db);
  int changes = sqlite3_changes(db);
  // Reset and clear on every path: the next row starts unbound and the statement is not busy.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (!message.empty()) zavplat::ThrowSql(rc, zavplat::FromUtf8("execDML: " + message));
  return changes;
}

void wSqlStatement::reset() {
  if (!cursor_ || !cursor_->stmt) return;
  sqlite3_reset(cursor_->stmt);
  sqlite3_clear_bindings(cursor_->stmt);
}

int wSqlStatement::parameterCount() const {
  return cursor_ && cursor_->stmt ? sqlite3_bind_parameter_count(cursor_->stmt) : 0;
}

// ---- wSqlQuery

bool wSqlQuery::eof() const { return !cursor_ || cursor_->eof; }

void wSqlQuery::nextRow() {
  if (eof()) return;
  sqlite3* db = cursor_->Db();
  int rc = sqlite3_step(cursor_->stmt);
  if (rc == SQLITE_ROW) return;
  cursor_->eof = true;
  if (rc != SQLITE_DONE) ThrowSqlite(db, rc, "nextRow");
}

void wSqlQuery::finalize() { cursor_.reset(); }

int wSqlQuery::numFields() const {
  return cursor_ && cursor_->stmt ? sqlite3_column_count(cursor_->stmt) : 0;
}

std::wstring wSqlQuery::fieldName(int field) const {
  if (field < 0 || field >= numFields()) zavplat::ThrowSql(SQLITE_RANGE, L"field index out of range");
  const char* name = sqlite3_column_name(cursor_->stmt, field);
  return zavplat::FromUtf8(name ? name : "");
}

int wSqlQuery::fieldIndex(const char* utf8) const {
  std::string name = utf8 ? utf8 : "";
  int n = numFields();
  for (int i = 0; i < n; ++i) {
    const char* col = sqlite3_column_name(cursor_->stmt, i);
    if (col && sqlite3_stricmp(col, name.c_str()) == 0) return i;
  }
  zavplat::ThrowSql(SQLITE_ERROR, L"unknown column: " + zavplat::FromUtf8(name));
}

int wSqlQuery::fieldIndex(const wchar_t* name) const {
  return fieldIndex(zavplat::ToUtf8(name ? name : L"").c_str());
}

void wSqlQuery::checkRow(int field) const {
  if (eof()) zavplat::ThrowSql(SQLITE_MISUSE, L"no current row");
  cursor_->Db();
  if (field < 0 || field >= numFields()) zavplat::ThrowSql(SQLITE_RANGE, L"field index out of range");
}

wSqlVariantType wSqlQuery::fieldDataType(int field) const {
  checkRow(field);
  switch (sqlite3_column_type(cursor_->stmt, field)) {
    case SQLITE_INTEGER: return wSqlVariantType_Integer;
    case SQLITE_FLOAT: return wSqlVariantType_Float;
    case SQLITE_TEXT: return wSqlVariantType_Text;
    case SQLITE_BLOB: return wSqlVariantType_Blob;
    default: return wSqlVariantType_Null;
  }
}

bool wSqlQuery::fieldIsNull(int field) const { return fieldDataType(field) == wSqlVariantType_Null; }

int wSqlQuery::getIntField(int field, int nullDefault) const {
  if (fieldIsNull(field)) return nullDefault;
  return sqlite3_column_int(cursor_->stmt, field);
}

int64_t wSqlQuery::getInt64Field(int field, int64_t nullDefault) const {
  if (fieldIsNull(field)) return nullDefault;
  return sqlite3_column_int64(cursor_->stmt, field);
}

double wSqlQuery::getFloatField(int field, double nullDefault) const {
  if (fieldIsNull(field)) return nullDefault;
  return sqlite3_column_double(cursor_->stmt, field);
}

std::wstring wSqlQuery::getStringField(int field, const wchar_t* nullDefault) const {
  if (fieldIsNull(field)) return nullDefault ? nullDefault : L"";
  const unsigned char* text = sqlite3_column_text(cursor_->stmt, field);
  int n = sqlite3_column_bytes(cursor_->stmt, field);
  return zavplat::FromUtf8(std::string_view(reinterpret_cast<const char*>(text), text ? n : 0));
}

wSqlVariant wSqlQuery::getVariant(int field) const {
  sqlite3_stmt* s = cursor_ ? cursor_->stmt : nullptr;
  switch (fieldDataType(field)) {
    case wSqlVariantType_Integer: return wSqlVariant(static_cast<int64_t>(sqlite3_column_int64(s, field)));
    case wSqlVariantType_Float: return wSqlVariant(sqlite3_column_double(s, field));
    case wSqlVariantType_Text: {
      const unsigned char* text = sqlite3_column_text(s, field);
      int n = sqlite3_column_bytes(s, field);
      return wSqlVariant::FromUtf8(std::string(reinterpret_cast<const char*>(text), text ? n : 0));
    }
    case wSqlVariantType_Blob: {
      const void* bytes = sqlite3_column_blob(s, field);
      int n = sqlite3_column_bytes(s, field);
      return wSqlVariant(static_cast<const unsigned char*>(bytes), n);
    }
    default: return wSqlVariant();
  }
}

const unsigned char* wSqlQuery::getBlobField(int field, int& length) const {
  checkRow(field);
  const void* bytes = sqlite3_column_blob(cursor_->stmt, field);
  length = sqlite3_column_bytes(cursor_->stmt, field);
  return static_cast<const unsigned char*>(bytes);
}
