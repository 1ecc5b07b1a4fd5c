// The storey reader and its buffers on a two-storey project: counts and records per kind,
// references as record numbers, the storey table, the reads that must change nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <set>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"

namespace {

using zavtest::StoreyParts;

struct Counts {
  int jd, wg, zx, colm, beam, wall, wndr;
};

Counts ReadCounts() {
  int *jd, *wg, *zx, *colm, *beam, *wall, *wndr;
  zavGetNjd(&jd), zavGetNwg(&wg), zavGetNzx(&zx), zavGetNColm(&colm), zavGetNBeam(&beam), zavGetNWall(&wall),
      zavGetNWndr(&wndr);
  return {*jd, *wg, *zx, *colm, *beam, *wall, *wndr};
}

class ReadBuffers : public zavtest::TwoStoreyProject {
 protected:
  // Checks every member record of the storey against its entity.
  void ExpectStoreyRecords(const StoreyParts& s) {
    int* n = nullptr;
    Jd* jd = nullptr;
    zavGetJd(&n, &jd);
    ASSERT_EQ(*n, 4);
    for (int i = 0; i < 4; ++i) {
      double x, y;
      s.nodes[i]->GetXY(x, y);
      EXPECT_EQ(jd[i].X, x);
      EXPECT_EQ(jd[i].Y, y);
      EXPECT_EQ(jd[i].ID, s.nodes[i]->GetID());
      EXPECT_EQ(jd[i].Eon, s.nodes[i]->GetEon());
    }
    Wg* wg = nullptr;
    zavGetWg(&n, &wg);
    ASSERT_EQ(*n, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(wg[i].ID, s.grids[i]->GetID());
      EXPECT_EQ(jd[wg[i].Node1 - 1].ID, s.grids[i]->GetNode1()->GetID());
      EXPECT_EQ(jd[wg[i].Node2 - 1].ID, s.grids[i]->GetNode2()->GetID());
      EXPECT_EQ(wg[i].Axis, i == 0 ? 1 : 0);
    }
    Zx* zx = nullptr;
    zavGetZx(&n, &zx);
    ASSERT_EQ(*n, 1);
    EXPECT_EQ(zx[0].Node1, -1);  // straight axis from node 1
    EXPECT_EQ(zx[0].Node2, 2);
    EXPECT_EQ(std::wstring(zx[0].Name), L"A1-1");

    Col* col = zavGetCol(nullptr);
    Colm* colm = zavGetColm(nullptr);
    ASSERT_EQ(ReadCounts().colm, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(colm[i].ID, s.columns[i]->GetID());
      EXPECT_EQ(jd[colm[i].Node - 1].ID, s.nodes[i]->GetID());
      EXPECT_EQ(col[colm[i].Def - 1].ID, (i == 3 ? circleDef : colDef)->GetID());
      EXPECT_EQ(colm[i].EX, 10 * i);
      EXPECT_EQ(colm[i].EY, -5 * i);
      EXPECT_DOUBLE_EQ(colm[i].AG, 15.0 * i);
    }
    Beam* beam = zavGetBeam(nullptr);
    Bem* bem = zavGetBem(nullptr);
    ASSERT_EQ(ReadCounts().beam, 2);
    EXPECT_EQ(beam[0].ID, s.beams[0]->GetID());
    EXPECT_EQ(wg[beam[0].Grid - 1].ID, s.grids[1]->GetID());
    EXPECT_EQ(bem[beam[0].Def - 1].ID, beamDef->GetID());
    EXPECT_EQ(beam[0].EA, 100);
    EXPECT_EQ(beam[0].EZ1, -50);
    EXPECT_EQ(beam[0].EZ2, -60);
    EXPECT_DOUBLE_EQ(beam[0].AG, 2.5);

    Wall* wall = zavGetWall(nullptr);
    Wal* wal = zavGetWal(nullptr);
    ASSERT_EQ(ReadCounts().wall, 2);
    EXPECT_EQ(wall[0].ID, s.walls[0]->GetID());
    EXPECT_EQ(wg[wall[0].Grid - 1].ID, s.grids[0]->GetID());
    EXPECT_EQ(wal[wall[0].Def - 1].ID, wallDef->GetID());
    EXPECT_EQ(wall[0].EA, 50);
    EXPECT_EQ(wall[0].EZ, -100);
    EXPECT_EQ(wall[1].EZ2, 30);

    Wndr* wndr = zavGetWndr(nullptr);
    Wdr* wdr = zavGetWdr(nullptr);
    ASSERT_EQ(ReadCounts().wndr, 2);
    EXPECT_EQ(wndr[1].ID, s.openings[1]->GetID());
    EXPECT_EQ(wg[wndr[1].Grid - 1].ID, s.grids[0]->GetID());
    EXPECT_EQ(wdr[wndr[1].Def - 1].ID, windowDef->GetID());
    EXPECT_EQ(wdr[wndr[1].Def - 1].B, 1500);
    EXPECT_EQ(wndr[1].EZ, 900);
  }
};

TEST_F(ReadBuffers, EveryStoreyThroughTheStoreyTable) {
  zavRedlyr(0);
  int kjb = 0, njb = -1;
  zavGetKjb(&kjb);
  zavGetNjb(&njb);
  EXPECT_EQ(kjb, 3);  // with the spatial storey, which carries nothing here
  EXPECT_EQ(njb, 0);
  int *count, *bzcNos, *heights, *ll, *ids, *pk, *pn;
  double* levels;
  wchar_t* names;
  zavGetLayer(&pk, &pn, &count, &bzcNos, &heights, &ll, &ids, &levels, &names);
  ASSERT_EQ(*count, 3);
  EXPECT_EQ(std::wstring(names + 2 * ZAV_STOREY_NAME), L"屋面层");
  EXPECT_DOUBLE_EQ(levels[1], 3.3);
  EXPECT_EQ(heights[2], 3600);
  EXPECT_EQ(ids[2], zrcs[2]->GetID());

  for (int n = 1; n <= *count; ++n) {
    int bzcNo = 0;
    zavBzcByZrc(n, &bzcNo);
    ASSERT_EQ(bzcNo, n <= 2 ? 1 : 2);
    zavRedlyr(bzcNo);
    zavGetNjb(&njb);
    EXPECT_EQ(njb, bzcNo);
    EXPECT_EQ(GetCurrentBzcIdRaw(), storeys[bzcNo - 1].bzc->GetID());
    ExpectStoreyRecords(storeys[bzcNo - 1]);
    // The storey read is current: its room (no buffer of its own) answers through the room exports.
    int rooms = 0, roomId = 0;
    zavGetRoomCnt(&rooms);
    EXPECT_EQ(rooms, 1);
    zavGetRoomId(1, &roomId);
    EXPECT_EQ(roomId, storeys[bzcNo - 1].slab->GetID());
  }
  // Definitions: the circle keeps only B; the beam load keeps V[0..1] (type 1).
  int* nCol;
  zavGetNCol(&nCol);
  ASSERT_EQ(*nCol, 2);
  const Col& circle = zavGetCol(nullptr)[circleDef->GetNo() - 1];
  EXPECT_EQ(circle.Kind, 3);
  EXPECT_EQ(circle.B, 600);
  EXPECT_EQ(circle.H, 0);
  EXPECT_EQ(circle.U, 0);
  int* nLod;
  zavGetNLod(&nLod);
  ASSERT_EQ(*nLod, 1);
  const Lod& lod = zavGetLod(nullptr)[0];
  EXPECT_EQ(lod.ID, loadDef->GetID());
  EXPECT_DOUBLE_EQ(lod.V[1], 12.5);
  EXPECT_EQ(lod.V[2], 0.0);
  EXPECT_EQ(lod.V[6], 0.0);
}

TEST_F(ReadBuffers, ReadsOutsideTheStoreysChangeNothing) {
  zavRedlyr(0);
  zavRedlyr(2);
  const Counts before = ReadCounts();
  const int current = GetCurrentBzcIdRaw();
  for (int n : {-1, 4}) zavRedlyr(n);  // three standard storeys with the spatial one
  int njb = 0;
  zavGetNjb(&njb);
  EXPECT_EQ(njb, 2);
  EXPECT_EQ(GetCurrentBzcIdRaw(), current);
  EXPECT_EQ(ReadCounts().colm, before.colm);
  // A definition read resets Njb and leaves the member buffers.
  zavRedlyr(0);
  zavGetNjb(&njb);
  EXPECT_EQ(njb, 0);
  EXPECT_EQ(ReadCounts().beam, before.beam);
  EXPECT_EQ(zavGetColm(nullptr)[0].ID, storeys[1].columns[0]->GetID());
  int no = -1;
  zavBzcByZrc(0, &no);
  EXPECT_EQ(no, 0);
  zavBzcByZrc(4, &no);
  EXPECT_EQ(no, 0);
}

TEST_F(ReadBuffers, WithoutAProjectNameNothingIsRead) {
  zavsvc::SetProjectFileName(CString());
  zavRedlyr(1);
  EXPECT_EQ(ReadCounts().colm, 0);
  EXPECT_EQ(zavRedlyrByKind(storeys[0].bzc->GetID(), 9999), 0);
}

TEST_F(ReadBuffers, ByKindRefreshesOneKindOnly) {
  zavRedlyr(1);
  const int firstStoreyBeam = zavGetBeam(nullptr)[0].ID;
  EXPECT_EQ(zavRedlyrByKind(storeys[1].bzc->GetID(), 11), 2);
  EXPECT_EQ(zavGetColm(nullptr)[0].ID, storeys[1].columns[0]->GetID());
  EXPECT_EQ(zavGetBeam(nullptr)[0].ID, firstStoreyBeam);
  EXPECT_EQ(zavRedlyrByKind(storeys[1].columns[0]->GetID(), 11), 0);  // not a storey
}

TEST_F(ReadBuffers, ColumnCapListFollowsTheColumnsRead) {
  int* n = nullptr;
  for (int pass = 0; pass < 2; ++pass) {
    zavRedlyr(1);
    zavGetNColmcap(&n);
    ASSERT_EQ(*n, 1);
    EXPECT_EQ(zavGetColmcap(nullptr)[0].ColumnID, storeys[0].columns[0]->GetID());
    EXPECT_EQ(zavGetColmcap(nullptr)[0].Column, 1);
    EXPECT_EQ(zavGetColm(nullptr)[0].CapDefID, capDef->GetID());
  }
  zavRedlyr(2);
  EXPECT_EQ(*n, 0);
  int max = -1;
  zavGetGJMax(67, &max);
  EXPECT_EQ(max, 1);
  zavGetGJMax(11, &max);
  EXPECT_EQ(max, 4);
}

TEST_F(ReadBuffers, AxisWithAMissingNodeKeepsItsPlace) {
  StoreyParts& s = storeys[0];
  CZAVNode* loose = AddNode(s.bzc, 0, 9000, 0, 0, 0, 1);
  CZAVAxis* second = AddAxis(s.bzc, 0, s.nodes[2], s.nodes[3], 0, L"B ");
  CZAVAxis* bad = AddAxis(s.bzc, 0, s.nodes[1], loose, 0, L"C");
  CZAVAxis* third = AddAxis(s.bzc, 0, s.nodes[3], s.nodes[0], 0, L"D");
  loose->Remove();
  zavRedlyr(1);
  int* n = nullptr;
  Zx* zx = nullptr;
  zavGetZx(&n, &zx);
  ASSERT_EQ(*n, 4);
  EXPECT_EQ(zx[1].ID, second->GetID());
  EXPECT_EQ(std::wstring(zx[1].Name), L"B");
  EXPECT_EQ(zx[2].ID, 0) << "the axis " << bad->GetID() << " keeps a zero record";
  EXPECT_EQ(zx[3].ID, third->GetID());
}

TEST_F(ReadBuffers, WallSectionsAndOpeningsWithoutTheirGrid) {
  int id = 0;
  CZAVWallDef* plated = FindOrAddWallDef(11, 300, 12, 6, id, 1);
  {
    EntityWriteScope w(plated);
    plated->SetT1(12);
  }
  zavRedlyr(0);
  EXPECT_EQ(zavGetWal(nullptr)[wallDef->GetNo() - 1].H, 0);  // kind 1: no second value
  const Wal& w = zavGetWal(nullptr)[plated->GetNo() - 1];
  EXPECT_EQ(w.Kind, 11);
  EXPECT_EQ(w.B, 300);
  EXPECT_EQ(w.H, 12);  // the steel plate
  // An opening whose grid line is gone reads grid -1; a grid line without axis reads axis 0.
  CZAVWindow* loose = AddWindow(storeys[0].bzc, 0, GetBlockIdIndex(doorDef), nullptr, 100, 0, 0, 1);
  zavRedlyr(1);
  int* n = nullptr;
  zavGetNWndr(&n);
  ASSERT_EQ(*n, 3);
  EXPECT_EQ(zavGetWndr(nullptr)[2].ID, loose->GetID());
  EXPECT_EQ(zavGetWndr(nullptr)[2].Grid, -1);
  Wg* wg = nullptr;
  zavGetWg(&n, &wg);
  EXPECT_EQ(wg[3].Axis, 0);
}

TEST_F(ReadBuffers, RingBeamsAndBracesStayEmpty) {
  zavRedlyr(0);
  zavRedlyr(1);
  int *qul, *quli;
  zavGetNQul(&qul);
  zavGetNQuli(&quli);
  EXPECT_EQ(*qul, 0);
  EXPECT_EQ(*quli, 0);
}

TEST_F(ReadBuffers, FreeKeepsTheStoreyCounters) {
  zavRedlyr(0);
  zavRedlyr(2);
  FreeReadBuffers();
  int kjb = 0, njb = 0;
  zavGetKjb(&kjb);
  zavGetNjb(&njb);
  EXPECT_EQ(kjb, 3);
  EXPECT_EQ(njb, 2);
  EXPECT_EQ(ReadCounts().jd, 0);
  int sized[2] = {-1, -1};
  int count = 0;
  EXPECT_EQ(zavGetLayerExSized(nullptr, nullptr, &count, sized, nullptr, nullptr, nullptr, nullptr, nullptr, 2), 0);
  EXPECT_EQ(sized[0], -1);
}

TEST_F(ReadBuffers, LayerExCopiesNoMoreThanTheCapacity) {
  zavRedlyr(0);
  int bzcNos[2] = {0, 0}, guard = 12345, count = 0;
  wchar_t names[2 * ZAV_STOREY_NAME] = {};
  EXPECT_EQ(zavGetLayerExSized(nullptr, nullptr, &count, bzcNos, nullptr, nullptr, nullptr, nullptr, names, 2), 3);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(bzcNos[1], 1);
  EXPECT_EQ(std::wstring(names + ZAV_STOREY_NAME), L"2F");
  EXPECT_EQ(guard, 12345);
}

// Readers on worker threads see either the old or the new buffers, never a half-filled one.
TEST_F(ReadBuffers, WorkerThreadsReadWhileTheUiThreadReads) {
  zavRedlyr(0);
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t)
    readers.emplace_back([&] {
      while (!stop) {
        int count = 0, values[8] = {};
        zavGetDefParaSized(11, 1, &count, values, 8);
        if (count != 5 || values[1] != 500) ++bad;
        int n = 0, bzc[4] = {};
        zavGetLayerExSized(nullptr, nullptr, &n, bzc, nullptr, nullptr, nullptr, nullptr, nullptr, 4);
        if (n != 3 || bzc[2] != 2) ++bad;
      }
    });
  for (int i = 0; i < 200; ++i) zavRedlyr(0);
  stop = true;
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(bad, 0);
}

// ---------------------------------------------------------------- record rules

TEST(ReadRecordRules, SectionValuesKeptByShape) {
  struct Case {
    int kind;
    Col expected;
  } cases[] = {
      {1, {1, 1, 2, 0, 0, 0, 0, 0, 6, 0, 9}},     {3, {3, 1, 0, 0, 0, 0, 0, 0, 6, 0, 9}},
      {2, {2, 1, 2, 3, 4, 5, 6, 0, 6, 0, 9}},     {11, {11, 1, 2, 0, 4, 0, 6, 0, 6, 0, 9}},
      {21, {21, 1, 2, 3, 0, 0, 0, 0, 6, 0, 9}},   {28, {28, 1, 2, 0, 0, 5, 6, 0, 6, 0, 9}},
      {102, {102, 1, 2, 3, 4, 0, 0, 0, 6, 0, 9}}, {10, {10, 1, 2, 3, 4, 5, 6, 7, 6, 8, 9}},
      {-14, {-14, 1, 2, 3, 4, 5, 6, 0, 6, 0, 9}}, {99, {99, 1, 2, 3, 4, 5, 6, 7, 6, 8, 9}},
  };
  for (const Case& c : cases) {
    Col r{c.kind, 1, 2, 3, 4, 5, 6, 7, 6, 8, 9};
    zavread::KeepSectionValuesOfKind(r);
    EXPECT_EQ(0, std::memcmp(&r, &c.expected, sizeof r)) << "kind " << c.kind;
  }
}

TEST(ReadRecordRules, LoadValuesKeptByType) {
  struct Case {
    int kind;
    double type;
    int kept;
  } cases[] = {{12, 1, 2}, {12, 21, 2}, {12, 2.4, 3}, {12, 71, 3}, {12, 5, 4}, {12, 11, 5}, {12, 30, 7},
               {-1, 1, 7}, {65, 1, 7}};
  for (const Case& c : cases) {
    Lod r{c.kind, 1, {c.type, 1, 2, 3, 4, 5, 6}};
    zavread::TrimLoadValues(r);
    for (int i = 1; i < ZAV_LOD_VALUES; ++i)
      EXPECT_EQ(r.V[i], i < c.kept ? static_cast<double>(i) : 0.0) << "type " << c.type << " value " << i;
  }
}

TEST(ReadRecordRules, AxisNameCutToFourWithoutTrailingSpace) {
  struct Case {
    const wchar_t* name;
    const wchar_t* field;
  } cases[] = {{L"A1-12", L"A1-1"}, {L"B ", L"B"}, {L"", L""}, {L"AB  C", L"AB"}, {L"轴线十二号", L"轴线十二"}};
  for (const Case& c : cases) {
    wchar_t out[ZAV_AXIS_NAME];
    std::fill(std::begin(out), std::end(out), L'x');
    zavread::AxisNameField(c.name, out);
    EXPECT_EQ(std::wstring(out), c.field);
    EXPECT_EQ(out[ZAV_AXIS_NAME - 1], L'\0');
  }
}

TEST(ReadRecordRules, MaterialCodeOfAMissingCustomMaterialBecomesSix) {
  EXPECT_EQ(zavread::CheckMaterialCode(6), 6);
  EXPECT_EQ(zavread::CheckMaterialCode(999), 999);
  EXPECT_EQ(zavread::CheckMaterialCode(1000), 6);
  EXPECT_EQ(zavread::CheckMaterialCode(123456), 6);
}

}  // namespace
