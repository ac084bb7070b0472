#pragma once
// Writing a whole file so that a failure loses nothing: an existing file keeps its old content
// until the new one is complete on disk.
#include <cstdint>
#include <span>
#include <string>

namespace vexa {

// Makes `bytes` the whole content of the file at `path`. A regular file (or a new one) is written
// to a temporary in the same folder and renamed over the old one, which keeps its permissions;
// a symbolic link keeps pointing to the file it names. Other existing files (devices, pipes) are
// written in place. Raises EFileError naming the path and the reason; the temporary is gone then.
void WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace vexa
