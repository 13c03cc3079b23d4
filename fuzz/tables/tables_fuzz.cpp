// Fuzzes the import of other tables: any bytes as a table file, decoded as the import decodes it
// (UTF-8 or single-byte), read, its columns found by their names or mapped as the first bytes
// choose, its lines turned into channels, planned into an image and applied. Checks that the
// decision on a file's first bytes is the whole text's, that every usable line is a channel the
// receiver can hold, that mode words, decimal commas and units read consistently, that the plan
// accounts for every line, and that applying it changes only the channels it names.
#include "check/channel_check.h"
#include "files/csv_format.h"
#include "fuzz_checks.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/freq_rules.h"
#include "image/number_value.h"
#include "tables/channel_table.h"
#include "tables/import_plan.h"
#include "tables/table_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

using namespace de120;

namespace {

void Require(bool ok, const char* what) {
    fuzz::Require(ok, "tables_fuzz", what);
}

// Channels everywhere but every third; the area past the labels must never change.
const Image& BaseImage() {
    static const Image mem = fuzz::ChannelsImage(kTagAreaOffset + kTagLength * kChannels);
    return mem;
}

const GridData& BaseGrid() {
    static const GridData grid = [] {
        GridData g;
        ImageToGrid(g, BaseImage());
        return g;
    }();
    return grid;
}

// Valid UTF-8 as UTF-16 with its byte-order mark.
std::string Utf16(std::string_view utf8, bool little) {
    std::string out;
    const auto unit = [&](std::uint32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out.push_back(little ? lo : hi);
        out.push_back(little ? hi : lo);
    };
    unit(0xFEFF);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        std::uint32_t cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

bool IsReceiverMode(const std::string& mode) {
    return mode == "NFM" || mode == "WFM" || mode == "AM";
}

// "146.52000": digits, a point, five digits.
bool IsStoredFrequency(const std::string& freq) {
    const std::size_t point = freq.find('.');
    if (point == std::string::npos || point == 0 || freq.size() - point != 6) return false;
    return std::all_of(freq.begin(), freq.end(),
                       [](char c) { return c == '.' || (c >= '0' && c <= '9'); }) &&
           freq.find('.', point + 1) == std::string::npos;
}

void CheckModeWord(const std::string& field) {
    const std::string mode = MapTableMode(field);
    Require(mode.empty() || IsReceiverMode(mode), "a mode word maps to no receiver mode");
    std::string upper = field;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    Require(MapTableMode(upper) == mode, "a mode word's case changes its mode");
    Require(MapTableMode(" " + field + " ") == mode, "blanks around a mode word change its mode");
}

void CheckFrequencyField(const std::string& field) {
    for (const bool comma : {false, true}) {
        // (A sign is read with the number: a line of -46.5 has no frequency the receiver tunes.)
        const double mhz = TableFrequencyMHz(field, comma, FreqUnit::MHz);
        // The same figure in kHz and Hz (a decimal comma, so that a comma means the same in
        // every unit).
        if (comma && mhz > 0 && mhz < 1e9) {
            const double khz = TableFrequencyMHz(field, true, FreqUnit::kHz) * 1000;
            const double hz = TableFrequencyMHz(field, true, FreqUnit::Hz) * 1e6;
            if (std::fabs(hz - mhz) > 1e-9 * mhz)
                std::fprintf(stderr, "'%s': %.17g MHz, %.17g in Hz\n", field.c_str(), mhz, hz);
            Require(std::fabs(khz - mhz) <= 1e-9 * mhz, "kHz is not MHz / 1000");
            Require(std::fabs(hz - mhz) <= 1e-9 * mhz, "Hz is not MHz / 10^6");
        }
    }
    // A decimal comma reads as a decimal point: the field with its one comma made a point.
    if (std::count(field.begin(), field.end(), ',') == 1 && field.find('.') == std::string::npos) {
        std::string point = field;
        point[point.find(',')] = '.';
        const double a = TableFrequencyMHz(field, true, FreqUnit::MHz);
        const double b = TableFrequencyMHz(point, false, FreqUnit::MHz);
        Require(a == b || (std::isnan(a) && std::isnan(b)), "a decimal comma reads otherwise");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // As de120 import reads a table file: its encoding told from its bytes.
    const TableEncoding encoding = TableEncodingOfBytes(bytes);
    const std::string decoded = DecodeTableBytes(bytes, encoding);
    ChannelTable table = ReadChannelTable(decoded);
    table.encoding = encoding;

    // UTF-8 and UTF-16 (either byte order) of the same characters read the same.
    if (encoding == TableEncoding::Utf8) {
        std::string_view utf8 = bytes;
        if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
        for (const bool little : {true, false}) {
            const std::string utf16 = Utf16(utf8, little);
            Require(TableEncodingOfBytes(utf16) ==
                        (little ? TableEncoding::Utf16LE : TableEncoding::Utf16BE),
                    "UTF-16 not told from its byte-order mark");
            Require(DecodeTableBytes(utf16, TableEncodingOfBytes(utf16)) == decoded,
                    "UTF-16 reads otherwise than UTF-8");
        }
    }
    Require(table.separator == ',' || table.separator == ';' || table.separator == '\t',
            "a separator of another kind");
    Require(table.rows.size() == table.lineNumbers.size(), "a row without its line number");
    for (std::size_t i = 0; i < table.lineNumbers.size(); ++i)
        Require(table.lineNumbers[i] > 1 &&
                    (i == 0 || table.lineNumbers[i] > table.lineNumbers[i - 1]),
                "line numbers not after the header and rising");

    // The decision on the first bytes of the file is the whole text's (decoded as the own
    // import decodes it), at any cut, whatever the rest of the file says of its encoding; and
    // the whole file always decides. A file it sends to the own import is no other table read
    // whole either.
    const std::string asList = DecodeCsvText(bytes);
    const bool other = IsOtherTable(asList, ReadChannelTable(asList));
    const bool otherWhole = IsOtherTable(decoded, table);
    bool ascii = true;
    for (const char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // UTF-8 with a byte past ASCII always shrinks when decoded; ASCII reads the same either way.
    const bool fileIsUtf8 = ascii || asList.size() != bytes.size();
    const bool canTell = size == 0 || data[0] % 4 != 0;
    const auto ask = [&]() -> std::optional<bool> {
        if (!canTell) return std::nullopt;
        return fileIsUtf8;
    };
    std::set<std::size_t> cuts = {size,
                                  std::size_t{1},
                                  std::size_t{16},
                                  std::size_t{64},
                                  std::size_t{256},
                                  std::size_t{4096}};
    if (size > 1) cuts.insert((data[1] * 131u + data[size - 1]) % size);
    for (const std::size_t cut : cuts) {
        if (cut > size) continue;
        const bool whole = cut == size;
        const std::optional<bool> fromHead = OtherTableFromHead(bytes.substr(0, cut), whole, ask);
        if (fromHead)
            Require(*fromHead == other, "the first bytes decide otherwise than the whole");
        if (fromHead && !*fromHead)
            Require(!otherWhole, "a table sent to the own import by its first bytes");
        if (whole) Require(fromHead.has_value(), "the whole file does not decide");
    }

    // The columns found by their names are distinct columns of the header; or the user's.
    TableColumns columns = FindColumns(table.header);
    const int fields = static_cast<int>(table.header.size());
    std::set<int> found;
    for (const int c : {columns.frequency, columns.tag, columns.mode, columns.pref}) {
        Require(c >= -1 && c < fields, "a column outside the header");
        if (c >= 0) Require(found.insert(c).second, "two fields in one column");
    }
    if (size > 4 && data[2] % 3 == 0) {
        // Any mapping the user may choose, a column past the header's last included.
        const auto pick = [&](std::uint8_t b) { return static_cast<int>(b % (fields + 2)) - 1; };
        columns = {pick(data[3]), pick(data[4]), pick(data[size - 2]), pick(data[size - 1])};
    }

    for (const auto& row : table.rows) {
        if (columns.mode >= 0 && columns.mode < static_cast<int>(row.size()))
            CheckModeWord(row[static_cast<std::size_t>(columns.mode)]);
        if (columns.frequency >= 0 && columns.frequency < static_cast<int>(row.size()))
            CheckFrequencyField(row[static_cast<std::size_t>(columns.frequency)]);
    }

    // Every line a channel or a reason; a usable one is what the receiver holds.
    const TableReading reading = ReadTableChannels(table, columns);
    Require(reading.channels.size() == table.rows.size(), "not one channel a row");
    for (std::size_t i = 0; i < reading.channels.size(); ++i) {
        const TableChannel& ch = reading.channels[i];
        Require(ch.line == table.lineNumbers[i], "a channel's line number");
        Require(ch.tag.size() <= 6, "a tag longer than six");
        // (A tag made from the frequency keeps its decimal point: "146.52".)
        for (const char c : ch.tag)
            Require(ShowableTagCharacter(c) || c == '.',
                    "a tag with a character the receiver does not show");
        if (ch.outcome != LineOutcome::Usable) continue;
        Require(IsStoredFrequency(ch.freq), "a usable frequency not as the receiver stores it");
        const double mhz = NumberValue(ch.freq);
        Require(mhz > 0 && mhz < 1300, "a usable frequency out of range");
        Require(CheckBlocked(ch.freq) == ch.freq, "a usable frequency in a blocked band");
        Require(IsReceiverMode(ch.mode), "a usable channel without a receiver mode");
    }

    // The plan accounts for every line; applying it changes the channels it names only.
    ImportOptions options;
    options.firstRow = size > 5 ? data[5] % 641 : 0;
    options.held = static_cast<HeldFrequency>(size > 6 ? data[6] % 3 : 0);
    if (size > 7 && data[7] % 2) {
        for (std::size_t i = 0; i < reading.channels.size(); ++i)
            options.chosen.push_back((data[i % size] >> (i % 8)) & 1);
    }
    const ImportPlan plan = PlanImport(BaseImage(), reading, options);
    Require(plan.notes.size() == reading.channels.size(), "not one note a line");
    // (A later line for a channel already planned takes its place: both lines are placed.)
    int fates[6] = {};
    std::set<int> placedRows;
    for (const LineNote& note : plan.notes) {
        ++fates[static_cast<int>(note.fate)];
        if (note.fate == LineFate::Placed) placedRows.insert(note.row);
    }
    Require(fates[static_cast<int>(LineFate::Placed)] >= static_cast<int>(plan.channels.size()) &&
                fates[static_cast<int>(LineFate::NotChosen)] == plan.notChosen &&
                fates[static_cast<int>(LineFate::Mode)] == plan.skippedModes + plan.unknownModes &&
                fates[static_cast<int>(LineFate::Frequency)] == plan.skippedFrequency &&
                fates[static_cast<int>(LineFate::Duplicate)] == plan.heldSkipped &&
                fates[static_cast<int>(LineFate::NoRoom)] == plan.noRoom,
            "the counts differ from the lines' fates");
    std::set<int> rows;
    int replaced = 0;
    for (const PlannedChannel& p : plan.channels) {
        Require(p.row >= 1 && p.row < kGridRows, "a planned row outside 1..640");
        Require(rows.insert(p.row).second, "two lines planned into one channel");
        Require(p.channel.outcome == LineOutcome::Usable, "an unusable line planned");
        Require(p.replacesInUse == RowInUse(BaseGrid(), p.row), "what a channel replaces");
        replaced += p.replacesInUse ? 1 : 0;
    }
    Require(replaced == plan.replaced, "the count of channels replaced");
    Require(placedRows == rows, "the placed lines' rows are not the planned rows");

    Image mem = BaseImage();
    const std::vector<int> written = ApplyImport(plan, mem);
    Require(std::set<int>(written.begin(), written.end()) == rows, "rows written not the planned");
    for (std::size_t i = kTagAreaOffset + kTagLength * kChannels; i < kImageSize; ++i)
        Require(mem[i] == BaseImage()[i], "the image past the channels changed");
    GridData after;
    ImageToGrid(after, mem);
    for (int r = 1; r < kGridRows; ++r)
        if (!rows.count(r))
            for (int c = 0; c < kGridCols; ++c)
                Require(after.cell(r, c) == BaseGrid().cell(r, c),
                        "a channel the plan does not name changed");
    for (const PlannedChannel& p : plan.channels) {
        Require(after.cell(p.row, ColFreq) == p.channel.freq, "the planned frequency");
        Require(after.cell(p.row, ColMode) == p.channel.mode, "the planned mode");
        Require(after.cell(p.row, ColTag) == p.channel.tag, "the planned tag");
        Require(after.cell(p.row, ColPref) == (p.channel.pref ? "On" : "Off"), "the planned pref");
    }
    return 0;
}
