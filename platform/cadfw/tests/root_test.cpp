#include <cstring>
#include <memory>

#include "test_support.h"

using zavplat::Transcript;

TEST_F(Framework, QueryAnswersForTheClassAndItsSubclassesOnly) {
  TestBlock b;
  EXPECT_EQ(b.queryX(m4vDbBlock::desc()), &b);
  EXPECT_EQ(b.queryX(vDrawDbObject::desc()), &b);
  EXPECT_EQ(b.queryX(m4vDbInsert::desc()), nullptr);
  EXPECT_TRUE(b.isKindOf(m4vDbBlockMesh::desc()));
  EXPECT_EQ(b.getClassName(), CString(L"TestBlock"));
  EXPECT_EQ(TestBlock::desc()->myParent(), m4vDbBlockMesh::desc());
}

TEST_F(Framework, SecondRegistrationShowsTheBoxAndKeepsTheFirstDescriptor) {
  vDrawRxClass* first = TestBlock::desc();
  vDrawRxClass* again = newM4vRxClass(L"TestBlock", m4vDbBlock::desc(), nullptr, L"", 0);
  EXPECT_EQ(again, first);
  EXPECT_EQ(first->myParent(), m4vDbBlockMesh::desc());
  EXPECT_TRUE(Transcript::Instance().ContainsInOrder({{L"msgbox", L"Class [\"TestBlock\"] is already initialized."}}));
}

TEST_F(Framework, RemovingAnUnknownClassShowsNotInitialized) {
  deleteM4vRxClass(CString(L"NoSuchClass"));
  EXPECT_TRUE(Transcript::Instance().ContainsInOrder({{L"msgbox", L"Class [\"NoSuchClass\"] is not initialized yet."}}));
}

TEST_F(Framework, SmartPointerOfAnotherClassStaysEmpty) {
  vDrawRxObjectPtr ins(new m4vDbInsert());
  vDrawSmartPtr<TestBlock> wrong(ins);
  EXPECT_FALSE(wrong);
  vDrawSmartPtr<vDrawDbEntity> right(ins);
  ASSERT_TRUE(right);
  EXPECT_EQ(ins->numRefs(), 2);
}

TEST_F(Framework, ReferenceCountDeletesWithTheLastHolder) {
  static int destroyed = 0;
  struct Probe : TestBlock {
    ~Probe() override { ++destroyed; }
  };
  destroyed = 0;
  {
    vDrawRxObjectPtr p(new Probe());
    vDrawRxObjectPtr q = p;
    EXPECT_EQ(p->numRefs(), 2);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST_F(Framework, CloneCopiesThroughMemoryAtTheCurrentVersion) {
  TestBlock src;
  src.length = 4321;
  src.added = 99;
  vDrawSmartPtr<TestBlock> copy(src.clone());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), &src);
  EXPECT_EQ(copy->length, 4321);
  EXPECT_EQ(copy->added, 99);  // a field past version 101 survives the copy
  EXPECT_EQ(copy->database(), nullptr);
}

TEST_F(Framework, PoolCountsWhatItServes) {
  auto* pool = vDrawDbObject::getMempool();
  std::size_t before = pool->Outstanding();
  void* p = pool->Alloc(64);
  EXPECT_EQ(pool->Outstanding(), before + 1);
  pool->Free(p, 64);
  EXPECT_EQ(pool->Outstanding(), before);
}

// Serializer
TEST(Serializer, TypedValuesRoundTrip) {
  m4vSerializeFilter f;
  f << std::int32_t(-5) << std::uint32_t(7) << 1.5f << 2.25 << true << CString(L"楼层 A");
  f.WriteWString(L"wide");
  const char raw[3] = {1, 2, 3};
  f.WriteBytes(raw, 3);
  f.SetToRead();
  std::int32_t i = 0;
  std::uint32_t u = 0;
  float fl = 0;
  double d = 0;
  bool b = false;
  CString t, w;
  char back[3] = {};
  f >> i >> u >> fl >> d >> b >> t;
  EXPECT_TRUE(f.ReadWString(w));
  EXPECT_TRUE(f.ReadBytes(back, 3));
  EXPECT_FALSE(f.IsBad());
  EXPECT_EQ(i, -5);
  EXPECT_EQ(u, 7u);
  EXPECT_EQ(fl, 1.5f);
  EXPECT_EQ(d, 2.25);
  EXPECT_TRUE(b);
  EXPECT_EQ(t, CString(L"楼层 A"));
  EXPECT_EQ(w, CString(L"wide"));
  EXPECT_EQ(back[2], 3);
  EXPECT_TRUE(f.AtEnd());
}

TEST(Serializer, AMismatchedReadFailsAndLeavesTheValue) {
  m4vSerializeFilter f;
  f << 3.0;
  f.SetToRead();
  std::int32_t i = 42;
  f >> i;
  EXPECT_TRUE(f.IsBad());
  EXPECT_EQ(i, 42);
  std::int32_t past = 11;
  m4vSerializeFilter empty;
  empty.SetToRead();
  empty >> past;
  EXPECT_TRUE(empty.IsBad());
  EXPECT_EQ(past, 11);
}

TEST(Serializer, OldVersionStreamsKeepLaterFieldsAtTheirDefaults) {
  struct Case { int version; int expectAdded; };
  for (Case c : {Case{100, 7}, Case{101, 55}, Case{146, 55}}) {
    m4vSerializeFilter out(true, c.version);
    TestBlock writer;
    writer.length = 2500;
    writer.added = 55;
    if (c.version >= 101) {
      writer.serialize(out);
    } else {
      // What a writer of that version stored: the block's part and the old field only.
      out << false << CString(L"") << std::int32_t(2500);
    }
    out.SetToRead();
    TestBlock reader;
    reader.serialize(out);
    EXPECT_FALSE(out.IsBad()) << c.version;
    EXPECT_EQ(reader.length, 2500) << c.version;
    EXPECT_EQ(reader.added, c.expectAdded) << c.version;
  }
}

TEST(Serializer, CountsTheStreamCannotHoldFailTheReadWithoutTakingMemory) {
  // A stream of one tag, a count of 2^32-1 and four bytes.
  auto claiming = [](zavplat::SerialTag tag) {
    auto* f = new m4vSerializeFilter(true);
    const std::uint8_t bytes[] = {static_cast<std::uint8_t>(tag), 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4};
    f->buffer()->bytes().assign(std::begin(bytes), std::end(bytes));
    f->SetToRead();
    return std::unique_ptr<m4vSerializeFilter>(f);
  };
  // A mesh whose point list claims 2^31-1 points: an empty mesh's stored form ends with the
  // counts of its points and its parameters (an Int32 tag and value each).
  auto meshClaimingPoints = [] {
    m4vDbMeshEntity mesh;
    m4vSerializeFilter out(true);
    mesh.serialize(out);
    auto& b = out.buffer()->bytes();
    const std::size_t pointCount = b.size() - 5 - 4;
    const std::uint32_t huge = 0x7FFFFFFF;
    std::memcpy(b.data() + pointCount, &huge, sizeof huge);
    out.SetToRead();
    m4vDbMeshEntity back;
    back.serialize(out);
    return out.IsBad() && back.points.empty();
  };
  struct Case {
    const char* what;
    std::function<bool()> refused;
  };
  const Case cases[] = {
      {"text", [&] {
         CString v(L"kept");
         auto f = claiming(zavplat::SerialTag::Text);
         *f >> v;
         return f->IsBad() && v == CString(L"kept");
       }},
      {"wide text", [&] {
         CString v(L"kept");
         auto f = claiming(zavplat::SerialTag::WText);
         return !f->ReadWString(v) && f->IsBad() && v == CString(L"kept");
       }},
      {"raw bytes", [&] {
         std::vector<std::uint8_t> v{7};
         auto f = claiming(zavplat::SerialTag::Bytes);
         return !f->ReadBytes(v) && f->IsBad() && v == std::vector<std::uint8_t>{7};
       }},
      {"mesh point list", meshClaimingPoints},
  };
  for (const Case& c : cases) EXPECT_TRUE(RunsWithinMemoryLimit(c.refused)) << c.what;
}
