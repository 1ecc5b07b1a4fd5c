// Built when the CAD framework is not part of the build: the bus knows the host's own commands.
#include "state.h"

namespace zavplat::host {
void ConnectFramework() {}
}  // namespace zavplat::host
