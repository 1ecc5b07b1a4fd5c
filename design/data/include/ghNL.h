// Internal-force records of members: the six components (Mx, My, Vx, Vy, N, T) at one section
// (ghNLData), all load cases of a member with their sections (ghNL), governing forces by code
// (ghNLPrc, ghNLPrcData) and the force-equilibrium check data by load case and storey-tower key
// (ghNLCheck, ghNLCheckData). Readers answer 0 with the record emptied when a count is more than
// the rest of the file can hold (the file is damaged).
#pragma once
#include <map>
#include <memory>
#include <vector>

#include <afx.h>
#include <mfc/file.h>

class ghNLData {
 public:
  ghNLData() = default;
  ghNLData(const ghNLData&) = default;
  ghNLData& operator=(const ghNLData& o) {
    Clear();
    for (int i = 0; i < 6; ++i) m_fNL[i] = o.m_fNL[i];
    return *this;
  }
  virtual ~ghNLData() = default;
  virtual void Clear() {
    for (float& f : m_fNL) f = 0;
  }
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);

  float m_fNL[6] = {0, 0, 0, 0, 0, 0};  // Mx, My (kN m), Vx, Vy, N (kN), T (kN m)
};

class ghNL {
 public:
  using Sections = std::vector<ghNLData>;
  ghNL() = default;
  ghNL(const ghNL& o) { *this = o; }
  ghNL& operator=(const ghNL& o);
  virtual ~ghNL() = default;
  virtual void Clear() { m_arrNL.clear(); }
  virtual int Write(CFile& f) const;
  // Below data version 20130410 the cases are moved through the project's old case positions.
  virtual int Read(CFile& f);
  int ReadVersion(CFile& f, int version);

  void AddLDCases(int cases, int sections);
  // Case numbers from 1. The six values of every section into `out`, which holds `capacity`
  // floats; 0 (nothing written) for a case outside the record or when the sections do not fit.
  int GetLDCaseNL(int ldcase, int& sections, float* out, int capacity) const;
  int SetLDCaseNL(int ldcase, int sections, const float* values);
  void ZeroLDCase(int ldcase);
  void Add(const ghNL* other);
  void Scale(float factor);
  int GetCaseCount() const { return static_cast<int>(m_arrNL.size()); }

  // Element i: the sections of case i + 1 (null for a position an old file left without a case).
  std::vector<std::unique_ptr<Sections>> m_arrNL;
};

class ghNLPrcData : public ghNLData {
 public:
  ghNLPrcData& operator=(const ghNLPrcData& o) {
    if (this == &o) return *this;
    ghNLData::operator=(o);
    m_nLDComb = o.m_nLDComb;
    return *this;
  }
  void Clear() override { ghNLData::Clear(); }  // the combination number stays
  int Write(CFile& f) const override;
  int Read(CFile& f) override;

  int m_nLDComb = 0;  // the combination that gave the forces
};

class ghNLPrc {
 public:
  ghNLPrc() = default;
  ghNLPrc(const ghNLPrc& o) { *this = o; }
  ghNLPrc& operator=(const ghNLPrc& o);
  virtual ~ghNLPrc() = default;
  virtual void Clear() { m_mapNL.clear(); }
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);

  std::map<int, std::unique_ptr<ghNLPrcData>> m_mapNL;  // code (never 0) -> governing forces
};

class ghNLCheckData {
 public:
  virtual ~ghNLCheckData() = default;
  virtual void Clear() { m_mapNL.clear(); }
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);

  std::map<unsigned long long, std::unique_ptr<ghNLData>> m_mapNL;  // tower << 32 | storey
};

class ghNLCheck {
 public:
  virtual ~ghNLCheck() = default;
  virtual void Clear() { m_mapNL.clear(); }
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);
  // Six zeros and 0 when the key or the sub-key is absent.
  int GetCheckNL(int key, unsigned long long sub, float out[6]) const;
  int SetCheckNL(int key, unsigned long long sub, const float values[6]);

  std::map<int, std::unique_ptr<ghNLCheckData>> m_mapNL;  // load case -> storey data
};

// Plan end points (x, y) of an analysis member: kind 1 beam, 6 wall beam; (0, 0) otherwise.
void GetAnaComEndPoints(double p1[2], double p2[2], int member, int kind);
