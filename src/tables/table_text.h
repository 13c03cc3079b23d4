// The text of a channel table file: its encoding told from its bytes (a UTF-16 byte-order mark,
// UTF-8 throughout, else Windows-1252), decoded into the core's single-byte text. Characters the
// single-byte text lacks are written in ASCII where a reader would ("Ł" -> "L", "“" -> "'",
// "€" -> "EUR"); characters of other scripts (Japanese, Cyrillic, ...) become kOtherScript, so a
// tag made from them can be taken from elsewhere. Decoding never makes a separator, a quote or a
// line break that the bytes did not hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace de120 {

enum class TableEncoding {
    Text,        // text given as text (pasted): no bytes to tell
    Utf8,        // UTF-8 (or ASCII), with or without a byte-order mark
    Utf16LE,     // UTF-16 with the byte-order mark FF FE
    Utf16BE,     // UTF-16 with the byte-order mark FE FF
    Windows1252, // any other bytes
};

// Stands for a character of another script in decoded text (the ASCII substitute character).
inline constexpr char kOtherScript = '\x1A';

// The encoding of a file from its first bytes and whether all its bytes are UTF-8 (asked only
// when the start holds no UTF-16 byte-order mark).
template <typename IsUtf8> TableEncoding TableEncodingOf(std::string_view start, IsUtf8 isUtf8) {
    if (start.size() >= 2 && start[0] == '\xFF' && start[1] == '\xFE')
        return TableEncoding::Utf16LE;
    if (start.size() >= 2 && start[0] == '\xFE' && start[1] == '\xFF')
        return TableEncoding::Utf16BE;
    return isUtf8() ? TableEncoding::Utf8 : TableEncoding::Windows1252;
}

// The encoding's name as the plan gives it ("UTF-16 LE"); empty for Text.
const char* TableEncodingName(TableEncoding encoding);

// Decodes a file's bytes piece by piece: a character cut by a piece's end is completed by the
// next. The byte-order mark is dropped. A byte sequence that is not a character becomes "?".
// The text comes out as the core's single-byte text, or as UTF-8 (every character as it is, for
// a reader that decodes UTF-8 itself).
class TableTextDecoder {
  public:
    enum class Output { SingleByte, Utf8 };
    explicit TableTextDecoder(TableEncoding encoding, Output output = Output::SingleByte)
        : encoding_(encoding), output_(output) {}
    void add(std::string_view bytes, std::string& out);
    // The end of the bytes: what is left of a cut character.
    void finish(std::string& out);

  private:
    void put(char32_t cp, std::string& out);
    TableEncoding encoding_;
    Output output_;
    std::string pending_; // the start of a character cut by the last piece's end
    bool started_ = false;
    char32_t highSurrogate_ = 0;
};

// Whether the bytes are UTF-8 as the file import takes it (whole, shortest-form sequences of
// Unicode scalar values; a byte-order mark allowed).
bool IsUtf8Text(std::string_view bytes);

// The encoding of bytes held whole, and those bytes decoded.
TableEncoding TableEncodingOfBytes(std::string_view bytes);

// All the bytes at once.
std::string DecodeTableBytes(std::string_view bytes, TableEncoding encoding);

// The core's single-byte character in ASCII letters as a tag takes it, upper case: "Ü" -> "U",
// "ß" -> "SS", "é" -> "E", "Æ" -> "AE"; an ASCII character upper-cased; empty for another.
std::string_view TagLetters(char c);

} // namespace de120
