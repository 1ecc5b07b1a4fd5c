// Look-ups by model id and the program-wide object-name and id-list tables (the exports of
// this area are declared in api/zavModelApi.h).
#pragma once
#include <vector>

#include <afxstr.h>

class CZAVEntity;
class CZAVBzcInfo;
class CZAVNode;
class CZAVGrid;

// A pending steel-section name (object-name key -1) is handed on cut to this length.
constexpr int kPendingNameLength = 15;
// Longest name the unsized name exports copy (characters before the zero).
constexpr int kMaxObjectNameText = 255;

CZAVBzcInfo* GetBzcInfoById(int id);
CZAVEntity* FindModelObjectById(int id);
CZAVNode* GetNodeById(int id);
CZAVGrid* GetGridById(int id);

// Index -1: the pending name of the object-name table; any other CAD index: the entity's own
// name.
void SetObjectName(const int* cadIndex, const CString& name);
// Index -1: the pending name, trimmed and cut to 15 characters. Otherwise the entity's own
// name, replaced by its "CustomName" unless its section is a library section.
void GetObjectName(const int* cadIndex, CString& out);
// Own name and custom name apart; 1 only for index -1 with a pending name stored.
int GetObjectNames(const int* cadIndex, CString& name, CString& custom);

// An empty list removes the key.
void SetIdListByKey(int key, const std::vector<int>& list);
// The stored list; an absent key leaves out as it was.
void GetIdListByKey(int key, std::vector<int>& out);
