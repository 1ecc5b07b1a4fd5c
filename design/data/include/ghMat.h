// Material of one designed member: design material kind, the analysis model's material code,
// concrete grades and steel grade codes. Written with the member's record (versioned layout).
#pragma once
#include <afx.h>
#include <mfc/file.h>

class ghMat {
 public:
  ghMat() = default;
  ghMat(const ghMat& o) { *this = o; }
  ghMat& operator=(const ghMat& o);
  virtual ~ghMat() = default;
  virtual void Clear() { *this = ghMat(); }
  // Layout of a data version: kind, model code, grade, steel; inner grade after 20140409;
  // second steel after 20201021.
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);
  int WriteVersion(CFile& f, int version) const;
  int ReadVersion(CFile& f, int version);

  int HasRebar() const { return In({1, 3, 10, 14, 16}); }
  int HasEncasedSteel() const { return In({3, 4, 5, 10, 12, 13, 14, 15, 16}); }
  int HasConcrete() const { return In({1, 3, 4, 5, 10, 12, 14, 15, 16}); }
  int HasSteel() const { return In({2, 3, 4, 5, 6, 10, 12, 13, 14, 15, 16}); }

  int MatKind = 1;
  int PMMatKind = 6;
  float ConGrade = 0;
  float ConGradeIn = 0;
  int SteelKind = 80201;
  int SteelKind2 = 80201;

 private:
  int In(std::initializer_list<int> kinds) const {
    for (int k : kinds)
      if (k == MatKind) return 1;
    return 0;
  }
};
