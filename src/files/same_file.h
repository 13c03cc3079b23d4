// Whether a command's output would be written over one of its inputs. Every command that writes
// a file asks this before it writes: de120's commands, its helpers de120-print and
// de120-bandmap, and the window's exports.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace de120 {

// Whether the two paths name the same existing file, by the file's identity (its device and
// inode; on Windows its volume serial number and file index), so also through a link, a hard
// link or another spelling of the path. False when either does not exist.
bool IsSameFile(const std::string& a, const std::string& b);

// The first of inputs that writing out would replace; nothing when none.
std::optional<std::string> InputReplacedBy(const std::string& out,
                                           const std::vector<std::string>& inputs);

} // namespace de120
