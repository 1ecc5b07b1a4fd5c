// The callback commands of the model library: plain functions added to the framework's command
// administrator once at plug-in start.
#pragma once

// Adds, in this order, "zav_changepetrodevice2wall", "zav_showoverload", "zav_closeoverload",
// "zav_check_overload", "zav_edit_showload_skin" (a second call adds nothing).
void RegisterCallbackCommands();
