#include <ZAVBzcInfo.h>
#include <ZAVEntity.h>
#include <ZAVNode.h>
#include <GlobalOtherInfo.h>

#include "ModelTestSupport.h"

using zavtest::KindEntity;
using zavtest::Load;
using zavtest::ProjectTest;
using zavtest::Store;

namespace {

void FillEntity(CZAVEntity& e) {
  e.SetID(4711);
  e.SetFloorID(1002);
  e.SetFloorIndex(17);
  e.SetName(L"梁 B-1");
  auto& props = e.GetPropertiesRef();
  props.emplace_back(CString(L"count"), 7);
  props.emplace_back(CString(L"ratio"), 0.125);
  props.emplace_back(CString(L"CustomName"), CString(L"主梁"));
  props.emplace_back(CString(L"Sp"), std::vector<double>{1.5, -2.25, 1e300});
  props.emplace_back(CString(L"SpEmpty"), std::vector<double>{});
  props[1].SetInherit(1);
}

void ExpectSameStoredFields(const CZAVEntity& a, const CZAVEntity& b) {
  EXPECT_EQ(a.GetID(), b.GetID());
  EXPECT_EQ(a.GetFloorID(), b.GetFloorID());
  EXPECT_EQ(a.GetFloorIndex(), b.GetFloorIndex());
  EXPECT_EQ(a.GetName(), b.GetName());
  ASSERT_EQ(a.GetProperties().size(), b.GetProperties().size());
  for (size_t i = 0; i < a.GetProperties().size(); ++i) {
    const auto& p = a.GetProperties()[i];
    const auto& q = b.GetProperties()[i];
    EXPECT_EQ(p.GetName(), q.GetName());
    EXPECT_EQ(p.GetType(), q.GetType());
    EXPECT_EQ(p.GetInherit(), q.GetInherit());
    EXPECT_EQ(p.GetIntVal(), q.GetIntVal());
    EXPECT_EQ(p.GetDoubleVal(), q.GetDoubleVal());
    EXPECT_EQ(p.GetStrVal(), q.GetStrVal());
    EXPECT_EQ(p.GetDataVect(), q.GetDataVect());
  }
}

}  // namespace

TEST(EntityStoredForm, RoundTripKeepsIdsNameAndEveryPropertyType) {
  KindEntity src(12), dst(12);
  FillEntity(src);
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  ExpectSameStoredFields(src, dst);
  EXPECT_TRUE(dst.GetProperties()[4].GetDataVect().empty());
}

TEST(EntityStoredForm, FloorIndexIsReadFromVersion101Only) {
  KindEntity src(12);
  src.SetFloorIndex(33);
  // One stream of the current version, read as a version 100 and a version 101 reader would.
  auto bytes = Store(src);
  for (int version : {100, 101}) {
    KindEntity dst(12);
    dst.SetFloorIndex(5);
    auto copy = bytes;
    ASSERT_TRUE(Load(dst, copy, version));
    EXPECT_EQ(dst.GetFloorIndex(), version >= 101 ? 33 : 5) << "read at version " << version;
  }
}

TEST(EntityStoredForm, EmptyNameKeepsTheNameTheObjectHas) {
  KindEntity src(12), dst(12);
  dst.SetName(L"kept");
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  EXPECT_EQ(dst.GetName(), CString(L"kept"));
}

TEST(EntityStoredForm, NameIsStoredWithAtMost255Characters) {
  KindEntity src(12), dst(12);
  src.SetName(CString(L'x', 300));
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  EXPECT_EQ(dst.GetName().GetLength(), 255);
}

// Damaged or crafted streams: counts and lengths from the file must not drive allocations.
namespace {

enum class Damage { PropertyCount, NegativeCount, VectorLength, NameLength };

vDrawBinaryData Crafted(Damage d) {
  vDrawBinaryData b;
  m4vSerializeFilter f(&b, true);
  KindEntity shell(12);
  shell.m4vDbBlockMesh::Serialize_basic(f);
  shell.m4vDbBlockMesh::Serialize(f);
  f << std::int32_t(9) << std::int32_t(1);
  switch (d) {
    case Damage::PropertyCount:
      f << std::int32_t(2000000000);
      break;
    case Damage::NegativeCount:
      f << std::int32_t(-3);
      break;
    case Damage::VectorLength:
      f << std::int32_t(1) << std::int32_t(27) << CString(L"v") << std::int32_t(0) << std::int32_t(100000000);
      f.WriteBytes("abcdefgh", 8);
      break;
    case Damage::NameLength:
      f << std::int32_t(0) << std::int32_t(300);
      f.WriteWString(CString(L'y', 300));
      f << std::uint32_t(3);
      break;
  }
  return b;
}

}  // namespace

TEST(EntityStoredForm, DamagedCountsFailCleanlyAndKeepTheEntity) {
  for (Damage d : {Damage::PropertyCount, Damage::NegativeCount, Damage::VectorLength, Damage::NameLength}) {
    KindEntity dst(12);
    dst.SetName(L"before");
    dst.GetPropertiesRef().emplace_back(CString(L"keep"), 1);
    auto bytes = Crafted(d);
    EXPECT_FALSE(Load(dst, bytes)) << static_cast<int>(d);
    EXPECT_EQ(dst.GetName(), CString(L"before"));
    ASSERT_EQ(dst.GetProperties().size(), 1u);
    EXPECT_EQ(dst.GetProperties()[0].GetName(), CString(L"keep"));
  }
}

TEST_F(ProjectTest, CloneAndDuplicateKeepStoredFieldsButNotPanelStateOrTag) {
  auto* src = Add(new CZAVNode(1002, 0, 1.0, 2.0, 0));
  FillEntity(*src);
  src->SetPanelState(L"panel");
  src->SetSameOnFloor(1);
  src->SetTag(99);

  vDrawRxObjectPtr cloned = src->clone();
  auto* c = CZAVNode::Cast(cloned.get());
  ASSERT_NE(c, nullptr);
  ExpectSameStoredFields(*src, *c);
  CZAVEntity* d = src->Duplicate();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->numRefs(), 0);
  EXPECT_NE(CZAVNode::Cast(d), nullptr);
  for (const CZAVEntity* copy : {static_cast<const CZAVEntity*>(c), static_cast<const CZAVEntity*>(d)}) {
    ExpectSameStoredFields(*src, *copy);
    EXPECT_TRUE(copy->GetPanelState().IsEmpty());
    EXPECT_EQ(copy->GetSameOnFloor(), 0);
    EXPECT_EQ(copy->GetTag(), 0);
    EXPECT_EQ(copy->database(), nullptr);
  }
  delete d;
}

TEST_F(ProjectTest, RefreshIdKeepsZeroForProjectInformationAndNumbersOthers) {
  auto* info = project->GetInfoBlock();
  info->SetID(0);
  info->RefreshID(project);
  EXPECT_EQ(info->GetID(), 0);

  auto* node = Add(new CZAVNode(1002, 0, 0, 0, 0));
  node->RefreshID(project);
  EXPECT_EQ(node->GetID(), 1001);
  node->RefreshID(nullptr);  // own database: keeps the id it has now
  EXPECT_EQ(node->GetID(), 1001);

  CZAVNode loose(1002, 55, 0, 0, 0);  // in no database: nothing at its index
  loose.RefreshID(project);
  EXPECT_EQ(loose.GetID(), 0);
}

TEST(EntityBase, HasDefinitionWithoutDefinitionIndexOnlyForKindsWithout) {
  const struct { int kind; bool has; } cases[] = {
      {-3, true}, {-2, true}, {-1, true}, {65, true}, {101, true}, {103, true}, {12, false}, {11, false}, {71, false}};
  for (const auto& c : cases) EXPECT_EQ(KindEntity(c.kind).HasDefinition(), c.has) << c.kind;
}

TEST(EntityBase, KindOfAClassWithoutItsOwnIsZeroWithMessage) {
  zavplat::Transcript::Instance().Clear();
  CZAVEntity e;
  EXPECT_EQ(e.GetKind(), 0);
  EXPECT_EQ(e.GetKind(), 0);
  EXPECT_EQ(zavplat::Transcript::Instance().Count(L"msgbox"), 2u);
  EXPECT_EQ(zavplat::Transcript::Instance().Entries().back().text, L"GetKind");
}

TEST(EntityBase, ConstructorsGiveDefinedIdentity) {
  CZAVEntity a;
  EXPECT_EQ(a.GetID(), 0);
  EXPECT_EQ(a.GetFloorID(), -1);
  EXPECT_EQ(a.GetFloorIndex(), -1);
  EXPECT_EQ(a.GetTag(), 0);
  CZAVEntity b(static_cast<const m4vDbBlock*>(nullptr));
  EXPECT_EQ(b.GetFloorID(), -1);
  EXPECT_EQ(b.GetFloorIndex(), -1);
  CZAVEntity c(7, 8);
  EXPECT_EQ(c.GetFloorID(), 7);
  EXPECT_EQ(c.GetID(), 8);
  EXPECT_TRUE(CZAVEntity(-1).HasNoFloor());
}

TEST(EntityBase, SecondRegistrationShowsMessageAndKeepsTheClass) {
  vDrawRxClass* before = CZAVEntity::desc();
  zavplat::Transcript::Instance().Clear();
  CZAVEntity::RegisterClass();
  EXPECT_EQ(CZAVEntity::desc(), before);
  ASSERT_EQ(zavplat::Transcript::Instance().Count(L"msgbox"), 1u);
  EXPECT_EQ(zavplat::Transcript::Instance().Entries().back().text, L"Class [\"CZAVEntity\"] is already initialized.");
  EXPECT_EQ(zavplat::FindRxClass(L"CZAVEntity"), before);
  EXPECT_EQ(before->myParent(), m4vDbBlockMesh::desc());
}

TEST(EntityBase, ObjectsOfTheExactClassSizeComeFromThePool) {
  auto* pool = vDrawDbObject::getMempool();
  const auto before = pool->Outstanding();
  auto* e = new CZAVEntity();
  EXPECT_EQ(pool->Outstanding(), before + 1);
  delete e;
  EXPECT_EQ(pool->Outstanding(), before);
  auto* k = new KindEntity(1);  // a larger subclass: from the heap
  EXPECT_EQ(pool->Outstanding(), before);
  delete k;
}

TEST(EntityBase, CastAnswersOnlyForTheClassAndItsSubclasses) {
  CZAVNode3D n3;
  CZAVEntity plain;
  EXPECT_EQ(CZAVNode::Cast(&n3), &n3);
  EXPECT_EQ(CZAVEntity::Cast(&n3), &n3);
  EXPECT_EQ(CZAVNode3D::Cast(&plain), nullptr);
  EXPECT_EQ(CZAVEntity::Cast(nullptr), nullptr);
  EXPECT_EQ(n3.getClassName(), CString(L"CZAVNode3D"));
}

TEST_F(ProjectTest, NumberIsSaveIndexPlusOneAndFloorTextNamesTheStorey) {
  auto* bzc = Add(new CZAVBzcInfo(1002, 5.0, 2.0, nullptr));
  auto* group = static_cast<m4vDbBlockGroup*>(project->GetGroupByKind(-4));
  m4vUniqueID member;
  group->Append(bzc, member);
  EXPECT_EQ(bzc->GetNo(), 1);
  EXPECT_NE(GetBlockIdIndex(bzc), bzc->GetNo());  // the number is not the CAD index

  KindEntity beam(12);
  EXPECT_TRUE(beam.GetFloorText().IsEmpty());  // floor index -1
  beam.AssignToFloor(bzc);
  EXPECT_EQ(beam.GetFloorID(), 1002);
  EXPECT_EQ(beam.GetFloorText(), CString(L"标准层号:1\n"));
  EXPECT_EQ(beam.GetStdFloorInfo(), bzc);
}

TEST(EntityBase, EveryClassIsRegisteredOnceUnderItsNameAndParent) {
  const struct { vDrawRxClass* cls; const wchar_t* name; vDrawRxClass* parent; } rows[] = {
      {CZAVEntity::desc(), L"CZAVEntity", m4vDbBlockMesh::desc()},
      {CZAVNode::desc(), L"CZAVNode", CZAVEntity::desc()},
      {CZAVNode3D::desc(), L"CZAVNode3D", CZAVNode::desc()},
      {CZAVBzcInfo::desc(), L"CZAVBzcInfo", CZAVEntity::desc()},
      {CZAVZrcInfo::desc(), L"CZAVZrcInfo", CZAVEntity::desc()},
      {CGlobalOtherInfo::desc(), L"CGlobalOtherInfo", CZAVEntity::desc()},
  };
  for (const auto& r : rows) {
    ASSERT_NE(r.cls, nullptr) << r.name;
    EXPECT_EQ(zavplat::FindRxClass(r.name), r.cls) << r.name;
    EXPECT_EQ(r.cls->myParent(), r.parent) << r.name;
    vDrawRxObjectPtr made = r.cls->create();  // the framework can make one when it reads a file
    ASSERT_TRUE(made);
    EXPECT_EQ(made->isA(), r.cls);
  }
}
