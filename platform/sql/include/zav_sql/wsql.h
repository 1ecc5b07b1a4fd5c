// ZAV_SQL: the SQL wrapper of the ".zdb" data files and the design database, over SQLite.
//
// Rules the callers rely on:
//  - an empty (or null) path opens a private in-memory database;
//  - execDML clears the bindings after each run, so unbound parameters of the next row are NULL;
//  - untyped columns get no declared type, so every value keeps its own storage class;
//  - beginTransaction while a transaction is open throws and leaves the open one as it was;
//  - reading an unknown column name throws wSqlException; a field's default applies to NULL only.
// Values always travel as bound parameters. Names that must stand in SQL text go through
// zavplat::SqlQuoteIdentifier.
#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Storage classes; the column type codes of table definitions use the same numbers.
enum wSqlVariantType {
  wSqlVariantType_Null = 0,  // no value / untyped column
  wSqlVariantType_Integer = 1,
  wSqlVariantType_Float = 2,
  wSqlVariantType_Text = 3,
  wSqlVariantType_Blob = 4,
};

enum EnumTransactionMode {
  TransactionMode_Deferred = 0,
  TransactionMode_Immediate = 1,
  TransactionMode_Exclusive = 2,
};

// Foreign-key actions. Foreign keys are declared but not enforced (PRAGMA foreign_keys stays off).
enum EnumFKConfigConstraint {
  FKConstraint_None = 0,  // no clause
  FKConstraint_NoAction = 1,
  FKConstraint_Restrict = 2,
  FKConstraint_Cascade = 3,
  FKConstraint_SetNull = 4,
  FKConstraint_SetDefault = 5,
};

class wSqlException : public std::exception {
 public:
  wSqlException(int code, std::wstring message);
  int errorCode() const { return code_; }
  const wchar_t* errorMessage() const { return message_.c_str(); }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  int code_;
  std::wstring message_;
  std::string utf8_;
};

// One value with its storage class.
class wSqlVariant {
 public:
  wSqlVariant() = default;
  explicit wSqlVariant(int v) : type_(wSqlVariantType_Integer), int_(v) {}
  explicit wSqlVariant(int64_t v) : type_(wSqlVariantType_Integer), int_(v) {}
  explicit wSqlVariant(double v) : type_(wSqlVariantType_Float), real_(v) {}
  explicit wSqlVariant(const wchar_t* text);
  explicit wSqlVariant(const std::wstring& text) : wSqlVariant(text.c_str()) {}
  wSqlVariant(const unsigned char* bytes, int length);

  wSqlVariant& operator=(const wchar_t* text) { return *this = wSqlVariant(text); }
  wSqlVariant& operator=(const std::wstring& text) { return *this = wSqlVariant(text); }

  wSqlVariantType type() const { return type_; }
  bool isNull() const { return type_ == wSqlVariantType_Null; }
  // Conversions follow SQLite's: text gives its leading number, null and blob give 0.
  int Int() const { return static_cast<int>(Int64()); }
  int64_t Int64() const;
  double Double() const;
  std::wstring Text() const;                     // null gives the empty text
  const std::string& Utf8() const { return text_; }
  const std::vector<unsigned char>& Blob() const { return blob_; }

  static wSqlVariant FromUtf8(std::string utf8);

  friend bool operator==(const wSqlVariant& a, const wSqlVariant& b);

 private:
  wSqlVariantType type_ = wSqlVariantType_Null;
  int64_t int_ = 0;
  double real_ = 0.0;
  std::string text_;  // UTF-8
  std::vector<unsigned char> blob_;
};

class wSqlColumnDef {
 public:
  void SetName(const wchar_t* name) { name_ = name ? name : L""; }
  void SetType(int type) { type_ = type; }
  void SetMajorInfo(const wchar_t* name, int type) { SetName(name); SetType(type); }
  void SetPrimaryKey(int on) { primaryKey_ = on != 0; }
  // Kept for the callers; never written into the table statement (see the rules above).
  void SetDeclareType(const wchar_t* text) { declareType_ = text ? text : L""; }

  const std::wstring& GetName() const { return name_; }
  int GetType() const { return type_; }
  bool IsPrimaryKey() const { return primaryKey_; }
  const std::wstring& GetDeclareType() const { return declareType_; }

 private:
  std::wstring name_;
  int type_ = wSqlVariantType_Null;
  bool primaryKey_ = false;
  std::wstring declareType_;
};

class wSqlIndexConstraint {
 public:
  virtual ~wSqlIndexConstraint() = default;
  void SetName(const wchar_t* name) { name_ = name ? name : L""; }
  void SetUnique(int on) { unique_ = on != 0; }
  // 1: a separate index; 0: a constraint inside the table (unique ones only).
  void SetToHasIndex(int on) { hasIndex_ = on != 0; }
  const std::wstring& GetName() const { return name_; }
  bool IsUnique() const { return unique_; }
  bool HasIndex() const { return hasIndex_; }

 private:
  std::wstring name_;
  bool unique_ = false;
  bool hasIndex_ = true;
};

class wSqlMultiIndexDef : public wSqlIndexConstraint {
 public:
  struct ColInfo {
    std::wstring column;
    int descending = 0;      // 0 ascending, 1 descending
    std::wstring collation;  // empty: the column's own
  };
  void AddColInfo(const wchar_t* column, int descending, const wchar_t* collation);
  const std::vector<ColInfo>& GetColInfos() const { return cols_; }

 private:
  std::vector<ColInfo> cols_;
};

class wSqlFKConstraint {
 public:
  virtual ~wSqlFKConstraint() = default;
  void SetName(const wchar_t* name) { name_ = name ? name : L""; }
  void SetUpdateCst(int action) { update_ = action; }
  void SetDeleteCst(int action) { delete_ = action; }
  const std::wstring& GetName() const { return name_; }
  int GetUpdateCst() const { return update_; }
  int GetDeleteCst() const { return delete_; }

 private:
  std::wstring name_;
  int update_ = FKConstraint_None;
  int delete_ = FKConstraint_None;
};

class wSqlMultiForeignKeyDef : public wSqlFKConstraint {
 public:
  void SetTableName(const wchar_t* table) { table_ = table ? table : L""; }
  void AddFieldNameAt(const wchar_t* column, const wchar_t* referenced);
  const std::wstring& GetTableName() const { return table_; }
  const std::vector<std::pair<std::wstring, std::wstring>>& GetFields() const { return fields_; }

 private:
  std::wstring table_;
  std::vector<std::pair<std::wstring, std::wstring>> fields_;
};

class wSqlTableDef {
 public:
  void SetName(const wchar_t* name) { name_ = name ? name : L""; }
  const std::wstring& GetName() const { return name_; }
  std::vector<wSqlColumnDef>& Columns() { return columns_; }
  const std::vector<wSqlColumnDef>& Columns() const { return columns_; }
  std::vector<wSqlMultiIndexDef>& Indices() { return indices_; }
  const std::vector<wSqlMultiIndexDef>& Indices() const { return indices_; }
  std::vector<wSqlMultiForeignKeyDef>& ForeignKeys() { return foreignKeys_; }
  const std::vector<wSqlMultiForeignKeyDef>& ForeignKeys() const { return foreignKeys_; }

 private:
  std::wstring name_;
  std::vector<wSqlColumnDef> columns_;
  std::vector<wSqlMultiIndexDef> indices_;
  std::vector<wSqlMultiForeignKeyDef> foreignKeys_;
};

namespace zavplat {
struct SqlConnection;
struct SqlCursor;
}  // namespace zavplat

// A prepared statement. Copies share the one compiled statement.
class wSqlStatement {
 public:
  wSqlStatement() = default;

  // Parameters are numbered from 1.
  void bind(int param, int value);
  void bind(int param, int64_t value);
  void bind(int param, long long value) { bind(param, static_cast<int64_t>(value)); }
  void bind(int param, double value);
  void bind(int param, const wchar_t* text);  // null binds NULL
  void bind(int param, const std::wstring& text) { bind(param, text.c_str()); }
  void bind(int param, const char* utf8);     // null binds NULL
  void bind(int param, const unsigned char* bytes, int length);
  void bind(int param, const wSqlVariant& value);
  void bindNull(int param);

  // Runs the statement once; resets it and clears its bindings also when it fails.
  // Returns the number of rows changed.
  int execDML();
  void reset();
  int parameterCount() const;
  bool isValid() const { return cursor_ != nullptr; }

 private:
  friend class wSqlDB;
  explicit wSqlStatement(std::shared_ptr<zavplat::SqlCursor> cursor) : cursor_(std::move(cursor)) {}
  std::shared_ptr<zavplat::SqlCursor> cursor_;
};

// The rows of a query, positioned on the current row. Copies share the one cursor.
class wSqlQuery {
 public:
  wSqlQuery() = default;

  bool eof() const;
  void nextRow();
  void finalize();

  int numFields() const;
  std::wstring fieldName(int field) const;
  int fieldIndex(const wchar_t* name) const;  // throws for an unknown column
  int fieldIndex(const char* utf8) const;
  wSqlVariantType fieldDataType(int field) const;

  bool fieldIsNull(int field) const;
  bool fieldIsNull(const wchar_t* name) const { return fieldIsNull(fieldIndex(name)); }
  bool fieldIsNull(const char* name) const { return fieldIsNull(fieldIndex(name)); }

  // The default is returned for NULL only.
  int getIntField(int field, int nullDefault = 0) const;
  int getIntField(const wchar_t* name, int nullDefault = 0) const { return getIntField(fieldIndex(name), nullDefault); }
  int getIntField(const char* name, int nullDefault = 0) const { return getIntField(fieldIndex(name), nullDefault); }
  int64_t getInt64Field(int field, int64_t nullDefault = 0) const;
  int64_t getInt64Field(const wchar_t* name, int64_t nullDefault = 0) const { return getInt64Field(fieldIndex(name), nullDefault); }
  double getFloatField(int field, double nullDefault = 0.0) const;
  double getFloatField(const wchar_t* name, double nullDefault = 0.0) const { return getFloatField(fieldIndex(name), nullDefault); }
  double getFloatField(const char* name, double nullDefault = 0.0) const { return getFloatField(fieldIndex(name), nullDefault); }
  std::wstring getStringField(int field, const wchar_t* nullDefault = L"") const;
  std::wstring getStringField(const wchar_t* name, const wchar_t* nullDefault = L"") const { return getStringField(fieldIndex(name), nullDefault); }
  std::wstring getStringField(const char* name, const wchar_t* nullDefault = L"") const { return getStringField(fieldIndex(name), nullDefault); }
  wSqlVariant getVariant(int field) const;
  wSqlVariant getVariant(const wchar_t* name) const { return getVariant(fieldIndex(name)); }
  wSqlVariant getVariant(const char* name) const { return getVariant(fieldIndex(name)); }
  // The bytes stay valid until the next row; length gets their count.
  const unsigned char* getBlobField(int field, int& length) const;
  const unsigned char* getBlobField(const wchar_t* name, int& length) const { return getBlobField(fieldIndex(name), length); }
  const unsigned char* getBlobField(const char* name, int& length) const { return getBlobField(fieldIndex(name), length); }

 private:
  friend class wSqlDB;
  explicit wSqlQuery(std::shared_ptr<zavplat::SqlCursor> cursor) : cursor_(std::move(cursor)) {}
  void checkRow(int field) const;
  std::shared_ptr<zavplat::SqlCursor> cursor_;
};

class wSqlDB {
 public:
  wSqlDB();
  virtual ~wSqlDB();
  wSqlDB(const wSqlDB&) = delete;
  wSqlDB& operator=(const wSqlDB&) = delete;

  // Opens an existing database for reading and writing; a missing file is an error.
  void open(const wchar_t* path);
  // flags: SQLite's open flags (1 read-only, 2 read-write, 4 create; 6 = read-write and create).
  void open_v2(const wchar_t* path, int flags, const char* vfs = nullptr);
  bool databaseOpened() const;
  void close();

  // temporary: 1 for a temporary table; ifNotExists: 1 leaves an existing table alone.
  // The table and its indexes are created together or not at all.
  void createTable(const wSqlTableDef* def, int temporary = 0, int ifNotExists = 1);
  bool tableExists(const wchar_t* name) const;

  wSqlStatement compileStatement(const wchar_t* sql);
  wSqlStatement compileStatement(const char* utf8);
  wSqlQuery execQuery(const wchar_t* sql);
  wSqlQuery execQuery(const char* utf8);
  int execDML(const wchar_t* sql);
  int execDML(const char* utf8);

  void beginTransaction(EnumTransactionMode mode = TransactionMode_Deferred);
  void commitTransaction();
  void rollback();
  bool inTransaction() const;

  // Copies the whole database into the file at path (replacing what the file held).
  void backup(const wchar_t* path);

 private:
  std::shared_ptr<zavplat::SqlConnection> conn_;
};

namespace zavplat {
// "name" with embedded double quotes doubled, in UTF-8: the only way a name enters SQL text.
std::string SqlQuoteIdentifier(std::wstring_view name);
std::wstring SqlQuoteIdentifierW(std::wstring_view name);
}  // namespace zavplat
