// Text from outside the program made safe for a terminal: a tag holding ESC ] 0 ; ... BEL would
// otherwise set the terminal's title, ESC [ A ESC [ K erase a line of output, CR LF forge a line,
// and U+202E turn the rest of a line around.
#pragma once

#include <string>
#include <string_view>

namespace de120::cli {

// What the text's bytes are: UTF-8 (file and folder names, process and device names, the
// program's messages that hold them), or the image's single-byte characters (its tags, and the
// lines that show them), which are not UTF-8 even where their bytes would read as it.
enum class TextBytes { Utf8, Image };

// Every text from outside the program on its way to the terminal. Valid UTF-8 passes unchanged,
// except that these are escaped: the C0 controls (CR and LF included) and DEL as \xNN (two
// upper-case hex digits), the C1 controls U+0080 to U+009F as the \xNN of their two UTF-8 bytes,
// every byte that is not part of valid UTF-8 (a lone 0x9B) as \xNN, and the bidirectional
// controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) as \uNNNN. Image text
// keeps printable ASCII only: every other byte as \xNN.
std::string TerminalText(std::string_view text, TextBytes bytes = TextBytes::Utf8);

} // namespace de120::cli
