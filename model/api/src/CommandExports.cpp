// The command list for the host: every registered command of the library with its flags and
// whether it is built or still pending.
#include <registration/CommandTables.h>

extern "C" {

// Calls emit once per command (flags -1: registered without flags; built 0: pending). Answers
// the number of commands.
__attribute__((visibility("default"))) int zavListCommands(void (*emit)(void* context, const wchar_t* name,
                                                                         int flags, int built),
                                                            void* context) {
  const auto states = zavreg::ListCommandStates();
  if (emit)
    for (const auto& s : states) emit(context, s.name.GetString(), s.flags, s.built ? 1 : 0);
  return static_cast<int>(states.size());
}

}  // extern "C"
