#include "CombineFile.h"

#include <fstream>

#include <win32/codepage.h>
#include <win32/files.h>

#include "ghMethod.h"

CString FormCombineFileText(const CombineFileSwitches& s, const wchar_t* master,
                            const std::vector<CombineFileEntry>& nonlinear) {
  CString t;
  auto line = [&](const CString& text) { t += text + L"\r\n"; };
  line(L"*DOCTYPE T=ZAVFEA P=COMBINE VER=1.0");
  line(L"*EXTRA-PARAM");
  line(L"\tP=NoGlobalStiffCondense V=YES");
  if (s.linkedElements) {
    line(L"\tP=IGNORE_SHEAR_POSITION V=YES");
    line(L"\tP=ADDITIONAL_DAMP_ENERGY_USE_CE V=YES");
  }
  if (s.portal > 0) {
    line(L"*ACTIVE_DOF");
    line(CString(L"\tDOF=") + (s.portal == 1 ? L"1,0,1,0,1,1" : L"0,1,1,1,0,1"));
  }
  CString text;
  text.Format(L"*INPUT FILE=%s T=MASTER", master);
  line(text);
  if (s.basement) line(L"*INPUT FILE=basement.dat T=BASEMENT");
  if (s.linkedElements) line(L"*INPUT FILE=linkkece_update.dat T=GEN");
  if (s.optimisation) line(L"*INPUT FILE=fea_ghopt.dat T=GEN");
  if (s.solid) line(L"*INPUT FILE=fea_ndl.dat");
  text.Format(L"*SOLVER MEM=%d SPEC=%d PARAM=%s THREAD=%d", s.memory, s.spec, s.solverParam.GetString(), s.threads);
  line(text);
  if (!nonlinear.empty()) {
    line(L"*LOADCOMB");
    for (const CombineFileEntry& e : nonlinear) {
      CString lc, cc;
      for (size_t i = 0; i < e.cases.size(); ++i) {
        CString a, b;
        a.Format(L"%d", e.cases[i]);
        b.Format(L"%.2f", e.factors[i]);
        lc += (i ? L"," : L"") + a;
        cc += (i ? L"," : L"") + b;
      }
      text.Format(L"\t%d N=%s%d T=CMB_NL_ADD LC=%s CC=%s", e.running, e.prefix, e.number, lc.GetString(), cc.GetString());
      line(text);
    }
  }
  if (s.isolation) {
    line(L"*LOADCOMB");
    line(L"*STATIC_LDCASE");
    for (const wchar_t* c : {L"GZEX1", L"GZEX2", L"GZEY1", L"GZEY2"}) {
      text.Format(L"\t0 N=%s T=%s C=0,0,0 P=3", c, c);
      line(text);
    }
    line(L"*EXTRA-PARAM");
    line(L"\tP=SET_SF_DATA@1 V=gzsfdata.dat");
  }
  return t;
}

bool WriteCombineFileText(const CString& path, const CString& text) {
  const std::string host = zavplat::ToHostPath(path.GetString());
  if (host.empty()) return false;
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << zavplat::WideToAnsi(text.GetString());
  return static_cast<bool>(out);
}
