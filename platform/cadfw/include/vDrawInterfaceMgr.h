// The drawing side's view manager: the storey the view is told about (switchFloor).
#pragma once

class vDrawInterfaceMgr {
 public:
  // Records the number of the storey now current (1-based; 0 before any switch).
  static void switchFloor(int storeyNumber);
  static int GetCurrentFloor();
};
