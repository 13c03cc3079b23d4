/*
 * Copies a text piece by piece, passing on what a terminal may show and escaping the rest.
 * TerminalText moves through it one sequence at a time: DecodeUtf8 gives the length and code
 * point, and a length of 0 sends one byte out as an escape before decoding starts again at the
 * next byte.
 */
#include "cli/terminal_text.h"

#include <cstdint>

namespace de120::cli {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendByte(std::string& out, unsigned char byte) {
    out += "\\x";
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0x0F]);
}

void AppendCodePoint(std::string& out, std::uint32_t cp) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(kHex[(cp >> shift) & 0x0F]);
}

bool IsBidiControl(std::uint32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

// The length of the valid UTF-8 sequence at text[i] and its code point; 0 when the byte there
// does not begin one (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF,
// a sequence cut short).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = b(0);
    std::size_t n;
    std::uint32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // 0xC0 and 0xC1 are no leads: they could only begin overlong forms of ASCII.
        n = 2, min = 0x80, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3, min = 0x800, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    // The lead ranges alone let some bad forms through: E0 80 80 decodes to 0, below min 0x800,
    // and F4 90 80 80 to 0x110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

} // namespace

std::string TerminalText(std::string_view text, TextBytes bytes) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t n = bytes == TextBytes::Image
                                  ? (static_cast<unsigned char>(text[i]) < 0x80 ? 1 : 0)
                                  : DecodeUtf8(text, i, cp);
        // Image text is not decoded, so cp is still 0 here; without this its ASCII would all be
        // escaped as controls.
        if (n == 1) cp = static_cast<unsigned char>(text[i]);
        if (n == 0) {
            // One byte only, so that what follows a bad lead gets its own try: E2 41 becomes \xE2
            // and then A.
            AppendByte(out, static_cast<unsigned char>(text[i++]));
            continue;
        }
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) {
            for (std::size_t k = 0; k < n; ++k)
                AppendByte(out, static_cast<unsigned char>(text[i + k]));
        } else if (IsBidiControl(cp)) {
            AppendCodePoint(out, cp);
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

} // namespace de120::cli
