// The multi-radio CSV layout: telling it from the own layout, reading its records into the
// grid, writing it, and the stock lists that ship in it.
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "support/grid_cells.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace de120;
using namespace de120::test;

namespace {

// Held as a std::string so the tests can join it with + to literals. It carries no line end: each
// test adds its own, "\r\n" or "\n".
const std::string kHeader(kChirpHeader);

// Builds one full 21-column record. The arguments go in as they are, so a name with a comma, quote
// or line break must arrive already quoted, its inner quotes doubled.
std::string Line(const std::string& location, const std::string& name, const std::string& freq,
                 const std::string& mode = "FM", const std::string& skip = "") {
    // The columns between the frequency and the mode, and the 5.00 after it, are fixed filler. Six
    // commas after the skip field leave the last six columns empty.
    return location + "," + name + "," + freq + ",,0.000000,,88.5,88.5,023,NN,023,Tone->Tone," +
           mode + ",5.00," + skip + ",,,,,,\r\n";
}

GridData EmptyGrid() {
    GridData grid;
    ResetGrid(grid);
    return grid;
}

// The list merged into an empty grid and passed through an image, as the import does.
GridData Imported(const CsvList& list) {
    GridData grid = EmptyGrid();
    MergeCsvList(grid, list);
    Image mem{};
    GridToImage(grid, mem, true);
    // Reading the image back gives the cells in the image's own text form, "162.55000" for a
    // list's "162.55", so the result compares equal to other grids read from an image.
    ImageToGrid(grid, mem);
    return grid;
}

std::string ReadText(const std::string& path) {
    // Binary mode keeps the line ends as they are in the file. A file that can't be opened gives
    // an empty string, which the caller has to check.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(DetectCsvLayout, LocationAndFrequencyInTheFirstLine) {
    EXPECT_EQ(DetectCsvLayout(kHeader + "\r\n"), CsvLayout::Chirp);
    // Order, letter case and blanks around the names make no difference, and neither do the quotes
    // in the next case.
    EXPECT_EQ(DetectCsvLayout(" frequency , LOCATION\n"), CsvLayout::Chirp);
    EXPECT_EQ(DetectCsvLayout("\"Location\",\"Frequency\"\n"), CsvLayout::Chirp);
    // "Location" stands here only as a label in the second line, which must not count as a column
    // name.
    EXPECT_EQ(DetectCsvLayout("Ch,MHz,Mode,Pref,Label\r\n7,146.52,NFM,p,\"Location\"\n"),
              CsvLayout::Own);
    // One of the two names isn't enough, and an empty text falls to the own layout as well.
    EXPECT_EQ(DetectCsvLayout("Location,Name\n"), CsvLayout::Own);
    EXPECT_EQ(DetectCsvLayout(""), CsvLayout::Own);
}

// One record and the channel it should give. The row is the location plus one, as grid row 0 holds
// no channel. With row 0 the other three expectations aren't looked at.
struct RecordCase {
    std::string record; // after the 21-column header
    int row;            // 0: skipped
    const char* tag;
    const char* mode;
    const char* pref;
};

class ChirpRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ChirpRecordTest, ImportsOrSkips) {
    const RecordCase& c = GetParam();
    const CsvList list = ParseChirpList(kHeader + "\r\n" + c.record);
    if (c.row == 0) {
        EXPECT_EQ(list.imported, 0);
        EXPECT_EQ(list.skipped, 1);
        EXPECT_TRUE(list.channels.empty());
        // A skipped record leaves no channel, so the element checks below must not be reached.
        return;
    }
    ASSERT_EQ(list.channels.size(), 1u);
    EXPECT_EQ(list.skipped, 0);
    EXPECT_EQ(list.channels[0].row, c.row);
    EXPECT_EQ(list.channels[0].tag, c.tag);
    EXPECT_EQ(list.channels[0].mode, c.mode);
    EXPECT_EQ(list.channels[0].pref, c.pref);
}

// The edges covered: locations 0 and 639 give rows 1 and 640, while 640 and -1 are refused;
// 1299.9975 is taken, 1300.0 not. FM and NFM both become NFM, and NAM becomes AM. Only a skip
// field of P, in either case, turns Pref on; S leaves it off. In the name cases, K\xE4ssbohrer
// loses its second character and is cut after six: KSSBOH.
INSTANTIATE_TEST_SUITE_P(
    Records, ChirpRecordTest,
    ::testing::Values(
        RecordCase{Line("0", "Call", "146.520000"), 1, "CALL", "NFM", "Off"},
        RecordCase{Line(" 64 ", "x", "146.52"), 65, "X", "NFM", "Off"},
        RecordCase{Line("639", "", "146.52"), 640, "", "NFM", "Off"},
        RecordCase{Line("640", "", "146.52"), 0, "", "", ""},
        RecordCase{Line("-1", "", "146.52"), 0, "", "", ""},
        RecordCase{Line("1a", "", "146.52"), 0, "", "", ""},
        RecordCase{Line("", "", "146.52"), 0, "", "", ""},
        RecordCase{Line("1", "Wide", "88.5", "WFM"), 2, "WIDE", "WFM", "Off"},
        RecordCase{Line("1", "Air", "118.1", " am ", "p"), 2, "AIR", "AM", "On"},
        RecordCase{Line("1", "", "118.1", "NAM", "P"), 2, "", "AM", "On"},
        RecordCase{Line("1", "", "146.52", "nfm", "S"), 2, "", "NFM", "Off"},
        RecordCase{Line("1", "", "146.52", "USB"), 0, "", "", ""},
        RecordCase{Line("1", "", "146.52", "DV"), 0, "", "", ""},
        RecordCase{Line("1", "", "146.52", "Auto"), 0, "", "", ""},
        RecordCase{Line("1", "", "146.52", ""), 0, "", "", ""},
        RecordCase{Line("1", "", "0"), 0, "", "", ""},
        RecordCase{Line("1", "", "abc"), 0, "", "", ""},
        RecordCase{Line("1", "", "146.5x"), 0, "", "", ""},
        RecordCase{Line("1", "", "1300.0"), 0, "", "", ""},
        RecordCase{Line("1", "", "1299.9975"), 2, "", "NFM", "Off"},
        RecordCase{Line("1", "", "339.5"), 0, "", "", ""}, // blocked range
        // Names: upper case, characters the tag box refuses dropped, six kept; quoted fields.
        RecordCase{Line("1", "\"Ch, \"\"16\"\"\"", "156.8"), 2, "CH 16", "NFM", "Off"},
        RecordCase{Line("1", "\"two\r\nlines\"", "156.8"), 2, "TWOLIN", "NFM", "Off"},
        RecordCase{Line("1", "K\xE4ssbohrer", "156.8"), 2, "KSSBOH", "NFM", "Off"}));

TEST(ParseChirpList, ColumnsByNameInAnyOrderSomeMissing) {
    // The older 18-column form, then a hand-made one with only the two needed columns.
    const std::string old =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n"
        "5,Old,145.5,,0.6,,88.5,88.5,023,NN,AM,5.00,P,,,,,\n";
    // Mode is the 11th column here but the 13th in the current header, so reading by fixed
    // position would take the wrong fields.
    const CsvList a = ParseChirpList(old);
    ASSERT_EQ(a.channels.size(), 1u);
    EXPECT_EQ(a.channels[0].row, 6);
    EXPECT_EQ(a.channels[0].mode, "AM");
    EXPECT_EQ(a.channels[0].pref, "On");

    const CsvList b = ParseChirpList(" frequency ;x, LOCATION \r162.55;y,3\r");
    // ";" is no separator: the first column is named "frequency ;x".
    EXPECT_EQ(b.skipped, 1);
    // A lone "\r" ends a line too.
    const CsvList c = ParseChirpList("Frequency, Location \r162.55,3\r");
    ASSERT_EQ(c.channels.size(), 1u);
    EXPECT_EQ(c.channels[0].row, 4);
    EXPECT_EQ(c.channels[0].mode, "NFM"); // no Mode column
    // The parser keeps the frequency as written; the padded five decimals appear only after a pass
    // through an image.
    EXPECT_EQ(c.channels[0].freq, "162.55");
}

TEST(ParseChirpList, LaterRecordForALocationWinsAndFirstRowShifts) {
    const std::string text =
        kHeader + "\n" + Line("2", "A", "100") + Line("2", "B", "101") + Line("70", "C", "102");
    const CsvList list = ParseChirpList(text);
    // Counts records taken, not rows filled: both records for location 2 count, though they share
    // one entry.
    EXPECT_EQ(list.imported, 3);
    ASSERT_EQ(list.channels.size(), 2u);
    EXPECT_EQ(list.channels[0].tag, "B");
    // Counted from bank 9's first channel, location 70 runs past row 640.
    const CsvList bank9 = ParseChirpList(text, 9 * 64 + 1);
    // The first row is 577, so location 2 lands on 577 + 2 = 579 and stays, while 70 would land on
    // 647 and is skipped.
    ASSERT_EQ(bank9.channels.size(), 1u);
    EXPECT_EQ(bank9.channels[0].row, 9 * 64 + 3);
    EXPECT_EQ(bank9.skipped, 1);
}

TEST(ParseChirpList, DecodedUtf8WithByteOrderMark) {
    std::string text = "\xEF\xBB\xBF" + kHeader + "\n" + Line("0", "Z\xC3\xBCrich", "146.5");
    // Must come before parsing: the mark stands directly before "Location", and the layout is
    // found by the column names.
    DecodeCsvTextInPlace(text);
    const CsvList list = ParseAnyCsvList(text);
    ASSERT_EQ(list.channels.size(), 1u);
    EXPECT_EQ(list.channels[0].tag, "ZRICH"); // the u-umlaut is no tag character
}

TEST(ExportChirpText, TheHeaderAndOneLinePerChannelInUse) {
    GridData grid = EmptyGrid();
    // Writes the cell texts directly, with no image behind them, so the exporter also meets forms
    // such as padded tags and an empty mode.
    auto set = [&](int row, const char* tag, const char* freq, const char* mode, const char* pref) {
        grid.setCell(row, ColTag, tag);
        grid.setCell(row, ColFreq, freq);
        grid.setCell(row, ColMode, mode);
        grid.setCell(row, ColPref, pref);
    };
    set(1, "CALL  ", "146.52000", "NFM", "On");
    set(2, "NONE", "0", "NFM", "Off");
    set(66, "A,\"B\"", "88.50000", "WFM", "Off");
    set(640, "\xE9X", "118.10000", "AM", "Off");
    set(100, "NOMODE", "150", "", "");
    // Each location is the row minus one, in row order although row 640 was set before 100. Blanks
    // after the tag go, NFM is written as FM, Pref On as P, and frequencies get six decimals. Row
    // 2 with frequency 0 is left out, a missing mode stays empty, and the single byte \xE9 goes
    // out as UTF-8.
    EXPECT_EQ(ExportChirpText(grid),
              kHeader + "\r\n" +
                  "0,CALL,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,P,,,,,,\r\n"
                  "65,\"A,\"\"B\"\"\",88.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,WFM,5."
                  "00,,,,,,,\r\n"
                  "99,NOMODE,150.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,,5.00,,,,,,,\r\n"
                  "639,\xC3\xA9X,118.100000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,,,,"
                  ",,\r\n");
}

TEST(ExportChirpText, ReimportedIntoAnEmptyImageGivesTheSameChannels) {
    Image mem{};
    // Channels in use alternate with gaps of two, so a shifted or wrongly filled row would show.
    // Frequencies step by 0.25 per channel from 25, which makes each one distinct: bank 1, channel
    // 3 gets 25 + 67 / 4 = 41.75.
    for (int b = 0; b < kBanks; ++b)
        for (int c = 0; c < kChannelsPerBank; c += 3) {
            SetMemByte(mem, b, c, 0);
            SetMemFreq(mem, b, c, std::to_string(25 + (b * 64 + c) / 4.0));
            SetMemTag(mem, b, c, "C" + std::to_string(b * 64 + c));
            SetMode(mem, b, c, c % 2 ? "NFM" : c % 3 ? "AM" : "WFM");
            SetPref(mem, b, c, c % 4 ? "On" : "Off");
        }
    GridData grid;
    // The expected grid is read from the image, as Imported's result is, so both sides hold the
    // same text forms.
    ImageToGrid(grid, mem);
    std::string text = ExportChirpText(grid);
    // The export is UTF-8, so it is decoded as a file's bytes would be.
    DecodeCsvTextInPlace(text);
    const CsvList list = ParseAnyCsvList(text);
    EXPECT_EQ(list.skipped, 0);
    EXPECT_EQ(AllCells(Imported(list)), AllCells(grid));
}

TEST(ParseChirpList, BadInputEndsCleanly) {
    // An unbalanced quote runs to the end: one record, skipped.
    const CsvList unbalanced = ParseChirpList(kHeader + "\n1,\"open,146.52,,,\n2,x,147\n");
    // The open quote swallows the second line too, so the record has no frequency field and counts
    // once, not twice.
    EXPECT_EQ(unbalanced.skipped, 1);
    EXPECT_TRUE(unbalanced.channels.empty());
    // NUL bytes are characters like others: dropped from a name, wrong in a location.
    const CsvList withNul =
        ParseChirpList(kHeader + "\n" + Line("1", std::string("A\0B", 3), "146.52") +
                       Line(std::string("2\0", 2), "x", "147"));
    // The explicit lengths above keep the NUL in the strings; a plain literal would end at it.
    ASSERT_EQ(withNul.channels.size(), 1u);
    EXPECT_EQ(withNul.channels[0].tag, "AB");
    EXPECT_EQ(withNul.skipped, 1);
    // A 1 MB name field is kept only as far as a tag needs.
    const CsvList bigList =
        ParseChirpList(kHeader + "\n" + Line("3", std::string(1 << 20, 'N'), "146.52"));
    ASSERT_EQ(bigList.channels.size(), 1u);
    EXPECT_EQ(bigList.channels[0].tag, "NNNNNN");
    // 100,000 records: the list holds at most one entry per row.
    std::string many = kHeader + "\n";
    // Locations run 0 to 699 over and over. The 60 from 640 up are skipped in each of the 142 full
    // rounds, 8,520 records in all; the rest keep overwriting the same 640 rows.
    for (int i = 0; i < 100000; ++i)
        many += Line(std::to_string(i % 700), "T", "146.52");
    const CsvList manyList = ParseChirpList(many);
    EXPECT_EQ(manyList.imported + manyList.skipped, 100000);
    EXPECT_EQ(manyList.channels.size(), 640u);
}

TEST(StockLists, EveryEntryImports) {
    // What a list should give: its number of channels, and the first and last frequency in the
    // five-decimal form read back from an image.
    struct Stock {
        const char* file;
        int count;
        const char* first;
        const char* last;
    };
    const Stock lists[] = {
        {"noaa_weather.csv", 7, "162.55000", "162.52500"},
        {"pmr446.csv", 16, "446.00625", "446.19375"},
        {"frs_gmrs.csv", 22, "462.56250", "462.72500"},
        {"marine_vhf.csv", 19, "156.30000", "156.87500"},
    };
    for (const auto& s : lists) {
        std::string text = ReadText(std::string(DE120_SOURCE_DIR "/src/files/stock/") + s.file);
        // Stops at a missing or empty file, which would otherwise show up only as a wrong layout.
        ASSERT_FALSE(text.empty()) << s.file;
        DecodeCsvTextInPlace(text);
        ASSERT_EQ(DetectCsvLayout(text), CsvLayout::Chirp) << s.file;
        // Placed from bank 3's first channel, row 193, so the shift by first row is checked with
        // real lists.
        const CsvList list = ParseChirpList(text, 3 * 64 + 1);
        EXPECT_EQ(list.skipped, 0) << s.file;
        EXPECT_EQ(list.imported, s.count) << s.file;
        const GridData grid = Imported(list);
        EXPECT_EQ(grid.cell(3 * 64 + 1, ColFreq), s.first) << s.file;
        EXPECT_EQ(grid.cell(3 * 64 + s.count, ColFreq), s.last) << s.file;
        // For the 7 NOAA channels, rows 193 to 199 are filled and row 200 must be empty.
        EXPECT_EQ(grid.cell(3 * 64 + s.count + 1, ColFreq), "") << s.file;
        for (int r = 3 * 64 + 1; r <= 3 * 64 + s.count; ++r)
            EXPECT_FALSE(grid.cell(r, ColTag).empty()) << s.file << " " << r;
    }
}
