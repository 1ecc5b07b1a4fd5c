// Recording of changed entities while a model repair runs: one switch and one list.
#pragma once
#include <vector>

class CZAVEntity;

namespace zavrec {

void SetRecordingChanges(bool on);
bool IsRecordingChanges();
// Entities recorded since the list was last cleared (each once).
std::vector<CZAVEntity*>& ChangedEntities();

// The over-limit display: members with an "Overrun" text show in their references' colour and
// list the text in their tooltip.
void SetOverrunDisplay(bool on);
bool IsOverrunDisplayOn();

// The truss member-property display (switched by the truss property commands): beams show the
// colour of their space-structure member property.
void SetTrussPropertyDisplay(bool on);
bool IsTrussPropertyDisplayOn();

// "<what>: not available" in the log: a part of the model library that is not built yet.
void LogNotAvailable(const wchar_t* what);

}  // namespace zavrec
