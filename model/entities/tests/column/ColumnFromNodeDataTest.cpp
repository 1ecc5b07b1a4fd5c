// A node read back from the data model brings its column: created at the node when missing,
// its definition updated when present, and in both cases its loads rebuilt from the record.
#include <core/LoadCreators.h>
#include <column/ZAVColumn.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <zavND/column.h>
#include <zavND/elements.h>
#include <zavND/project.h>

#include "beam/BeamTestSupport.h"

namespace {

class ColumnFromNodeData : public beamtest::BeamProject {};

TEST_F(ColumnFromNodeData, MissingColumnIsCreatedAndAnExistingOneTakesTheRecordsDefinition) {
  CZAVNode* n = Node(0, 0);
  auto* colDef = Register(new CZAVColumnDef(1, 400, 400, 0, 0, 0, 0, 0, 6, 0, NormaliseNewId(0)));
  auto* colDef2 = Register(new CZAVColumnDef(1, 500, 500, 0, 0, 0, 0, 0, 6, 0, NormaliseNewId(0)));
  const double v[7] = {7, 5.0, 2.0, 0, 0, 0, 0};
  auto* loadDef = Register(new CZAVLoadDef(11, NormaliseNewId(0), v));

  zavND::CZavProj proj;
  zavND::CZavData_Load load(500, 1, 0, 0);
  load.GetDataRef().LoadType = 2;
  load.SetDefidNew(static_cast<unsigned>(GetBlockIdIndex(loadDef)));
  proj.AddEntity(&load, 0, 0);
  zavND::CZavData_Column col(600, 2, 0, 0, static_cast<unsigned>(GetBlockIdIndex(colDef)), colDef->GetID());
  col.GetDataRef().EX = 50;
  col.GetDataRef().EZ = -300;
  col.GetDataRef().AG = 30;
  col.GetLoadListRef() = {500};
  auto* colData = static_cast<zavND::CZavData_Column*>(proj.AddEntity(&col, 0, 0));
  zavND::CZavData_Node* data = n->ToDataModel();
  data->GetGJListRef() = {600, 601};
  auto* owned = static_cast<zavND::CZavData_Node*>(proj.AddEntity(data, 0, 0));
  delete data;

  n->AfterReadFromData(1, owned);
  CZAVColumn* c = CZAVColumn::Cast(n->GetColumn());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetDefinitionIndex(), GetBlockIdIndex(colDef));
  EXPECT_EQ(c->GetEX(), 50);
  EXPECT_EQ(c->GetEZ(), -300);
  EXPECT_DOUBLE_EQ(c->GetAG(), 30);
  ASSERT_EQ(c->GetLoadList()->size(), 1u);
  const CZAVLoad* l = GetLoadByIndex(c, c->GetLoadList()->front());
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->GetLoadCase(), 2);
  EXPECT_EQ(static_cast<int>(l->GetTargetIndex()), GetBlockIdIndex(c));

  // Read again with another definition: the same column, its loads rebuilt (not doubled).
  colData->SetDefidNew(static_cast<unsigned>(GetBlockIdIndex(colDef2)));
  colData->SetDefID(colDef2->GetID());
  n->AfterReadFromData(1, owned);
  EXPECT_EQ(CZAVColumn::Cast(n->GetColumn()), c);
  EXPECT_EQ(c->GetDefinitionIndex(), GetBlockIdIndex(colDef2));
  EXPECT_EQ(c->GetDefinitionID(), colDef2->GetID());
  EXPECT_EQ(c->GetLoadList()->size(), 1u);
  EXPECT_TRUE(CZAVEntity::IsBlockErased(l));
}

}  // namespace
