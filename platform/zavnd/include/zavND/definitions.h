// Definitions: member sections, wall sections, load definitions.
#pragma once
#include <zavND/base.h>
#include <zavND/records/defs.h>
#include <zavND/records/load.h>

namespace zavND {

// Member section; base of the beam and brace sections.
class CZavDataDef_Col : public CZavData_Def {
 public:
  using CZavData_Def::CZavData_Def;
  ZAVND_DECLARE_CAST(CZavDataDef_Col)
  int GetKind() const override { return kKindCol; }
  CZavData_Base* Clone() const override { return new CZavDataDef_Col(*this); }

  clsDefCol& GetDataRef() { return rec_; }
  const clsDefCol& GetDataRef() const { return rec_; }
  int GetK() const override { return rec_.kind; }
  int GetB() const { return rec_.B; }
  int GetH() const { return rec_.H; }
  int GetM() const { return rec_.M; }
  // kind, B, H, U, T, D, F, L, M, P
  void Get(int& k, int& b, int& h, int& u, int& t, int& d, int& f, int& l, int& m, int& p) const {
    rec_.GetValues(k, b, h, u, t, d, f, l, m, p);
  }
  // The parameter list; its length, copied into values when given.
  int GetPara(int* values = nullptr) const {
    int n = 0;
    rec_.GetParamList(&n, values);
    return n;
  }
  // Steel material code.
  int IsSteelSec() const { return rec_.M == 5 ? 1 : 0; }
  // Sub-kind of the section (205: a column assembled from sub-sections); 0 when plain.
  int GetSubK() const { return subK_; }
  void SetSubK(int k) { subK_ = k; }
  void GetColList(std::vector<clsDefCol>& cols, std::vector<clsDefCol::stuOtherInfo>& infos) const {
    rec_.GetColList(cols, infos);
  }
  // Same section, nested lists included.
  int Equal(const CZavData_Def* other, int flag) const override;

 protected:
  CZavDataDef_Col(const CZavDataDef_Col&) = default;
  clsDefCol rec_;
  int subK_ = 0;
};

class CZavDataDef_Beam : public CZavDataDef_Col {
 public:
  using CZavDataDef_Col::CZavDataDef_Col;
  ZAVND_DECLARE_CAST(CZavDataDef_Beam)
  int GetKind() const override { return kKindBeam; }
  CZavData_Base* Clone() const override { return new CZavDataDef_Beam(*this); }
};

class CZavDataDef_Brace : public CZavDataDef_Col {
 public:
  using CZavDataDef_Col::CZavDataDef_Col;
  ZAVND_DECLARE_CAST(CZavDataDef_Brace)
  int GetKind() const override { return kKindBrace; }
  CZavData_Base* Clone() const override { return new CZavDataDef_Brace(*this); }
};

class CZavDataDef_Wall : public CZavData_Def {
 public:
  using CZavData_Def::CZavData_Def;
  ZAVND_DECLARE_CAST(CZavDataDef_Wall)
  int GetKind() const override { return kKindWall; }
  CZavData_Base* Clone() const override { return new CZavDataDef_Wall(*this); }

  clsDefWall& GetDataRef() { return rec_; }
  const clsDefWall& GetDataRef() const { return rec_; }
  int GetK() const override { return rec_.kind; }
  int GetT() const { return rec_.B; }
  int GetT1() const { return rec_.V1; }
  int GetM() const { return rec_.GetMaterial(); }
  double GetSpace() const { return rec_.Space; }
  int Equal(const CZavData_Def* other, int flag) const override;

 protected:
  CZavDataDef_Wall(const CZavDataDef_Wall&) = default;

 private:
  clsDefWall rec_;
};

class CZavDataDef_Load : public CZavData_RecT<CZavDataDef_Load, clsDefLoad, CZavData_Def, kKindLoad> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavDataDef_Load)
  int GetK() const override { return rec_.Kind; }
  // Same kind and the same values within 0.005.
  int Equal(const CZavData_Def* other, int flag) const override;
};

}  // namespace zavND
