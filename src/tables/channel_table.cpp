#include "tables/channel_table.h"

#include "check/band_plan.h"
#include "check/channel_check.h"
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "grid/delimited_text.h"
#include "image/freq_rules.h"
#include "image/number_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace de120 {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// A header name as compared: lower case, without blanks and without a bracketed unit.
std::string HeaderKey(std::string_view name) {
    std::string key;
    int depth = 0;
    for (char c : name) {
        if (c == '(' || c == '[')
            ++depth;
        else if ((c == ')' || c == ']') && depth > 0)
            --depth;
        else if (depth == 0 && !Blank(c) && c != '\xA0')
            key.push_back(Lower(c));
    }
    return key;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (Blank(s.front()) || s.front() == '\xA0'))
        s.remove_prefix(1);
    while (!s.empty() && (Blank(s.back()) || s.back() == '\xA0'))
        s.remove_suffix(1);
    return s;
}

int FindColumn(const std::vector<std::string>& keys,
               std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == name) return static_cast<int>(i);
    return -1;
}

bool Truthy(std::string_view value) {
    std::string v;
    for (char c : Trim(value))
        v.push_back(Lower(c));
    for (std::string_view yes : {"p", "on", "yes", "y", "true", "1", "x", "*", "pref", "priority"})
        if (v == yes) return true;
    return false;
}

const std::string& Field(const std::vector<std::string>& row, int column) {
    static const std::string empty;
    if (column < 0 || column >= static_cast<int>(row.size())) return empty;
    return row[static_cast<std::size_t>(column)];
}

// "146.52000" from a value in MHz, to the receiver's 10 Hz digits, without the locale's help.
std::string FrequencyDigits(double mhz) {
    const long long n = std::llround(mhz * 100000.0);
    std::string frac = std::to_string(n % 100000);
    frac.insert(0, 5 - frac.size(), '0');
    return std::to_string(n / 100000) + "." + frac;
}

} // namespace

char TableSeparator(std::string_view firstLine) {
    for (char c : firstLine) {
        if (c == '\r' || c == '\n') break;
        if (c == ',' || c == ';' || c == '\t') return c;
    }
    return ',';
}

bool ParseTableRecord(std::string_view text, std::size_t& i, char sep, int& line,
                      std::vector<std::string>& fields) {
    // Field by field; an unquoted field is taken as one piece, a quoted one up to its closing
    // quote (line breaks inside it counted).
    const std::size_t n = text.size();
    auto endsField = [sep](char c) { return c == sep || c == '\r' || c == '\n'; };
    auto countBreaks = [&text](std::size_t from, std::size_t to, int& lines) {
        for (std::size_t k = from; k < to; ++k)
            if (text[k] == '\n' ||
                (text[k] == '\r' && (k + 1 >= text.size() || text[k + 1] != '\n')))
                ++lines;
    };
    fields.clear();
    while (true) {
        std::size_t j = i;
        while (j < n && text[j] != sep && (Blank(text[j]) || text[j] == '\xA0'))
            ++j;
        std::string field;
        if (j < n && text[j] == '"') {
            ++j;
            while (j < n) {
                const std::size_t q = text.find('"', j);
                const std::size_t stop = q == std::string_view::npos ? n : q;
                field.append(text.substr(j, stop - j));
                countBreaks(j, stop, line);
                if (q == std::string_view::npos) {
                    j = n;
                    break;
                }
                if (q + 1 < n && text[q + 1] == '"') {
                    field.push_back('"');
                    j = q + 2;
                } else {
                    j = q + 1;
                    break;
                }
            }
            // Anything after the closing quote but blanks belongs to the field.
            for (; j < n && !endsField(text[j]); ++j)
                if (!Blank(text[j])) field.push_back(text[j]);
        } else {
            std::size_t k = j;
            while (k < n && !endsField(text[k]))
                ++k;
            field.assign(Trim(text.substr(j, k - j)));
            j = k;
        }
        fields.push_back(std::move(field));
        if (j < n && text[j] == sep) {
            i = j + 1;
            continue;
        }
        bool ended = false;
        if (j < n) { // the line's end
            ended = text[j] == '\n' || j + 1 < n;
            if (text[j] == '\r' && j + 1 < n && text[j + 1] == '\n') ++j;
            ++j;
            ++line;
        }
        i = j;
        return ended;
    }
}

ChannelTable ReadChannelTable(std::string_view text) {
    ChannelTable table;
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    table.separator = TableSeparator(text);
    table.decimalComma = table.separator == ';';
    std::size_t i = 0;
    int line = 1;
    bool haveHeader = false;
    std::vector<std::string> fields;
    while (i < text.size()) {
        const int lineStart = line;
        ParseTableRecord(text, i, table.separator, line, fields);
        if (fields.size() == 1 && fields[0].empty()) continue; // a blank line
        if (!haveHeader) {
            table.header = std::move(fields);
            haveHeader = true;
        } else {
            table.rows.push_back(std::move(fields));
            table.lineNumbers.push_back(lineStart);
        }
        fields = {};
    }
    return table;
}

bool IsOwnLayoutHeader(const ChannelTable& table) {
    // The own import splits at commas (ReadListFile makes tabs commas) and reads channel,
    // frequency and mode in this order.
    if ((table.separator != ',' && table.separator != '\t') || table.header.size() < 5)
        return false;
    const std::string ch = HeaderKey(table.header[0]), freq = HeaderKey(table.header[1]);
    return (ch == "ch" || ch == "channel") &&
           (freq == "mhz" || freq == "frequency" || freq == "freq") &&
           HeaderKey(table.header[2]) == "mode";
}

bool IsOtherTable(std::string_view text, const ChannelTable& table) {
    if (table.header.empty()) return false; // nothing to map: the own import tells it
    if (DetectCsvLayout(text) == CsvLayout::Chirp) return false;
    return !IsOwnLayoutHeader(table);
}

namespace {

// IsOtherTable of the text a file starts with, when the records that decide it are whole in it:
// the first record as the CHIRP layout reads it, and the header line as ReadChannelTable reads
// it (a row follows it, so a line end ended it).
std::optional<bool> OtherTableFromStart(std::string_view text, bool whole) {
    if (!whole) {
        DelimitedReader reader(text, ',');
        std::vector<std::string> fields;
        // A second record: the first one ended at a line end before the text's end.
        if (!reader.Next(fields) || !reader.Next(fields)) return std::nullopt;
    }
    const ChannelTable table = ReadChannelTable(text);
    if (!whole && table.rows.empty()) return std::nullopt;
    return IsOtherTable(text, table);
}

// The start of a file that DecodeCsvText takes as UTF-8, decoded so: the byte-order mark dropped,
// each character its single-byte code or "?", a sequence cut by head's end left out (unless head
// is the whole file). Nothing when a byte is not UTF-8: the file is then read as it stands.
std::optional<std::string> DecodedUtf8Start(std::string_view head, bool whole) {
    // The longest start of head that is whole sequences (a byte-order mark among them).
    std::size_t cut = head.size();
    for (std::size_t back = 1; !whole && back <= 3 && back <= head.size(); ++back) {
        const auto b = static_cast<unsigned char>(head[head.size() - back]);
        if ((b & 0xC0) == 0x80) continue; // a continuation byte: look further back
        const std::size_t length = b < 0x80             ? 1
                                   : (b & 0xE0) == 0xC0 ? 2
                                   : (b & 0xF0) == 0xE0 ? 3
                                   : (b & 0xF8) == 0xF0 ? 4
                                                        : 0;
        if (length > back) cut = head.size() - back;
        break;
    }
    std::string text(head.substr(0, cut));
    const std::string decoded = DecodeCsvText(text);
    // DecodeCsvText returns a text that is not UTF-8 as it stands; one that is shrinks or stays.
    if (decoded == text) {
        for (const char c : text)
            if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    }
    return decoded;
}

} // namespace

std::optional<bool> OtherTableFromHead(std::string_view head, bool whole,
                                       const std::function<std::optional<bool>()>& fileIsUtf8) {
    const bool ascii = std::all_of(head.begin(), head.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII reads the same as UTF-8 and as it stands.
    const std::optional<bool> asItStands = OtherTableFromStart(head, whole);
    if (ascii) return asItStands;
    const std::optional<std::string> decoded = DecodedUtf8Start(head, whole);
    if (!decoded) return asItStands; // not UTF-8: the file is read as it stands
    const std::optional<bool> asUtf8 = OtherTableFromStart(*decoded, whole);
    if (whole) return asUtf8;
    if (asUtf8 == asItStands) return asUtf8;
    // The rest of the file decides how it is read.
    const std::optional<bool> utf8 = fileIsUtf8();
    if (!utf8) return std::nullopt;
    return *utf8 ? asUtf8 : asItStands;
}

TableColumns FindColumns(const std::vector<std::string>& header) {
    std::vector<std::string> keys;
    for (const std::string& name : header)
        keys.push_back(HeaderKey(name));
    TableColumns c;
    c.frequency =
        FindColumn(keys, {"frequency", "freq", "rxfreq", "output", "receive", "frequencyoutput",
                          "outputfreq", "outputfrequency", "downlink", "rxfrequency"});
    c.tag = FindColumn(keys, {"alphatag", "name", "label", "alpha", "call", "callsign", "tag"});
    c.mode = FindColumn(keys, {"mode", "rxmode", "modes"});
    c.pref = FindColumn(keys, {"pref", "priority", "skip"});
    c.latitude = FindColumn(keys, {"lat", "latitude"});
    c.longitude = FindColumn(keys, {"long", "lon", "lng", "longitude"});
    return c;
}

FreqUnit HeaderUnit(std::string_view header) {
    std::string lower;
    for (char c : header)
        lower.push_back(Lower(c));
    if (lower.find("khz") != std::string::npos) return FreqUnit::kHz;
    if (lower.find("mhz") != std::string::npos) return FreqUnit::MHz;
    if (lower.find("hz") != std::string::npos) return FreqUnit::Hz;
    return FreqUnit::MHz;
}

namespace {

// A mode word as compared: lower case, without blanks, hyphens, underscores, points and brackets.
std::string ModeKey(std::string_view word) {
    std::string key;
    for (char c : word)
        if (!Blank(c) && c != '\xA0' && c != '-' && c != '_' && c != '.' && c != '(' && c != ')')
            key.push_back(Lower(c));
    return key;
}

// The receiver's mode for one mode word, empty when it is none of them.
std::string AnalogMode(std::string_view key) {
    for (std::string_view m : {"fm", "nfm", "fmn", "nbfm", "fmnb", "fmnarrow", "narrowfm", "analog",
                               "analogue", "fmanalog", "analogfm", "fmanalogue", "analoguefm"})
        if (key == m) return "NFM";
    for (std::string_view m :
         {"wfm", "fmw", "bfm", "wbfm", "fmwb", "fmwide", "widefm", "broadcastfm", "fmbroadcast"})
        if (key == m) return "WFM";
    for (std::string_view m : {"am", "amn", "amw", "amnarrow", "amwide"})
        if (key == m) return "AM";
    return {};
}

bool NoModeWord(std::string_view key) {
    for (std::string_view m : {"", "n/a", "na", "none", "?", "unknown", "default", "auto"})
        if (key == m) return true;
    return false;
}

// Modes the receiver cannot receive: digital voice and data, single sideband, Morse; the names
// of digital systems also with more after them ("P25 Phase II", "DMR Tier 2", "NXDN48").
bool UnreceivableWord(std::string_view key) {
    for (std::string_view m :
         {"cw", "usb", "lsb", "ssb", "dsb", "apco25", "fusion", "systemfusion", "m17", "dv",
          "digital", "dig", "pocsag", "edacs", "provoice", "trunked", "data", "packet", "rtty"})
        if (key == m) return true;
    for (std::string_view m : {"p25", "dmr", "nxdn", "dstar", "tetra", "dpmr", "ysf", "c4fm"})
        if (key.starts_with(m)) return true;
    return false;
}

} // namespace

TableMode ReadTableMode(std::string_view text) {
    TableMode result;
    const std::string whole = ModeKey(text);
    if (NoModeWord(whole)) {
        result.kind = TableMode::None;
        return result;
    }
    if (std::string mode = AnalogMode(whole); !mode.empty()) {
        result.mode = std::move(mode);
        return result;
    }
    if (UnreceivableWord(whole)) {
        result.kind = TableMode::Unreceivable;
        return result;
    }
    // Several modes ("FM DMR", "FM/D-STAR", "Analog/P25"): the first analog one, when every word
    // is a mode.
    std::string analog;
    bool digital = false;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        while (j < text.size() && std::string_view(" \t/,;+&|").find(text[j]) == std::string::npos)
            ++j;
        const std::string key = ModeKey(text.substr(i, j - i));
        i = j + 1;
        if (key.empty()) continue;
        if (std::string mode = AnalogMode(key); !mode.empty()) {
            if (analog.empty()) analog = std::move(mode);
        } else if (UnreceivableWord(key)) {
            digital = true;
        } else if (key != "and" && key != "or") {
            result.kind = TableMode::Unknown;
            return result;
        }
    }
    if (!analog.empty()) {
        result.kind = digital ? TableMode::Mixed : TableMode::Known;
        result.mode = std::move(analog);
    } else {
        result.kind = digital ? TableMode::Unreceivable : TableMode::Unknown;
    }
    return result;
}

std::string MapTableMode(std::string_view mode) {
    const TableMode m = ReadTableMode(mode);
    return m.kind == TableMode::Known || m.kind == TableMode::Mixed ? m.mode : std::string();
}

namespace {

bool Vowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}
bool Letter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// The letters a tag can show, upper case, transliterated, one blank between words; other scripts
// noted.
std::string TagText(std::string_view text, bool& otherScript) {
    otherScript = false;
    std::string shown;
    for (char c : text) {
        if (c == kOtherScript) otherScript = true;
        const bool gap = c == kOtherScript || c == ' ' || c == '\t' || c == '_' || c == '\xA0';
        if (gap) {
            if (!shown.empty() && shown.back() != ' ') shown.push_back(' ');
            continue;
        }
        for (char t : TagLetters(c))
            if (ShowableTagCharacter(t) && t != ' ') shown.push_back(t);
    }
    while (!shown.empty() && shown.back() == ' ')
        shown.pop_back();
    return shown;
}

} // namespace

std::string FitTag(std::string text) {
    if (text.size() <= 6) return text;
    // Words run together, the first letter of each kept from here on.
    std::string joined;
    std::vector<bool> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        joined.push_back(text[i]);
        starts.push_back(i == 0 || text[i - 1] == ' ');
    }
    if (joined.size() <= 6) return joined;
    // Then the signs between them.
    std::string letters;
    std::vector<bool> letterStarts;
    bool nextStarts = false;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        if (!Letter(joined[i]) && !Digit(joined[i])) {
            nextStarts = true;
            continue;
        }
        letters.push_back(joined[i]);
        letterStarts.push_back(starts[i] || nextStarts);
        nextStarts = false;
    }
    if (letters.size() <= 6) return letters;
    // Then vowels, from the end, none that starts a word: when that makes it fit.
    std::size_t vowels = 0;
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (Vowel(letters[i]) && !letterStarts[i]) ++vowels;
    if (letters.size() - vowels > 6) {
        // It would not: the start kept whole instead, with a number that ends the name.
        std::size_t digits = 0;
        while (digits < letters.size() && Digit(letters[letters.size() - 1 - digits]))
            ++digits;
        if (digits > 0 && digits <= 3 && digits < letters.size())
            return letters.substr(0, 6 - digits) + letters.substr(letters.size() - digits);
        return letters.substr(0, 6);
    }
    for (std::size_t i = letters.size(); i-- > 0 && letters.size() > 6;) {
        if (Vowel(letters[i]) && !letterStarts[i]) {
            letters.erase(i, 1);
            letterStarts.erase(letterStarts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return letters;
}

std::string TableTag(std::string_view text) {
    bool otherScript = false;
    return FitTag(TagText(text, otherScript));
}

namespace {

// The tag of a name, or nothing when the name is written in another script (or holds no letter
// the receiver shows).
std::optional<std::string> LatinTag(std::string_view text) {
    bool otherScript = false;
    std::string shown = TagText(text, otherScript);
    if (otherScript || shown.empty()) return std::nullopt;
    return FitTag(std::move(shown));
}

// A frequency as a tag, in the characters a tag shows (digits, no point): the whole MHz and the
// decimals up to the last that is not 0, the most significant six of them: "146.52000" ->
// "14652", "1296.50000" -> "12965", "462.56250" -> "462562", "440.00000" -> "440".
std::string FrequencyTag(const std::string& freq) {
    const std::size_t point = freq.find('.');
    std::string digits = freq.substr(0, point);
    if (point != std::string::npos) {
        std::string decimals = freq.substr(point + 1);
        while (!decimals.empty() && decimals.back() == '0')
            decimals.pop_back();
        digits += decimals;
    }
    std::erase_if(digits, [](char c) { return !Digit(c); });
    digits.resize(std::min<std::size_t>(digits.size(), 6));
    return digits;
}

// Columns whose text may stand for a name in Latin letters, beside the tag column.
bool NameColumn(const std::string& key) {
    for (std::string_view name : {"alphatag", "name", "label", "alpha", "call", "callsign", "tag",
                                  "location", "nearestcity", "city", "description", "comment"})
        if (key == name) return true;
    for (std::string_view part : {"latin", "english", "romaji", "romanized", "roman"})
        if (key.find(part) != std::string::npos) return true;
    return false;
}

} // namespace

double TableFrequencyMHz(std::string_view field, bool decimalComma, FreqUnit unit) {
    std::string text;
    for (char c : field)
        if (!Blank(c) && c != '\xA0' && c != '\'') text.push_back(c);
    const bool comma = text.find(',') != std::string::npos;
    const bool point = text.find('.') != std::string::npos;
    // The decimal comma of a ';' table, or of a single comma in a MHz figure; else commas and
    // points that are not the decimal mark group thousands.
    const bool commaIsDecimal =
        comma &&
        (decimalComma || (!point && unit == FreqUnit::MHz && text.find(',') == text.rfind(',')));
    std::string number;
    for (char c : text) {
        if (c == ',') {
            if (commaIsDecimal) number.push_back('.');
        } else if (c == '.') {
            if (!(commaIsDecimal)) number.push_back('.');
        } else {
            number.push_back(c);
        }
    }
    double value = NumberValue(number);
    if (unit == FreqUnit::kHz) value /= 1000.0;
    if (unit == FreqUnit::Hz) value /= 1000000.0;
    return value;
}

double DistanceKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kRadians = 3.14159265358979323846 / 180.0, kEarthKm = 6371.0;
    const double dLat = (lat2 - lat1) * kRadians, dLon = (lon2 - lon1) * kRadians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dLon / 2) *
                         std::sin(dLon / 2);
    return 2 * kEarthKm * std::asin(std::min(1.0, std::sqrt(a)));
}

std::string TableValueKey(std::string_view value) {
    return HeaderKey(value);
}

std::optional<double> ReadDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digit = false, point = false;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] >= '0' && text[k] <= '9')
            digit = true;
        else if (text[k] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digit) return std::nullopt;
    // Digits and one point: from_chars reads them whatever the locale says of the point.
    double value = 0;
    const std::string_view digits = text.substr(i);
    const std::string number =
        digits.starts_with('.') ? "0" + std::string(digits) : std::string(digits);
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return text[0] == '-' ? -value : value;
}

std::optional<GeoPoint> ReadGeoPoint(std::string_view text) {
    text = Trim(text);
    std::vector<std::string> parts;
    const auto split = [&](char sep, bool decimalComma) {
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = text.find(sep, from);
            std::string part(Trim(text.substr(from, at - from)));
            if (decimalComma) std::replace(part.begin(), part.end(), ',', '.');
            parts.push_back(std::move(part));
            if (at == std::string_view::npos) break;
            from = at + 1;
        }
    };
    if (text.find(';') != std::string_view::npos) {
        split(';', true);
    } else if (text.find(',') != std::string_view::npos) {
        split(',', false);
    } else {
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t end = std::min(text.find_first_of(" \t", i), text.size());
            if (end > i) parts.emplace_back(text.substr(i, end - i));
            i = end + 1;
        }
    }
    if (parts.size() != 2) return std::nullopt;
    const std::optional<double> lat = ReadDecimal(parts[0]), lon = ReadDecimal(parts[1]);
    if (!lat || !lon || *lat < -90 || *lat > 90 || *lon < -180 || *lon > 180) return std::nullopt;
    return GeoPoint{*lat, *lon};
}

std::vector<int> ChoiceColumns(const std::vector<std::string>& header,
                               const TableColumns& columns) {
    std::vector<int> found;
    for (std::string_view name : {"use", "service", "tag", "category", "status"})
        for (std::size_t k = 0; k < header.size(); ++k) {
            const int c = static_cast<int>(k);
            if (c == columns.tag || c == columns.frequency || c == columns.mode ||
                c == columns.pref || c == columns.latitude || c == columns.longitude)
                continue;
            if (HeaderKey(header[k]) == name &&
                std::find(found.begin(), found.end(), c) == found.end()) {
                found.push_back(c);
                break;
            }
        }
    return found;
}

ColumnValueCounter::ColumnValueCounter(const std::vector<std::string>& header,
                                       const TableColumns& columns) {
    for (int c : ChoiceColumns(header, columns)) {
        ColumnValues values;
        values.column = c;
        values.name = header[static_cast<std::size_t>(c)];
        columns_.push_back(std::move(values));
    }
    index_.resize(columns_.size());
}

void ColumnValueCounter::add(const std::vector<std::string>& row) {
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        ColumnValues& column = columns_[k];
        if (column.many) continue;
        const std::string& text = Field(row, column.column);
        const auto [at, added] = index_[k].try_emplace(TableValueKey(text), column.values.size());
        if (added) {
            if (column.values.size() >= kMaxColumnValues) {
                // Not a choice of a few values: nothing more of it is kept.
                column.many = true;
                column.values.clear();
                index_[k].clear();
                continue;
            }
            column.values.push_back({text, 0});
        }
        ++column.values[at->second].lines;
    }
}

std::vector<ColumnValues> ColumnValueCounter::take() {
    index_.clear();
    return std::move(columns_);
}

namespace {

// A coordinate in decimal degrees ("39.96", "-105,51" in a ';' table); nothing when none.
std::optional<double> Degrees(std::string_view field, bool decimalComma) {
    std::string text;
    for (char c : Trim(field))
        text.push_back(c == ',' && decimalComma ? '.' : c);
    if (text.empty()) return std::nullopt;
    const bool negative = text[0] == '-';
    const double value = NumberValue(negative ? std::string_view(text).substr(1) : text);
    const bool digit = text.find_first_of("0123456789") != std::string::npos;
    if (!digit || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

} // namespace

TableRowReader::TableRowReader(const ChannelTable& table, const TableColumns& columns,
                               const TableFilter& filter)
    : columns_(columns), decimalComma_(table.decimalComma), filter_(filter) {
    if (!filter.column.empty()) {
        const std::string key = HeaderKey(filter.column);
        for (std::size_t k = 0; k < table.header.size() && filterColumn_ < 0; ++k)
            if (HeaderKey(table.header[k]) == key) filterColumn_ = static_cast<int>(k);
        for (const std::string& value : filter.values)
            filterKeys_.push_back(TableValueKey(value));
    }
    const int width = static_cast<int>(table.header.size());
    frequencyColumn_ = columns.frequency >= 0 && columns.frequency < width;
    modeColumn_ = columns.mode >= 0 && columns.mode < width;
    if (frequencyColumn_)
        unit_ = HeaderUnit(table.header[static_cast<std::size_t>(columns.frequency)]);
    // The columns a name in another script is looked for in, the tag column's first.
    for (std::size_t k = 0; k < table.header.size(); ++k)
        if (static_cast<int>(k) != columns.tag && NameColumn(HeaderKey(table.header[k])))
            nameColumns_.push_back(static_cast<int>(k));
}

void TableRowReader::start(TableReading& reading, TableEncoding encoding) const {
    reading.filter = filter_;
    reading.filterColumnFound = filterColumn_ >= 0;
    reading.coordinates = columns_.latitude >= 0 && columns_.longitude >= 0;
    reading.unit = unit_;
    reading.frequencyColumn = frequencyColumn_;
    reading.modeColumn = modeColumn_;
    reading.encoding = encoding;
}

TableChannel TableRowReader::read(const std::vector<std::string>& row, int line) const {
    const TableColumns& columns = columns_;
    TableChannel ch;
    ch.line = line;
    const double mhz = TableFrequencyMHz(Field(row, columns.frequency), decimalComma_, unit_);
    ch.sourceMode = Field(row, columns.mode);
    ch.pref = Truthy(Field(row, columns.pref));
    double lower = 0, upper = 0;
    if (!(mhz > 0) || !std::isfinite(mhz)) {
        ch.outcome = LineOutcome::NoFrequency;
    } else if (mhz >= kMaxWholeMHz + 1.0) {
        ch.outcome = LineOutcome::OutOfRange;
    } else if (InBlockedRange(mhz, lower, upper)) {
        ch.outcome = LineOutcome::Blocked;
    } else {
        ch.freq = FormatFreq(FrequencyDigits(mhz));
        if (NumberValue(ch.freq) == 0) {
            // Below the receiver's steps (under 1 kHz): it would store an empty channel.
            ch.outcome = LineOutcome::NoFrequency;
        } else {
            const TableMode m = ReadTableMode(ch.sourceMode);
            ch.modeSource = m.kind;
            if (m.kind == TableMode::None)
                ch.mode = std::string(ExpectedMode(NumberValue(ch.freq)));
            else
                ch.mode = m.mode;
            if (m.kind == TableMode::Unreceivable) ch.outcome = LineOutcome::UnsupportedMode;
            if (m.kind == TableMode::Unknown) ch.outcome = LineOutcome::UnknownMode;
        }
    }
    // The filter leaves a line out whatever else it holds.
    if (filterColumn_ >= 0) {
        const std::string key = TableValueKey(Field(row, filterColumn_));
        if (std::find(filterKeys_.begin(), filterKeys_.end(), key) == filterKeys_.end())
            ch.outcome = LineOutcome::NotTaken;
    }
    if (columns.latitude >= 0 && columns.longitude >= 0) {
        const std::optional<double> lat = Degrees(Field(row, columns.latitude), decimalComma_);
        const std::optional<double> lon = Degrees(Field(row, columns.longitude), decimalComma_);
        if (lat && lon && std::abs(*lat) <= 90 && std::abs(*lon) <= 180) {
            ch.located = true;
            ch.latitude = *lat;
            ch.longitude = *lon;
        }
    }
    if (filter_.near && ch.outcome != LineOutcome::NotTaken) {
        if (ch.located)
            ch.km = DistanceKm(filter_.latitude, filter_.longitude, ch.latitude, ch.longitude);
        if (!(ch.km >= 0 && ch.km <= filter_.withinKm)) ch.outcome = LineOutcome::TooFar;
    }
    if (ch.outcome != LineOutcome::Usable) ch.freq.clear();
    // The tag: from the tag column; a name in another script from another column of the line
    // in Latin letters, else the frequency.
    const std::string& name = Field(row, columns.tag);
    if (std::optional<std::string> tag = LatinTag(name)) {
        ch.tag = std::move(*tag);
    } else if (name.find(kOtherScript) != std::string::npos) {
        for (int k : nameColumns_)
            if (std::optional<std::string> other = LatinTag(Field(row, k))) {
                ch.tag = std::move(*other);
                break;
            }
        if (ch.tag.empty()) ch.tag = FrequencyTag(ch.freq);
    }
    return ch;
}

TableReading ReadTableChannels(const ChannelTable& table, const TableColumns& columns) {
    TableReading reading;
    const TableRowReader reader(table, columns);
    reader.start(reading, table.encoding);
    reading.lines = static_cast<int>(table.rows.size());
    reading.channels.reserve(table.rows.size());
    ColumnValueCounter counter(table.header, columns);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        counter.add(table.rows[i]);
        reading.channels.push_back(reader.read(table.rows[i], table.lineNumbers[i]));
    }
    reading.choices = counter.take();
    return reading;
}

} // namespace de120
