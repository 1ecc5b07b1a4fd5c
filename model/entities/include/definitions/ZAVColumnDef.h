// CZAVColumnDef: member section definition (kind 11) and the base of the beam, brace,
// ring-beam, knee-brace and purlin section definitions. It embeds one section record of the
// building data model (zavND::clsDefCol): section kind, B H U T D F L, material M, P, an
// integer parameter list and optional sub-sections.
#pragma once
#include <vector>

#include <zavND/records/defs.h>

#include <ZAVEntity.h>

namespace zavND {
class CZavDataDef_Col;
}

class CZAVColumnDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVColumnDef)

 public:
  // Counts read from a model file beyond these mean a damaged stream.
  static constexpr int kMaxStoredParams = 1 << 20;
  static constexpr int kMaxStoredSubSections = 4096;
  // First file version that holds sub-sections.
  static constexpr int kSubSectionVersion = 133;
  // Files of this version on hold the 14-value list of kind 101; older files may hold the
  // 10-value list of that kind.
  static constexpr int kWideListVersion = 146;

  CZAVColumnDef();
  // Ten record values and the model ID; floor ID 0.
  CZAVColumnDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int id);
  CZAVColumnDef(const CZAVColumnDef& other);

  int GetKind() const override { return 11; }
  void Serialize(m4vSerializeFilter& f) override;
  int ReadFromData(const zavND::CZavData_Base* data) override;

  int GetSectionKind() const override { return rec_.kind; }
  int GetMaterial() const override { return rec_.M; }
  void SetMaterial(int m) override { rec_.M = m; }
  void SetParamList(int n, const int* values) { rec_.SetParamList(n, values); }
  // The count; the values copied into values when given.
  void GetParamList(int& n, int* values) const override { rec_.GetParamList(&n, values); }

  // --- the section's own virtual operations ---
  CString GetDescription() const override;
  virtual int IsVariableSection() const { return rec_.IsVariableSec(); }
  // Library sections: the definition's section equals the project's current one (id list 0).
  virtual int IsSameLibrarySection(int sectionKind) const;
  virtual CString GetSectionSizeText() const;
  virtual CString GetSectionKindName() const;
  virtual CString GetSectionFullText() const;
  zavND::clsDefCol& GetDataRecord() { return rec_; }
  const zavND::clsDefCol& GetDataRecord() const { return rec_; }
  virtual void SetDataFromModel(const zavND::CZavDataDef_Col* data);
  // 1 when the other definition holds the same section.
  virtual int IsSameSection(const CZAVColumnDef* other) const;
  virtual int GetFlangeOffset() const;
  // 1 when the record changed.
  virtual int MirrorSection();
  virtual void RebuildSectionBlock();
  virtual void GetSubDefLists(std::vector<zavND::clsDefCol>& cols,
                              std::vector<zavND::clsDefCol::stuOtherInfo>& infos) const;
  // Nothing happens when the two lists differ in length.
  virtual void SetSubDefLists(const std::vector<zavND::clsDefCol>& cols,
                              const std::vector<zavND::clsDefCol::stuOtherInfo>& infos);

  // 1 when the definition's library section equals the given 160-byte block.
  int IsSameLibraryBlock(const void* block160) const;
  // Data-model counterpart; a created one belongs to the caller.
  static zavND::CZavDataDef_Col* ToDataModel(const CZAVColumnDef* def, zavND::CZavDataDef_Col* data = nullptr);

  // --- section values ---
  static void GetSectionParams(const CZAVColumnDef* def, int& kind, int& b, int& h, int& u, int& t, int& d, int& f,
                               int& l, int& m, int& p, int& id);
  static void SetSectionParams(CZAVColumnDef* def, int kind, int b, int h, int u, int t, int d, int f, int l, int m,
                               int p);
  static void SetSectionKind(CZAVColumnDef* def, int kind);
  static int GetSectionSizeX(const CZAVColumnDef* def);
  static int GetSectionSizeY(const CZAVColumnDef* def);
  static int IsTaperedSection(const CZAVColumnDef* def);
  static void GetTaperHeights(const CZAVColumnDef* def, int& first, int& second);
  // Library sections (kinds 26, 301 to 304).
  static int IsCustomSection(const CZAVColumnDef* def);
  // 205 when the entity carries a non-zero integer property "subcoldef", else 0.
  static int GetSubColumnDefKind(const CZAVEntity* e);

  // --- outlines (definitions/outlines): entry 0 the reference point, the vertices from entry
  // 1 on, count with entry 0; null arrays give only the count, to size the arrays from ---
  static void GetSectionPoly(const CZAVColumnDef* def, int* count, int* xs, int* ys);
  static void GetSectionEnvelopePoly(const CZAVColumnDef* def, int* count, int* xs, int* ys);
  static void GetSectionInnerPoly(const CZAVColumnDef* def, int* count, int* xs, int* ys);

  // --- texts of library sections ---
  static CString GetLibrarySectionName(const CZAVColumnDef* def);
  static CString GetOldSteelText(const CZAVColumnDef* def);

 protected:
  zavND::clsDefCol rec_;
};

// Process-wide flange-width mode: while it is 1 the x size of an I-section is its wider
// flange. The alignment commands and the slab-outline generation set it for one computation.
int GetFlangeWidthMode();
void SetFlangeWidthMode(int mode);
class FlangeWidthModeScope {
 public:
  FlangeWidthModeScope() : saved_(GetFlangeWidthMode()) { SetFlangeWidthMode(1); }
  ~FlangeWidthModeScope() { SetFlangeWidthMode(saved_); }
  FlangeWidthModeScope(const FlangeWidthModeScope&) = delete;
  FlangeWidthModeScope& operator=(const FlangeWidthModeScope&) = delete;

 private:
  int saved_;
};

// Derived section definitions: the beam (12), brace (13), ring-beam (15), knee-brace (150) and
// purlin (151) sections keep the column section's record, storage and texts.
class CZAVBeamDef : public CZAVColumnDef {
  ZAV_ENTITY_DECLARE(CZAVBeamDef)

 public:
  using CZAVColumnDef::CZAVColumnDef;
  CZAVBeamDef() = default;
  CZAVBeamDef(const CZAVBeamDef& other) : CZAVColumnDef() { copyFrom(&other); }
  int GetKind() const override { return 12; }
};

class CZAVBraceDef : public CZAVColumnDef {
  ZAV_ENTITY_DECLARE(CZAVBraceDef)

 public:
  using CZAVColumnDef::CZAVColumnDef;
  CZAVBraceDef() = default;
  CZAVBraceDef(const CZAVBraceDef& other) : CZAVColumnDef() { copyFrom(&other); }
  int GetKind() const override { return 13; }
};

class CZAVRingBeamDef : public CZAVColumnDef {
  ZAV_ENTITY_DECLARE(CZAVRingBeamDef)

 public:
  using CZAVColumnDef::CZAVColumnDef;
  CZAVRingBeamDef() = default;
  CZAVRingBeamDef(const CZAVRingBeamDef& other) : CZAVColumnDef() { copyFrom(&other); }
  int GetKind() const override { return 15; }
};

class CZAVKneeBraceDef : public CZAVBeamDef {
  ZAV_ENTITY_DECLARE(CZAVKneeBraceDef)

 public:
  using CZAVBeamDef::CZAVBeamDef;
  CZAVKneeBraceDef() = default;
  CZAVKneeBraceDef(const CZAVKneeBraceDef& other) : CZAVBeamDef() { copyFrom(&other); }
  int GetKind() const override { return 150; }
  // The added values follow the section record from this file version on.
  static constexpr int kDimsVersion = 47;
  void Serialize(m4vSerializeFilter& f) override;

  // Spacing of the knee braces, angle to the purlin (degrees), hole distance e from the
  // purlin's lower edge (mm); the flag: the knee braces are the beams' out-of-plane support.
  void GetDims(double& spacing, double& angle, double& holeDistance) const {
    spacing = spacing_, angle = angle_, holeDistance = hole_;
  }
  void SetDims(double spacing, double angle, double holeDistance) {
    spacing_ = spacing, angle_ = angle, hole_ = holeDistance;
  }
  int GetOutOfPlaneSupport() const { return support_; }
  void SetOutOfPlaneSupport(int flag) { support_ = flag; }

 private:
  double spacing_ = 0, angle_ = 0, hole_ = 0;
  int support_ = 0;
};

class CZAVPurLineDef : public CZAVBeamDef {
  ZAV_ENTITY_DECLARE(CZAVPurLineDef)

 public:
  using CZAVBeamDef::CZAVBeamDef;
  CZAVPurLineDef() = default;
  CZAVPurLineDef(const CZAVPurLineDef& other) : CZAVBeamDef() { copyFrom(&other); }
  int GetKind() const override { return 151; }
  void Serialize(m4vSerializeFilter& f) override;

  // Purlin span and distance d from the purlin to the top of the beam (mm).
  void GetDims(double& span, double& toBeamTop) const { span = span_, toBeamTop = toTop_; }
  void SetDims(double span, double toBeamTop) { span_ = span, toTop_ = toBeamTop; }

 private:
  double span_ = 0, toTop_ = 0;
};
