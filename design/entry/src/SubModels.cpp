#include "SubModels.h"

#include <zavSPre.h>

#include "ghDesignRun.h"
#include "ghMethod.h"

namespace {

std::vector<int> FPList() {
  std::vector<int> out;
  if (FP* fp = GetFP()) {
    int* numbers = nullptr;
    const int n = fp->GetSubModelNumbers(numbers);
    for (int i = 0; i < n && numbers; ++i) out.push_back(numbers[i]);
  }
  return out;
}

int P(int number) { return ghMethod::IntPara(number); }

const wchar_t* KindFolder(SubKind kind, int n) {
  FP* fp = GetFP();
  if (!fp) return nullptr;
  switch (kind) {
    case SubKind::Tower:
    case SubKind::Portal:
    case SubKind::Single: return fp->GetSubModelFolder(n);
    case SubKind::FewWall: return fp->GetFewWallFolder();
    case SubKind::Env: return fp->GetSubModelFolderByKind(n == 1 || n == 2 ? 1 : 2, n == 1 || n == 3 ? 2 : 1);
    case SubKind::Iso:
      if (n == 11) return fp->GetSubModelFolderByKind(0, 1);
      return fp->GetSubModelFolderByKind(2, n == 3 ? 2 : 1);
    case SubKind::Damp: return fp->GetSubModelFolderByKind(0, 2);
    case SubKind::Pool:
    case SubKind::Underground: return fp->GetUndergroundFolder();
  }
  return nullptr;
}

// The name of the linear model by host: metro, then the general module's (the later test wins).
CString LinearName(const wchar_t* metro, const wchar_t* krt, const wchar_t* neither) {
  CString text = neither;
  if (ghMethod::IsSubwayHost()) text = metro;
  if (ghMethod::IsUnderGroundHost()) text = krt;
  return text;
}

}  // namespace

bool CalcSingleFrames() { return StructureTowerInfo::CalcSingleFrames() != 0; }

ghSubModelSel* SelectionOf(SubKind kind) {
  ghDesignRun& run = DesignRun();
  switch (kind) {
    case SubKind::Tower: return &run.m_Tower;
    case SubKind::Portal: return &run.m_Portal;
    case SubKind::Single: return &run.m_Single;
    case SubKind::Env: return &run.m_Env;
    case SubKind::Iso: return &run.m_Iso;
    case SubKind::Damp: return &run.m_Damp;
    case SubKind::Pool: return &run.m_Pool;
    case SubKind::Underground: return &run.m_Linear;
    case SubKind::FewWall: return nullptr;
  }
  return nullptr;
}

ghProData* ProDataOf(SubKind kind, int n) {
  ghDesignRun& run = DesignRun();
  if (kind == SubKind::FewWall) {
    if (!run.m_pSQKJProData) run.m_pSQKJProData = new ghProData;
    return run.m_pSQKJProData;
  }
  ghSubModelSel* sel = SelectionOf(kind);
  ghProData*& data = sel->m_mapProData[n];
  if (!data) data = new ghProData;
  return data;
}

SubModelPlan PlanSubModels(SubKind kind) {
  ghDesignRun& run = DesignRun();
  SubModelPlan plan;
  switch (kind) {
    case SubKind::Tower:
      plan.numbers = FPList();
      plan.runs = !plan.numbers.empty() && P(685) == 0 && !CalcSingleFrames();
      if (plan.runs) run.m_Tower.m_nFlag = 1;
      break;
    case SubKind::FewWall:
      run.m_nHasSQKJ = P(632);
      plan.runs = run.m_nHasSQKJ == 1;
      plan.numbers = {1};
      break;
    case SubKind::Portal:
      run.m_Portal.m_nFlag = P(685);
      plan.numbers = FPList();
      plan.runs = !plan.numbers.empty() && run.m_Portal.m_nFlag == 1 && !CalcSingleFrames();
      break;
    case SubKind::Single:
      run.m_Single.m_nFlag = CalcSingleFrames() ? 1 : 0;
      plan.numbers = FPList();
      plan.runs = !plan.numbers.empty() && run.m_Single.m_nFlag == 1;
      break;
    case SubKind::Env: {
      run.m_Env.m_nFlag = P(2221);
      const int paras[] = {2222, 2223, 2252, 2253};
      for (int i = 0; i < 4; ++i)
        if (P(paras[i]) == 1) plan.numbers.push_back(i + 1);
      plan.runs = run.m_Env.m_nFlag == 1 && !plan.numbers.empty();
      break;
    }
    case SubKind::Iso:
      run.m_Iso.m_nFlag = P(2501);
      if (P(2552) == 1) plan.numbers.push_back(3);
      if (P(2553) == 1) plan.numbers.push_back(4);
      if (run.m_Iso.m_nFlag == 1 && P(2583) == 1) plan.numbers.push_back(11);
      plan.runs = run.m_Iso.m_nFlag == 1 && !plan.numbers.empty();
      break;
    case SubKind::Damp:
      run.m_Damp.m_nFlag = ghMethod::IsDampingCodeMethod() ? 1 : 0;
      plan.numbers = {1};
      plan.runs = run.m_Damp.m_nFlag == 1;
      break;
    case SubKind::Pool:
      if (!ghMethod::HasUndergroundStructureChildModel()) break;  // the switch stays as it was
      run.m_Pool.m_nFlag = ghMethod::IsPoolHost() ? 1 : 0;
      plan.numbers = {1};
      plan.runs = run.m_Pool.m_nFlag == 1;
      break;
    case SubKind::Underground:
      if (!ghMethod::HasUndergroundStructureChildModel()) break;
      run.m_Linear.m_nFlag = run.m_nCalcType != 0 ? 1 : 0;
      plan.numbers = {1};
      plan.runs = run.m_Linear.m_nFlag == 1;
      break;
  }
  return plan;
}

CString SubModelFolder(SubKind kind, int n, const CString& base) {
  CString name;
  if (!ghMethod::SafeSubFolder(KindFolder(kind, n), name)) return CString();
  return ghMethod::JoinPath(base, name);
}

CString JobLine(SubKind kind, int n, int count) {
  CString t;
  switch (kind) {
    case SubKind::Tower: t.Format(L"    ----分塔计算，共%d塔，当前塔号：%d----", count, n); break;
    case SubKind::FewWall: t = L"    ----少墙框架模型计算----"; break;
    case SubKind::Portal:
    case SubKind::Single: t.Format(L"    ----分榀计算，共%d榀，当前榀号：%d----", count, n); break;
    case SubKind::Env: t.Format(L"    ----包络性能设计子模型分析，当前子模型：%s----", ghMethod::GetXNSJBLStrByNo(n)); break;
    case SubKind::Iso: t.Format(L"    ----隔震性能设计子模型分析，当前子模型：%s----", ghMethod::GetXNSJGZStrByNo(n)); break;
    case SubKind::Damp: t.Format(L"    ----减震设计子模型分析，当前子模型：%s----", ghMethod::GetJZStrByNo(n)); break;
    case SubKind::Pool: t = L"    ----水池线性模型----"; break;
    case SubKind::Underground: t = LinearName(L"    ----地铁线性模型----", L"    ----KRT线性模型----", L""); break;
  }
  return t;
}

CString JobQuestion(SubKind kind, int n, int count) {
  CString t;
  switch (kind) {
    case SubKind::Tower: t.Format(L"本工程共%d塔，计算%d塔时出错，是否打开日志文件？", count, n); break;
    case SubKind::FewWall: t = L"计算少墙框架模型时出错，是否打开日志文件？"; break;
    case SubKind::Portal:
    case SubKind::Single: t.Format(L"本工程共%d榀，计算%d榀时出错，是否打开日志文件？", count, n); break;
    case SubKind::Env: t.Format(L"%s模型计算时出错，是否打开日志文件？", ghMethod::GetXNSJBLStrByNo(n)); break;
    case SubKind::Iso: t.Format(L"%s模型计算时出错，是否打开日志文件？", ghMethod::GetXNSJGZStrByNo(n)); break;
    case SubKind::Damp: t.Format(L"%s模型计算时出错，是否打开日志文件？", ghMethod::GetJZStrByNo(n)); break;
    case SubKind::Pool: t = L"水池线性模型计算时出错，是否打开日志文件？"; break;
    case SubKind::Underground: t = L"线性模型计算时出错，是否打开日志文件？"; break;
  }
  return t;
}

CString DesignHeader(SubKind kind) {
  switch (kind) {
    case SubKind::Tower: return L"分塔设计：";
    case SubKind::Portal:
    case SubKind::Single: return L"分榀设计：";
    case SubKind::Env:
    case SubKind::Iso: return L"子模型性能设计：";
    case SubKind::Damp: return L"子模型设计：";
    case SubKind::Pool: return L"水池线性模型设计：";
    case SubKind::Underground: return LinearName(L"地铁线性模型设计：", L"KRT线性模型设计：", L"");
    case SubKind::FewWall: return L"";
  }
  return L"";
}

CString DesignLine(SubKind kind, int n, int count) {
  CString t;
  switch (kind) {
    case SubKind::Tower: t.Format(L"    ----分塔设计，共%d塔，当前塔号：%d----", count, n); break;
    case SubKind::Portal:
    case SubKind::Single: t.Format(L"    ----分榀设计，共%d榀，当前榀号：%d----", count, n); break;
    case SubKind::Env: t.Format(L"    ----包络性能设计，当前子模型：%s----", ghMethod::GetXNSJBLStrByNo(n)); break;
    case SubKind::Iso: t.Format(L"    ----隔震性能设计，当前子模型：%s----", ghMethod::GetXNSJGZStrByNo(n)); break;
    case SubKind::Damp: t.Format(L"    ----减震设计，当前子模型：%s----", ghMethod::GetJZStrByNo(n)); break;
    case SubKind::Pool: t = L"    ----水池线性模型设计----"; break;
    case SubKind::Underground:
      // When neither host mode holds, the header text is written again.
      t = LinearName(L"    ----地铁线性模型设计----", L"    ----KRT线性模型设计----", L"");
      break;
    case SubKind::FewWall: t = L"    ----按框架设计----"; break;
  }
  return t;
}
