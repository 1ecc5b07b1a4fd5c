// Kind codes in words: display names and their reverse, the string-table names, the underlay
// layer names, the typed cast of a block by kind, the custom-name section kinds and the kind
// lists the project container walks when it re-links members. Stateless.
// (The diagnostic hook of this family is DebugHook in core/ModelInput.h.)
#pragma once
#include <vector>

#include <afxstr.h>

#include "KindCodes.h"

class m4vDbBlock;

namespace zavKind {
enum : int {
  kSteelStair = 42,
  kPrecastSlab = 93,
  kProfiledDeck = 94,
  kPrecastSlabDef2 = 97,
  kPrecastBalcony = 621,
  kAirConditionerSlab = 622,
  kEaves = 623,
  kRailing = 181,
  kSteelPlatform = 182,
  kUnderlaySnap = -101,
  kUnderlayNoSnap = -102,
  kTempGridLayer = -103,
};
}  // namespace zavKind

// Display name of a kind; empty for a code without one.
CString GetKindName(int kind);
// Kind of a display name (without regard to case); 0 when none. 91 and 623 have names that
// do not map back.
int GetKindByName(CString name);
// Name of a kind from the library's string table; " " for a kind without one.
CString GetKindResName(int kind);
// Underlay and temporary grid layers: -101, -102, -103.
CString GetUnderlayLayerName(int code);
int GetUnderlayLayerCode(const CString& name);
// The block as the class of its kind: entity classes with entityFlag 1, definition classes
// with 0; null for another flag, an unlisted kind, a block of another class or a class that
// is not registered.
m4vDbBlock* CastBlockByKind(int kind, const m4vDbBlock* block, int entityFlag);
// Class name behind a kind (entityFlag as above); null when none.
const wchar_t* KindClassName(int kind, int entityFlag);
// 1 for the section kinds whose display name is the definition's custom name (26, 301..304).
int IsCustomSectionKind(int sectionKind);
// Kind lists, appended to out.
void GetGridMemberKinds(std::vector<int>& out);
void GetNodeMemberKinds(std::vector<int>& out);
void GetLinkedMemberKinds(std::vector<int>& out);
