// Display switches: which drawing variant of the members is shown.
#pragma once

// Opens the member layers of sub-kind 2 with the state and those of sub-kind 1 with the opposite
// (the custom materials' layers included; outside module 4 also beams, secondary and ring beams,
// walls, openings and filler walls).
void SwitchLineState(int state);
// Whether the first drawing variant of the members is shown: the open state of the first
// existing sub-kind-1 layer of beams, columns, walls or braces (module 4: the remembered state).
int GetLineStateShown();
