#include <afx.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

template <class Map, class K, class V>
std::vector<K> Keys(const Map& m) {
  std::vector<K> keys;
  K k;
  V v;
  for (POSITION pos = m.GetStartPosition(); pos;) {
    m.GetNextAssoc(pos, k, v);
    keys.push_back(k);
  }
  return keys;
}

TEST(CMap, IntegerHashIsMfcsDefault) {
  // h(k) = 16807 * k for small non-negative k.
  EXPECT_EQ(HashKey<int>(1), 16807u);
  EXPECT_EQ(HashKey<int>(0), 0u);
  EXPECT_EQ(HashKey<int>(200000), 1213916353u);  // 16807 * 72227 - 2836 * 1
  EXPECT_EQ(HashKey<int>(-1), 2147466840u);       // -16807 + 2^31 - 1
  EXPECT_EQ(HashKey<long long>(0x100000001LL), HashKey<int>(1) ^ HashKey<int>(1));
  EXPECT_EQ(HashKey<unsigned long long>(0x500000003ULL), HashKey<int>(3));  // low 32 bits
}

TEST(CMap, IntKeysIterateBucketByBucketNewestFirst) {
  // With 17 buckets, key k (< 127773) lands in bucket 16807k % 17 = 11k % 17:
  // 1->11 2->5 3->16 4->10 5->4 18->11 35->11 0->0 17->0.
  CMap<int, int, int, int> m;
  for (int k : {1, 2, 3, 4, 5, 18, 35, 0, 17}) m[k] = k * 10;
  EXPECT_EQ((Keys<decltype(m), int, int>(m)), (std::vector<int>{17, 0, 5, 2, 4, 35, 18, 1, 3}));
  EXPECT_EQ(m.GetCount(), 9);

  // Removing from the middle of a chain keeps the others' order; re-adding goes to the head.
  EXPECT_TRUE(m.RemoveKey(18));
  EXPECT_FALSE(m.RemoveKey(18));
  m.SetAt(18, 0);
  EXPECT_EQ((Keys<decltype(m), int, int>(m)), (std::vector<int>{17, 0, 5, 2, 4, 18, 35, 1, 3}));

  // Setting an existing key keeps its place.
  m.SetAt(1, 99);
  int v = 0;
  EXPECT_TRUE(m.Lookup(1, v));
  EXPECT_EQ(v, 99);
  EXPECT_EQ((Keys<decltype(m), int, int>(m)).back(), 3);
}

TEST(CMap, TableSizeDecidesTheOrderAndSurvivesRemoveAll) {
  CMap<int, int, int, int> m;
  m.InitHashTable(997);
  for (int k : {1, 2, 3}) m[k] = 0;
  // 16807 % 997 = 857: 1->857, 2->717, 3->577.
  EXPECT_EQ((Keys<decltype(m), int, int>(m)), (std::vector<int>{3, 2, 1}));
  m.RemoveAll();
  EXPECT_EQ(m.GetStartPosition(), nullptr);
  EXPECT_EQ(m.GetHashTableSize(), 997u);
  int v;
  EXPECT_FALSE(m.Lookup(1, v));
}

TEST(CMap, StringKeysUseMfcsStringHash) {
  // h("a") = 97, h("b") = 98, h("ab") = 97*33+98 = 3299, h("ba") = 98*33+97 = 3331;
  // buckets (mod 17): a->12, b->13, ab->1, ba->16.
  EXPECT_EQ(HashKey<LPCTSTR>(L"ab"), 3299u);
  EXPECT_EQ(HashKey<const CString&>(CString(L"ab")), 3299u);
  CMapStringToString m;
  for (const wchar_t* k : {L"b", L"ba", L"a", L"ab"}) m.SetAt(k, CString(k) + L"!");
  EXPECT_EQ((Keys<CMapStringToString, CString, CString>(m)), (std::vector<CString>{L"ab", L"a", L"b", L"ba"}));
  CString value;
  EXPECT_TRUE(m.Lookup(L"ba", value));
  EXPECT_EQ(value, L"ba!");
  EXPECT_FALSE(m.Lookup(L"BA", value));

  CMap<CString, const CString&, int, int> byRef;
  byRef[CString(L"ba")] = 1;
  byRef[CString(L"ab")] = 2;
  EXPECT_EQ((Keys<decltype(byRef), CString, int>(byRef)), (std::vector<CString>{L"ab", L"ba"}));
}

TEST(CMap, PLookupAndPairWalk) {
  CMap<unsigned long long, unsigned long long, double, double> m;
  m[(2ULL << 32) | 5] = 1.5;
  auto* p = m.PLookup((2ULL << 32) | 5);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->value, 1.5);
  EXPECT_EQ(m.PLookup(5), nullptr);
  int n = 0;
  for (auto* q = m.PGetFirstAssoc(); q; q = m.PGetNextAssoc(q)) ++n;
  EXPECT_EQ(n, 1);
}

TEST(CArray, GrowsInsertsAndRemovesAsMfc) {
  CArray<int, int> a;
  EXPECT_EQ(a.Add(5), 0);
  EXPECT_EQ(a.Add(6), 1);
  a.InsertAt(4, 9);  // past the end: grows with zeros first
  EXPECT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a[2], 0);
  EXPECT_EQ(a[4], 9);
  a.InsertAt(0, 1, 2);
  a.RemoveAt(1, 2);
  EXPECT_EQ(a[0], 1);
  EXPECT_EQ(a[1], 6);
  a.SetAtGrow(7, a[0]);
  EXPECT_EQ(a.GetUpperBound(), 7);
  EXPECT_EQ(a[7], 1);
  EXPECT_THROW(a.GetAt(8), std::out_of_range);
  CArray<int, int> b;
  b.Copy(a);
  EXPECT_EQ(b.Append(a), 8);
  EXPECT_EQ(b.GetCount(), 16);
  a.SetSize(2, 16);
  EXPECT_EQ(a.GetSize(), 2);

  CStringArray s;
  s.Add(L"a");
  s.Add(CString(L"b"));
  EXPECT_EQ(s[1], L"b");
  s.RemoveAll();
  EXPECT_TRUE(s.IsEmpty());
}

TEST(CList, PositionsWalkBothWays) {
  CList<int, int> l;
  l.AddTail(2);
  l.AddHead(1);
  POSITION three = l.AddTail(3);
  l.InsertBefore(three, 25);
  l.InsertAfter(three, 4);
  std::vector<int> forward, backward;
  for (POSITION p = l.GetHeadPosition(); p;) forward.push_back(l.GetNext(p));
  for (POSITION p = l.GetTailPosition(); p;) backward.push_back(l.GetPrev(p));
  EXPECT_EQ(forward, (std::vector<int>{1, 2, 25, 3, 4}));
  EXPECT_EQ(backward, (std::vector<int>{4, 3, 25, 2, 1}));
  POSITION found = l.Find(25);
  ASSERT_NE(found, nullptr);
  l.RemoveAt(found);
  EXPECT_EQ(l.Find(25), nullptr);
  EXPECT_EQ(l.GetCount(), 4);
  EXPECT_EQ(l.RemoveHead(), 1);
  EXPECT_EQ(l.RemoveTail(), 4);
  EXPECT_EQ(l.GetAt(l.FindIndex(1)), 3);
}

}  // namespace
