// The load-combination factor record of a project: 47 four-byte members m1..m47 in declaration
// order (m1 and m37..m46 ints, the others floats), filled from the analysis parameters by
// ghMethod::GetLDCombCoeInf. Their meanings and file form come with the load combinations.
#pragma once

class ghLoadCombCoe {
 public:
  virtual ~ghLoadCombCoe() = default;
  int m1 = 0;
  float m2 = 0, m3 = 0, m4 = 0, m5 = 0, m6 = 0, m7 = 0, m8 = 0, m9 = 0, m10 = 0, m11 = 0, m12 = 0, m13 = 0,
        m14 = 0, m15 = 0, m16 = 0, m17 = 0, m18 = 0, m19 = 0, m20 = 0, m21 = 0, m22 = 0, m23 = 0, m24 = 0, m25 = 0,
        m26 = 0, m27 = 0, m28 = 0, m29 = 0, m30 = 0, m31 = 0, m32 = 0, m33 = 0, m34 = 0, m35 = 0, m36 = 0;
  int m37 = 0, m38 = 0, m39 = 0, m40 = 0, m41 = 0, m42 = 0, m43 = 0, m44 = 0, m45 = 0, m46 = 0;
  float m47 = 0;
};
