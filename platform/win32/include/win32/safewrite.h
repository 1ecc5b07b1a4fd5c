// Replacing a file on the host whole or not at all: the new bytes go to a temporary file of a
// unique name in the target's folder (".<name>.tmp-XXXXXX"), are flushed to disk, and the
// temporary is renamed over the target. A failure at any step removes the temporary and leaves
// the target byte for byte as it was. Host paths (UTF-8); errors are errno values.
#pragma once
#include <string>

namespace zavplat {

// The folder of a host path ("." for a bare name, "/" at the root) and its last component.
std::string HostFolderOf(const std::string& path);
std::string HostNameOf(const std::string& path);

// Writes the bytes to a new temporary file beside `target`, flushed to disk, mode 0644. Its host
// path; empty with `err` set when it cannot be written (nothing is left behind).
std::string WriteTemporaryBeside(const std::string& target, const std::string& bytes, int& err);

// Renames a temporary made by WriteTemporaryBeside over `target`. 0, or the errno of the failure
// (the temporary is removed, the target untouched). The folder is not flushed: after a power
// loss the rename may be lost, leaving the old file whole (profiles are written key by key, and
// a flush of the folder at every key doubled their cost).
int ReplaceWithTemporary(const std::string& temporary, const std::string& target);

// Both steps for a file written whole. An existing target keeps its permissions, and one that may
// not be written is refused (EACCES) as writing it in place would be; a symbolic link is written
// through to its file. 0, or the errno of the failure with the target untouched.
int WriteFileAtomically(const std::string& target, const std::string& bytes);

}  // namespace zavplat
