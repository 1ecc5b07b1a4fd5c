// Definition records: member section and wall section.
#pragma once
#include <memory>
#include <vector>

namespace zavND {

// One member cross-section (column, beam, brace ...), also the end columns of a wall section
// and the sub-sections of a composite section.
class clsDefCol {
 public:
  struct stuOtherInfo {
    double value = 0.0;
  };

  clsDefCol() = default;
  clsDefCol(const clsDefCol& other) { *this = other; }
  clsDefCol& operator=(const clsDefCol& src);
  virtual ~clsDefCol() = default;

  // Virtual operations, in the record's own order.
  virtual int IsVariableSec() const { return (kind >= 21 && kind <= 25) ? 1 : 0; }
  virtual void SetParamList(int n, const int* values);
  // Count of the parameter list; copies it into values when given.
  virtual int GetParamList(int* count, int* values) const;
  virtual int GetHalfNetHeight() const;
  virtual int GetKind() const { return kind; }
  virtual clsDefCol& SetKind(int v) { kind = v; return *this; }
  virtual int GetB() const { return B; }
  virtual clsDefCol& SetB(int v) { B = v; return *this; }
  virtual int GetH() const { return H; }
  virtual clsDefCol& SetH(int v) { H = v; return *this; }
  virtual int GetValue1() const { return U; }
  virtual clsDefCol& SetValue1(int v) { U = v; return *this; }
  virtual int GetValue2() const { return T; }
  virtual clsDefCol& SetValue2(int v) { T = v; return *this; }
  virtual int GetValue3() const { return D; }
  virtual clsDefCol& SetValue3(int v) { D = v; return *this; }
  virtual int GetValue4() const { return F; }
  virtual clsDefCol& SetValue4(int v) { F = v; return *this; }
  virtual int GetValue5() const { return L; }
  virtual clsDefCol& SetValue5(int v) { L = v; return *this; }
  virtual int GetMaterial() const { return M; }
  virtual clsDefCol& SetMaterial(int v) { M = v; return *this; }
  virtual int GetValue6() const { return P; }
  virtual clsDefCol& SetValue6(int v) { P = v; return *this; }
  // Copies of the nested sections and other-information entries (both empty when absent).
  virtual void GetColList(std::vector<clsDefCol>& cols, std::vector<stuOtherInfo>& infos) const;
  // Replaces both lists; nothing changes when the two differ in length.
  virtual void SetColList(const std::vector<clsDefCol>& cols, const std::vector<stuOtherInfo>& infos);
  virtual void DelColList();

  // Fields 1 to 10 and the parameter list; the optional lists stay as they are.
  void CopyValues(const clsDefCol& src);
  void GetValues(int& k, int& b, int& h, int& u, int& t, int& d, int& f, int& l, int& m, int& p) const;
  const std::vector<int>& GetParams() const { return params; }
  bool HasColList() const { return cols != nullptr; }
  const std::vector<clsDefCol>* GetColListPtr() const { return cols.get(); }
  const std::vector<stuOtherInfo>* GetOtherInfoPtr() const { return infos.get(); }

  // 1 when the values the kind uses are equal (nested lists not looked at).
  int EqualValues(const clsDefCol& other) const;
  // Values and nested lists.
  int Equal(const clsDefCol& other) const;

  // The integer parameter-list form of the section: kind, its values, material, trailing.
  void ToParamList(std::vector<int>& out, int trailing, int omitMaterial) const;
  void GetParaVect(std::vector<int>& out, int trailing, int omitMaterial) const {
    ToParamList(out, trailing, omitMaterial);
  }
  // Kinds 26 and 301 to 304: sections of the section library.
  int IsNamedSection() const { return (kind == 26 || (kind >= 301 && kind <= 304)) ? 1 : 0; }
  // The same section described from the member's other end; 1 when the record changed.
  int ReverseSection();

  // Outline operations; defined by the model library, which owns the section shapes.
  int GetOutline(int* count, int* xs, int* ys);
  int GetInnerOutline(int* count, int* xs, int* ys);
  int GetWidth();

  int kind = 1;
  int B = 500;
  int H = 500;
  int U = 0;
  int T = 0;
  int D = 0;
  int F = 0;
  int L = 0;
  int M = 6;
  int P = 0;
  std::vector<int> params;

 private:
  // Present together or absent together.
  std::unique_ptr<std::vector<clsDefCol>> cols;
  std::unique_ptr<std::vector<stuOtherInfo>> infos;
};

// Extra block of a diaphragm wall.
struct clsDefDiaphragmWall {
  struct stuTriple {
    double a = 1.0, b = 1.0, c = 1.0;
  };
  struct stuSeven {
    int i1 = 0;
    double r1 = 10.0, r2 = 0.0, r3 = 1.0, r4 = 0.0;
    int i2 = 0;
    double r5 = 10.0;
  };
  double r[4] = {0.85, 10.0, 5.0, 0.0};
  int n[2] = {0, 0};
  std::vector<stuTriple> triples;
  std::vector<stuSeven> sevens;

  // 1 when every value and list entry agrees (reals within 0.001).
  int Equal(const clsDefDiaphragmWall& other) const;
};

// Wall section.
class clsDefWall {
 public:
  clsDefWall() = default;
  clsDefWall(const clsDefWall& other) { *this = other; }
  clsDefWall& operator=(const clsDefWall& src);
  virtual ~clsDefWall() = default;

  virtual int GetKind() const { return kind; }
  // The material code without its sign.
  virtual int GetMaterial() const { return M < 0 ? -M : M; }
  virtual int GetB() const { return B; }
  virtual int GetValue1() const { return V1; }
  virtual double GetReal() const { return Space; }
  virtual int GetValue2() const { return V2; }
  virtual int IsMaterialSignClear() const { return M >= 0 ? 1 : 0; }
  virtual void SetKind(int v) { kind = v; }
  virtual void SetB(int v) { B = v; }
  virtual void SetValue1(int v) { V1 = v; }
  virtual void SetValue2(int v) { V2 = v; }
  virtual void SetMaterial(int v) { M = v; }
  // Flag set: the code without sign; clear: its negative. Returns the stored value.
  virtual int SetMaterialSign(int flag) {
    int a = M < 0 ? -M : M;
    M = flag ? a : -a;
    return M;
  }
  virtual void SetReal(double v) { Space = v; }
  // Copies the diaphragm-wall block out; 0 when there is none.
  virtual int GetExtraRecord(clsDefDiaphragmWall& out) const {
    if (!extra) return 0;
    out = *extra;
    return 1;
  }
  virtual void SetExtraRecord(const clsDefDiaphragmWall& in) {
    if (!extra) extra = std::make_unique<clsDefDiaphragmWall>();
    *extra = in;
  }

  void GetValues(int& k, int& b, int& m, int& v1, int& v2, double& real) const {
    k = kind; b = B; m = M; v1 = V1; v2 = V2; real = Space;
  }
  void SetValues(int k, int b, int m, int v1, int v2, double real) {
    kind = k; B = b; M = m; V1 = v1; V2 = v2; Space = real;
  }
  const clsDefDiaphragmWall* GetExtraPtr() const { return extra.get(); }
  int Equal(const clsDefWall& other) const;

  int kind = 1;
  int B = 200;         // thickness
  int M = 6;           // material; its sign is a flag of its own
  int V1 = 10;
  int V2 = 10;
  double Space = 500.0;
  std::vector<clsDefCol> Cols;  // end-column sections

 private:
  std::unique_ptr<clsDefDiaphragmWall> extra;
};

}  // namespace zavND
