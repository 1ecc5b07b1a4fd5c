// Column-cap definitions (kind 67) and hollow-slab definitions (kind 66): their value records,
// stored forms, equality and the texts that name them to the user.
#pragma once
#include <ZAVEntity.h>
#include <zavND/defcolcap.h>


class CZAVColCapDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVColCapDef)

 public:
  // First file versions with the cap sizes and with the drop panel.
  static constexpr int kCapVersion = 12;
  static constexpr int kPanelVersion = 16;

  CZAVColCapDef();
  // Sizes in parameter order (L, W, H, LS, WS, HS); floor ID 0.
  CZAVColCapDef(int kind, int l, int w, int h, int id, int ls, int ws, int hs);
  CZAVColCapDef(const CZAVColCapDef& other);

  int GetKind() const override { return 67; }
  int GetSectionKind() const override { return rec_.GetKind(); }
  void Serialize(m4vSerializeFilter& f) override;

  // Kind 11 is stored as 1; kind 2 has no drop panel and kind 3 no cap (judged without sign).
  void SetParams(int kind, int l, int w, int h, int ls, int ws, int hs);
  const zavND::clsDefColCap& GetRecord() const { return rec_; }
  int IsSameAs(const CZAVColCapDef* other) const { return other && rec_.Equal(other->rec_) ? 1 : 0; }
  // The setter of the editing dialogs (same rules as SetParams).
  void SetColCapDefParams(int kind, int l, int w, int h, int ls, int ws, int hs) { SetParams(kind, l, w, h, ls, ws, hs); }
  zavND::CZavDataDef_ColCap* ToDataModel(zavND::CZavDataDef_ColCap* data = nullptr) const;
  // Record, custom properties and name of a CZavDataDef_ColCap; others change nothing. Answers 1.
  int FromDataModel(const zavND::CZavData_Base* data);
  int ReadFromData(const zavND::CZavData_Base* data) override { return FromDataModel(data); }
  // Plan extent of cap and drop panel together.
  void GetPlanSize(double& x, double& y) const;

  // "(↓)" or "(↑)" and the shape name; empty for an unknown shape.
  virtual CString GetTypeName() const;
  // The sizes of the shape, wrapped as name(sizes) when the definition has a custom name.
  virtual CString GetSectionText(int = 0) const override;
  // Writes the cap sizes and the drop-panel sizes; an output the shape lacks keeps its text.
  virtual void GetCapAndPanelTexts(CString& cap, CString& panel) const;

 protected:
  zavND::clsDefColCap rec_;
};

class CZAVHollowSlabDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVHollowSlabDef)

 public:
  static constexpr int kValueVersion = 8;
  enum { kKind, kD, kL, kCoreHeight, kBw, kBh, kH1, kH2, kCount };

  CZAVHollowSlabDef();
  CZAVHollowSlabDef(int kind, int d, int l, int core, int bw, int bh, int h1, int h2, int id);
  CZAVHollowSlabDef(const CZAVHollowSlabDef& other);

  int GetKind() const override { return 66; }
  int GetSectionKind() const override { return v_[kKind]; }
  void Serialize(m4vSerializeFilter& f) override;

  // Stores the eight values, then h2 0 for kind 2 and the core height 0 for kind 3.
  void SetParams(int kind, int d, int l, int core, int bw, int bh, int h1, int h2);
  int GetValue(int i) const { return (i >= 0 && i < kCount) ? v_[i] : 0; }
  // h1 + core + h2 for kind 1, h1 + core for kind 2, 0 otherwise.
  int GetTotalThickness() const;
  int IsSameAs(const CZAVHollowSlabDef* other) const;

  // Kind name: "箱芯" for kind 1, "T形" for kind 2, empty otherwise.
  virtual CString GetTypeName() const;
  // D*L, whatever the custom name.
  virtual CString GetSectionText(int = 0) const override;

 protected:
  int v_[kCount] = {1, 0, 0, 0, 0, 0, 0, 0};
};
