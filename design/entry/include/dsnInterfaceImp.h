// The design-result interface object through which other modules query design results. Its
// operations come with the query interface; the application object owns the one instance.
#pragma once

class dsnInterfaceImp {
 public:
  dsnInterfaceImp();
  ~dsnInterfaceImp();
  // How many objects exist now (a second start must not make another).
  static int LiveCount();
};
