// The beam floor driver: the designed beams of the storey being designed, their chains and the
// beams at each joint.
#pragma once
#include <functional>

#include <mfc/collections.h>

#include "ghComBeam.h"
#include "ghDriverFrame.h"
#include "ghMemberResultFile.h"

// A main-beam chain: the root record (storey, tower, number), its beams (not owned) and their
// directions (+1 along the chain, -1 against it); its own record in the member result file.
class ghComMainBeam : public ghComObject, public ghResultRecord {
 public:
  using Resolver = std::function<ghComBeam*(int floor, int tower, int number)>;
  ghComMainBeam() = default;
  ghComMainBeam(const ghComMainBeam&) = delete;
  ghComMainBeam& operator=(const ghComMainBeam&) = delete;
  void Clear() override {
    m_arrBeam.RemoveAll();
    m_arrDir.RemoveAll();
  }
  void Add(ghComBeam* beam, int dir) {
    m_arrBeam.Add(beam);
    m_arrDir.Add(dir);
  }
  // Floor and tower from the first member that has them; with `link` every member points to the
  // chain.
  void Complete(int link);
  int ResultFloor() const override { return m_nFloor; }
  int ResultNumber() const override { return m_nNo; }
  // Root record, slots (present flag; floor, tower, member number of a present one), directions.
  void Write(CFile& file) const override;
  // Clears, then reads; a slot whose beam `resolve` does not find stays null. 0 on a short read
  // or a count the file cannot hold (the chain then cleared).
  int Read(CFile& file, const Resolver& resolve);

  int& m_nNo = m_nComNo;
  int& m_nFloor = m_nFlr;
  CArray<ghComBeam*, ghComBeam*> m_arrBeam;
  CArray<int, int> m_arrDir;
};

class ghDesign_Beam {
 public:
  using BeamList = CArray<ghComBeam*, ghComBeam*>;

  ghDesign_Beam();
  ~ghDesign_Beam();
  ghDesign_Beam(const ghDesign_Beam&) = delete;
  ghDesign_Beam& operator=(const ghDesign_Beam&) = delete;

  void Clear();
  // Builds the storey's beams (identity, ends and their support codes, forces of the cases at 9
  // sections); 1 when read. A storey without detailing data keeps no beams.
  int Read(int floor, const ghFloorInputs& in);
  // Beams by the model joint of their end nodes (the pre-processing data's model number of the
  // node); a beam whose two ends have one joint is listed twice, an end without a joint not at all.
  void IndexBeamsByNode();
  // The beams at a model joint into `out` (emptied first); 1 when the joint has beams, else 0.
  int GetBeamsAtNode(int joint, BeamList& out) const;
  // The storey's main-beam chains (split at every support, beams linked), then the index; the
  // count of chains.
  int FormMainMembers(int floor, const ghFloorInputs& in);
  // The chains of the storey's continuous beams into `out` (emptied, its chains deleted; the
  // caller owns the new ones): split 1 at every support point, 0 only at supports other than
  // beams and beside cantilever spans; link 1 points every beam to its chain.
  void BuildMainBeams(int floor, const ghFloorInputs& in, int split, int link,
                      CArray<ghComMainBeam*, ghComMainBeam*>& out) const;
  // Whole-building beam number -> chain number.
  int IndexBeamsOfMainBeams();
  // The chain of the run's current storey holding a beam; null when none does.
  ghComMainBeam* GetMainBeamOfBeam(int wholeNo) const;
  // The number of the chain holding a beam (whole-building number); 0 when none.
  int BeamChainNumber(int wholeNo) const;
  // The chain of a storey by number; null when none.
  ghComMainBeam* GetMainBeam(int floor, int number) const;
  void FormDesignData();
  // The parallel design loop and the follow-up step; the count of beams not designed.
  int Design(const ghMemberDesignFn<ghComBeam>& design = {});
  // The follow-up of the design loop: ordinary bars of prestressed beams (parameter 125 not 0).
  void ReadPresBeamBars();
  // Rebuilds the beams and then their chains from the member result file at the positions of
  // the index and links the beams to their chains again; 0 (and no beams) when a record cannot be
  // read.
  int ReadFromResultFile(CFile* file, const std::vector<ghSaveComData>& beams,
                         const std::vector<ghSaveComData>& chains = {});

  CArray<ghComBeam*, ghComBeam*> m_arrBeam;
  CArray<ghComMainBeam*, ghComMainBeam*> m_arrMainBeam;
  CMap<int, int, int, int> m_mapBeamToMain{10};
  CMap<int, int, BeamList*, BeamList*> m_mapNodeBeams{10};

 private:
  void DeleteNodeLists();
};
