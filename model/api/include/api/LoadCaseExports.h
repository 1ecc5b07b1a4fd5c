// Custom load cases for C++ callers: the exports that hand names out as MFC strings (C linkage,
// as the design library imports them), the exclusive-case groups and the template name. The
// count, the sized name form and the add are in api/zavModelApi.h for C callers too.
#pragma once
#include <vector>

#include <afxstr.h>

class CZAVEntity;

extern "C" {
// Name emptied, then the case at the 1-based position (nothing else written outside the range).
void zavGetLoadGk(int position, CString* name, int* number, int* id, float* gravity, int* category);
void zavGetLoadGkEx(int position, CString* name, int* number, int* id, float* gravity, int* category,
                    float* wallColumn);
// Writes nothing outside the range (the name is not emptied first).
void zavGetLoadGkEx1(int position, CString* name, int* number, int* id, float* gravity, int* category,
                     float* wallColumn, float* mainBeam);
// Every value but the exclusive flag; coefficients: nine values.
void zavGetLoadGkEx2(int position, CString* name, int* number, int* id, float* gravity, int* category,
                     float* wallColumn, float* mainBeam, float* secondaryBeam, double* coefficients);
// The first case with the number; nothing written when none has it.
void zavGetLoadGkByType(int number, CString* name, int* id, float* gravity, int* category);
void zavGetLoadGkByType2(int number, CString* name, int* id, float* gravity, int* category, double* coefficients);
void zavGetLoadGkByTypeEx(int number, CString* name, int* id, float* gravity, int* category, float* wallColumn,
                          double* coefficients);
void zavGetLoadGkByTypeEx1(int number, CString* name, int* id, float* gravity, int* category, float* wallColumn,
                           float* mainBeam, double* coefficients);
// One group: the numbers of the exclusive cases in group order (possibly none).
void zavGetHuChiGroup(std::vector<std::vector<int>>* groups);
}

CString ReadGkTemplateName(const CZAVEntity* info);
void WriteGkTemplateName(CZAVEntity* info, const CString& name);
CString GetLoadGkTemplateName();
void SetLoadGkTemplateName(const CString& name);
