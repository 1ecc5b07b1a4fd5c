// Wavefront OBJ export of what the working database's view shows.
//
// An export is one file with one or more objects ("o" lines). An object holds the mesh
// sub-entities of the live, shown inserts of the working entity table on visible layers,
// placed by their insert's matrix, in drawing units. Sweeps ("m4vDbStretch",
// "m4vDbVerticalStretch", uniform or variable), pyramids and plane faces without holes are
// written as faces; other mesh kinds (and planes with holes) are written as their outline
// lines ("l"), logged once per kind and export as not available as faces. Drawn curves and
// temporary entities are not exported.
#pragma once
#include <afxstr.h>

#include "vDrawCmd.h"

class m4vExportToOBJFileCmd : public vDrawBaseCmd {
 public:
  // Starts an export into `fileName` inside `folder` (".obj" appended when the name has no
  // extension; a file that exists is replaced). 1 on success; 0, logged, when an export is
  // running already, the folder does not exist, the name is not a plain file name (no
  // separators, no "..", no drive) or the file cannot be created.
  static int beginExCurObjs(const CString& folder, const CString& fileName);
  // Asks for the file (a file-name answer; empty or none = cancelled, 0), then as above with
  // the folder and name of the answer.
  static int beginExCurObjs();
  // Writes what the view shows now as one object, named `name` or "Object<k>" (k from 1).
  // 1 when written, 0 when no export runs.
  static int exCurObj(const CString& name = CString());
  // Closes the file; answers the number of objects written (0 when no export runs).
  static int endExCurObjs();
  static bool IsExporting();
  // The command: asks for the file and writes the view as one object.
  void Do() override;
};
