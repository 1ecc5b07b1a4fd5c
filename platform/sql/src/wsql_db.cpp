// The database connection: open, close, tables, transactions, backup.
#include <cstdio>

#include "win32/files.h"
#include "wsql_internal.h"

using zavplat::SqlConnection;
using zavplat::SqlCursor;
using zavplat::SqlQuoteIdentifier;
using zavplat::ThrowSql;
using zavplat::ThrowSqlite;

namespace {

std::string PathToUtf8(const wchar_t* path) {
  // SQLite's empty name would be a temporary file on disk; the callers want memory.
  if (!path || !*path) return ":memory:";
  // Windows paths of the callers reach the file system through the drive mapping.
  std::string host = zavplat::ToHostPath(path);
  if (host.empty()) ThrowSql(SQLITE_CANTOPEN, std::wstring(L"path not found: ") + path);
  return host;
}

const char* SqlType(int type) {
  switch (type) {
    case wSqlVariantType_Integer: return " INTEGER";
    case wSqlVariantType_Float: return " REAL";
    case wSqlVariantType_Text: return " TEXT";
    case wSqlVariantType_Blob: return " BLOB";
    default: return "";  // no declared type: values keep their own storage class
  }
}

const char* FkAction(int action) {
  switch (action) {
    case FKConstraint_NoAction: return "NO ACTION";
    case FKConstraint_Restrict: return "RESTRICT";
    case FKConstraint_Cascade: return "CASCADE";
    case FKConstraint_SetNull: return "SET NULL";
    case FKConstraint_SetDefault: return "SET DEFAULT";
    default: return nullptr;
  }
}

std::string IndexColumns(const wSqlMultiIndexDef& index) {
  std::string out;
  for (const auto& c : index.GetColInfos()) {
    if (!out.empty()) out += ", ";
    out += SqlQuoteIdentifier(c.column);
    if (!c.collation.empty()) out += " COLLATE " + SqlQuoteIdentifier(c.collation);
    if (c.descending) out += " DESC";
  }
  return out;
}

std::string CreateTableSql(const wSqlTableDef& def, bool temporary, bool ifNotExists) {
  const std::string table = SqlQuoteIdentifier(def.GetName());
  std::string sql = temporary ? "CREATE TEMP TABLE " : "CREATE TABLE ";
  if (ifNotExists) sql += "IF NOT EXISTS ";
  sql += table + " (";
  bool first = true;
  for (const auto& col : def.Columns()) {
    if (!first) sql += ", ";
    first = false;
    sql += SqlQuoteIdentifier(col.GetName());
    sql += SqlType(col.GetType());
    if (col.IsPrimaryKey()) sql += " PRIMARY KEY";
  }
  for (const auto& index : def.Indices()) {
    if (index.HasIndex() || !index.IsUnique() || index.GetColInfos().empty()) continue;
    sql += ", UNIQUE (" + IndexColumns(index) + ")";
  }
  for (const auto& fk : def.ForeignKeys()) {
    if (fk.GetFields().empty()) continue;
    std::string own, ref;
    for (const auto& [a, b] : fk.GetFields()) {
      if (!own.empty()) { own += ", "; ref += ", "; }
      own += SqlQuoteIdentifier(a);
      ref += SqlQuoteIdentifier(b);
    }
    sql += ", ";
    if (!fk.GetName().empty()) sql += "CONSTRAINT " + SqlQuoteIdentifier(fk.GetName()) + " ";
    sql += "FOREIGN KEY (" + own + ") REFERENCES " + SqlQuoteIdentifier(fk.GetTableName()) + " (" + ref + ")";
    if (const char* a = FkAction(fk.GetUpdateCst())) sql += std::string(" ON UPDATE ") + a;
    if (const char* a = FkAction(fk.GetDeleteCst())) sql += std::string(" ON DELETE ") + a;
  }
  sql += ")";
  return sql;
}

void Exec(sqlite3* db, const std::string& sql, const char* context) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string message = std::string(context) + ": " + (err ? err : sqlite3_errstr(rc));
    sqlite3_free(err);
    ThrowSql(rc, zavplat::FromUtf8(message));
  }
}

}  // namespace

wSqlDB::wSqlDB() = default;

wSqlDB::~wSqlDB() {
  if (conn_) conn_->Close();
}

void wSqlDB::open(const wchar_t* path) { open_v2(path, SQLITE_OPEN_READWRITE, nullptr); }

void wSqlDB::open_v2(const wchar_t* path, int flags, const char* vfs) {
  close();
  std::string name = PathToUtf8(path);
  // Only the access flags come from the caller; URIs and shared caches stay off.
  flags &= SQLITE_OPEN_READONLY | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (name == ":memory:") flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (flags & SQLITE_OPEN_READWRITE) flags &= ~SQLITE_OPEN_READONLY;
  if (!(flags & (SQLITE_OPEN_READONLY | SQLITE_OPEN_READWRITE))) flags |= SQLITE_OPEN_READONLY;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, vfs && *vfs ? vfs : nullptr);
  if (rc != SQLITE_OK) {
    std::string message = "open " + name + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    ThrowSql(rc, zavplat::FromUtf8(message));
  }
  sqlite3_extended_result_codes(db, 0);
  // A quoted name that names no column must be an error in table and index definitions, not a
  // string constant. Queries keep the lenient reading: callers' filters quote strings with "".
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  auto conn = std::make_shared<SqlConnection>();
  conn->db = db;
  conn_ = std::move(conn);
}

bool wSqlDB::databaseOpened() const { return conn_ && conn_->db; }

void wSqlDB::close() {
  if (conn_) conn_->Close();
  conn_.reset();
}

namespace {
sqlite3* Need(const std::shared_ptr<SqlConnection>& conn) {
  if (!conn || !conn->db) ThrowSql(SQLITE_MISUSE, L"the database is not open");
  return conn->db;
}
}  // namespace

void wSqlDB::createTable(const wSqlTableDef* def, int temporary, int ifNotExists) {
  sqlite3* db = Need(conn_);
  if (!def) ThrowSql(SQLITE_MISUSE, L"no table definition");
  if (def->GetName().empty() || def->Columns().empty())
    ThrowSql(SQLITE_MISUSE, L"a table needs a name and columns");
  // A savepoint keeps the table and its indexes together, inside or outside a transaction.
  Exec(db, "SAVEPOINT wsql_create_table", "createTable");
  try {
    Exec(db, CreateTableSql(*def, temporary != 0, ifNotExists != 0), "createTable");
    int n = 0;
    for (const auto& index : def->Indices()) {
      ++n;
      if (!index.HasIndex() || index.GetColInfos().empty()) continue;
      std::wstring name = index.GetName();
      if (name.empty()) name = L"idx_" + def->GetName() + L"_" + std::to_wstring(n);
      std::string sql = index.IsUnique() ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
      if (ifNotExists) sql += "IF NOT EXISTS ";
      sql += SqlQuoteIdentifier(name) + " ON " + SqlQuoteIdentifier(def->GetName()) + " (" +
             IndexColumns(index) + ")";
      Exec(db, sql, "createTable index");
    }
    Exec(db, "RELEASE wsql_create_table", "createTable");
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK TO wsql_create_table; RELEASE wsql_create_table", nullptr, nullptr, nullptr);
    throw;
  }
}

bool wSqlDB::tableExists(const wchar_t* name) const {
  sqlite3* db = Need(conn_);
  sqlite3_stmt* stmt = zavplat::PrepareOne(
      db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?1");
  std::string utf8 = zavplat::ToUtf8(name ? name : L"");
  sqlite3_bind_text(stmt, 1, utf8.c_str(), -1, SQLITE_TRANSIENT);
  bool found = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) > 0;
  sqlite3_finalize(stmt);
  return found;
}

wSqlStatement wSqlDB::compileStatement(const char* utf8) {
  sqlite3* db = Need(conn_);
  auto cursor = std::make_shared<SqlCursor>();
  cursor->conn = conn_;
  cursor->stmt = zavplat::PrepareOne(db, utf8 ? utf8 : "");
  return wSqlStatement(std::move(cursor));
}

wSqlStatement wSqlDB::compileStatement(const wchar_t* sql) {
  return compileStatement(zavplat::ToUtf8(sql ? sql : L"").c_str());
}

wSqlQuery wSqlDB::execQuery(const char* utf8) {
  sqlite3* db = Need(conn_);
  auto cursor = std::make_shared<SqlCursor>();
  cursor->conn = conn_;
  cursor->stmt = zavplat::PrepareOne(db, utf8 ? utf8 : "");
  int rc = sqlite3_step(cursor->stmt);
  if (rc == SQLITE_ROW)
    cursor->eof = false;
  else if (rc == SQLITE_DONE)
    cursor->eof = true;
  else
    ThrowSqlite(db, rc, "execQuery");
  return wSqlQuery(std::move(cursor));
}

wSqlQuery wSqlDB::execQuery(const wchar_t* sql) {
  return execQuery(zavplat::ToUtf8(sql ? sql : L"").c_str());
}

int wSqlDB::execDML(const char* utf8) { return compileStatement(utf8).execDML(); }

int wSqlDB::execDML(const wchar_t* sql) { return compileStatement(sql).execDML(); }

bool wSqlDB::inTransaction() const { return databaseOpened() && sqlite3_get_autocommit(conn_->db) == 0; }

void wSqlDB::beginTransaction(EnumTransactionMode mode) {
  sqlite3* db = Need(conn_);
  // Transactions do not nest. Rolling the open one back here would silently drop work its owner
  // may still commit, so the call is refused and the open transaction stays as it was.
  if (sqlite3_get_autocommit(db) == 0)
    ThrowSql(SQLITE_ERROR, L"beginTransaction: a transaction is already open; commit it or roll it back first");
  const char* sql = mode == TransactionMode_Immediate   ? "BEGIN IMMEDIATE"
                    : mode == TransactionMode_Exclusive ? "BEGIN EXCLUSIVE"
                                                        : "BEGIN";
  Exec(db, sql, "beginTransaction");
}

void wSqlDB::commitTransaction() { Exec(Need(conn_), "COMMIT", "commitTransaction"); }

void wSqlDB::rollback() {
  sqlite3* db = Need(conn_);
  if (sqlite3_get_autocommit(db) == 0) Exec(db, "ROLLBACK", "rollback");
}

void wSqlDB::backup(const wchar_t* path) {
  sqlite3* src = Need(conn_);
  if (!path || !*path) ThrowSql(SQLITE_MISUSE, L"backup needs a file name");
  // Written beside the target and renamed over it: whatever the file held before is replaced
  // whole, and a failed backup leaves it as it was.
  const std::string target = PathToUtf8(path);
  const std::string name = target + ".wsql-part";
  std::remove(name.c_str());
  auto fail = [&](int code, const std::string& why) {
    std::remove(name.c_str());
    ThrowSql(code, zavplat::FromUtf8("backup " + target + ": " + why));
  };
  sqlite3* dest = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc);
    sqlite3_close_v2(dest);
    fail(rc, why);
  }
  sqlite3_backup* b = sqlite3_backup_init(dest, "main", src, "main");
  if (!b) {
    std::string why = sqlite3_errmsg(dest);
    int code = sqlite3_errcode(dest);
    sqlite3_close_v2(dest);
    fail(code, why);
  }
  rc = sqlite3_backup_step(b, -1);
  sqlite3_backup_finish(b);
  int closed = sqlite3_close_v2(dest);
  if (rc != SQLITE_DONE) fail(rc, sqlite3_errstr(rc));
  if (closed != SQLITE_OK) fail(closed, sqlite3_errstr(closed));
  if (std::rename(name.c_str(), target.c_str()) != 0) fail(SQLITE_CANTOPEN, "cannot replace the file");
}
