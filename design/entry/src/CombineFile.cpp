#include "CombineFile.h"

#include <cmath>
#include <fstream>

#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/modules.h>

#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghMethod.h"

namespace {

bool Exists(const CString& folder, const wchar_t* name) {
  return _waccess(ghMethod::JoinPath(folder, name).GetString(), 0) == 0;
}

// The solid-model library, loaded by name for each call; absent: no solid data.
bool HasSolidData() {
  HMODULE module = LoadLibraryW(L"SolidMeshKit.dll");
  if (!module) return false;
  using GetFn = void* (*)();
  using HasFn = bool (*)(void*);
  using ReleaseFn = void (*)(void*);
  auto get = reinterpret_cast<GetFn>(GetProcAddress(module, "GetSolidDataInterface"));
  auto has = reinterpret_cast<HasFn>(GetProcAddress(module, "HasSolidData"));
  auto release = reinterpret_cast<ReleaseFn>(GetProcAddress(module, "ReleaseSolidDataInterface"));
  void* solid = get ? get() : nullptr;
  const bool answer = solid && has && has(solid);
  if (solid && release) release(solid);  // ReleaseSolidData
  FreeLibrary(module);
  return answer;
}

}  // namespace

CombineInputs ReadCombineSwitches(const CString& folder, bool& basementMissing) {
  CombineInputs in;
  const int p124 = ghMethod::IntPara(124);
  in.isolation = ghMethod::IntPara(2501) == 1;
  in.optimisation = DesignRun().m_nOptRunning == 1 && Exists(folder, L"fea_ghopt.dat");
  in.linkedElements = ghMethod::IntPara(2505) == 250503 && Exists(folder, L"linkkece_update.dat");
  in.mem = ghMethod::IntPara(669);
  const bool parallel = ghMethod::IntPara(2301) == 1;
  in.spec = parallel ? 0 : -1;
  in.thread = parallel ? ghMethod::IntPara(2302) : -1;
  in.param = ghMethod::TextPara(2303);
  // The user's text goes into the solver line as it stands: a line break would add records.
  if (in.param.Find(L'\r') >= 0 || in.param.Find(L'\n') >= 0) {
    dsnReport(dsnLog::kWarn, L"custom solver parameters (2303) refused: they hold a line break");
    in.param.Empty();
  }
  basementMissing = p124 == 1 && !Exists(folder, L"basement.dat");
  in.basement = p124 == 1 && !basementMissing;
  in.solidData = HasSolidData();
  in.portal = DesignRun().m_Portal.m_nCur;
  return in;
}

CString FormCombineText(const CombineInputs& in, const wchar_t* master) {
  CString t;
  auto line = [&t](const CString& s) { t += s + L"\r\n"; };
  line(L"*DOCTYPE T=ZAVFEA P=COMBINE VER=1.0");
  line(L"*EXTRA-PARAM");
  line(L"\tP=NoGlobalStiffCondense V=YES");
  if (in.linkedElements) {
    line(L"\tP=IGNORE_SHEAR_POSITION V=YES");
    line(L"\tP=ADDITIONAL_DAMP_ENERGY_USE_CE V=YES");
  }
  CString s;
  if (in.portal > 0) {
    line(L"*ACTIVE_DOF");
    s.Format(L"\tDOF=%s", in.portal == 1 ? L"1,0,1,0,1,1" : L"0,1,1,1,0,1");
    line(s);
  }
  s.Format(L"*INPUT FILE=%s T=MASTER", master);
  line(s);
  if (in.basement) line(L"*INPUT FILE=basement.dat T=BASEMENT");
  if (in.linkedElements) line(L"*INPUT FILE=linkkece_update.dat T=GEN");
  if (in.optimisation) line(L"*INPUT FILE=fea_ghopt.dat T=GEN");
  if (in.solidData) line(L"*INPUT FILE=fea_ndl.dat");
  s.Format(L"*SOLVER MEM=%d SPEC=%d PARAM=%s THREAD=%d", in.mem, in.spec, in.param, in.thread);
  line(s);
  if (in.nonlinear) {
    line(L"*LOADCOMB");
    const wchar_t* const prefixes[4] = {L"FUNDATION_", L"NORMINAL_", L"FREQUENT_", L"QUASI_"};
    for (int l = 0; l < 4; ++l) {
      int running = 0;
      for (const CombineEntry& e : in.lists[l]) {
        ++running;  // every entry counts, also one that is skipped
        if (!e.present || !e.nonlinear) continue;
        CString lc, cc;
        for (const CombineCase& c : in.cases) {
          const std::size_t i = static_cast<std::size_t>(c.number - 1);
          const float f = c.number >= 1 && i < e.factors.size() ? e.factors[i] : 0.0f;
          if (std::fabs(f) < 0.001f) continue;
          if (lc.IsEmpty()) {
            lc.Format(L"%d", c.analysisNumber);
            cc.Format(L"%.2f", static_cast<double>(f));
          } else {
            lc.AppendFormat(L",%d", c.analysisNumber);
            cc.AppendFormat(L",%.2f", static_cast<double>(f));
          }
        }
        CString name;
        name.Format(L"%s%d", prefixes[l], e.number);
        s.Format(L"\t%d N=%s T=CMB_NL_ADD LC=%s CC=%s", running, name, lc, cc);
        line(s);
      }
    }
  }
  if (in.isolation) {
    line(L"*LOADCOMB");
    line(L"*STATIC_LDCASE");
    for (const wchar_t* n : {L"GZEX1", L"GZEX2", L"GZEY1", L"GZEY2"}) {
      s.Format(L"\t0 N=%s T=%s C=0,0,0 P=3", n, n);
      line(s);
    }
    line(L"*EXTRA-PARAM");
    line(L"\tP=SET_SF_DATA@1 V=gzsfdata.dat");
  }
  return t;
}

bool WriteCombineControlFile(const CString& path, const CString& text) {
  const std::string host = zavplat::ToHostPath(path.GetString());
  std::remove(host.c_str());
  std::ofstream out(host, std::ios::binary);
  const std::string bytes = zavplat::WideToAnsi(text.GetString());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    dsnReport(dsnLog::kError, L"cannot write the solver control file " + path);
    return false;
  }
  return true;
}
