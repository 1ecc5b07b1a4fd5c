#include <zavND/elements.h>
#include <zavND/project.h>

namespace zavND {

namespace {
template <class T>
T* Resolve(const CZavData_Base* self, IdNew id) {
  CZavProj* proj = self->GetProjPtr();
  if (!proj || id == kNoIdNew) return nullptr;
  return T::Cast(proj->FindEnt(id));
}
}  // namespace

CZavData_Grid* CZavData_Beam::GetGridPtr() const { return Resolve<CZavData_Grid>(this, rec_.GrididNew); }
CZavData_Node* CZavData_Grid::GetNode1Ptr() const { return Resolve<CZavData_Node>(this, rec_.Node1idNew); }
CZavData_Node* CZavData_Grid::GetNode2Ptr() const { return Resolve<CZavData_Node>(this, rec_.Node2idNew); }
CZavData_Node* CZavData_Grid::GetCenNodePtr() const { return Resolve<CZavData_Node>(this, rec_.CenidNew); }

int CZavData_Node::GetConnectedEnt(int kind, std::vector<IdNew>& out, int clear) const {
  if (clear) out.clear();
  int n = 0;
  CZavProj* proj = GetProjPtr();
  if (!proj) return 0;
  for (IdNew id : gj_) {
    const CZavData_Base* e = proj->FindEnt(id);
    if (e && e->GetKind() == kind) {
      out.push_back(id);
      ++n;
    }
  }
  return n;
}

}  // namespace zavND
