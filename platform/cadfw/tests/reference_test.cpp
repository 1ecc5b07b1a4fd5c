// Reference documents (underlays) of an application.
#include <filesystem>
#include <fstream>

#include "test_support.h"

namespace {
struct References : Framework {
  void TearDown() override {
    std::filesystem::remove_all(dir);
    Framework::TearDown();
  }
  void SetUp() override {
    Framework::SetUp();
    dir = UniqueTempPath("cadfw_refs");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Plan1.dwz") << "x";
    path = CString((dir / "Plan1.dwz").wstring().c_str());
  }
  bool Insert(const CString& p) {
    return m4vInterfaceMgr::insertReference(p, m4vPoint3d(1, 2, 0), m4vPoint3d(100, 200, 0), 0.5, 7, 8);
  }
  std::filesystem::path dir;
  CString path;
};
}  // namespace

TEST_F(References, InsertedDocumentsAreFoundByPathWithoutCase) {
  ASSERT_TRUE(Insert(path));
  ASSERT_TRUE(Insert(path));  // already loaded: kept once
  vDrawAppServices* svc = vDrawDbAdministrator::GetWorkingAppServices();
  EXPECT_EQ(svc->GetCount(), 1);
  CString other = path;
  other.MakeUpper();
  vDrawReferDocument* doc = svc->getDatabase(other);
  ASSERT_NE(doc, nullptr);
  EXPECT_DOUBLE_EQ(doc->GetProjectBasePoint().x, 100);
  EXPECT_DOUBLE_EQ(doc->GetScale(), 0.5);
  EXPECT_DOUBLE_EQ(doc->GetValue3(), 8);
  EXPECT_FALSE(doc->isFrozen());
}

TEST_F(References, AMissingFileIsRefusedAndLogged) {
  CString missing = CString((dir / "none.dwz").wstring().c_str());
  EXPECT_FALSE(Insert(missing));
  EXPECT_EQ(vDrawDbAdministrator::GetWorkingAppServices()->getDatabase(missing), nullptr);
  EXPECT_NE(zavplat::Transcript::Instance().Dump().find(L"not found"), std::wstring::npos);
}

TEST_F(References, FreezeLockAndRemove) {
  ASSERT_TRUE(Insert(path));
  vDrawReferDocument* doc = vDrawDbAdministrator::GetWorkingAppServices()->getDatabase(path);
  vDrawDbAdministrator::freezeDatabase(doc, true);
  EXPECT_TRUE(doc->isFrozen());
  vDrawDbAdministrator::freezeDatabase(doc, false);
  EXPECT_FALSE(doc->isFrozen());
  vDrawDbAdministrator::lockDatabase(doc, true);
  doc->lockex(true);
  EXPECT_TRUE(doc->isLocked());
  EXPECT_TRUE(doc->isLockedEx());
  vDrawDbAdministrator::freezeDatabase(nullptr, true);  // nothing loaded: nothing to do
  vDrawDbAdministrator::activeDocument(doc);
  EXPECT_TRUE(vDrawDbAdministrator::removeReferDocument(path));
  EXPECT_EQ(vDrawDbAdministrator::getActiveDocument(), nullptr);
  EXPECT_FALSE(vDrawDbAdministrator::removeReferDocument(path));
  EXPECT_EQ(vDrawDbAdministrator::GetWorkingAppServices()->GetCount(), 0);
}

TEST_F(References, EachApplicationHasItsOwnDocumentsAndClearUnloadsThem) {
  ASSERT_TRUE(Insert(path));
  int tag;
  HWND preview = reinterpret_cast<HWND>(&tag);
  m4vInterfaceMgr::InitializeApplication(preview);
  EXPECT_EQ(vDrawDbAdministrator::GetWorkingAppServices()->getDatabase(path), nullptr);
  m4vInterfaceMgr::KillApplicationFocus();
  EXPECT_NE(vDrawDbAdministrator::GetWorkingAppServices()->getDatabase(path), nullptr);
  m4vInterfaceMgr::clearReference();
  EXPECT_EQ(vDrawDbAdministrator::GetWorkingAppServices()->GetCount(), 0);
}
