// Arrays, maps and texts in the result files: round trips, byte layouts, damaged files.
#include "ResultFileTest.h"
#include "ghMethod.h"

namespace {

// A small record with its own layout (stands for the notation, section and force records).
struct Rec {
  int a = 0;
  float b = 0;
  void Write(CFile& f) const {
    ghResultIO::Put(f, a);
    ghResultIO::Put(f, b);
  }
  int Read(CFile& f) { return ghResultIO::Get(f, a) && ghResultIO::Get(f, b) ? 1 : 0; }
};

class ResultIOTest : public dsntest::ResultFileTest {
 protected:
  using ResultFileTest::ReadBack;
  // Reads the given bytes back from the file.
  template <class R>
  int ReadBack(const std::string& bytes, R read) {
    dsntest::WriteFile(dir_ + "/r.data", bytes);
    return ResultFileTest::ReadBack(read);
  }
  static std::string Ints(std::initializer_list<int> v) {
    std::string s;
    for (int x : v) s.append(reinterpret_cast<const char*>(&x), 4);
    return s;
  }
};

}  // namespace

TEST_F(ResultIOTest, ArraysAndTexts) {
  CArray<int, int> empty;
  EXPECT_EQ(Written([&](CFile& f) { ghMethod::WriteIntArray(f, empty); }), Ints({0}));
  CArray<double, double> d;
  d.Add(1.5);
  d.Add(-2);
  const std::string bytes = Written([&](CFile& f) { ghMethod::WriteDoubleArray(f, d); });
  CArray<double, double> back;
  ASSERT_EQ(ReadBack(bytes, [&](CFile& f) { return ghMethod::ReadDoubleArray(f, back); }), 1);
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_EQ(back[1], -2);
  EXPECT_EQ(Written([&](CFile& f) { ghMethod::WriteString(f, CString()); }), Ints({1}) + std::string(1, '\0'));
  const CString longText(std::wstring(1500, L'层').c_str());
  const std::string t = Written([&](CFile& f) { ghMethod::WriteString(f, longText); });
  CString read;
  ASSERT_EQ(ReadBack(t, [&](CFile& f) { return ghMethod::ReadString(f, read); }), 1);
  EXPECT_EQ(read.GetLength(), 1500);  // texts come back whole
}

TEST_F(ResultIOTest, MapsKeepTheirKeysAndEmptySlots) {
  CMap<ULONGLONG, ULONGLONG, float, float> ull;
  ull[(2ull << 32) + 12] = 0.5f;
  const std::string u = Written([&](CFile& f) { ghMethod::WriteULLFloatMap(f, ull); });
  const ULONGLONG key = (2ull << 32) + 12;
  float half = 0.5f;
  EXPECT_EQ(u, Ints({1}) + std::string(reinterpret_cast<const char*>(&key), 8) +
                   std::string(reinterpret_cast<const char*>(&half), 4));
  ghMethod::FloatArrayMap fm;
  fm[4] = nullptr;
  EXPECT_EQ(Written([&](CFile& f) { ghMethod::WriteFloatArrayMap(f, fm); }), Ints({1, 0}));
  ghMethod::FloatArrayMap fback;
  ASSERT_EQ(ReadBack(Ints({1, 0}), [&](CFile& f) { return ghMethod::ReadFloatArrayMap(f, fback); }), 1);
  EXPECT_EQ(fback.GetSize(), 0);
  ghResultIO::RecordArrayMap<Rec> sects;
  for (int k : {7, 3}) {
    auto* a = new CArray<Rec*, Rec*>;
    a->Add(new Rec{k, 1.0f});
    a->Add(nullptr);
    a->Add(new Rec{k + 1, 2.0f});
    sects[k] = a;
  }
  const std::string s = Written([&](CFile& f) { ghMethod::WriteSectArrayMap(f, sects); });
  ghResultIO::RecordArrayMap<Rec> sback;
  ASSERT_EQ(ReadBack(s, [&](CFile& f) { return ghMethod::ReadSectArrayMap(f, sback); }), 1);
  CArray<Rec*, Rec*>* seven = nullptr;
  ASSERT_TRUE(sback.Lookup(7, seven));
  ASSERT_EQ(seven->GetSize(), 3);
  EXPECT_EQ((*seven)[1], nullptr);  // the empty slot stays in its place
  EXPECT_EQ((*seven)[2]->a, 8);
  EXPECT_TRUE(sback.Lookup(3, seven));
  ghResultIO::DeleteRecordArrayMap(sects);
  ghResultIO::DeleteRecordArrayMap(sback);
  ghResultIO::ValueArrayMap<Rec> nl;
  auto* recs = new CArray<Rec, const Rec&>;
  recs->Add(Rec{5, 6});
  nl[9] = recs;
  const std::string n = Written([&](CFile& f) { ghMethod::WriteNLDataArrayMap(f, nl); });
  EXPECT_EQ(n.size(), 4u * 6);
  ghResultIO::ValueArrayMap<Rec> nback;
  ASSERT_EQ(ReadBack(n, [&](CFile& f) { return ghMethod::ReadNLDataArrayMap(f, nback); }), 1);
  EXPECT_EQ((*nback[9])[0].b, 6.0f);
  ghResultIO::DeleteValueArrayMap(nl);
  ghResultIO::DeleteValueArrayMap(nback);
}

TEST_F(ResultIOTest, DamagedFilesGiveEmptyContainersAndZero) {
  struct Row {
    const char* what;
    std::string bytes;
  };
  const Row rows[] = {
      {"count beyond the file", Ints({1000000, 1})},
      {"short read", Ints({3, 1, 2})},
      {"truncated count", std::string("\x01\x00", 2)},
  };
  for (const Row& r : rows) {
    CArray<int, int> a;
    a.Add(42);
    EXPECT_EQ(ReadBack(r.bytes, [&](CFile& f) { return ghMethod::ReadIntArray(f, a); }), 0) << r.what;
    EXPECT_EQ(a.GetSize(), 0) << r.what;
  }
  ghMethod::IntArrayMap m;
  EXPECT_EQ(ReadBack(Ints({2, 1, 5, 3, 1}), [&](CFile& f) { return ghMethod::ReadIntArrayMap(f, m); }), 0);
  EXPECT_EQ(m.GetSize(), 0);
  CArray<Rec*, Rec*> objs;
  EXPECT_EQ(ReadBack(Ints({2, 1, 7}), [&](CFile& f) { return ghMethod::ReadHBarArray(f, objs); }), 0);
  EXPECT_EQ(objs.GetSize(), 0);
  CString text = L"stale";
  EXPECT_EQ(ReadBack(Ints({50}) + "ab", [&](CFile& f) { return ghMethod::ReadString(f, text); }), 0);
  EXPECT_TRUE(text.IsEmpty());
}
