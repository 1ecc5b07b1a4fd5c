#include <gtest/gtest.h>

#include <testkit/transcript.h>

#include "axis/ZAVAxis.h"
#include "slab/ZAVSlab.h"

namespace {

TEST(EntityClasses, AxisAndSlabRegisterOnce) {
  struct Row { vDrawRxClass* (*desc)(); void (*reg)(); const wchar_t* name; vDrawRxClass* (*parent)(); };
  const Row rows[] = {
      {&CZAVAxis::desc, &CZAVAxis::RegisterClass, L"CZAVAxis", &CZAVEntity::desc},
      {&CZAVAxis3D::desc, &CZAVAxis3D::RegisterClass, L"CZAVAxis3D", &CZAVAxis::desc},
      {&CZAVSlab::desc, &CZAVSlab::RegisterClass, L"CZAVSlab", &CZAVEntity::desc},
  };
  for (const auto& r : rows) {
    vDrawRxClass* before = r.desc();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(zavplat::FindRxClass(r.name), before);
    EXPECT_EQ(before->myParent(), r.parent());
    zavplat::Transcript::Instance().Clear();
    r.reg();
    EXPECT_EQ(r.desc(), before);
    ASSERT_EQ(zavplat::Transcript::Instance().Count(L"msgbox"), 1u);
    EXPECT_EQ(zavplat::Transcript::Instance().Entries().back().text,
              std::wstring(L"Class [\"") + r.name + L"\"] is already initialized.");
  }
}

}  // namespace
