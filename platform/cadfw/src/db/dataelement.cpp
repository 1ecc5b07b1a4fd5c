#include "vDrawDataElement.h"

#include <cstdint>

#include "m4vDbObject.h"
#include "../rx_define.h"
#include "testkit/transcript.h"

VDRAW_RX_DEFINE(vDrawDataElement, vDrawRxObject)

vDrawDataElement::~vDrawDataElement() = default;

void vDrawDataElement::Serialize(m4vSerializeFilter&) {}

void vDrawDataElement::copyFrom(const vDrawRxObject* other) {
  auto* src = vDrawDataElement::cast(other);
  if (!src || src == this) return;
  vDrawBinaryData buf;
  vDrawMemStream out(&buf, true);
  const_cast<vDrawDataElement*>(src)->Serialize(out);
  vDrawMemStream in(&buf, false);
  Serialize(in);
}

vDrawRxObjectPtr vDrawDataElement::clone() const {
  vDrawRxClass* c = isA();
  vDrawRxObjectPtr p = c ? c->create() : vDrawRxObjectPtr();
  if (auto* e = vDrawDataElement::cast(p.get())) e->copyFrom(this);
  return p;
}

void m4vReleaseExpData(std::vector<vDrawDataElement*>& list) {
  for (auto* e : list)
    if (e) e->release();
  list.clear();
}

void m4vSerializeExpData(m4vSerializeFilter& f, std::vector<vDrawDataElement*>& list) {
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(list.size());
    for (auto* e : list) {
      vDrawBinaryData body;
      m4vSerializeFilter bf(&body, true, f.GetSPVersion());
      bf.SetDatabase(f.GetDatabase());
      e->Serialize(bf);
      f << e->getClassName();
      f.WriteBytes(body.bytes().data(), body.bytes().size());
    }
    return;
  }
  std::int32_t count = 0;
  f >> count;
  if (f.IsBad()) return;
  std::vector<vDrawDataElement*> read;
  for (std::int32_t i = 0; i < count && !f.IsBad(); ++i) {
    CString name;
    std::vector<std::uint8_t> bytes;
    f >> name;
    if (!f.ReadBytes(bytes)) break;
    const vDrawRxClass* cls = zavplat::FindRxClass(name);
    vDrawRxObjectPtr obj = cls ? cls->create() : vDrawRxObjectPtr();
    auto* e = vDrawDataElement::cast(obj.get());
    if (!e) {
      zavplat::Transcript::Instance().Record(L"fwlog", L"data element of unknown class skipped: " + std::wstring(name.GetString()));
      continue;
    }
    vDrawBinaryData body;
    body.bytes() = std::move(bytes);
    m4vSerializeFilter bf(&body, false, f.GetSPVersion());
    bf.SetDatabase(f.GetDatabase());
    e->Serialize(bf);
    if (bf.IsBad()) {
      f.SetBad();
      break;
    }
    e->addRef();
    read.push_back(e);
  }
  if (f.IsBad()) {
    m4vReleaseExpData(read);
    return;
  }
  m4vReleaseExpData(list);
  list = std::move(read);
}
