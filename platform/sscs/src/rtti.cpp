// The class table. Ids are part of the stored block format: add new classes with new ids only.
#include <cstring>

#include "sscs/sscs.h"
#include "win32/codepage.h"

using namespace zavplat;

#define SSCS_CLASS(Name, id, alias, parent, form) \
  const SSCS_RTTI Name::RTTI{id, #Name, alias, &parent::RTTI, form};

const SSCS_RTTI SSCS_Object::RTTI{1, "SSCS_Object", L"截面", nullptr, kFormNone};

SSCS_CLASS(SSCS_H_HotRolledChina, 10, L"国标宽窄翼缘H型钢", SSCS_Object, kFormH)
SSCS_CLASS(SSCS_H_HotRolledMaGang, 11, L"马钢热轧H型钢", SSCS_Object, kFormH)
SSCS_CLASS(SSCS_H_HotRolledNormal, 12, L"热轧普通工字钢", SSCS_Object, kFormH)
SSCS_CLASS(SSCS_H_HotRolledLight, 13, L"热轧轻型工字钢", SSCS_Object, kFormH)
SSCS_CLASS(SSCS_H_HFWL, 14, L"高频焊接H型钢", SSCS_Object, kFormH)
SSCS_CLASS(SSCS_H_Europe, 15, L"欧洲H型钢", SSCS_Object, kFormH)
SSCS_CLASS(SSCS_H_Japan, 16, L"日本H型钢", SSCS_Object, kFormH)
SSCS_CLASS(SSCS_H_America, 17, L"美国H型钢", SSCS_Object, kFormH)
SSCS_CLASS(SSCS_C_HotRolledNormal, 20, L"热轧普通槽钢", SSCS_Object, kFormChannel)
SSCS_CLASS(SSCS_C_HotRolledLight, 21, L"热轧轻型槽钢", SSCS_Object, kFormChannel)
SSCS_CLASS(SSCS_C_ThinNormal, 22, L"冷弯薄壁槽钢", SSCS_Object, kFormThinC)
SSCS_CLASS(SSCS_C_ThinRolled, 23, L"冷弯薄壁卷边槽钢", SSCS_Object, kFormThinC)
SSCS_CLASS(SSCS_C_ThinRolledGFSS, 24, L"冷弯薄壁卷边槽钢(檩条)", SSCS_C_ThinRolled, kFormThinC)
SSCS_CLASS(SSCS_L_HotRolledEquilateral, 30, L"热轧等边角钢", SSCS_Object, kFormAngle)
SSCS_CLASS(SSCS_L_HotRolledInequilateral, 31, L"热轧不等边角钢", SSCS_Object, kFormAngle)
SSCS_CLASS(SSCS_L_ThinEquilateral, 32, L"冷弯薄壁等边角钢", SSCS_Object, kFormThinL)
SSCS_CLASS(SSCS_L_ThinEquilateralRolled, 33, L"冷弯薄壁卷边等边角钢", SSCS_Object, kFormThinL)
SSCS_CLASS(SSCS_L_ThinInequilateral, 34, L"冷弯薄壁不等边角钢", SSCS_Object, kFormThinL)
SSCS_CLASS(SSCS_T_Normal, 40, L"T型钢", SSCS_Object, kFormT)
SSCS_CLASS(SSCS_Z_Normal, 41, L"冷弯薄壁Z型钢", SSCS_Object, kFormThinZ)
SSCS_CLASS(SSCS_Z_Slope, 42, L"冷弯薄壁斜卷边Z型钢", SSCS_Object, kFormThinZ)
SSCS_CLASS(SSCS_CirclePipe_HotRolled, 50, L"热轧无缝钢管", SSCS_Object, kFormPipe)
SSCS_CLASS(SSCS_CirclePipe_Cold, 51, L"冷弯圆钢管", SSCS_Object, kFormPipe)
SSCS_CLASS(SSCS_CirclePipe_Thin, 52, L"薄壁圆钢管", SSCS_Object, kFormPipe)
SSCS_CLASS(SSCS_Rectangle_Normal, 60, L"矩形截面", SSCS_Object, kFormRect)
SSCS_CLASS(SSCS_RectanglePipe_Square, 61, L"方钢管", SSCS_Object, kFormBox)
SSCS_CLASS(SSCS_RectanglePipe_Normal, 62, L"矩形钢管", SSCS_Object, kFormBox)
SSCS_CLASS(SSCS_RectanglePipe_SquareColdJG, 63, L"冷弯方钢管(JG)", SSCS_Object, kFormBox)
SSCS_CLASS(SSCS_RectanglePipe_NormalColdJG, 64, L"冷弯矩形钢管(JG)", SSCS_Object, kFormBox)
SSCS_CLASS(SSCS_RectanglePipe_SquareColdGB, 65, L"冷弯方钢管(GB)", SSCS_Object, kFormBox)
SSCS_CLASS(SSCS_RectanglePipe_NormalColdGB, 66, L"冷弯矩形钢管(GB)", SSCS_Object, kFormBox)
SSCS_CLASS(SSCS_Assembly1_L_HotRolledEquilateral_Normal, 80, L"双等边角钢", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_L_HotRolledEquilateral_Ten, 81, L"十字等边角钢", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_L_HotRolledInequilateral_LLBB, 82, L"双不等边角钢(长肢背对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_L_HotRolledInequilateral_SSBB, 83, L"双不等边角钢(短肢背对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_L_HotRolledInequilateral_LLFF, 84, L"双不等边角钢(长肢面对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_L_HotRolledInequilateral_SSFF, 85, L"双不等边角钢(短肢面对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_L_ThinEquilateral, 86, L"双冷弯等边角钢", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_L_ThinEquilateralRolled, 87, L"双冷弯卷边等边角钢", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_C_HotRolledNormal_Back2Back, 88, L"双槽钢(背对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_C_HotRolledNormal_Face2Face, 89, L"双槽钢(面对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_C_HotRolledLight_Back2Back, 90, L"双轻型槽钢(背对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_C_HotRolledLight_Face2Face, 91, L"双轻型槽钢(面对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_C_ThinNormal_Back2Back, 92, L"双冷弯槽钢(背对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_C_ThinNormal_Face2Face, 93, L"双冷弯槽钢(面对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_C_ThinRolled_Back2Back, 94, L"双冷弯卷边槽钢(背对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly1_C_ThinRolled_Face2Face, 95, L"双冷弯卷边槽钢(面对)", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly2, 100, L"实腹式组合截面", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly3, 101, L"格构式组合截面", SSCS_Object, kFormAssembly)
SSCS_CLASS(SSCS_Assembly3_08, 102, L"格构式组合截面(缀板)", SSCS_Assembly3, kFormAssembly)
SSCS_CLASS(SSCS_Assembly3_17, 103, L"格构式组合截面(四肢)", SSCS_Assembly3, kFormAssembly)
SSCS_CLASS(SSCS_Assembly4, 104, L"薄壁组合截面", SSCS_Object, kFormAssembly)

namespace {
const SSCS_RTTI* const kAll[] = {
    &SSCS_Object::RTTI,
    &SSCS_H_HotRolledChina::RTTI, &SSCS_H_HotRolledMaGang::RTTI, &SSCS_H_HotRolledNormal::RTTI,
    &SSCS_H_HotRolledLight::RTTI, &SSCS_H_HFWL::RTTI, &SSCS_H_Europe::RTTI, &SSCS_H_Japan::RTTI,
    &SSCS_H_America::RTTI, &SSCS_C_HotRolledNormal::RTTI, &SSCS_C_HotRolledLight::RTTI,
    &SSCS_C_ThinNormal::RTTI, &SSCS_C_ThinRolled::RTTI, &SSCS_C_ThinRolledGFSS::RTTI,
    &SSCS_L_HotRolledEquilateral::RTTI, &SSCS_L_HotRolledInequilateral::RTTI,
    &SSCS_L_ThinEquilateral::RTTI, &SSCS_L_ThinEquilateralRolled::RTTI,
    &SSCS_L_ThinInequilateral::RTTI, &SSCS_T_Normal::RTTI, &SSCS_Z_Normal::RTTI,
    &SSCS_Z_Slope::RTTI, &SSCS_CirclePipe_HotRolled::RTTI, &SSCS_CirclePipe_Cold::RTTI,
    &SSCS_CirclePipe_Thin::RTTI, &SSCS_Rectangle_Normal::RTTI, &SSCS_RectanglePipe_Square::RTTI,
    &SSCS_RectanglePipe_Normal::RTTI, &SSCS_RectanglePipe_SquareColdJG::RTTI,
    &SSCS_RectanglePipe_NormalColdJG::RTTI, &SSCS_RectanglePipe_SquareColdGB::RTTI,
    &SSCS_RectanglePipe_NormalColdGB::RTTI,
    &SSCS_Assembly1_L_HotRolledEquilateral_Normal::RTTI,
    &SSCS_Assembly1_L_HotRolledEquilateral_Ten::RTTI,
    &SSCS_Assembly1_L_HotRolledInequilateral_LLBB::RTTI,
    &SSCS_Assembly1_L_HotRolledInequilateral_SSBB::RTTI,
    &SSCS_Assembly1_L_HotRolledInequilateral_LLFF::RTTI,
    &SSCS_Assembly1_L_HotRolledInequilateral_SSFF::RTTI,
    &SSCS_Assembly1_L_ThinEquilateral::RTTI, &SSCS_Assembly1_L_ThinEquilateralRolled::RTTI,
    &SSCS_Assembly1_C_HotRolledNormal_Back2Back::RTTI,
    &SSCS_Assembly1_C_HotRolledNormal_Face2Face::RTTI,
    &SSCS_Assembly1_C_HotRolledLight_Back2Back::RTTI,
    &SSCS_Assembly1_C_HotRolledLight_Face2Face::RTTI,
    &SSCS_Assembly1_C_ThinNormal_Back2Back::RTTI, &SSCS_Assembly1_C_ThinNormal_Face2Face::RTTI,
    &SSCS_Assembly1_C_ThinRolled_Back2Back::RTTI, &SSCS_Assembly1_C_ThinRolled_Face2Face::RTTI,
    &SSCS_Assembly2::RTTI, &SSCS_Assembly3::RTTI, &SSCS_Assembly3_08::RTTI,
    &SSCS_Assembly3_17::RTTI, &SSCS_Assembly4::RTTI};
}  // namespace

std::string SSCS_RTTI::GetAliasName() const { return WideToAnsi(alias_); }
std::wstring SSCS_RTTI::GetAliasNameW() const { return alias_; }

bool SSCS_RTTI::IsDerivedFrom(const SSCS_RTTI& base) const {
  for (const SSCS_RTTI* c = this; c; c = c->parent_)
    if (c == &base) return true;
  return false;
}

const SSCS_RTTI* SSCS_RTTI::FromID(int id) {
  for (const SSCS_RTTI* c : kAll)
    if (c->id_ == id) return c;
  return nullptr;
}

const SSCS_RTTI* SSCS_RTTI::FromName(std::string_view rttiName) {
  for (const SSCS_RTTI* c : kAll)
    if (rttiName == c->name_) return c;
  return nullptr;
}
