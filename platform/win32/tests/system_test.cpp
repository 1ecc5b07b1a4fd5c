#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <set>
#include <tuple>

namespace {

ULONGLONG g_ticks = 0;
ULONGLONG FakeTicks() { return g_ticks; }
DWORD SixProcessors() { return 6; }
GUID FixedGuid() { return GUID{0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 8}}; }

TEST(Sources, TickCountComesFromTheInjectedSource) {
  zavplat::SetTickSource(&FakeTicks);
  g_ticks = 0x100000005ULL;
  EXPECT_EQ(GetTickCount64(), 0x100000005ULL);
  EXPECT_EQ(GetTickCount(), 5u);  // wraps at 32 bits
  g_ticks += 250;
  EXPECT_EQ(GetTickCount(), 255u);
  zavplat::SetTickSource(nullptr);
  ULONGLONG a = GetTickCount64();
  EXPECT_GE(GetTickCount64(), a);
}

TEST(Sources, ProcessorCountComesFromTheInjectedSource) {
  zavplat::SetProcessorCountSource(&SixProcessors);
  SYSTEM_INFO si;
  GetSystemInfo(&si);
  EXPECT_EQ(si.dwNumberOfProcessors, 6u);
  EXPECT_EQ(zavplat::ProcessorCount(), 6u);
  zavplat::SetProcessorCountSource(nullptr);
  EXPECT_GE(zavplat::ProcessorCount(), 1u);
}

TEST(Sources, GuidsAreRandomUnlessASourceIsInjected) {
  std::set<std::tuple<DWORD, WORD, WORD>> seen;
  for (int i = 0; i < 16; ++i) {
    GUID g;
    EXPECT_EQ(CoCreateGuid(&g), S_OK);
    EXPECT_EQ(g.Data3 >> 12, 4);
    seen.insert({g.Data1, g.Data2, g.Data3});
  }
  EXPECT_EQ(seen.size(), 16u);
  zavplat::SetGuidSource(&FixedGuid);
  GUID g;
  CoCreateGuid(&g);
  EXPECT_EQ(g.Data1, 0x12345678u);
  EXPECT_EQ(g.Data4[7], 8);
  zavplat::SetGuidSource(nullptr);
}

TEST(Com, InitialisationIsCountedPerThread) {
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  CoUninitialize();
  CoUninitialize();
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  CoUninitialize();
}

TEST(Variant, OwnsItsStringAndCopiesDeeply) {
  VARIANT a;
  VariantInit(&a);
  EXPECT_EQ(a.vt, VT_EMPTY);
  a.vt = VT_BSTR;
  a.bstrVal = SysAllocString(L"楼层");
  EXPECT_EQ(SysStringLen(a.bstrVal), 2u);
  VARIANT b;
  VariantInit(&b);
  EXPECT_EQ(VariantCopy(&b, &a), S_OK);
  EXPECT_NE(b.bstrVal, a.bstrVal);
  EXPECT_EQ(std::wcscmp(b.bstrVal, L"楼层"), 0);
  EXPECT_EQ(VariantClear(&a), S_OK);
  EXPECT_EQ(a.vt, VT_EMPTY);
  EXPECT_EQ(std::wcscmp(b.bstrVal, L"楼层"), 0);
  VariantClear(&b);
  struct Code { VARTYPE vt; int value; };
  for (auto c : {Code{VT_I2, 2}, Code{VT_I4, 3}, Code{VT_R4, 4}, Code{VT_R8, 5}, Code{VT_BSTR, 8},
                 Code{VT_BOOL, 11}, Code{VT_UI4, 19}, Code{VT_INT, 22}, Code{VT_LPSTR, 30},
                 Code{VT_INT_PTR, 37}, Code{VT_ARRAY, 0x2000}})
    EXPECT_EQ(c.vt, c.value);
  a.vt = VT_ARRAY | VT_I4;
  EXPECT_EQ(VariantClear(&a), E_NOTIMPL);
}

}  // namespace
