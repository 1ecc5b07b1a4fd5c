// The current-model helpers: model ids, storeys, module code, project file name and folder.
#include <gtest/gtest.h>

#include <filesystem>

#include <testkit/transcript.h>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"

namespace {

class ModelAccess : public zavtest::TwoStoreyProject {};

// A requested id above the counter is not taken (the counter is not raised to it); one in use
// is not handed out twice.
TEST_F(ModelAccess, NormaliseNewIdKeepsOnlyFreeIdsUpToTheCounter) {
  constexpr int kAboveCounter = -1000000;
  CGlobalOtherInfo* info = g_pModelProject->GetInfoBlock();
  const int max = info->GetMaxID();
  const int used = storeys[0].columns[0]->GetID();
  ASSERT_EQ(GetModelBlockById(max)->GetID(), max);  // the newest entity holds the highest id
  storeys[1].beams[1]->Remove();                    // frees an id below the counter
  const int freed = storeys[1].beams[1]->GetID();
  struct Case {
    int wanted;
    bool kept;
  } cases[] = {{0, false}, {-7, false}, {used, false}, {max, false}, {freed, true}, {kAboveCounter, false}};
  for (const Case& c : cases) {
    const int before = info->GetMaxID();
    const int wanted = c.wanted == kAboveCounter ? before + 1 : c.wanted;
    const int got = NormaliseNewId(wanted);
    if (c.kept) {
      EXPECT_EQ(got, wanted);
      EXPECT_EQ(info->GetMaxID(), before);
    } else {
      EXPECT_EQ(got, before + 1) << "wanted " << wanted;
      EXPECT_EQ(info->GetMaxID(), before + 1);
    }
  }
}

TEST_F(ModelAccess, DuplicateIdsAreReportedWhenTheIndexIsRebuilt) {
  const int shared = storeys[0].beams[0]->GetID();
  {
    EntityWriteScope w(storeys[1].beams[0]);
    storeys[1].beams[0]->SetID(shared);
  }
  zavplat::Transcript::Instance().Clear();
  EXPECT_GT(RebuildCurrentIdIndex(), 0);
  EXPECT_EQ(LastDuplicateIds(), std::vector<int>{shared});
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder(
      {{L"warn", L"model ids used more than once: " + std::to_wstring(shared)}}));
  storeys[1].beams[0]->Remove();
  RebuildCurrentIdIndex();
  EXPECT_TRUE(LastDuplicateIds().empty());
}

TEST_F(ModelAccess, CurrentStoreyStoredOrFirst) {
  SetCurrentBzcIdStored(storeys[1].bzc->GetID());
  SetCurrentBzcId(0);
  EXPECT_EQ(GetCurrentBzcIdRaw(), storeys[1].bzc->GetID());
  SetCurrentBzcIdStored(0);
  EXPECT_EQ(GetCurrentBzcIdRaw(), 0);
  EXPECT_EQ(GetCurrentBzcBlock(), storeys[0].bzc);
  int no = -1;
  GetCurrentBzcNo(no);
  EXPECT_EQ(no, 1);
  int id = -1;
  GetBzcIdByNo(2, id);
  EXPECT_EQ(id, storeys[1].bzc->GetID());
  GetBzcIdByNo(4, id);
  EXPECT_EQ(id, 0);
}

TEST_F(ModelAccess, StoreyTranslations) {
  int no = -1;
  GetZrcNoByStoreyId(-zrcs[1]->GetID(), no);
  EXPECT_EQ(no, 2);
  GetZrcNoByStoreyId(storeys[1].bzc->GetID(), no);
  EXPECT_EQ(no, 3);
  GetZrcNoByStoreyId(storeys[0].columns[0]->GetID(), no);
  EXPECT_EQ(no, 0);
  GetBzcNoByStoreyId(zrcs[2]->GetID(), no);
  EXPECT_EQ(no, 2);
  GetBzcNoByStoreyId(0, no);
  EXPECT_EQ(no, 0);
  EXPECT_EQ(GetHighestZrcOfBzc(storeys[0].bzc->GetID()), zrcs[1]);
  EXPECT_EQ(GetLowestZrcOfBzc(storeys[1].columns[0]->GetID()), nullptr);
}

TEST_F(ModelAccess, MembersAndDefinitionsByPosition) {
  SetCurrentBzcIdStored(storeys[1].bzc->GetID());
  EXPECT_EQ(GetBzcMemberByNo(11, 2), storeys[1].columns[1]);
  EXPECT_EQ(GetBzcMemberByNo(11, 0), nullptr);
  EXPECT_EQ(GetBzcMemberByNo(11, 5), nullptr);
  EXPECT_EQ(GetProjectItemByNo(11, 2), circleDef);
}

TEST_F(ModelAccess, ProjectNameBufferIsCutToItsCapacity) {
  const std::wstring name = base.GetString();
  int length = 0;
  wchar_t small[5];
  EXPECT_EQ(GetProjectNameBufferSized(small, 5, length), static_cast<int>(name.size()));
  EXPECT_EQ(std::wstring(small), name.substr(0, 4));
  zavsvc::SetProjectFileName(CString());
  EXPECT_EQ(HasProjectName(), 0);
  wchar_t one[1] = {L'x'};
  EXPECT_EQ(GetProjectNameBuffer(one, length), 0);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(one[0], L'\0');
}

TEST(ModelAccessRules, ModuleCodes) {
  zavsvc::SetCurrentModule(17);
  EXPECT_EQ(zavsvc::GetCurrentModule(), 6);
  EXPECT_EQ(zavsvc::IsModelModule(), 1);
  for (int code : {7, -1}) {
    zavsvc::SetCurrentModule(code);
    EXPECT_EQ(zavsvc::IsModelModule(), 0);
  }
  for (int code = -1; code <= 19; ++code) {
    const bool model = (code >= 1 && code <= 6) || (code >= 8 && code <= 10) || (code >= 15 && code <= 18);
    EXPECT_EQ(IsModelModuleCode(code), model ? 1 : 0) << code;
  }
}

// Project folders on this system: POSIX and Windows-style absolute paths keep their own folder
// (a UNC path is absolute, not relative); relative paths hang below the current directory.
TEST(ModelAccessRules, ProjectFolderOfAPath) {
  const std::wstring cwd = std::filesystem::current_path().wstring() + L"/";
  struct Case {
    const wchar_t* path;
    std::wstring folder;
  } cases[] = {
      {L"/data/p/m", L"/data/p/"},
      {L"D:\\a\\m.ext", L"D:\\a\\"},
      {L"\\\\tsclient\\D\\p\\m.ext", L"\\\\tsclient\\D\\p\\"},
      {L"\\\\srv\\s\\m.ext", L"\\\\srv\\s\\"},
      {L"m.ext", cwd},
      {L"x\\m.ext", cwd + L"x/"},
      {L"x/y/m", cwd + L"x/y/"},
      {L"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(std::wstring(zavsvc::ProjectFolderOf(c.path).GetString()), c.folder) << c.path;
}

TEST(ModelAccessRules, WithoutAProjectEveryLookUpIsEmpty) {
  CModelProject* saved = g_pModelProject;
  g_pModelProject = nullptr;
  int v = -1;
  GetCurrentBzcNo(v);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(GetModelBlockById(1001), nullptr);
  EXPECT_EQ(GetBzcMemberByNo(11, 1), nullptr);
  EXPECT_EQ(GetCurrentBzcIdRaw(), 0);
  EXPECT_EQ(RebuildCurrentIdIndex(), 0);
  SetCurrentBzcIdStored(5);  // nothing to store into
  g_pModelProject = saved;
}

}  // namespace
