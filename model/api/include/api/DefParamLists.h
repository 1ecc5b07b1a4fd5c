// Any definition as one flat list of integers and back, and the steel numbers of steel
// definitions. Read form: S, the values of S's layout, the model id. Write form: the values
// alone (S apart); a list read, stripped of S and the id and written back with the same S
// restores the values it carries.
#pragma once
#include <vector>

class CZAVEntity;
class CZAVColumnDef;

// The integer parameter list of a member definition (empty for null).
std::vector<int> DefinitionParamList(const CZAVColumnDef* def);

// count 0 and the list untouched for a null block; {0, 0} for a kind without a layout.
void GetDefParamList(const CZAVEntity* block, int& count, std::vector<int>& list);
// The list grows by one element at its front (callers of the historical interface expect it).
void SetDefParamList(CZAVEntity* block, int sectionKind, int count, std::vector<int>& list);
// 1 for a steel definition (S 26: 9 values; S 301 to 304: 80 values); values may be null to ask
// for the count. 0 otherwise.
int GetDefSteelParams(const CZAVEntity* block, int& count, int* values, int& sectionKind);
int GetDefSteelParamsById(int id, int& count, int* values);
