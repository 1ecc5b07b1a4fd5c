// Table definitions, blobs, variants and the query cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zav_sql/wsql.h"

namespace {

wSqlColumnDef Col(const wchar_t* name, int type, bool key = false) {
  wSqlColumnDef c;
  c.SetMajorInfo(name, type);
  if (key) c.SetPrimaryKey(1);
  return c;
}

wSqlMultiIndexDef UniqueIndex(const wchar_t* name, std::vector<const wchar_t*> cols) {
  wSqlMultiIndexDef idx;
  for (auto* c : cols) idx.AddColInfo(c, 0, L"");
  idx.SetUnique(1);
  idx.SetToHasIndex(1);
  idx.SetName(name);
  return idx;
}

int CountRows(wSqlDB& db, const char* table) {
  auto q = db.execQuery((std::string("SELECT count(*) AS n FROM ") + table).c_str());
  return q.getIntField("n", -1);
}

}  // namespace

TEST(WSqlTables, KeysAndUniqueIndexesMakeReplaceKeepOneRow) {
  wSqlDB db;
  db.open_v2(L"", 6, nullptr);

  wSqlTableDef flr;
  flr.SetName(L"preFlr");
  flr.Columns() = {Col(L"FlrNo", 1), Col(L"Height", 2)};
  flr.Indices().push_back(UniqueIndex(L"idx_preFlr_Flr", {L"FlrNo"}));
  db.createTable(&flr, 0, 1);

  wSqlTableDef tow;
  tow.SetName(L"preFlrTow");
  tow.Columns() = {Col(L"TowNo", 1), Col(L"FlrNo", 1), Col(L"Prop", 2)};
  tow.Indices().push_back(UniqueIndex(L"idx_preFlrTow_FlrTow", {L"TowNo", L"FlrNo"}));
  wSqlMultiForeignKeyDef fk;
  fk.SetTableName(L"preFlr");
  fk.AddFieldNameAt(L"FlrNo", L"FlrNo");
  fk.SetUpdateCst(FKConstraint_Cascade);
  fk.SetDeleteCst(FKConstraint_Cascade);
  fk.SetName(L"fky_preFlrTow_Flr");
  tow.ForeignKeys().push_back(fk);
  db.createTable(&tow, 0, 1);

  wSqlTableDef node;
  node.SetName(L"preNode");
  node.Columns() = {Col(L"ID", 1, true), Col(L"X", 2)};
  db.createTable(&node, 0, 1);

  wSqlTableDef plain;
  plain.SetName(L"calNodeDisp");
  plain.Columns() = {Col(L"ID", 1), Col(L"Dx", 2)};
  db.createTable(&plain, 0, 1);

  struct Case {
    const char* table;
    int columns;
    int rowsAfterTwoEqualKeys;
  };
  // two rows with equal keys and a different last value
  for (const Case& c : {Case{"preFlr", 2, 1}, Case{"preFlrTow", 3, 1}, Case{"preNode", 2, 1},
                        Case{"calNodeDisp", 2, 2}}) {
    std::string marks = "?1";
    for (int i = 2; i <= c.columns; ++i) marks += ",?" + std::to_string(i);
    auto st = db.compileStatement((std::string("REPLACE INTO ") + c.table + " Values (" + marks + ")").c_str());
    for (double v : {1.0, 2.0}) {
      for (int i = 1; i < c.columns; ++i) st.bind(i, 1);
      st.bind(c.columns, v);
      st.execDML();
    }
    EXPECT_EQ(CountRows(db, c.table), c.rowsAfterTwoEqualKeys) << c.table;
  }
  // the later row is the one kept
  auto q = db.execQuery("SELECT Height FROM preFlr");
  EXPECT_EQ(q.getFloatField("Height"), 2.0);
  // the definitions reached the schema
  auto idx = db.execQuery("SELECT count(*) AS n FROM sqlite_master WHERE type='index' AND name='idx_preFlrTow_FlrTow'");
  EXPECT_EQ(idx.getIntField("n"), 1);
  auto fkq = db.execQuery("SELECT \"table\" AS t, on_update AS u FROM pragma_foreign_key_list('preFlrTow')");
  ASSERT_FALSE(fkq.eof());
  EXPECT_EQ(fkq.getStringField("t"), L"preFlr");
  EXPECT_EQ(fkq.getStringField("u"), L"CASCADE");
}

TEST(WSqlTables, CreatingATableTwiceKeepsItAndAFailedIndexLeavesNoTable) {
  wSqlDB db;
  db.open_v2(L"", 6, nullptr);
  wSqlTableDef t;
  t.SetName(L"a");
  t.Columns() = {Col(L"x", 1)};
  t.Indices().push_back(UniqueIndex(L"idx_shared", {L"x"}));
  db.createTable(&t, 0, 1);
  EXPECT_NO_THROW(db.createTable(&t, 0, 1));
  EXPECT_THROW(db.createTable(&t, 0, 0), wSqlException);

  wSqlTableDef b;
  b.SetName(L"b");
  b.Columns() = {Col(L"y", 1)};
  b.Indices().push_back(UniqueIndex(L"idx_b", {L"nosuchcolumn"}));
  EXPECT_THROW(db.createTable(&b, 0, 1), wSqlException);
  EXPECT_FALSE(db.tableExists(L"b"));

  wSqlTableDef empty;
  empty.SetName(L"dsnProInf");
  EXPECT_THROW(db.createTable(&empty, 0, 1), wSqlException);
  EXPECT_THROW(db.createTable(nullptr, 0, 1), wSqlException);
}

TEST(WSqlTables, DeclaredTypesFollowTheTypeCodes) {
  wSqlDB db;
  db.open_v2(L"", 6, nullptr);
  wSqlTableDef t;
  t.SetName(L"t");
  t.Columns() = {Col(L"i", 1), Col(L"r", 2), Col(L"s", 3), Col(L"b", 4), Col(L"v", 0)};
  t.Columns()[4].SetDeclareType(L"VARIANT");
  db.createTable(&t, 0, 1);
  auto q = db.execQuery("SELECT name, type FROM pragma_table_info('t') ORDER BY cid");
  for (const wchar_t* type : {L"INTEGER", L"REAL", L"TEXT", L"BLOB", L""}) {
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.getStringField("type"), type) << q.getStringField("name");
    q.nextRow();
  }
}

TEST(WSqlValues, BlobRoundTripKeepsEveryByte) {
  wSqlDB db;
  db.open_v2(L"", 6, nullptr);
  db.execDML("CREATE TABLE t (k INTEGER, b BLOB)");
  std::vector<unsigned char> bytes(300);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7);
  bytes[5] = 0;
  auto st = db.compileStatement("INSERT INTO t VALUES (?1, ?2)");
  st.bind(1, 1);
  st.bind(2, bytes.data(), static_cast<int>(bytes.size()));
  st.execDML();
  st.bind(1, 2);
  st.bind(2, bytes.data(), 0);  // an empty blob stays a blob
  st.execDML();

  auto q = db.execQuery("SELECT * FROM t ORDER BY k");
  int len = -1;
  const unsigned char* got = q.getBlobField(L"b", len);
  ASSERT_EQ(len, 300);
  EXPECT_EQ(std::vector<unsigned char>(got, got + len), bytes);
  EXPECT_EQ(q.getVariant("b").Blob(), bytes);
  q.nextRow();
  q.getBlobField("b", len);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(q.fieldDataType(1), wSqlVariantType_Blob);
}

TEST(WSqlValues, VariantStorageClassesAndConversions) {
  const unsigned char bytes[] = {'a', 0, 'b'};
  struct Case {
    const char* what;
    wSqlVariant value;
    wSqlVariantType type;
    int asInt;
    double asDouble;
    std::wstring asText;
  };
  wSqlVariant assigned;
  assigned = L"20191014";
  const std::vector<Case> cases = {
      {"null", wSqlVariant(), wSqlVariantType_Null, 0, 0.0, L""},
      {"integer", wSqlVariant(20191014), wSqlVariantType_Integer, 20191014, 20191014.0, L"20191014"},
      {"64-bit", wSqlVariant(int64_t{1} << 40), wSqlVariantType_Integer, 0, 1099511627776.0, L"1099511627776"},
      {"real", wSqlVariant(2.5), wSqlVariantType_Float, 2, 2.5, L"2.5"},
      {"text", wSqlVariant(L"梁 12"), wSqlVariantType_Text, 0, 0.0, L"梁 12"},
      {"assigned text", assigned, wSqlVariantType_Text, 20191014, 20191014.0, L"20191014"},
      {"blob", wSqlVariant(bytes, 3), wSqlVariantType_Blob, 0, 0.0, std::wstring(L"a\0b", 3)},
  };
  wSqlDB db;
  db.open_v2(L"", 6, nullptr);
  db.execDML("CREATE TABLE t (k INTEGER, v)");
  auto st = db.compileStatement("INSERT INTO t VALUES (?1, ?2)");
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(c.value.type(), c.type) << c.what;
    if (c.type != wSqlVariantType_Integer || c.asInt != 0) {
      EXPECT_EQ(c.value.Int(), c.asInt) << c.what;
    }
    EXPECT_EQ(c.value.Double(), c.asDouble) << c.what;
    EXPECT_EQ(c.value.Text(), c.asText) << c.what;
    st.bind(1, static_cast<int>(i));
    st.bind(2, c.value);
    st.execDML();
  }
  auto q = db.execQuery("SELECT v FROM t ORDER BY k");
  for (const Case& c : cases) {
    ASSERT_FALSE(q.eof());
    wSqlVariant back = q.getVariant(0);
    EXPECT_EQ(back.type(), c.type) << c.what;
    EXPECT_TRUE(back == c.value) << c.what;
    q.nextRow();
  }
}

TEST(WSqlValues, BindOverloadsStoreTheirOwnTypes) {
  wSqlDB db;
  db.open_v2(L"", 6, nullptr);
  db.execDML("CREATE TABLE t (a, b, c, d, e, f)");
  auto st = db.compileStatement(L"INSERT INTO t VALUES (?1,?2,?3,?4,?5,?6)");
  EXPECT_EQ(st.parameterCount(), 6);
  st.bind(1, 7);
  st.bind(2, int64_t{1} << 40);
  st.bind(3, 0.25);
  st.bind(4, L"宽");
  st.bind(5, "\xe7\xaa\x84");  // narrow UTF-8
  st.bindNull(6);
  st.execDML();
  EXPECT_THROW(st.bind(7, 1), wSqlException);  // no such parameter
  auto q = db.execQuery("SELECT * FROM t");
  EXPECT_EQ(q.numFields(), 6);
  EXPECT_EQ(q.fieldName(4), L"e");
  EXPECT_EQ(q.getIntField(0), 7);
  EXPECT_EQ(q.getInt64Field(1), int64_t{1} << 40);
  EXPECT_EQ(q.getFloatField(2), 0.25);
  EXPECT_EQ(q.getStringField(3), L"宽");
  EXPECT_EQ(q.getStringField(4), L"窄");
  EXPECT_TRUE(q.fieldIsNull(5));
  EXPECT_EQ(q.fieldDataType(1), wSqlVariantType_Integer);
}

TEST(WSqlValues, CopiedStatementsShareOneCompiledStatement) {
  wSqlDB db;
  db.open_v2(L"", 6, nullptr);
  db.execDML("CREATE TABLE t (a)");
  wSqlStatement st;
  EXPECT_FALSE(st.isValid());
  EXPECT_THROW(st.execDML(), wSqlException);
  st = db.compileStatement("INSERT INTO t VALUES (?1)");
  wSqlStatement copy = st;
  copy.bind(1, 3);
  st.execDML();
  auto q = db.execQuery("SELECT a FROM t");
  EXPECT_EQ(q.getIntField("a"), 3);
  // a statement outliving its closed database fails cleanly
  db.close();
  EXPECT_THROW(copy.bind(1, 4), wSqlException);
  EXPECT_THROW(q.getIntField("a"), wSqlException);
}

TEST(WSqlValues, ErrorsCarryCodeAndMessage) {
  wSqlDB db;
  db.open_v2(L"", 6, nullptr);
  try {
    db.execQuery("SELECT * FROM [tblNoSuchTable]");
    FAIL();
  } catch (const wSqlException& e) {
    EXPECT_EQ(e.errorCode(), 1);
    EXPECT_NE(std::wstring(e.errorMessage()).find(L"tblNoSuchTable"), std::wstring::npos);
    EXPECT_NE(std::string(e.what()).find("tblNoSuchTable"), std::string::npos);
  }
}
