#include "ghProData.h"

#include <cmath>
#include <cstdint>
#include <mutex>

#include <zavSPre.h>
#include <zav_spara/zavspara.h>
#include <zavshost.h>

#include "defservices/DefinitionExports.h"
#include "dsnLog.h"
#include "dsnReport.h"
#include "ghComColumnFields.h"
#include "ghDesignRun.h"
#include "ghExternalLDComb.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghPMCXData.h"

ghProData::ghProData() = default;

ghProData::~ghProData() {
  Clear();
  m_mapRelPro.clear();
}

ghProFloorComs*& ghProData::FloorComs() {
  static ghProFloorComs* holder = nullptr;
  return holder;
}

void ghProData::Clear() {
  m_nModuleState = 0;
  m_ResultFiles.Clear();
  // The analysis-parameter copy stays: project data read for another model (the envelope) needs it.
  m_LDComb.ClearAllLDComb();
  m_LDCase.Clear();
  m_LDCaseSG.Clear();
  ClearProjectRecords();
  ClearDesignComs();
  ClearComIndex();
  m_NLCheck.Clear();
  ClearPortalColumnData();
  ClearComCache();
  CloseResultFiles();
  ClearBZCInput();
  ClearEPNL();
  if (!DesignRun().m_nOptRunning) m_OptPro.Clear();  // an optimisation run keeps its data
  ClearPMCX();
}

void ghProData::ClearProjectRecords() {
  m_LDComb.ClearAllLDComb();
  m_Flr.Clear();
  m_FrameWallAdjust.Clear();
  m_ShearGravity.Clear();
  m_WeakFlr.Clear();
  m_Isolation.Clear();
  for (IntArrayMap* m : {&m_mapBeamAtNode, &m_mapColAtNode, &m_mapBraceAtNode, &m_mapWallBeamAtNode,
                         &m_mapWallColAtNode, &m_mapColUpCol, &m_mapColDwCol, &m_mapColUpBrace, &m_mapColDwBrace,
                         &m_mapBraceUpBrace, &m_mapBraceDwBrace, &m_mapBraceUpCol, &m_mapBraceDwCol, &m_mapWallColUp,
                         &m_mapWallColDw})
    m->clear();
  m_mapIsoCol.clear();
  m_mapIsoBrace.clear();
}

void ghProData::ClearDesignComs() {
  if (ghProFloorComs* coms = FloorComs()) coms->ClearDesignComs();
}

void ghProData::ResetDesignComs() {
  if (ghProFloorComs* coms = FloorComs()) coms->ResetDesignComs();
}

void ghProData::ClearComIndex() {
  m_ResultIndex.m_FloorTable.clear();
  m_ResultIndex.m_KindOffset.clear();
  m_ResultIndex.m_FloorLists.clear();
  m_ResultIndex.m_MemberIndex.clear();
}

void ghProData::ClearPortalColumnData() {
  m_mapPortalCol.clear();
  m_mapPortalLen.clear();
}

void ghProData::ClearBZCInput() {
  m_arrBZCFlr.clear();
  m_arrBZCNo.clear();
  m_arrBZCName.clear();
}

void ghProData::ClearEPNL() {
  for (NLMap& m : m_mapEPNL) m.clear();
}

void ghProData::ClearPMCX() {
  for (auto& m : m_mapPMCX) m.clear();
}

void ghProData::ClearEPData() {
  if (IsEPCheckOn()) ClearEPNL();
}

int ghProData::ReadFloorComs(CFile* file, int floor) {
  ClearDesignComs();
  if (!file) return 0;
  ghProFloorComs* coms = FloorComs();
  if (!coms) {
    dsnNotAvailable(L"floor drivers to read the floor's members into");
    return 0;
  }
  return coms->ReadFloorComs(*file, floor, m_ResultIndex);
}

void ghProData::CopyComIndex(const ghProData& other) {
  if (&other == this) return;  // a self copy would empty its own index first
  const ghMemberResultIndex& o = other.m_ResultIndex;
  ClearComIndex();
  m_ResultIndex.m_KindOffset = o.m_KindOffset;
  m_ResultIndex.m_FloorLists = o.m_FloorLists;
  m_ResultIndex.m_FloorTable.insert(m_ResultIndex.m_FloorTable.end(), o.m_FloorTable.begin(), o.m_FloorTable.end());
  m_ResultIndex.m_MemberIndex = o.m_MemberIndex;
}

CString ghProData::GetPMCheckErrName(int code) {
  CString text;
  ghMethod::GetOverrunStr(code % 1000, text);
  return text;
}

// ---- storey records ----

namespace {

// Value k (from 0; value 0 is the stored count) of a float table parameter; 0 beyond it.
float TableValue(int number, int k) { return k < 1 ? 0.0f : ghSParaListFloat(number, k, 1 << 30); }

// How many values a float table parameter holds after its count (0 without the table).
std::int64_t TableSize(int number) {
  const VARIANT* v = zavGetSPara(number);
  if (!v || v->vt != (VT_ARRAY | VT_R4) || !v->byref) return 0;
  return static_cast<std::int64_t>(static_cast<const float*>(v->byref)[0]);
}

// A shape value of a table as a whole number from 0 to `most`; -1 for any other value (a real
// beyond the int range has no int value).
std::int64_t ShapeValue(float v, std::int64_t most) {
  return v >= 0.0f && v <= static_cast<float>(most) ? std::llround(v) : -1;
}

// Rows of a storey-tower table parameter: value 1 the storeys, 2 the towers, 3 the row width;
// row (i, t) starts at value w ((i - 1) T + (t - 1)). A shape whose rows the table cannot hold
// gives no rows (logged): the walk is never longer than the table.
template <class Fn>
void ForEachTableRow(int number, Fn&& fn) {
  const std::int64_t size = TableSize(number);
  const std::int64_t storeys = ShapeValue(TableValue(number, 1), size);
  const std::int64_t towers = ShapeValue(TableValue(number, 2), size);
  const std::int64_t width = ShapeValue(TableValue(number, 3), size);
  if (storeys < 0 || towers < 0 || width < 0 || storeys * towers * width > size) {
    CString text;
    text.Format(L"parameter %d: its storey and tower shape does not fit the values it holds: no rows read", number);
    dsnReport(dsnLog::kError, text);
    return;
  }
  if (width == 0) return;  // rows without values
  for (std::int64_t i = 1; i <= storeys; ++i)
    for (std::int64_t t = 1; t <= towers; ++t)
      fn(static_cast<int>(i), static_cast<int>(t), static_cast<int>(width * ((i - 1) * towers + (t - 1))));
}

}  // namespace

void ghProData::FormFlrData() {
  m_Flr.Clear();
  FP* fp = GetFP();
  if (!fp) {
    dsnNotAvailable(L"storey records without pre-processing data");
    return;
  }
  const int marker = DesignRun().m_nExcludedFloor;
  const int storeys = fp->GetStoreyCount();
  for (int i = 1; i <= storeys && i > 0; ++i) {  // a count of INT_MAX must not wrap the walk
    int* towers = nullptr;
    const int n = fp->GetStoreyTowers(i, towers);
    for (int k = 0; k < n && towers; ++k) {
      const int t = towers[k];
      ghPro_FlrData* rec = m_Flr.Add(i, t);
      double* values = nullptr;
      const int items = fp->GetStoreyLoadItems(i, t, values);
      double load = 0;
      for (int j = 0; j < items && values; ++j) load += values[2 * j] + values[2 * j + 1];
      rec->m_fLoad = static_cast<float>(load);
      const STow* tow = StructureTowerInfo::GetSTow(i, t);
      rec->m_nTowerKind = tow && tow->marker != 0 ? 1 : 2;
      // The design option that reports space-storey indices is off until the design options
      // exist: the marker floor is not counted as a storey.
      if (i == marker) rec->m_nTowerKind = 0;
    }
  }
  if (m_SPre.m_nSeisAmplifyMethod == 52402 && !ghMethod::IsSubModelRun())
    ForEachTableRow(525, [&](int i, int t, int row) {
      if (ghPro_FlrData* rec = m_Flr.Find(i, t)) {
        rec->m_fCoeX = TableValue(525, row + 5);
        rec->m_fCoeY = TableValue(525, row + 6);
      }
    });
  if (ghMethod::IntPara(1801) == 1)
    ForEachTableRow(1808, [&](int i, int t, int row) {
      if (ghPro_FlrData* rec = m_Flr.Find(i, t))
        for (int v = 0; v < 8; ++v) rec->m_fFurther[v] = TableValue(1808, row + 5 + v);
    });
}

// ---- model check ----

void ghProData::AddPMCXItem(const ghComBase* com, int code, const CString& text) {
  if (!com) return;
  static std::mutex lock;  // the parallel member loops record their findings here
  const int type = com->GetPMCheckType(code, text);
  int slot = -1;
  switch (type) {
    case 1: slot = 0; break;
    case 3: slot = 1; break;
    case 5: slot = 2; break;
    case 6: slot = 3; break;
    case 7: slot = 4; break;
    default: return;
  }
  std::lock_guard<std::mutex> guard(lock);
  std::unique_ptr<ghPMCXData>& rec = m_mapPMCX[slot][com->m_nAllNo];
  if (!rec) {
    rec = std::make_unique<ghPMCXData>();
    rec->CopyIdentity(*com);
    rec->m_nComKind = type;
    rec->m_nExt = 0;
  }
  rec->AddItem(code, text);
}

// ---- isolation storey and elasto-plastic forces ----

void ghProData::MakeIsoSupportMembers() {
  if (m_Isolation.m_arrColumn.empty() && m_Isolation.m_arrBrace.empty()) return;
  ghProFloorComs* coms = FloorComs();
  if (!coms) {
    dsnNotAvailable(L"floor drivers for the isolation-storey members");
    return;
  }
  for (int no : m_Isolation.m_arrColumn) {
    if (m_mapIsoCol.count(no)) continue;
    if (const ghComColumn* c = coms->FindColumn(no)) {
      auto copy = std::make_unique<ghComColumn>();
      copy->CopyColumn(*c);
      m_mapIsoCol[no] = std::move(copy);
    }
  }
  // The brace member class is not built: a listed brace not copied yet cannot be (whether or not
  // the floor holds it), which is said once.
  for (int no : m_Isolation.m_arrBrace) {
    if (m_mapIsoBrace.count(no)) continue;
    dsnNotAvailable(L"copies of isolation-storey braces");
    break;
  }
}

void ghProData::FormEquiCheckData() {
  dsnReport(dsnLog::kInfo, L"          生成内外力平衡验算用数据");
  dsnNotAvailable(L"storey sums of the vertical members' forces (standard forces in global axes)");
}

void ghProData::FormEPCheckData() {
  dsnReport(dsnLog::kInfo, L"          生成弹塑性验算用数据");
  if (!IsEPCheckOn()) return;
  ghProFloorComs* coms = FloorComs();
  if (!coms) return;
  coms->ForEachMember([this](int slot, ghComBase& com) {
    com.m_mapNLData.clear();
    if (slot < 0 || slot >= kKinds) return;
    const auto it = m_mapEPNL[slot].find(ghMemberResultIndex::Key(com.m_nAllNo, com.m_nFlr));
    if (it == m_mapEPNL[slot].end() || !it->second) return;
    const ghNL& nl = *it->second;
    for (int i = 0; i < 14 && i < nl.GetCaseCount(); ++i) {  // never past a short record
      auto& list = com.m_mapNLData[201 + i];
      if (!list) list = std::make_unique<std::vector<ghNLData>>();
      if (nl.m_arrNL[i]) list->insert(list->end(), nl.m_arrNL[i]->begin(), nl.m_arrNL[i]->end());
    }
  });
}
