// The label display of slabs and cantilever slabs and the registry of its annotation texts: a
// label is a text beside an entity (a slab's at its inside point, lowered by its drop), kept by
// entity so that the commands that change a value can rewrite the text in place. Nothing is
// drawn: the registry is what the plan would show.
#pragma once
#include <string>
#include <vector>

class CZAVBzcInfo;
class CZAVEntity;

struct AnnotationText {
  std::wstring text;
  double x = 0, y = 0, z = 0;
  double height = 150;
  int attachment = 8;
};

// Adds a label text of the entity (height 150, attachment 8); answers it.
AnnotationText* AddAnnotationTextDefault(const CZAVEntity* entity, double x, double y, double z,
                                         const std::wstring& text);
// The label texts registered for the entity, in the order added.
std::vector<AnnotationText*> GetAnnotationTexts(const CZAVEntity* entity);
// Removes the labels of the entity, or every label without one.
void ClearLabelTexts(const CZAVEntity* entity = nullptr);

// Trailing zeros after a decimal point go, and the point when nothing follows it; a text that
// ends with ")" is left whole ("5.50" -> "5.5", "5.00" -> "5", "5.00(2.00)" stays).
std::wstring TrimTrailingZeros(std::wstring text);

// The label text of a slab (65) or cantilever slab (62) for a label kind: 7 thickness "%d",
// 8 drop "%d" (empty when 0), 9 dead and 10 live load "%.2f", 37 both "%.2f(%.2f)", 17 the
// civil-defence load "%.3f" ("roomrf", else the storey's "dbrfdxhz"), values in effect (the
// storey's defaults for 9999), trimmed. A negative kind gives a text only for an own value that
// is set and differs from the storey's default (8: none; -17: none without "dbrfdxhz"). False when the entity gets
// no label (a whole-room hole, another kind, a negative kind's condition unmet).
bool MemberLabelText(const CZAVEntity* entity, int labelKind, std::wstring& text);

// Writes the label of one slab or cantilever slab, or of every slab and cantilever slab of the
// storey without an entity (the current standard storey without either).
void ShowSlabLabels(const CZAVBzcInfo* storey, int labelKind, int unused, const CZAVEntity* entity);
// Shows one label kind on every slab (kind 65) and cantilever slab of the current standard
// storey, replacing the labels there; kind 0 removes every label.
void ShowMemberLabels(int kind, int labelKind);
