// Records of delimited text (CSV and tab-separated): fields split at a separator, records at
// CR LF, a lone CR or a lone LF. A field that opens with a double quote runs to the matching
// closing quote and may hold separators, line breaks and doubled quotes ("" is one quote).
// A quote that is never closed runs the field to the end of the text. No widgets here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace de120 {

class DelimitedReader {
  public:
    // Fields are kept up to kMaxFieldChars characters and records up to kMaxFields fields; the
    // rest is read over and dropped, so no record of any file costs more than a few kilobytes.
    static constexpr std::size_t kMaxFieldChars = 1024;
    static constexpr std::size_t kMaxFields = 256;

    DelimitedReader(std::string_view text, char separator) : text_(text), sep_(separator) {}

    // Reads the next record into fields (cleared first); false at the end of the text. An empty
    // line is a record of one empty field. A final line end does not start another record.
    bool Next(std::vector<std::string>& fields);

  private:
    std::string_view text_;
    char sep_;
    std::size_t pos_ = 0;
};

// Blanks (space, tab) removed from both ends.
std::string_view TrimBlanks(std::string_view s);

// ASCII case-insensitive equality, and whether hay holds needle ignoring ASCII case.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool ContainsNoCase(std::string_view hay, std::string_view needle);

// The text with ASCII letters upper-cased.
std::string UpperAscii(std::string_view s);

} // namespace de120
