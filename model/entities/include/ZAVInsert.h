// CZAVInsert: a reference that shows a standard storey's entity block in one natural
// storey through a placement matrix.
#pragma once
#include "ZAVEntity.h"

class CZAVZrcInfo;

class CZAVInsert : public m4vDbInsert {
  ZAV_ENTITY_DECLARE(CZAVInsert)

 public:
  CZAVInsert() = default;
  CZAVInsert(m4vDbBlock* block, const m4vMatrix3d& matrix) : m4vDbInsert(block, matrix) {}

  void Serialize(m4vSerializeFilter& f) override;

  int GetZrcID() const { return zrcId_; }
  void SetZrcID(int id) { zrcId_ = id; }
  int GetZrcIndex() const { return static_cast<int>(zrcIndex_); }
  void SetZrcIndex(int idx) { zrcIndex_ = static_cast<unsigned>(idx); }
  // The natural storey in the current project; null when none.
  CZAVZrcInfo* GetZrcInfo() const;

 private:
  int zrcId_ = 0;
  unsigned zrcIndex_ = 0;
};

bool GetInsertShownFlag(const m4vDbInsert* ins);
void SetHidden(m4vDbInsert* ins, int flag);
