// Data elements: extra records the framework keeps beside a block (m4vDbBlock::GetExpData).
//
// A block holds one reference to each element of its list and releases them when it goes.
// The list is stored by whoever owns the block's stored form (m4vSerializeExpData): per element
// its class name and its own stream as a raw-byte block, so a reader can skip an element whose
// class is not registered in this process (it is dropped and logged, the rest reads on).
#pragma once
#include <vector>

#include "m4vSerialize.h"
#include "vDrawRx.h"

class vDrawDataElement : public vDrawRxObject {
  VDRAW_RX_DECLARE(vDrawDataElement)
 public:
  vDrawDataElement() = default;
  ~vDrawDataElement() override;
  // The element's stored form; the base stores nothing.
  virtual void Serialize(m4vSerializeFilter& filter);
  // Copies go through the stored form (an in-memory stream).
  void copyFrom(const vDrawRxObject* other) override;
  vDrawRxObjectPtr clone() const override;
  // The data-element version of this framework (copies use a memory stream from 200 on).
  static int version() { return 200; }
};

// Writes or reads a data-element list. Reading replaces the list: the old elements are
// released, the new ones are created by class name and read from their own stream.
void m4vSerializeExpData(m4vSerializeFilter& filter, std::vector<vDrawDataElement*>& list);
// Releases every element of the list and empties it.
void m4vReleaseExpData(std::vector<vDrawDataElement*>& list);
