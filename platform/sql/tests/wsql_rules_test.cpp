// The wrapper's rules: bound values stay data, in-memory databases, bindings cleared after each
// row, untyped columns keep their storage class, nested transactions refused, unknown columns, backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "win32/codepage.h"
#include "zav_sql/wsql.h"

namespace fs = std::filesystem;

namespace {

wSqlTableDef MakeTable(const wchar_t* name, std::vector<std::pair<const wchar_t*, int>> cols) {
  wSqlTableDef def;
  def.SetName(name);
  for (auto& [col, type] : cols) {
    wSqlColumnDef c;
    c.SetMajorInfo(col, type);
    def.Columns().push_back(c);
  }
  return def;
}

class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() / ("wsql_test_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  // Wide for the wrapper, UTF-8 for the file system (the test locale is "C").
  std::wstring File(const std::wstring& name) const {
    return zavplat::Utf8ToWide(path_.string() + "/" + zavplat::WideToUtf8(name));
  }
  static fs::path Native(const std::wstring& path) { return fs::path(zavplat::WideToUtf8(path)); }

 private:
  fs::path path_;
  static inline int counter_ = 0;
};

wSqlDB* OpenMemory(wSqlDB& db) {
  db.open_v2(L"", 6, nullptr);
  return &db;
}

}  // namespace

TEST(WSqlRules, ValuesWithQuotesAndSqlTextStayData) {
  wSqlDB db;
  OpenMemory(db);
  auto def = MakeTable(L"tblName", {{L"Name", wSqlVariantType_Text}});
  db.createTable(&def, 0, 1);
  const std::vector<std::wstring> values = {
      L"O'Neil", L"a\"b", L"x'); DROP TABLE tblName; --", L"热轧等边角钢 'L20x3'", L"", L"%_"};
  auto st = db.compileStatement(L"INSERT INTO tblName VALUES (?1)");
  for (const auto& v : values) {
    st.bind(1, v.c_str());
    st.execDML();
  }
  auto q = db.execQuery("SELECT Name FROM tblName ORDER BY rowid");
  for (const auto& v : values) {
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.getStringField(L"Name", L"?"), v);
    q.nextRow();
  }
  EXPECT_TRUE(q.eof());
  EXPECT_TRUE(db.tableExists(L"tblName"));
}

TEST(WSqlRules, QuotedTableNamesWithQuotesAndChineseWork) {
  wSqlDB db;
  OpenMemory(db);
  for (const wchar_t* name : {L"热轧等边角钢规格 GB9787-88", L"we\"ird 'name", L"tblSlabHoleInfo"}) {
    auto def = MakeTable(name, {{L"ID", wSqlVariantType_Integer}});
    db.createTable(&def, 0, 1);
    std::string quoted = zavplat::SqlQuoteIdentifier(name);
    db.execDML(("INSERT INTO " + quoted + " VALUES (7)").c_str());
    auto q = db.execQuery(("SELECT * FROM " + quoted).c_str());
    ASSERT_FALSE(q.eof()) << quoted;
    EXPECT_EQ(q.getIntField("ID", 0), 7);
  }
  EXPECT_EQ(zavplat::SqlQuoteIdentifier(L"a\"b"), "\"a\"\"b\"");
}

TEST(WSqlRules, MoreThanOneStatementInATextIsRefused) {
  wSqlDB db;
  OpenMemory(db);
  EXPECT_THROW(db.execQuery("SELECT 1; SELECT 2"), wSqlException);
  EXPECT_THROW(db.compileStatement(L"SELECT 1; DROP TABLE x"), wSqlException);
  EXPECT_NO_THROW(db.execQuery("SELECT 1;  "));
}

TEST(WSqlRules, QueryFiltersMayQuoteStringsWithDoubleQuotes) {
  wSqlDB db;
  OpenMemory(db);
  db.execDML("CREATE TABLE u (Name TEXT, Kind INTEGER, Weight REAL)");
  db.execDML("INSERT INTO u VALUES ('abcd', 1, 20), ('abce', 2, 20), ('xyz', 1, 20)");
  auto q = db.execQuery(
      "SELECT count(*) AS n FROM u WHERE [Name] like \"%bc%\"AND[Kind] =1 AND[Weight] <=25.00 ");
  EXPECT_EQ(q.getIntField("n"), 1);
}

TEST(WSqlRules, EmptyPathOpensPrivateMemoryDatabases) {
  wSqlDB a, b;
  a.open_v2(L"", 6, nullptr);
  b.open_v2(nullptr, 1, nullptr);  // even read-only flags give a writable private database
  ASSERT_TRUE(a.databaseOpened());
  auto def = MakeTable(L"t", {{L"v", wSqlVariantType_Integer}});
  a.createTable(&def, 0, 1);
  EXPECT_TRUE(a.tableExists(L"t"));
  EXPECT_FALSE(b.tableExists(L"t"));
  auto q = a.execQuery("PRAGMA database_list");
  EXPECT_EQ(q.getStringField("file", L"?"), L"");  // no file behind it
  a.close();
  EXPECT_FALSE(a.databaseOpened());
  EXPECT_THROW(a.execQuery("SELECT 1"), wSqlException);
}

TEST(WSqlRules, ExecDmlClearsBindingsSoUnboundColumnsAreNull) {
  wSqlDB db;
  OpenMemory(db);
  auto def = MakeTable(L"t", {{L"a", wSqlVariantType_Integer}, {L"b", wSqlVariantType_Text}});
  db.createTable(&def, 0, 1);
  auto st = db.compileStatement("REPLACE INTO \"t\" Values (?1,?2)");
  st.bind(1, 1);
  st.bind(2, L"first");
  st.execDML();
  st.bind(1, 2);  // column 2 left unbound
  st.execDML();
  auto q = db.execQuery("SELECT * FROM t ORDER BY a");
  EXPECT_EQ(q.getStringField(L"b"), L"first");
  q.nextRow();
  EXPECT_EQ(q.getIntField(L"a"), 2);
  EXPECT_TRUE(q.fieldIsNull(L"b"));
}

TEST(WSqlRules, FailedRowLeavesStatementReadyAndUnbound) {
  wSqlDB db;
  OpenMemory(db);
  db.execDML("CREATE TABLE t (a INTEGER UNIQUE, b TEXT)");
  auto st = db.compileStatement("INSERT INTO t VALUES (?1,?2)");
  st.bind(1, 1);
  st.bind(2, L"x");
  st.execDML();
  st.bind(1, 1);
  st.bind(2, L"dup");
  try {
    st.execDML();
    FAIL() << "duplicate accepted";
  } catch (const wSqlException& e) {
    EXPECT_NE(e.errorCode(), 0);
    EXPECT_NE(std::wstring(e.errorMessage()), L"");
  }
  st.bind(1, 2);
  EXPECT_EQ(st.execDML(), 1);
  auto q = db.execQuery("SELECT b FROM t WHERE a = 2");
  EXPECT_TRUE(q.fieldIsNull("b"));  // "dup" did not carry over
}

TEST(WSqlRules, UntypedColumnKeepsEachValuesStorageClass) {
  wSqlDB db;
  OpenMemory(db);
  wSqlTableDef def = MakeTable(L"prePara", {{L"ParaMacro", wSqlVariantType_Integer}});
  wSqlColumnDef val;
  val.SetMajorInfo(L"ParaVal", wSqlVariantType_Null);
  val.SetDeclareType(L"VARIANT");
  def.Columns().push_back(val);
  db.createTable(&def, 0, 1);

  const unsigned char bytes[] = {0, 1, 2};
  struct Case {
    const char* what;
    wSqlVariant value;
    wSqlVariantType stored;
  };
  const std::vector<Case> cases = {
      {"text of an integer", wSqlVariant(L"12"), wSqlVariantType_Text},
      {"text of a real", wSqlVariant(L"1.5"), wSqlVariantType_Text},
      {"array text", wSqlVariant(L"3,4,5,6"), wSqlVariantType_Text},
      {"integer", wSqlVariant(12), wSqlVariantType_Integer},
      {"real", wSqlVariant(1.5), wSqlVariantType_Float},
      {"blob", wSqlVariant(bytes, 3), wSqlVariantType_Blob},
      {"null", wSqlVariant(), wSqlVariantType_Null},
  };
  auto st = db.compileStatement(L"REPLACE INTO prePara Values (?1,?2)");
  for (size_t i = 0; i < cases.size(); ++i) {
    st.bind(1, static_cast<int>(i));
    st.bind(2, cases[i].value);
    st.execDML();
  }
  auto q = db.execQuery("SELECT * FROM prePara ORDER BY ParaMacro");
  for (const auto& c : cases) {
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldDataType(1), c.stored) << c.what;
    EXPECT_TRUE(q.getVariant(L"ParaVal") == c.value) << c.what;
    q.nextRow();
  }
}

// Transactions do not nest: a second begin is refused with a clear error and never rolls the
// open transaction back, so its work can still be committed (or rolled back by its owner).
TEST(WSqlRules, BeginWhileATransactionIsOpenFailsAndKeepsItsWork) {
  wSqlDB db;
  OpenMemory(db);
  auto def = MakeTable(L"t", {{L"a", wSqlVariantType_Integer}});
  db.createTable(&def, 0, 1);
  for (EnumTransactionMode second : {TransactionMode_Deferred, TransactionMode_Immediate, TransactionMode_Exclusive}) {
    db.execDML("DELETE FROM t");
    db.beginTransaction(TransactionMode_Deferred);
    auto st = db.compileStatement("INSERT INTO t VALUES (?1)");
    st.bind(1, 1);
    st.execDML();
    try {
      db.beginTransaction(second);
      ADD_FAILURE() << "a second begin must fail";
    } catch (const wSqlException& e) {
      EXPECT_EQ(e.errorCode(), 1);
      EXPECT_NE(std::wstring(e.errorMessage()).find(L"already open"), std::wstring::npos);
    }
    ASSERT_TRUE(db.inTransaction());
    st.bind(1, 2);
    st.execDML();
    db.commitTransaction();
    EXPECT_FALSE(db.inTransaction());
    auto q = db.execQuery("SELECT group_concat(a) AS v FROM t");
    EXPECT_EQ(q.getStringField("v"), L"1,2");
  }
  // The owner can still roll its work back after the refusal.
  db.beginTransaction(TransactionMode_Deferred);
  db.execDML("INSERT INTO t VALUES (3)");
  EXPECT_THROW(db.beginTransaction(TransactionMode_Deferred), wSqlException);
  db.rollback();
  EXPECT_EQ(db.execQuery("SELECT count(*) AS n FROM t").getIntField("n", -1), 2);
}

TEST(WSqlRules, CommitWithoutTransactionThrows) {
  wSqlDB db;
  OpenMemory(db);
  EXPECT_THROW(db.commitTransaction(), wSqlException);
  EXPECT_NO_THROW(db.rollback());
}

TEST(WSqlRules, UnknownColumnThrowsAndDefaultsApplyToNullOnly) {
  wSqlDB db;
  OpenMemory(db);
  db.execDML("CREATE TABLE t (i INTEGER, r REAL, s TEXT, n)");
  db.execDML("INSERT INTO t VALUES (0, 0.0, '', NULL)");
  auto q = db.execQuery(L"SELECT * FROM [t]");
  EXPECT_THROW(q.getIntField("missing", 5), wSqlException);
  EXPECT_THROW(q.getFloatField(L"missing", 5.0), wSqlException);
  EXPECT_THROW(q.getStringField(L"missing", L"d"), wSqlException);
  EXPECT_THROW(q.getVariant(L"missing"), wSqlException);
  EXPECT_THROW(q.fieldIsNull(L"missing"), wSqlException);
  int len = 0;
  EXPECT_THROW(q.getBlobField(L"missing", len), wSqlException);
  // present zero values are not replaced by the default
  EXPECT_EQ(q.getIntField(L"i", 5), 0);
  EXPECT_EQ(q.getFloatField(L"r", 5.0), 0.0);
  EXPECT_EQ(q.getStringField(L"s", L"d"), L"");
  // NULL gives the default
  EXPECT_EQ(q.getIntField(L"n", 5), 5);
  EXPECT_EQ(q.getFloatField(L"n", 5.0), 5.0);
  EXPECT_EQ(q.getStringField(L"n", L"d"), L"d");
  // names compare without case, as SQL does
  EXPECT_EQ(q.fieldIndex(L"S"), 2);
  q.nextRow();
  EXPECT_TRUE(q.eof());
  EXPECT_THROW(q.getIntField(L"i", 0), wSqlException);  // no current row
}

TEST(WSqlRules, BackupWritesAFileThatOpens) {
  TempDir dir;
  const std::wstring path = dir.File(L"dsnModel.zdb");
  {
    std::ofstream old{TempDir::Native(path)};
    old << "not a database";
  }
  wSqlDB db;
  OpenMemory(db);
  auto def = MakeTable(L"dsnConfig", {{L"Name", wSqlVariantType_Text}, {L"Value", wSqlVariantType_Text}});
  db.createTable(&def, 0, 1);
  auto st = db.compileStatement(L"REPLACE INTO dsnConfig Values (?1,?2)");
  st.bind(1, "版本号");
  st.bind(2, L"20220224");
  st.execDML();
  db.backup(path.c_str());
  db.close();
  EXPECT_FALSE(fs::exists(TempDir::Native(path + L".wsql-part")));

  wSqlDB file;
  file.open_v2(path.c_str(), 1, nullptr);
  auto q = file.execQuery("SELECT * FROM [dsnConfig]");
  ASSERT_FALSE(q.eof());
  EXPECT_EQ(q.getStringField(L"Name"), L"版本号");
  EXPECT_EQ(q.getStringField(L"Value"), L"20220224");
  // read-only really is read-only
  EXPECT_THROW(file.execDML("DELETE FROM dsnConfig"), wSqlException);
}

TEST(WSqlRules, OpenOfAMissingFileFailsWithoutCreatingIt) {
  TempDir dir;
  const std::wstring path = dir.File(L"洞口信息.zdb");
  wSqlDB db;
  EXPECT_THROW(db.open(path.c_str()), wSqlException);
  EXPECT_THROW(db.open_v2(path.c_str(), 1, nullptr), wSqlException);
  EXPECT_FALSE(fs::exists(TempDir::Native(path)));
  EXPECT_FALSE(db.databaseOpened());
  db.open_v2(path.c_str(), 6, nullptr);  // read-write and create
  EXPECT_TRUE(db.databaseOpened());
  db.execDML("CREATE TABLE t (a)");
  db.close();
  EXPECT_TRUE(fs::exists(TempDir::Native(path)));
  db.open(path.c_str());
  EXPECT_TRUE(db.tableExists(L"t"));
}
