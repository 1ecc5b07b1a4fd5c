// Cross-section library: section objects (reference counted), their classes, the 160-byte
// section block, queries by name and the catalogue of standard rolled sections.
// Dimensions are in mm; names and keys are narrow ASCII; display names come in the ANSI code
// page (narrow) or wide.
#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DrwGeo/geShapes.h"


// ---- classes ----

// One class descriptor. Ids are stored in section blocks kept in project files: never renumber.
class SSCS_RTTI {
 public:
  constexpr SSCS_RTTI(int id, const char* name, const wchar_t* alias, const SSCS_RTTI* parent,
                      int form)
      : id_(id), name_(name), alias_(alias), parent_(parent), form_(form) {}
  int GetID() const { return id_; }
  const char* GetRTTIName() const { return name_; }
  std::string GetAliasName() const;    // display name, ANSI code page
  std::wstring GetAliasNameW() const;  // display name, wide
  static std::string GetAliasName(const SSCS_RTTI& cls) { return cls.GetAliasName(); }
  static const char* GetRTTIName(const SSCS_RTTI& cls) { return cls.GetRTTIName(); }
  const SSCS_RTTI* GetParent() const { return parent_; }
  bool IsDerivedFrom(const SSCS_RTTI& base) const;
  int Form() const { return form_; }  // geometry form, see SscsForm

  static const SSCS_RTTI* FromID(int id);
  static const SSCS_RTTI* FromName(std::string_view rttiName);

 private:
  int id_;
  const char* name_;
  const wchar_t* alias_;
  const SSCS_RTTI* parent_;
  int form_;
};

namespace zavplat {
// How a class's ten dimension words are read (and whether it has geometry here).
enum SscsForm {
  kFormNone = 0,     // abstract, or a class whose geometry is not built here
  kFormH = 1,        // H, B, tw, tf, r, r1, slope denominator, B bottom, tf bottom
  kFormChannel = 2,  // H, B, tw, tf, r, r1, slope denominator
  kFormAngle = 3,    // leg B, leg b, t, r, r1
  kFormT = 4,        // H, B, tw, tf, r
  kFormPipe = 5,     // D, t
  kFormRect = 6,     // H, B
  kFormBox = 7,      // H, B, t
  // Cold-formed, bent from one plate; r is the inner bend radius (0 for sharp bends).
  kFormThinC = 8,    // H, B, lip a (0 none), t, r
  kFormThinZ = 9,    // H, B, lip a (0 none), t, r, lip's interior angle to its flange (0 = 90)
  kFormThinL = 10,   // leg H (vertical), leg B (horizontal, 0 = H), lip a (0 none), t, r
  kFormAssembly = 11,  // made of placed component sections (SSCS_Part)
};
}  // namespace zavplat

#define SSCS_DECLARE_CLASS(Name) \
  struct Name {                  \
    static const SSCS_RTTI RTTI; \
  };

// ---- objects ----

struct SSCS_Coord {
  double x = 0, y = 0, z = 0;
};
using SSCS_Outline = std::vector<std::vector<SSCS_Coord>>;
struct SSCS_Part;
class SSCS;

class SSCS_Object {
 public:
  static const SSCS_RTTI RTTI;  // the root of every class

  // dims: up to ten dimensions in mm, meaning by the class's form.
  SSCS_Object(const SSCS_RTTI& cls, int subKind, const std::array<double, 10>& dims,
              std::string name, int material = 0);
  SSCS_Object(const SSCS_Object&) = delete;
  SSCS_Object& operator=(const SSCS_Object&) = delete;

  void IncRef() const { ++refs_; }
  void DecRef() const;  // deletes the object at the last release
  int RefCount() const { return refs_; }

  const SSCS_RTTI& GetRTTI() const { return *cls_; }
  bool IsDerived(const SSCS_RTTI& cls) const { return cls_->IsDerivedFrom(cls); }
  int GetSubKind() const { return subKind_; }
  int GetFamily() const;  // short-record family code (31 to 40), 0 when it has none
  double GetDimMm(int i) const { return (i >= 0 && i < 10) ? dims_[i] : 0.0; }
  const std::array<double, 10>& GetDims() const { return dims_; }
  const std::string& GetName() const { return name_; }
  const std::string& GetNameKey() const { return name_; }
  std::string GetText() const;  // text form: class name and section name
  int GetMaterial() const { return material_; }
  void SetMaterial(int code) { material_ = code; }

  // Overall height and width of the outline (mm); 0 without geometry.
  double GetHeightMm() const;
  double GetWidthMm() const;
  // Outline as loops (outer first, then holes), origin at the bottom-left of the bounding box;
  // mcx and mcy receive the centroid in that frame. False for classes without geometry here.
  bool GetOutline(SSCS_Outline& loops, double* mcx = nullptr, double* mcy = nullptr) const;
  // Centroid distances from the left and bottom edges of the outline (mm).
  double GetMcxMm() const;
  double GetMcyMm() const;
  // Section properties from the dimensions; false without geometry.
  bool GetProps(geSectProps& props) const;
  std::unique_ptr<geSectionShape> MakeShape() const;

  // The library's equality: same class, sub-kind, dimensions (to 0.1 mm), name and material;
  // for assemblies also the same component classes, dimensions and placements.
  bool Equals(const SSCS_Object& other) const;

  // Components of an assembled section, in the library's order (none for other sections).
  int GetPartCount() const;
  const SSCS_Part* GetPart(int i) const;  // null out of range
  SSCS GetComponent(int i) const;          // empty out of range

 private:
  ~SSCS_Object();
  const SSCS_RTTI* cls_;
  int subKind_;
  std::array<double, 10> dims_;
  std::string name_;
  int material_;
  std::vector<SSCS_Part> parts_;
  mutable int refs_ = 0;
  friend struct SSCS_Factory;
};

// Counted reference to one section object; empty means no section.
class SSCS {
 public:
  SSCS() = default;
  explicit SSCS(SSCS_Object* obj) : p_(obj) {
    if (p_) p_->IncRef();
  }
  SSCS(const SSCS& o) : p_(o.p_) {
    if (p_) p_->IncRef();
  }
  SSCS(SSCS&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  SSCS& operator=(SSCS o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~SSCS() { Release(); }
  void Release() {
    if (p_) p_->DecRef();
    p_ = nullptr;
  }
  SSCS_Object* get() const { return p_; }
  SSCS_Object* operator->() const { return p_; }
  SSCS_Object& operator*() const { return *p_; }
  bool IsValid() const { return p_ != nullptr; }
  explicit operator bool() const { return p_ != nullptr; }
  // Library equality of the objects; two empty handles are equal.
  bool operator==(const SSCS& o) const;

 private:
  SSCS_Object* p_ = nullptr;
};

// One component of an assembled section: its outline (in its own frame, origin at the
// bottom-left of its box) is first reoriented by `orient`, set back to the origin, then moved
// by (dx, dy) mm. orient bits: 1 swap x and y (applied first), 2 mirror x, 4 mirror y.
struct SSCS_Part {
  SSCS section;
  int orient = 0;
  double dx = 0, dy = 0;
};

// Up to four components fit in a block (each: class and orient, nine dimensions, dx, dy).
constexpr int kSscsMaxParts = 4;

struct SSCS_Factory {
  static SSCS Create(const SSCS_RTTI& cls, int subKind, const std::array<double, 10>& dims,
                     const std::string& name, int material = 0);
  // An assembled section of an assembly class from placed components; empty when the class
  // is not an assembly class, there are no or more than kSscsMaxParts parts, or one is empty.
  static SSCS CreateAssembly(const SSCS_RTTI& cls, const std::vector<SSCS_Part>& parts,
                             const std::string& name, int material = 0);
  // Two equal components side by side with a clear gap (mm) between them, for the double-angle
  // (legs back to back: _Normal, _LLBB, _SSBB) and double-channel (_Back2Back, _Face2Face)
  // classes. Empty for other classes or a component of the wrong kind.
  static SSCS CreateDouble(const SSCS_RTTI& cls, const SSCS& component, double gap,
                           const std::string& name);
  static void Destroy(SSCS& s) { s.Release(); }
  static void Destroy(std::vector<SSCS>& list);
};

// ---- the 160-byte block ----
// 80 little-endian 16-bit words: [0] class id, [1] sub-kind, [2..11] dimensions in 0.1 mm,
// [12..27] name key (32 bytes, NUL-padded), [28] material code, [29] family code; rest 0.
// The same bytes read as 40 little-endian int32 form the 40-value parameter list.
struct SSCS_Convert {
  static bool DataBlock160ToSSCS(SSCS& out, const void* block160);
  static bool SSCSToDataBlock160(const SSCS& s, void* block160);
  // Ten 16-bit values: [0] 26, [1] family, [2] sub-kind, [3..7] the short record's s2..s6 in mm,
  // [8], [9] 0. Only for sections of the rolled catalogue families.
  static bool SSCSNormalToDataSpecial(const SSCS& s, std::string& name, short values[10]);
  static bool DataSpecialToSSCSNormal(SSCS& out, const std::string& name, const short values[10]);
};

namespace zavplat {
constexpr int kSscsBlockBytes = 160;
void SscsBlockTo40Ints(const void* block160, int out[40]);
void SscsBlockFrom40Ints(const int in[40], void* block160);
// Packs the low 16 bits of up to 80 values (the rest 0); reads back each word sign-widened.
void SscsBlockFrom80Values(const int* values, int count, void* block160);
void SscsBlockTo80Values(const void* block160, int out[80]);
// Size text of a nine-value short record (family, sub-kind, s2..s6, ...), empty when unknown.
std::string SscsShortRecordText(const int record[9]);
}  // namespace zavplat

// ---- queries and the catalogue ----

// Every look-up of a non-empty name that finds nothing writes the name asked for to stderr
// ("<query>: no catalogue section "<name>" ..."); the empty handle is still the answer.
struct SSCS_Query {
  static SSCS GetSSCS(const std::string& nameKey);
  static SSCS GetSSCS(const std::string& rttiName, const std::string& nameKey);
};

struct SSCS_QueryEx {
  // family and sub-kind of the short record, the section's name (with or without the family's
  // letters) or its size text; `code` is accepted and not used.
  static SSCS GetNormal(int family, int subKind, const std::string& name, int code);
  // True only for sections of a newer library edition; this library has one edition.
  static bool HasNewSection(const SSCS& s);
};

struct SSCS_Data {
  static SSCS Default();  // the hot-rolled equal angle L20x3
  static std::vector<SSCS> H_HotRolledChina();
  static std::vector<SSCS> H_HFWL();
  static std::vector<SSCS> C_HotRolledNormal();
  static std::vector<SSCS> L_HotRolledEquilateral();
  static std::vector<SSCS> All();
};

// ---- transfer table (process-wide named values) ----
using qAny = std::any;
bool qTransfer_InsertThing(const std::string& name, const qAny& value);
void qTransfer_RemoveThing(const std::string& name);
const qAny* qTransfer_FindThing(const std::string& name);

// ---- class tags ----
SSCS_DECLARE_CLASS(SSCS_H_HotRolledChina)
SSCS_DECLARE_CLASS(SSCS_H_HotRolledMaGang)
SSCS_DECLARE_CLASS(SSCS_H_HotRolledNormal)
SSCS_DECLARE_CLASS(SSCS_H_HotRolledLight)
SSCS_DECLARE_CLASS(SSCS_H_HFWL)
SSCS_DECLARE_CLASS(SSCS_H_Europe)
SSCS_DECLARE_CLASS(SSCS_H_Japan)
SSCS_DECLARE_CLASS(SSCS_H_America)
SSCS_DECLARE_CLASS(SSCS_C_HotRolledNormal)
SSCS_DECLARE_CLASS(SSCS_C_HotRolledLight)
SSCS_DECLARE_CLASS(SSCS_C_ThinNormal)
SSCS_DECLARE_CLASS(SSCS_C_ThinRolled)
SSCS_DECLARE_CLASS(SSCS_C_ThinRolledGFSS)
SSCS_DECLARE_CLASS(SSCS_L_HotRolledEquilateral)
SSCS_DECLARE_CLASS(SSCS_L_HotRolledInequilateral)
SSCS_DECLARE_CLASS(SSCS_L_ThinEquilateral)
SSCS_DECLARE_CLASS(SSCS_L_ThinEquilateralRolled)
SSCS_DECLARE_CLASS(SSCS_L_ThinInequilateral)
SSCS_DECLARE_CLASS(SSCS_T_Normal)
SSCS_DECLARE_CLASS(SSCS_Z_Normal)
SSCS_DECLARE_CLASS(SSCS_Z_Slope)
SSCS_DECLARE_CLASS(SSCS_CirclePipe_HotRolled)
SSCS_DECLARE_CLASS(SSCS_CirclePipe_Cold)
SSCS_DECLARE_CLASS(SSCS_CirclePipe_Thin)
SSCS_DECLARE_CLASS(SSCS_Rectangle_Normal)
SSCS_DECLARE_CLASS(SSCS_RectanglePipe_Square)
SSCS_DECLARE_CLASS(SSCS_RectanglePipe_Normal)
SSCS_DECLARE_CLASS(SSCS_RectanglePipe_SquareColdJG)
SSCS_DECLARE_CLASS(SSCS_RectanglePipe_NormalColdJG)
SSCS_DECLARE_CLASS(SSCS_RectanglePipe_SquareColdGB)
SSCS_DECLARE_CLASS(SSCS_RectanglePipe_NormalColdGB)
SSCS_DECLARE_CLASS(SSCS_Assembly1_L_HotRolledEquilateral_Normal)
SSCS_DECLARE_CLASS(SSCS_Assembly1_L_HotRolledEquilateral_Ten)
SSCS_DECLARE_CLASS(SSCS_Assembly1_L_HotRolledInequilateral_LLBB)
SSCS_DECLARE_CLASS(SSCS_Assembly1_L_HotRolledInequilateral_SSBB)
SSCS_DECLARE_CLASS(SSCS_Assembly1_L_HotRolledInequilateral_LLFF)
SSCS_DECLARE_CLASS(SSCS_Assembly1_L_HotRolledInequilateral_SSFF)
SSCS_DECLARE_CLASS(SSCS_Assembly1_L_ThinEquilateral)
SSCS_DECLARE_CLASS(SSCS_Assembly1_L_ThinEquilateralRolled)
SSCS_DECLARE_CLASS(SSCS_Assembly1_C_HotRolledNormal_Back2Back)
SSCS_DECLARE_CLASS(SSCS_Assembly1_C_HotRolledNormal_Face2Face)
SSCS_DECLARE_CLASS(SSCS_Assembly1_C_HotRolledLight_Back2Back)
SSCS_DECLARE_CLASS(SSCS_Assembly1_C_HotRolledLight_Face2Face)
SSCS_DECLARE_CLASS(SSCS_Assembly1_C_ThinNormal_Back2Back)
SSCS_DECLARE_CLASS(SSCS_Assembly1_C_ThinNormal_Face2Face)
SSCS_DECLARE_CLASS(SSCS_Assembly1_C_ThinRolled_Back2Back)
SSCS_DECLARE_CLASS(SSCS_Assembly1_C_ThinRolled_Face2Face)
SSCS_DECLARE_CLASS(SSCS_Assembly3_08)
SSCS_DECLARE_CLASS(SSCS_Assembly3_17)

// Component access of the assemblies: the i-th component, or an empty handle when the object
// is not of that assembly class or has no such component.
struct SSCS_Assembly2 {
  static const SSCS_RTTI RTTI;
  static SSCS GetSSCS1(const SSCS_Object* s);
  static SSCS GetSSCS2(const SSCS_Object* s);
  static SSCS GetSSCS3(const SSCS_Object* s);
  static SSCS GetSSCS4(const SSCS_Object* s);
};
struct SSCS_Assembly3 {
  static const SSCS_RTTI RTTI;
  static SSCS GetSSCS1(const SSCS_Object* s);
  static SSCS GetSSCS2(const SSCS_Object* s);
  static SSCS GetSSCS3(const SSCS_Object* s);
  static SSCS GetSSCS4(const SSCS_Object* s);
  static int GetSSCSCount(const SSCS_Object* s);  // components present; 0 when not one
  // Outlines of the lacing or batten plates for a member of the given length. The plate
  // layout is not built here: logs "not available" and answers false with no outlines.
  static bool GetPlateOutlines(const SSCS_Object* s, double length,
                               std::vector<std::vector<SSCS_Coord>>& plates);
};
struct SSCS_Assembly4 {
  static const SSCS_RTTI RTTI;
  static SSCS GetSSCS1(const SSCS_Object* s);
  static SSCS GetSSCS2(const SSCS_Object* s);
  static SSCS GetSSCS3(const SSCS_Object* s);
};
