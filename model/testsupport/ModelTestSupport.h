// Shared set-up of the entity and container tests: a fresh framework database with a new
// project bound to it, and helpers to store and load objects at a chosen version.
#pragma once
#include <gtest/gtest.h>

#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <testkit/transcript.h>

namespace zavtest {

inline vDrawBinaryData Store(vDrawDbObject& o, int version = m4vSerializeFilter::kCurrentSPVersion) {
  vDrawBinaryData b;
  m4vSerializeFilter f(&b, true, version);
  o.serialize(f);
  return b;
}

// True when the whole stored form was read without failure.
inline bool Load(vDrawDbObject& o, vDrawBinaryData& b, int version = m4vSerializeFilter::kCurrentSPVersion) {
  m4vSerializeFilter f(&b, false, version);
  o.serialize(f);
  return !f.IsBad();
}

// A new project container on the working database (whose blocks the caller has cleared), made
// the current one, with the information block and the 38 empty project groups.
inline CModelProject* NewBoundProject() {
  auto* project = new CModelProject(0);
  g_pModelProject = project;
  project->BindDatabase();
  project->CreateDefaultObjects(1);
  return project;
}

// An entity of any kind (the kind given at construction), for tests of containers.
class KindEntity : public CZAVEntity {
 public:
  explicit KindEntity(int kind, int id = 0) : CZAVEntity(0, id), kind_(kind) {}
  int GetKind() const override { return kind_; }

 private:
  int kind_;
};

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zavplat::ResetFramework();
    zavplat::Transcript::Instance().Clear();
    g_pGlobalOtherInfo = nullptr;
    project = NewBoundProject();
  }
  void TearDown() override {
    project->Close();
    delete project;
    g_pModelProject = nullptr;
    g_pGlobalOtherInfo = nullptr;
    zavplat::ResetFramework();
  }
  // Adds a block to the project's database and its id index.
  template <class T>
  T* Add(T* e) {
    project->AppendBlock(e);
    project->IndexBlock(e);
    return e;
  }
  m4vDataBase* db() const { return project->GetDatabase(); }

  CModelProject* project = nullptr;
};

}  // namespace zavtest
