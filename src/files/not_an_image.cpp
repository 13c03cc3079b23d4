#include "files/not_an_image.h"

#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "image/image.h"

#include <algorithm>
#include <cctype>

namespace de120 {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The first line without its line break and a UTF-8 byte order mark.
std::string_view FirstLine(std::string_view head) {
    if (StartsWith(head, "\xEF\xBB\xBF")) head.remove_prefix(3);
    // A plain loop: find_first_of looks each byte up in the set of two with a call of its own.
    const auto end =
        std::find_if(head.begin(), head.end(), [](char c) { return c == '\r' || c == '\n'; });
    return head.substr(0, static_cast<std::size_t>(end - head.begin()));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsCsvHeader(std::string_view line) {
    // The own layout's header, and the CHIRP one by its first three names (other programs
    // write fewer or more columns after them).
    if (EqualsNoCase(line.substr(0, kCsvHeader.size()), kCsvHeader)) return true;
    constexpr std::string_view chirp = "Location,Name,Frequency";
    static_assert(kChirpHeader.substr(0, chirp.size()) == chirp);
    return EqualsNoCase(line.substr(0, chirp.size()), chirp);
}

// Every byte a printable ASCII character, a tab or a line break, or part of a well-formed UTF-8
// sequence of a character from U+00A0 on. An image's channel records hold control bytes and
// bytes such as 0xFF that are never UTF-8, so an image never passes. A sequence cut off at the
// end of head counts as text.
bool IsText(std::string_view head) {
    if (head.empty()) return false;
    for (std::size_t i = 0; i < head.size();) {
        const auto c = static_cast<unsigned char>(head[i]);
        if (c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F)) {
            ++i;
            continue;
        }
        std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF4 ? 4
                                                      : 0;
        if (length == 0) return false;
        // U+0080..U+009F are control characters.
        if (c == 0xC2 && i + 1 < head.size() && static_cast<unsigned char>(head[i + 1]) < 0xA0)
            return false;
        for (std::size_t k = 1; k < length && i + k < head.size(); ++k)
            if ((static_cast<unsigned char>(head[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

} // namespace

std::string NotAnImageReason(std::string_view head) {
    head = head.substr(0, kImageSize);
    if (IsText(head)) return "it holds text";
    if (IsCsvHeader(FirstLine(head))) return "it is a CSV channel list";
    if (StartsWith(head, "%PDF-")) return "it is a PDF document";
    if (StartsWith(head, "PK\x03\x04") || StartsWith(head, std::string_view("PK\x05\x06", 4)))
        return "it is a ZIP archive";
    return {};
}

std::string NotAnImageSentence(std::string_view name, std::string_view reason) {
    return std::string(name) + " does not look like a VR-120 image (" + std::string(reason) + ").";
}

bool HasImageExtension(std::string_view path) {
    if (path.size() < 4) return false;
    const std::string_view ext = path.substr(path.size() - 4);
    return EqualsNoCase(ext, ".120") || EqualsNoCase(ext, ".tk1");
}

} // namespace de120
