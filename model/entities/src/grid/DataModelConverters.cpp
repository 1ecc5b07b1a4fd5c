// The data-model converters of the node, grid line, cantilever slab and load, registered with
// the kind dispatch of the entity base.
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/KindDispatch.h>
#include <load/ZAVLoad.h>
#include <plao/ZAVPlao.h>
#include <zavND/elements.h>
#include <zavND/plao.h>

namespace {

// Fills the given object when it is of the class, or a new one without; null otherwise.
template <class Entity, class Data>
zavND::CZavData_Base* Convert(const m4vDbBlock* block, zavND::CZavData_Base* data) {
  const Entity* e = Entity::Cast(block);
  if (!e) return nullptr;
  auto* target = data ? dynamic_cast<Data*>(data) : nullptr;
  if (data && !target) return nullptr;
  return e->ToDataModel(target);
}

const bool kRegistered = [] {
  RegisterDataModelConverter(-1, false, &Convert<CZAVNode, zavND::CZavData_Node>);
  RegisterDataModelConverter(-2, false, &Convert<CZAVGrid, zavND::CZavData_Grid>);
  RegisterDataModelConverter(62, false, &Convert<CZAVPlao, zavND::CZavData_Plao>);
  RegisterDataModelConverter(71, false, &Convert<CZAVLoad, zavND::CZavData_Load>);
  return true;
}();

}  // namespace
