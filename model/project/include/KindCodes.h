// Kind codes: what a model block is. A placed element and its definition share a code;
// the container groups hold project-level blocks, the storey collection the members.
#pragma once

namespace zavKind {

enum : int {
  kSpatialAxis = -6,
  kZrc = -5,          // natural storey
  kBzc = -4,          // standard storey
  kAxis = -3,
  kGrid = -2,
  kNode = -1,
  kNone = 0,
  kWall = 1,
  kArchiDef = 2,
  kColumn = 11,
  kBeam = 12,
  kBrace = 13,
  kSubBeam = 14,
  kRingBeam = 15,
  kWindow = 21,       // opening in a wall
  kHole = 22,         // hole in a slab
  kStair = 41,
  kPlao = 62,         // cantilever slab
  kYzbDef = 64,
  kSlab = 65,
  kHollowSlabDef = 66,
  kColCapDef = 67,
  kLoad = 71,
  kGlobalInfo = 80,
  kCrane = 81,
  kSkin = 82,
  kLoadGkDef = 83,
  kSkinLoadDef = 84,
  kCustomMaterialDef = 86,
  kPetroDevice = 87,
  kColumnJGDef = 88,
  kBeamJGDef = 89,
  kJG = 90,
  kYzgj = 91,
  kSlabJYDef = 92,
  kPrecastSlabDef = 93,
  kProfilingSteelSlabDef = 94,
  kMidSlab = 95,
  kYmj = 96,
  kPreStress = 98,
  kWallYmj = 99,
  kMemberGroups = 100,  // EraseAllOfKind: the project's member groups
  kRaft = 101,
  kColumnPierDef = 102,
  kPile = 103,
  kFoundationBeam = 104,
  kDais = 105,          // pile cap
  kDJ = 106,            // isolated footing
  kPsg = 108,           // lowered slab
  kKneeBraceDef = 150,
  kPurLineDef = 151,
  kMGWindow = 153,
  kMGWallRoom = 154,
  kMGRoofRoom = 155,
  kFillerWall = 169,
  kBeamYDef = 180,
  kMGPin = 200,
  kAllKinds = 9999,     // storey reader: every kind at once
};

// One row of the kind table: the container member that holds project-level blocks of the
// code (1..39, 0 = none) and the storey collection position (0..32, -1 = none).
struct KindRow {
  int code;
  int containerMember;
  int storeyPosition;
};

// Container member (1..39) of a code, 0 when the container keeps no group for it.
int ContainerMemberOf(int code);
// Storey collection position of a code, -1 when none.
int StoreyPositionOf(int code);
// Kind code at a storey position, 0 outside 0..32.
int KindAtStoreyPosition(int position);
// Label of a storey position; empty outside 0..32.
const wchar_t* StoreyLabel(int position);
// Every code that an entity class answers, in table order.
const KindRow* KindTable(int& count);

// The 36 kind groups of the container, in member order (members 4..39).
constexpr int kContainerKinds[36] = {1,  21, 12, 15, 11, 13,  62,  22,  71,  81,  64,  41,
                                     66, 67, 83, 84, 86, 87,  88,  89,  93,  94,  102, 104,
                                     103, 96, 169, 150, 151, 98, 180, 92, 99, 200, 106, 105};
// The 33 storey collection positions in order.
constexpr int kStoreyKinds[33] = {-1, -3, -2, 1,  21, 12,  15, 14, 11, 13, 62, 65, 22, 71,  81, 41, 82,
                                  87, 90, 104, 101, 103, 95, 96, 91, 169, 98, 99, 200, -6, 106, 105, 108};

}  // namespace zavKind
