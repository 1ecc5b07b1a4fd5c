// The second and third passes of a member's design combinations: the project's per-case factor
// maps (the 36 custom combination tables) and the factors of the user-defined load cases. Each
// reads what it needs of the project once, when made, and then takes one record at a time.
#pragma once
#include <array>
#include <map>
#include <vector>

#include "ghCombRows.h"

class ghComBase;
class ghLDCase;
class ghLDCaseData;

// The design numbers of the standard numbers of the project's load cases, read once.
class ghStandardCases {
 public:
  explicit ghStandardCases(const ghLDCase& cases);
  // The design number of a standard number, 0 when the project has no such case.
  int operator()(int standard) const {
    return standard >= 0 && standard < static_cast<int>(design_.size()) ? design_[standard] : Lookup(standard);
  }

 private:
  int Lookup(int standard) const;
  const ghLDCase& cases_;
  std::array<int, 340> design_{};
};

// Second pass: each record expanded by the factor maps of its type code.
class ghCaseFactorPass {
 public:
  ghCaseFactorPass(const ghComBase& com, int category, const ghStandardCases& design);
  // Appends the records one first-pass record gives.
  void Expand(ghCombRows::Ref x, ghCombRows& out);
  // Whether an empty custom table was read (and read as all ones).
  bool ReadEmptyTable() const { return readEmptyTable_; }

 private:
  // A factor map of a table with a row by design number; a null map gives 1.0 to every case.
  struct Map {
    const std::map<int, float>* source = nullptr;
    std::vector<float> dense;  // factor by design number 0..N (0 where the map has none)
    float At(int ldcase) const;
  };
  // The maps of a family in a record: all maps of its table, or its first only.
  struct Maps {
    const Map* first = nullptr;
    size_t count = 0;
  };
  const std::vector<Map>& TableMaps(int table);
  Maps Used(int table, float familyFactor);
  // The factors of a first-pass record that the maps scale.
  struct Factors {
    float D, L, W, wind[4], EX, EY, EZ, AD;
  };
  float FactorOf(ghCombRows::Ref x, int standard) const;
  void SetPermanent(ghCombRows::Ref r, const Map* md, const Factors& f, bool seismic) const;
  void SetWind(ghCombRows::Ref r, const Map* const wm[4], const Factors& f) const;
  void Leaf(ghCombRows::Ref x, const Map* const chosen[9], int variant, bool seismic, const Factors& f,
            ghCombRows& out) const;

  const ghComBase& com_;
  const ghLDCase& cases_;
  const ghStandardCases& design_;
  int category_;
  int dead_ = 0;
  bool general_ = false;
  std::vector<int> variantsGravity_, variantsSeismic_;
  std::array<std::vector<Map>, 36> tables_;
  std::array<bool, 36> tableRead_{};
  bool readEmptyTable_ = false;
};

// Says once per run (ghCaseFactorWarned) that empty custom tables read as all ones.
void ghWarnEmptyCaseFactorTables();

// Third pass: the user-defined cases' own factors and leading-load rule. Active only when the
// project has user-defined cases and no custom combinations; otherwise the records stay.
class ghUserCasePass {
 public:
  // `coe`: the member's combination factors.
  ghUserCasePass(const ghComBase& com, int sub, const ghStandardCases& design, const ghLoadCombCoe& coe);
  bool Active() const { return active_; }
  // Appends the records of each record of `in`.
  void Expand(const ghCombRows& in, ghCombRows& out);

 private:
  void ExpandOne(const ghCombRows::Head& head, const ghLoadCombinationData& record, ghCombRows& out);
  // A family of cases with its leading-load rule: the variable cases, or one wind direction's.
  struct Family {
    int standard = 0;                          // the built-in case's standard number
    std::vector<const ghLDCaseData*> members;  // user cases and the plain built-in case
    const ghLDCaseData* plain = nullptr;
    float psiLife = 1;
    bool hasUser = false;
  };
  std::vector<Family> families_;
  const ghComBase& com_;
  const ghLDCase& cases_;
  bool active_ = false;
  int target_ = 70503;
  float p901_ = 1, p901m_ = 1, p905_ = 1, p913_ = 1;
  const ghStandardCases& design_;
  const ghLoadCombCoe& coe_;
  ghLoadCombinationData record_, base_, choice_;  // reused for each record
};
