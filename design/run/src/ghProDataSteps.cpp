// The steps of the run that prepare and fill the current project design data: its parameter
// copy, steel rules edition, load cases, load combinations, storey records, member relations,
// the elasto-plastic and force-balance check data, the reset between design passes and the
// copies of the isolation-storey members.
#include "ghDesignRun.h"
#include "ghFeaData.h"
#include "ghLoadCombCoe.h"
#include "ghMethod.h"
#include "ghRunParts.h"
#include "ghRunSteps.h"

namespace {

FeaResultsInterface* ResultsOf(ghFeaData* set) { return set ? set->Results() : nullptr; }

}  // namespace

void BindProDataSteps(ghDesignRun& run) {
  ghRunSteps& steps = run.Steps();
  // Each step works on the project data that is current when it runs (sub-models switch it).
  auto bind = [&](const wchar_t* name, void (*fn)(ghDesignRun&, ghProData&)) {
    steps.Bind(name, [&run, fn](int) { fn(run, *run.m_pCurProData); });
  };
  bind(L"ghParaSPre::LoadFromSPara", [](ghDesignRun&, ghProData& p) { p.m_SPre.LoadFromSPara(); });
  bind(L"ghProData::SetSteelCodeSelector", [](ghDesignRun&, ghProData& p) { p.SetSteelCodeEdition(); });
  // The main result set's cases into the first set, the combined-seismic set's into the second
  // (a model without combined-seismic results keeps the second set empty).
  bind(L"ghLDCase::LoadFromResults", [](ghDesignRun& r, ghProData& p) {
    p.m_LDCase.Reload(ResultsOf(r.m_pFeaData));
    p.m_LDCaseSG.Reload(ResultsOf(r.m_pFeaDataCombSeis));
  });
  bind(L"ghParaSPre::LoadLDCombPara", [](ghDesignRun&, ghProData& p) { p.m_SPre.LoadLDCombPara(p.m_LDCase); });
  bind(L"ghLoadCombination::Form", [](ghDesignRun&, ghProData& p) {
    ghLoadCombCoe coe;
    ghMethod::GetLDCombCoeInf(&coe);
    p.m_LDComb.FormLDComb(1, &coe);
  });
  bind(L"ghProData::AddExternalLDCombinations", [](ghDesignRun&, ghProData& p) { p.AddExternalLDComb(); });
  bind(L"ghProData::FormFloorRecords", [](ghDesignRun&, ghProData& p) { p.FormFlrData(); });
  bind(L"ghProData::FormMemberRelations", [](ghDesignRun&, ghProData& p) { p.FormRelation(); });
  bind(L"ghProData::PrepareElastoPlasticCheck", [](ghDesignRun&, ghProData& p) { p.ClearEPData(); });
  bind(L"ghProData::FormForceBalanceData", [](ghDesignRun&, ghProData& p) { p.FormEquiCheckData(); });
  bind(L"ghProData::FormElastoPlasticData", [](ghDesignRun&, ghProData& p) { p.FormEPCheckData(); });
  bind(L"ghProData::ResetDesignRecords", [](ghDesignRun&, ghProData& p) { p.ResetDesignComs(); });
  bind(L"ghProData::KeepListedBraces", [](ghDesignRun&, ghProData& p) { p.MakeIsoSupportMembers(); });
}
