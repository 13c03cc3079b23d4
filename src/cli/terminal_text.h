// Text from images and file names made safe for a terminal: a tag holding ESC ] 0 ; ... BEL
// would otherwise set the terminal's title, and ESC [ A ESC [ K erase a line of output.
#pragma once

#include <string>
#include <string_view>

namespace de120::cli {

// Image text as the tool prints it: every byte outside printable ASCII (0x20 to 0x7E) as \xNN
// (two upper-case hex digits); the rest unchanged.
std::string PrintableText(std::string_view text);

// A file name or path as the tool prints it: control bytes (below 0x20, 0x7F) and the UTF-8
// forms of the C1 controls (U+0080 to U+009F, which some terminals obey) as \xNN; other bytes,
// the UTF-8 of names in any language included, unchanged.
std::string PrintablePath(std::string_view path);

} // namespace de120::cli
