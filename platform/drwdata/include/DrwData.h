// The detailing data library, as far as the design library calls it: the application
// configuration folder and the detailing project of the current model.
#pragma once
#include <afxstr.h>

class vivIduvazaVazi {
 public:
  // The folder of the installation's configuration files: the host's application-data folder
  // (QGetAppDataPath, zavs --appdata), ending with a separator.
  static CString GetAppConfigPath();
};

// The detailing project of the current model. No detailing data is built here: the project is
// empty (no floors), and its operations are recorded in the transcript ("drwdata").
class drwProjectInfo {
 public:
  static void ClearData();
  // Loads the current project (null path): an empty project here.
  static int LoadProjectInfo(const wchar_t* path);
  static void SetUsePrecastModule(int on);
  static int NumFloor();
  // 0: the column and brace detailing was loaded or regenerated; here 1 (nothing to load).
  static int LoadOrRegenRcCntColBrace();
  static void InitRcBeamFlrs(int flag);
  // The detailing floor at an index; null here (no floors).
  static void* FloorAt(int index);
  static void SetCodeFamily(int family);
  static int UsePrecastModule();
  static int CodeFamily();
};
