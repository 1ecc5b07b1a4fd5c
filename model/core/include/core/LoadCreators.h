// Creator of loads (kind 71) on a loaded entity: see EntityFactory.h for the pattern.
#pragma once

class CZAVBzcInfo;
class CZAVLoad;

// A new load starts hidden (loads have no display switch); with add: database, ID index,
// floor group, then the loaded entity (when it exists) lists the load. A moving-load case
// (78) on an existing entity switches the analysis's moving-load parameter on.
CZAVLoad* AddLoad(CZAVBzcInfo* floor, int id, int loadCase, int defIndex, int targetIndex, int add);
