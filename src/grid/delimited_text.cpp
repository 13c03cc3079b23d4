/*
 * Splits delimited text into records in one forward pass and supplies the ASCII text helpers used
 * when comparing fields. Next resumes at pos_, which stands just past the last record's line end.
 * The reader holds only a view, so the text must outlive it.
 */
#include "grid/delimited_text.h"

namespace de120 {

namespace {
void Keep(std::string& field, char c) {
    if (field.size() < DelimitedReader::kMaxFieldChars) field.push_back(c);
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool DelimitedReader::Next(std::vector<std::string>& fields) {
    fields.clear();
    if (pos_ >= text_.size()) return false;
    std::string field;
    bool quoted = false; // inside an opened quote
    bool atStart = true; // nothing of the field read yet
    const auto endField = [&] {
        // Fields over the limit are dropped here but still read, so pos_ reaches the true end of
        // the record.
        if (fields.size() < kMaxFields) fields.push_back(std::move(field));
        field.clear();
        atStart = true;
    };
    while (pos_ < text_.size()) {
        const char c = text_[pos_++];
        if (quoted) {
            if (c != '"') {
                Keep(field, c);
            } else if (pos_ < text_.size() && text_[pos_] == '"') {
                Keep(field, '"');
                ++pos_;
            } else {
                // The field goes on after its closing quote: "ab"cd gives abcd. atStart stays
                // false, so a later quote is an ordinary character.
                quoted = false;
            }
            continue;
        }
        if (c == '"' && atStart) {
            quoted = true;
            atStart = false;
            continue;
        }
        if (c == sep_) {
            endField();
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            endField();
            return true;
        }
        Keep(field, c);
        atStart = false;
    }
    // Reached when the text ends without a line break or inside an open quote; "a," yields its
    // second, empty field here.
    endField();
    return true;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// An empty needle is found in any text, even an empty one.
bool ContainsNoCase(std::string_view hay, std::string_view needle) {
    if (needle.size() > hay.size()) return false;
    for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && Lower(hay[i + k]) == Lower(needle[k]))
            ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

std::string UpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace de120
