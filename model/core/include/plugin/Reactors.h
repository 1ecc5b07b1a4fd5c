// The database reactor (keeps the module data state and the crane parameter in step with the
// model) and the command-editor reactor of the model library.
#pragma once
#include <cadfw.h>

class CZAVDbReactor : public m4vDbReactor {
 public:
  int EraseBlocks(vDrawDbObject** objs, int count) override;
  int AppendBlocks(vDrawDbObject** objs, int count) override;
  int ModifyBlocks(vDrawDbObject** objs, int count) override;
  int AppendEntities(vDrawDbObject** objs, int count) override;
  int ModifyEntities(vDrawDbObject** objs, int count) override;
  int EraseEntities(vDrawDbObject** objs, int count) override;
  int NewDocument() override;
  int AfterOpenDocument() override;
  int CleanDatabase() override;
  int AfterReadUndoRedoDocument() override;

  void OnBlocksChanged(vDrawDbObject** objs, int count, bool erased);
  void OnEntitiesChanged(vDrawDbObject** objs, int count);
};

class CZAVCmdEditorReactor : public vDrawCmdEditorReactor {
 public:
  void CommandEnded(const CString& name) override;
  int TextEdited(int textId, const CString& newText, void* objects) override;
};

CZAVDbReactor& GetDbReactor();
CZAVCmdEditorReactor& GetCmdEditorReactor();
// Registers the database reactor with the framework (once) and adds the editor reactor.
void RegisterDbReactor();
void UnregisterDbReactor();
