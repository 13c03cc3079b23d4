/*
 * Converts between multi-radio CSV text and the grid's channels. On import the first record fixes
 * the column positions, and each later record passes through ParseRecord, which either fills a
 * CsvChannel for the list or rejects it to be counted as skipped. ChirpListParser keeps the header
 * state and positions between calls, so pieces must arrive in text order; ParseChirpList hands it
 * the whole text as one piece. Export goes the other way, straight from grid rows to text, with
 * fixed values in the columns the grid has no data for.
 */
#include "files/chirp_csv.h"

#include "files/image_file.h"
#include "grid/bulk_edit.h"
#include "grid/delimited_text.h"
#include "grid/grid_mapping.h"
#include "image/freq_rules.h"
#include "image/number_value.h"

#include <cstdio>
#include <vector>

namespace de120 {

namespace {

// Positions within a record; -1 marks a column the header does not name.
struct Columns {
    int location = -1, name = -1, frequency = -1, mode = -1, skip = -1;
};

Columns FindColumns(const std::vector<std::string>& header) {
    Columns cols;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view name = TrimBlanks(header[i]);
        const int index = static_cast<int>(i);
        // The first column of each name counts.
        const auto take = [&](const char* want, int& col) {
            if (col < 0 && EqualsNoCase(name, want)) col = index;
        };
        take("Location", cols.location);
        take("Name", cols.name);
        take("Frequency", cols.frequency);
        take("Mode", cols.mode);
        take("Skip", cols.skip);
    }
    return cols;
}

// A missing column and a record too short to reach it both read as empty. The static string keeps
// the returned reference valid in those cases.
const std::string& Field(const std::vector<std::string>& fields, int col) {
    static const std::string empty;
    return col >= 0 && static_cast<std::size_t>(col) < fields.size()
               ? fields[static_cast<std::size_t>(col)]
               : empty;
}

// The Location's channel number, or -1.
int LocationNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        // Checked at each digit, so a long run of digits cannot overflow the int. 640 still passes
        // here; with firstRow 1 it gives row 641, which ParseRecord refuses.
        if (value > kLastChannelRow) return -1;
    }
    return value;
}

// The grid's mode for a mode field, or empty when the receiver has none like it.
std::string GridMode(std::string_view field, bool haveColumn) {
    // Only a missing column defaults to NFM; an empty field in an existing column falls through to
    // the empty result, and its record is skipped.
    if (!haveColumn) return "NFM";
    std::string mode;
    for (char c : field)
        if (c != ' ' && c != '\t')
            mode.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    if (mode == "FM" || mode == "NFM") return "NFM";
    if (mode == "WFM") return "WFM";
    if (mode == "AM" || mode == "NAM") return "AM";
    return {};
}

// Writes to ch only after every check has passed, so a refused record leaves it untouched.
bool ParseRecord(const std::vector<std::string>& fields, const Columns& cols, int firstRow,
                 CsvChannel& ch) {
    const int location = LocationNumber(Field(fields, cols.location));
    if (location < 0) return false;
    const int row = firstRow + location;
    if (row < 1 || row > kLastChannelRow) return false;

    const std::string_view freq = TrimBlanks(Field(fields, cols.frequency));
    if (!IsDecimalNumber(freq)) return false;
    const double value = NumberValue(freq);
    // Zero is refused because a channel with that frequency counts as not in use, as in the
    // export.
    if (value == 0 || value >= 1300) return false;
    // A text that CheckBlocked would change lies in a blocked range: the record is dropped rather
    // than moved to another frequency.
    if (CheckBlocked(freq) != freq) return false;

    std::string mode = GridMode(Field(fields, cols.mode), cols.mode >= 0);
    if (mode.empty()) return false;

    ch.row = row;
    ch.freq.assign(freq);
    ch.mode = std::move(mode);
    // Only P sets the flag; other skip values, such as S, give Off.
    ch.pref = EqualsNoCase(TrimBlanks(Field(fields, cols.skip)), "P") ? "On" : "Off";
    ch.tag = FilterTag(UpperAscii(Field(fields, cols.name)));
    return true;
}

// A field of the export: quoted when it holds a comma, a double quote, CR or LF.
void AppendField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (char c : text) {
        // A quote inside a quoted field is doubled: A"B goes out as "A""B".
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

// Single-byte text as UTF-8.
std::string Utf8(std::string_view latin1) {
    std::string out;
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // Codes from 0x80 up take two bytes: 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 |
            // 0x29).
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace

CsvLayout DetectCsvLayout(std::string_view text) {
    DelimitedReader reader(text, ',');
    std::vector<std::string> header;
    if (!reader.Next(header)) return CsvLayout::Own;
    const Columns cols = FindColumns(header);
    return cols.location >= 0 && cols.frequency >= 0 ? CsvLayout::Chirp : CsvLayout::Own;
}

ChirpListParser::ChirpListParser(int firstRow) : firstRow_(firstRow) {}

void ChirpListParser::parse(std::string_view records, CsvList& list) {
    DelimitedReader reader(records, ',');
    std::vector<std::string>& fields = fields_;
    // Only the first record of the first piece is the header; an empty piece leaves it still
    // awaited.
    if (!header_) {
        if (!reader.Next(fields)) return;
        header_ = true;
        const Columns cols = FindColumns(fields);
        location_ = cols.location, name_ = cols.name, frequency_ = cols.frequency;
        mode_ = cols.mode, skip_ = cols.skip;
    }
    const Columns cols{location_, name_, frequency_, mode_, skip_};
    const bool usable = cols.location >= 0 && cols.frequency >= 0;
    while (reader.Next(fields)) {
        CsvChannel ch;
        if (!usable || !ParseRecord(fields, cols, firstRow_, ch)) {
            ++list.skipped;
            continue;
        }
        // A later record for the same row replaces the earlier one in the list, though both count
        // as imported.
        list.keep(std::move(ch));
    }
}

// After a skipped header the positions stay -1, so parse counts each following record as skipped.
void ChirpListParser::skipRecord(CsvList& list) {
    if (!header_)
        header_ = true; // a header past all bounds names no column
    else
        ++list.skipped;
}

CsvList ParseChirpList(std::string_view text, int firstRow) {
    CsvList list;
    ChirpListParser parser(firstRow);
    parser.parse(text, list);
    return list;
}

CsvList ParseAnyCsvList(std::string_view text, int firstRow) {
    return DetectCsvLayout(text) == CsvLayout::Chirp ? ParseChirpList(text, firstRow)
                                                     : ParseCsvList(text);
}

std::string ExportChirpText(const GridData& grid) {
    std::string out;
    out.reserve(256 + 80 * static_cast<std::size_t>(grid.rowCount()));
    out.append(kChirpHeader).append(kCsvLineEnd);
    for (int r = 1; r <= kLastChannelRow; ++r) {
        const double value = NumberValue(grid.cell(r, ColFreq));
        if (value == 0) continue;
        std::string name = grid.cell(r, ColTag);
        // AppendField could quote a line break, but a blank keeps each channel on one physical
        // line.
        for (char& c : name)
            if (c == '\r' || c == '\n') c = ' ';
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        char freq[48];
        std::snprintf(freq, sizeof freq, "%.6f", value);
        const std::string& mode = grid.cell(r, ColMode);
        // Locations count from 0, so row 1 goes out as 0 and row 65 as 64; an import with firstRow
        // 1 restores the same rows.
        out.append(std::to_string(RowBank(r) * 64 + RowMemnumber(r))).push_back(',');
        AppendField(out, Utf8(name));
        out.push_back(',');
        out.append(freq);
        // Fills Duplex to CrossMode; the commas must match kChirpHeader, or Mode and Skip land
        // under the wrong names.
        out.append(",,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,");
        // NFM goes out as FM, which GridMode reads back as NFM. A mode outside these three leaves
        // the field empty, and import would skip that record.
        out.append(mode == "NFM" ? "FM" : mode == "WFM" ? "WFM" : mode == "AM" ? "AM" : "");
        out.append(",5.00,");
        if (grid.cell(r, ColPref) == "On") out.push_back('P');
        // Six commas after Skip leave Power to DVCODE empty and complete the 21 columns.
        out.append(",,,,,,").append(kCsvLineEnd);
    }
    return out;
}

Status ExportChirpFile(const GridData& grid, const std::string& path) {
    return WriteFileAtomically(path, ExportChirpText(grid));
}

} // namespace de120
