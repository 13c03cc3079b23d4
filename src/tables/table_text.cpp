#include "tables/table_text.h"

#include <array>

namespace de120 {

namespace {

// U+00C0 to U+017F in ASCII letters (empty: × and ÷, no letter).
constexpr const char* kLatin[] = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",  // C0
    "D", "N", "O",  "O",  "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "ss", // D0
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",  // E0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",  // F0
    "A", "a", "A",  "a",  "A", "a", "C",  "c", "C", "c", "C", "c", "C", "c", "D",  "d",  // 100
    "D", "d", "E",  "e",  "E", "e", "E",  "e", "E", "e", "E", "e", "G", "g", "G",  "g",  // 110
    "G", "g", "G",  "g",  "H", "h", "H",  "h", "I", "i", "I", "i", "I", "i", "I",  "i",  // 120
    "I", "i", "IJ", "ij", "J", "j", "K",  "k", "k", "L", "l", "L", "l", "L", "l",  "L",  // 130
    "l", "L", "l",  "N",  "n", "N", "n",  "N", "n", "n", "N", "n", "O", "o", "O",  "o",  // 140
    "O", "o", "OE", "oe", "R", "r", "R",  "r", "R", "r", "S", "s", "S", "s", "S",  "s",  // 150
    "S", "s", "T",  "t",  "T", "t", "T",  "t", "U", "u", "U", "u", "U", "u", "U",  "u",  // 160
    "U", "u", "U",  "u",  "W", "w", "Y",  "y", "Y", "Z", "z", "Z", "z", "Z", "z",  "s",  // 170
};

// Windows-1252's characters at 0x80 to 0x9F (0: no character there).
constexpr char32_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A character beyond the single-byte text in ASCII, or nothing. Never a separator, a quote or a
// line break: those would change the table.
std::string_view Ascii(char32_t cp) {
    // The Latin table starts at U+00C0, hence the offset: U+0141 is entry 0x81, "L". Code points
    // below 0x100 don't get here from put, which writes them as one byte.
    if (cp >= 0x100 && cp < 0x180) return kLatin[cp - 0xC0];
    switch (cp) {
    case 0x0178:
        return "Y";
    case 0x0192:
        return "f";
    case 0x0218:
        return "S";
    case 0x0219:
        return "s";
    case 0x021A:
        return "T";
    case 0x021B:
        return "t";
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212:
        return "-";
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2039:
    case 0x203A:
        return "'";
    case 0x2026:
        return "...";
    case 0x2022:
        return "*";
    case 0x20AC:
        return "EUR";
    case 0x2122:
        return "TM";
    case 0x02C6:
    case 0x02DC:
    case 0x2020:
    case 0x2021:
    case 0x2030:
        return "";
    case 0x2007:
    case 0x2009:
    case 0x202F:
    case 0x3000:
        return " ";
    default:
        return {};
    }
}

} // namespace

const char* TableEncodingName(TableEncoding encoding) {
    switch (encoding) {
    case TableEncoding::Utf8:
        return "UTF-8";
    case TableEncoding::Utf16LE:
        return "UTF-16 LE";
    case TableEncoding::Utf16BE:
        return "UTF-16 BE";
    case TableEncoding::Windows1252:
        return "Windows-1252";
    case TableEncoding::Text:
        break;
    }
    // Text was decoded beforehand, so there is no encoding to name.
    return "";
}

// Writes one code point in the output form chosen for the decoder.
void TableTextDecoder::put(char32_t cp, std::string& out) {
    if (output_ == Output::Utf8) {
        if (cp == 0xFEFF) return;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // The sixteen bits are split 4, 6 and 6: U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        return;
    }
    // Latin-1 characters keep their code as one byte, so U+00E4 is written as E4, the byte
    // TagLetters looks up.
    if (cp <= 0xFF) {
        out.push_back(static_cast<char>(cp));
        return;
    }
    if (cp == 0xFEFF) return; // a byte-order mark inside: no character
    const std::string_view ascii = Ascii(cp);
    if (ascii.data() != nullptr) // "" is a character written as nothing; {} one of no ASCII

        out.append(ascii);
    else
        out.push_back(kOtherScript);
}

// Can be given pieces cut anywhere, even inside a character: what is incomplete goes to pending_
// and is put in front of the next piece. joined is declared outside the block because bytes goes
// on pointing into it.
void TableTextDecoder::add(std::string_view bytes, std::string& out) {
    std::string joined;
    if (!pending_.empty()) {
        joined = pending_;
        joined.append(bytes);
        pending_.clear();
        bytes = joined;
    }
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    if (!started_) {
        // The byte-order mark, once its bytes are all there.
        const std::size_t mark =
            encoding_ == TableEncoding::Utf8                                             ? 3
            : encoding_ == TableEncoding::Utf16LE || encoding_ == TableEncoding::Utf16BE ? 2
                                                                                         : 0;
        // Nothing is decoded until enough bytes for a mark are there; finish deals with a text
        // shorter than that.
        if (bytes.size() < mark) {
            pending_.assign(bytes);
            return;
        }
        started_ = true;
        if (encoding_ == TableEncoding::Utf8 && bytes.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
        // The two bytes are dropped without a look, so UTF-16 input has to begin with its mark or
        // its first character is lost.
        if (mark == 2) i = 2;
    }
    switch (encoding_) {
    case TableEncoding::Text:
        out.append(bytes.substr(i));
        return;
    case TableEncoding::Windows1252:
        for (; i < bytes.size(); ++i) {
            const unsigned char b = byte(i);
            // Only 0x80 to 0x9F differ from Latin-1: 0x96 is entry 22, U+2013, which put writes as
            // "-" in single-byte output. An entry of 0 becomes "?". From 0xA0 on, the byte is the
            // code point.
            if (b >= 0x80 && b < 0xA0)
                put(kWindows1252[b - 0x80] ? kWindows1252[b - 0x80] : U'?', out);
            else if (b >= 0x80)
                put(b, out);
            else
                out.push_back(static_cast<char>(b));
        }
        return;
    case TableEncoding::Utf8:
        while (i < bytes.size()) {
            const unsigned char b0 = byte(i);
            if (b0 < 0x80) {
                out.push_back(static_cast<char>(b0));
                ++i;
                continue;
            }
            // The leading bits give the length. A byte that cannot start a character, such as a
            // lone 0x80, gets 0 and becomes one "?".
            const std::size_t len = (b0 & 0xE0) == 0xC0   ? 2
                                    : (b0 & 0xF0) == 0xE0 ? 3
                                    : (b0 & 0xF8) == 0xF0 ? 4
                                                          : 0;
            if (len == 0) {
                put(U'?', out);
                ++i;
                continue;
            }
            // Too few bytes left for this character: they wait for the next piece, or for finish
            // to write "?" in their place.
            if (bytes.size() - i < len) {
                pending_.assign(bytes.substr(i));
                return;
            }
            // Keeps the payload bits of the first byte: the mask is 0x1F for two bytes, 0x0F for
            // three and 0x07 for four.
            char32_t cp = b0 & (0x7F >> len);
            bool valid = true;
            for (std::size_t k = 1; k < len; ++k) {
                if ((byte(i + k) & 0xC0) != 0x80) valid = false;
                cp = (cp << 6) | (byte(i + k) & 0x3F);
            }
            put(valid ? cp : U'?', out);
            // After a broken sequence only the first byte is passed over, so a separator or line
            // break behind it survives: E4 3B 41 gives "?;A".
            i += valid ? len : 1;
        }
        return;
    case TableEncoding::Utf16LE:
    case TableEncoding::Utf16BE:
        for (; i + 1 < bytes.size(); i += 2) {
            const char32_t unit = encoding_ == TableEncoding::Utf16LE
                                      ? byte(i) | (static_cast<char32_t>(byte(i + 1)) << 8)
                                      : byte(i + 1) | (static_cast<char32_t>(byte(i)) << 8);
            // The first half of a pair is held in a member, since its second half may come with
            // the next piece. A half already waiting has lost its partner and becomes "?".
            if (unit >= 0xD800 && unit < 0xDC00) {
                if (highSurrogate_) put(U'?', out);
                highSurrogate_ = unit;
                continue;
            }
            if (unit >= 0xDC00 && unit < 0xE000) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                // A second half on its own becomes "?".
                put(highSurrogate_ ? 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00)
                                   : U'?',
                    out);
                highSurrogate_ = 0;
                continue;
            }
            // An ordinary character after a first half shows that the pair was broken; the "?"
            // goes out before it to keep the order.
            if (highSurrogate_) put(U'?', out);
            highSurrogate_ = 0;
            put(unit, out);
        }
        // An odd byte at the end is half a unit and is joined to the next piece.
        if (i < bytes.size()) pending_.assign(bytes.substr(i));
        return;
    }
}

// Writes what is still waiting and clears it. started_ stays set, so a decoder serves one text: a
// mark at the start of a second would not be looked for.
void TableTextDecoder::finish(std::string& out) {
    if (!started_ && !pending_.empty()) {
        // Fewer bytes than a byte-order mark: the text they are.
        started_ = true;
        const std::string bytes = std::move(pending_);
        pending_.clear();
        add(bytes, out);
    }
    // One "?" stands for the whole remainder, even when both a half pair and an odd byte are left.
    if (!pending_.empty() || highSurrogate_) put(U'?', out);
    pending_.clear();
    highSurrogate_ = 0;
}

// Stricter than the decoder, which replaces what it cannot read: one bad sequence anywhere, or a
// character cut off at the end, makes the answer false. Empty and plain ASCII text pass.
bool IsUtf8Text(std::string_view s) {
    std::size_t i = s.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < s.size()) {
        const unsigned char b0 = byte(i);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        // min is the smallest code point that needs this length, used below to refuse longer
        // spellings.
        char32_t cp, min;
        if ((b0 & 0xE0) == 0xC0)
            len = 2, min = 0x80, cp = b0 & 0x1F;
        else if ((b0 & 0xF0) == 0xE0)
            len = 3, min = 0x800, cp = b0 & 0x0F;
        else if ((b0 & 0xF8) == 0xF0)
            len = 4, min = 0x10000, cp = b0 & 0x07;
        else
            return false;
        if (s.size() - i < len) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // C0 AF, for example, yields 0x2F, below the minimum of 0x80 for two bytes, and is
        // refused. Surrogate halves and values above U+10FFFF are no characters in UTF-8 either.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

TableEncoding TableEncodingOfBytes(std::string_view bytes) {
    // Passed as a function, so the scan of all the bytes runs only if TableEncodingOf calls for
    // it.
    return TableEncodingOf(bytes, [bytes] { return IsUtf8Text(bytes); });
}

std::string DecodeTableBytes(std::string_view bytes, TableEncoding encoding) {
    std::string text;
    // Only an estimate to save reallocations: UTF-16 has two bytes per unit, and the text may
    // still grow past it.
    text.reserve(encoding == TableEncoding::Utf16LE || encoding == TableEncoding::Utf16BE
                     ? bytes.size() / 2
                     : bytes.size());
    TableTextDecoder decoder(encoding);
    decoder.add(bytes, text);
    decoder.finish(text);
    return text;
}

// Gives the capital ASCII letters for one byte of single-byte text: E4 gives "A" and DF gives
// "SS". Bytes 0x80 to 0xBF give an empty view. The table is built on the first call and lives as
// long as the program, so the views returned stay valid.
std::string_view TagLetters(char c) {
    static const std::array<std::string, 256> letters = [] {
        std::array<std::string, 256> t;
        for (int b = 0; b < 128; ++b)
            t[static_cast<std::size_t>(b)] = std::string(
                1, b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : static_cast<char>(b));
        for (int b = 0xC0; b <= 0xFF; ++b) {
            std::string s = kLatin[b - 0xC0];
            for (char& ch : s)
                if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
            t[static_cast<std::size_t>(b)] = s;
        }
        return t;
    }();
    // Where char is signed, bytes from 0x80 up are negative and would index outside the table
    // without the cast.
    return letters[static_cast<unsigned char>(c)];
}

} // namespace de120
