/*
 * Checks the export of a channel list to CSV text and its import, against literal texts, a sample
 * image and that image's stored export. Export goes from an image through ImageToGrid to a
 * GridData and on to ExportCsvText. Import goes from bytes through DecodeCsvText and ParseCsvList
 * to a CsvList, which MergeCsvList writes into a grid and GridToImage stores. A second ImageToGrid
 * then shows what the image really holds, since texts are settled only there. Besides the channels
 * themselves, the tests pin the skipped count and the cells an import has to leave alone.
 */
#include "files/csv_format.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "support/grid_cells.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

using namespace de120;
using de120::test::AllCells;
using de120::test::ReadBytes;
using de120::test::TempDir;
using de120::test::WriteBytes;

namespace {

const std::string kData = DE120_TEST_DATA;
// Written out as a literal instead of taken from the code under test, so a change of the exported
// header fails here.
const std::string kHeaderLine = "Ch,MHz,Mode,Pref,Label\r\n";

// A grid fresh from ResetGrid holds no channel, and its export is the header alone.
GridData EmptyGrid() {
    GridData grid;
    ResetGrid(grid);
    return grid;
}

// All four texts are plain strings, so a swapped pair still compiles: the order is tag, frequency,
// mode, preference. The row is the grid row, where channel number 7 stands in row 8.
void SetRow(GridData& grid, int row, const std::string& tag, const std::string& freq,
            const std::string& mode, const std::string& pref) {
    grid.setCell(row, ColTag, tag);
    grid.setCell(row, ColFreq, freq);
    grid.setCell(row, ColMode, mode);
    grid.setCell(row, ColPref, pref);
}

// The check is EXPECT because a gtest ASSERT can only be used in a function returning void. If the
// sample cannot be read, the test is marked failed and goes on with a zeroed image instead of
// dereferencing an empty result.
Image SampleImage() {
    const Result<Image> mem = ReadImageFile(kData + "/sample.120");
    EXPECT_TRUE(mem);
    return mem ? *mem : Image{};
}

// The parser drops the first line whatever it holds, so the header has to stand in front or the
// first line of the body would be lost.
CsvList ParseBody(const std::string& body) {
    return ParseCsvList(kHeaderLine + body);
}

} // namespace

TEST(CsvExport, EmptyGridWritesOnlyTheHeader) {
    GridData grid = EmptyGrid();
    EXPECT_EQ(ExportCsvText(grid), kHeaderLine);
    // Frequencies whose number value is 0 count as empty too.
    grid.setCell(3, ColFreq, "0.00000");
    // Text that is no number has the number value 0, so the row counts as empty. The tag set in
    // the next row does not make a channel either: the frequency alone decides.
    grid.setCell(4, ColFreq, "abc");
    grid.setCell(5, ColTag, "NOFREQ");
    EXPECT_EQ(ExportCsvText(grid), kHeaderLine);
}

// The channel number is the bank followed by a two-digit memory, with 64 memories to a bank. Row
// 65 is index 64, so bank 1 and memory 0, written 100; row 640 is index 639, which is 9 * 64 + 63,
// written 963. Bank 0 is written without leading zeros, as 0 for row 1. Only the exact text "On"
// gives the p flag; "on" in row 64 gives an empty field.
TEST(CsvExport, LinesCarryChannelNumberFieldsAndQuotedLabel) {
    struct Case {
        int row;
        std::string tag, freq, mode, pref, line;
    } cases[] = {
        {1, "CALL", "146.52000", "NFM", "On", "0,146.52000,NFM,p,\"CALL\""},
        {8, "", "0.53100", "AM", "Off", "7,0.53100,AM,,\"\""},
        {64, "S20", "145.50000", "WFM", "on", "63,145.50000,WFM,,\"S20\""},
        {65, "TOWER", "118.00000", "", "", "100,118.00000,,,\"TOWER\""},
        {640, "LAST", "430.00000", "NFM", "On", "963,430.00000,NFM,p,\"LAST\""},
        // The tag is written whole, a comma or a quote inside unescaped.
        {100, "LONGERTAG", "1.00000", "NFM", "Off", "135,1.00000,NFM,,\"LONGERTAG\""},
        {101, "AB,C", "2.00000", "NFM", "Off", "136,2.00000,NFM,,\"AB,C\""},
        {102, "A\"B", "3.00000", "NFM", "Off", "137,3.00000,NFM,,\"A\"B\""},
        // A line break in a cell would split the channel's line.
        {103, "A\r\nB", "4.00000", "NFM", "Off", "138,4.00000,NFM,,\"A  B\""},
    };
    for (const auto& c : cases) {
        // A new grid for each case keeps the expected text down to the header and one line.
        GridData grid = EmptyGrid();
        SetRow(grid, c.row, c.tag, c.freq, c.mode, c.pref);
        EXPECT_EQ(ExportCsvText(grid), kHeaderLine + c.line + "\r\n") << "row " << c.row;
    }
}

// The comparison is byte for byte, so line ends and the order of the channels count as well as the
// fields.
TEST(CsvExport, SampleImageInGridOrder) {
    GridData grid;
    ImageToGrid(grid, SampleImage());
    EXPECT_EQ(ExportCsvText(grid), ReadBytes(kData + "/sample.csv"));
}

// The last two characters are the memory and what stands before them is the bank, so the row is
// bank * 64 + memory + 1: "963" gives 9 * 64 + 63 + 1 = 640. The function does not judge its
// input: "999" gives 676, past the last channel row, "1234" is read as bank 1, memory 34 and gives
// 99, and "abc" gives 1. Refusing such numbers is left to the parser, as the import cases show.
TEST(CsvMem2Row, PadsAndMapsBankAndMemory) {
    struct Case {
        std::string ch, padded;
        int row;
    } cases[] = {
        {"5", "005", 6},      {"7", "007", 8},    {"123", "123", 88}, {"963", "963", 640},
        {"0", "000", 1},      {"100", "100", 65}, {"064", "064", 65}, {"64", "064", 65},
        {"999", "999", 676},  {"-1", "0-1", 0},   {"", "000", 1},     {"abc", "abc", 1},
        {"1234", "1234", 99},
    };
    for (const auto& c : cases) {
        // CsvChannelRow pads its argument in place to three characters, so it needs a variable of
        // its own, and the padded text is checked after the call.
        std::string ch = c.ch;
        EXPECT_EQ(CsvChannelRow(ch), c.row) << c.ch;
        EXPECT_EQ(ch, c.padded);
    }
}

// Each case is parsed as the only line after the header, so it ends either as one channel with
// nothing skipped or as no channel with one line skipped. Texts are kept as written: "0338.9985"
// stays so, although its number value is what is compared with the blocked bands. That value comes
// from the leading number, so "339x" and "339.5.1" are blocked while "1.2.3" counts as 1.2 and
// passes. An empty frequency passes too, because it is how a line empties a channel.
TEST(CsvImport, ReadsUsableLinesAndSkipsTheRest) {
    struct Case {
        std::string line;
        // When false, the fields after it keep their defaults and are not compared, so a case for
        // a skipped line needs only its text.
        bool used;
        int row = 0;
        std::string freq{}, mode{}, pref{}, tag{};
    } cases[] = {
        {"7,146.5,NFM,p,\"CALL\"", true, 8, "146.5", "NFM", "On", "CALL"},
        {"0,146.5,AM,,\"\"", true, 1, "146.5", "AM", "Off", ""},
        {"963,430.00000,WFM,p,\"LAST\"", true, 640, "430.00000", "WFM", "On", "LAST"},
        // Memory numbers 64 to 99 run on into the next bank.
        {"064,1,NFM,,\"X\"", true, 65, "1", "NFM", "Off", "X"},
        {"199,1,NFM,,\"X\"", true, 164, "1", "NFM", "Off", "X"},
        {" 7 ,1,NFM,,\"X\"", true, 8, "1", "NFM", "Off", "X"},
        // Only a lower-case p is the preferential flag.
        {"7,1,NFM,P,\"X\"", true, 8, "1", "NFM", "Off", "X"},
        {"7,1,NFM, p,\"X\"", true, 8, "1", "NFM", "Off", "X"},
        // The label: quotes removed only in pairs, cut to six, cut at a comma.
        {"7,1,NFM,,\"LONGNAME\"", true, 8, "1", "NFM", "Off", "LONGNA"},
        {"7,1,NFM,,\"AB,C\"", true, 8, "1", "NFM", "Off", "\"AB"},
        {"7,1,NFM,,PLAIN", true, 8, "1", "NFM", "Off", "PLAIN"},
        {"7,1,NFM,,\"\"\"\"", true, 8, "1", "NFM", "Off", "\"\""},
        {"7,1,NFM,,AB\"", true, 8, "1", "NFM", "Off", "AB\""},
        {"7,1,NFM,,\"A\",extra,fields", true, 8, "1", "NFM", "Off", "A"},
        // Mode and frequency go in as they stand; the image settles them afterwards.
        {"7,,FM,,\"\"", true, 8, "", "FM", "Off", ""},
        // Frequencies on the edges of a blocked band pass, inside it the line is skipped.
        {"7,340,NFM,,\"X\"", true, 8, "340", "NFM", "Off", "X"},
        {"7,338.999,NFM,,\"X\"", true, 8, "338.999", "NFM", "Off", "X"},
        {"7,383.2,NFM,,\"X\"", true, 8, "383.2", "NFM", "Off", "X"},
        {"7,339,NFM,,\"X\"", false},
        {"7,383.5,NFM,,\"X\"", false},
        {"7,870.00000,NFM,,\"X\"", false},
        // The same for the ways a number may be written: a bare point, leading zeros, more
        // digits than the quick reading takes, text after the number.
        {"7,339.,NFM,,\"X\"", false},
        {"7,.5,NFM,,\"X\"", true, 8, ".5", "NFM", "Off", "X"},
        {"7,0338.9995,NFM,,\"X\"", false},
        {"7,0338.9985,NFM,,\"X\"", true, 8, "0338.9985", "NFM", "Off", "X"},
        {"7,0000000000000339,NFM,,\"X\"", false},
        {"7,339.0000000000001,NFM,,\"X\"", false},
        {"7,1.2.3,NFM,,\"X\"", true, 8, "1.2.3", "NFM", "Off", "X"},
        {"7,339.5.1,NFM,,\"X\"", false},
        {"7,339x,NFM,,\"X\"", false},
        // Lines the import cannot use.
        {"", false},
        {"7,146.5,NFM,p", false},
        {"7", false},
        {"999,146.5,NFM,,\"X\"", false},
        {"964,146.5,NFM,,\"X\"", false},
        {"-1,146.5,NFM,,\"X\"", false},
        {"abc,146.5,NFM,,\"X\"", false},
        {",146.5,NFM,,\"X\"", false},
        {"1234,146.5,NFM,,\"X\"", false},
        {"1.5,146.5,NFM,,\"X\"", false},
        {"7,146.5,NFM,,\"", false},
    };
    for (const auto& c : cases) {
        const CsvList list = ParseBody(c.line + "\r\n");
        if (!c.used) {
            EXPECT_TRUE(list.channels.empty()) << c.line;
            EXPECT_EQ(list.skipped, 1) << c.line;
            continue;
        }
        // Has to be an ASSERT: without a channel the access to channels[0] below would be out of
        // bounds.
        ASSERT_EQ(list.channels.size(), 1u) << c.line;
        EXPECT_EQ(list.skipped, 0) << c.line;
        const CsvChannel& ch = list.channels[0];
        EXPECT_EQ(ch.row, c.row) << c.line;
        EXPECT_EQ(ch.freq, c.freq) << c.line;
        EXPECT_EQ(ch.mode, c.mode) << c.line;
        EXPECT_EQ(ch.pref, c.pref) << c.line;
        EXPECT_EQ(ch.tag, c.tag) << c.line;
    }
}

// A line end closes a line and does not open another, so a text ending in CR LF has no extra empty
// line to count. Blank lines between or after the channels do count as skipped.
TEST(CsvImport, LineEndsAndTheHeaderLine) {
    // These two lines give rows 8 and 65, as channel 100 is the first memory of bank 1. In the "no
    // header" case the first of them is taken for the header, which leaves row 65 alone.
    const std::string a = "7,146.5,NFM,p,\"A\"", b = "100,118,AM,,\"B\"";
    struct Case {
        std::string name, text;
        std::vector<int> rows;
        int skipped;
    } cases[] = {
        {"CR LF", "h\r\n" + a + "\r\n" + b + "\r\n", {8, 65}, 0},
        {"LF", "h\n" + a + "\n" + b + "\n", {8, 65}, 0},
        {"CR", "h\r" + a + "\r" + b + "\r", {8, 65}, 0},
        {"mixed", "h\n" + a + "\r" + b + "\r\n", {8, 65}, 0},
        {"no final line end", "h\r\n" + a + "\r\n" + b, {8, 65}, 0},
        {"LF CR is two line ends", "h\r\n" + a + "\n\r" + b + "\r\n", {8, 65}, 1},
        {"blank lines are skipped", "h\r\n\r\n" + a + "\r\n\r\n", {8}, 2},
        // The first line is dropped whatever it holds.
        {"no header", a + "\r\n" + b + "\r\n", {65}, 0},
        {"header only", "Ch,MHz,Mode,Pref,Label\r\n", {}, 0},
        {"empty file", "", {}, 0},
    };
    for (const auto& c : cases) {
        const CsvList list = ParseCsvList(c.text);
        std::vector<int> rows;
        for (const auto& ch : list.channels)
            rows.push_back(ch.row);
        // Comparing the row numbers as a list checks the count and the order of the channels in
        // one step.
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(list.skipped, c.skipped) << c.name;
    }
}

// The cells are copied before and after the merge and compared one by one, so a write to a wrong
// row or column shows up wherever it lands.
TEST(CsvImport, MergeSetsOnlyTheVisibleCellsOfNamedRows) {
    GridData grid;
    ImageToGrid(grid, SampleImage());
    // A marker in a row that the list names: a merge that cleared or rebuilt the whole row would
    // lose it.
    grid.setCell(8, 9, "hidden");
    const std::vector<std::string> before = AllCells(grid);

    // Channel -1 works out as row 0 (0 * 64 - 1 + 1), above the first channel row. The line has to
    // be skipped, or it would overwrite that row.
    const CsvList list = ParseBody("7,146.5,AM,p,\"NEW\"\r\n"
                                   "7,147.5,WFM,,\"LATER\"\r\n"
                                   "963,430,,,\"\"\r\n"
                                   "-1,1,NFM,,\"HEAD\"\r\n");
    MergeCsvList(grid, list);

    const std::vector<std::string> after = AllCells(grid);
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) {
            // AllCells is laid out row by row, so the cell at r and c has the index r *
            // columnCount + c. Rows 8 and 640 may change only from ColTag to ColPref.
            const bool named = (r == 8 || r == 640) && c >= ColTag && c <= ColPref;
            if (!named) {
                EXPECT_EQ(after[r * grid.columnCount() + c], before[r * grid.columnCount() + c])
                    << r << "," << c;
            }
        }
    // A later line for the same row wins.
    EXPECT_EQ(grid.cell(8, ColFreq), "147.5");
    EXPECT_EQ(grid.cell(8, ColMode), "WFM");
    EXPECT_EQ(grid.cell(8, ColPref), "Off");
    EXPECT_EQ(grid.cell(8, ColTag), "LATER");
    EXPECT_EQ(grid.cell(640, ColTag), "");
    EXPECT_EQ(list.skipped, 1);
}

// The list grows with the rows named and not with the lines read, while imported still counts each
// line that was usable.
TEST(CsvImport, RepeatedRowsKeepOneEntryEachAndCountEveryLine) {
    // 3000 lines over three rows, each row's last line differing from its first.
    std::string body;
    for (int i = 0; i < 1000; ++i)
        for (const char* ch : {"7", "100", "963"})
            body += std::string(ch) + ",146." + std::to_string(i % 10) + ",NFM,p,\"T" +
                    std::to_string(i) + "\"\r\n";
    body += "964,1,AM,,\"X\"\r\n";
    const CsvList list = ParseBody(body);
    EXPECT_EQ(list.imported, 3000);
    EXPECT_EQ(list.skipped, 1);
    std::vector<int> rows;
    for (const auto& ch : list.channels)
        rows.push_back(ch.row);
    EXPECT_EQ(rows, (std::vector<int>{8, 65, 640}));

    GridData merged = EmptyGrid(), lineByLine = EmptyGrid();
    MergeCsvList(merged, list);
    // The last round has i = 999, so the label is T999 and the frequency 146. followed by 999 %
    // 10, which is 146.9. Merging the short list has to give the same grid as applying all lines
    // in turn.
    for (int row : {8, 65, 640})
        SetRow(lineByLine, row, "T999", "146.9", "NFM", "On");
    EXPECT_EQ(AllCells(merged), AllCells(lineByLine));
}

// MergeCsvList puts the texts in as they stand; the way through the image and back gives them
// their final form, such as 146.5 becoming 146.50000. Channel numbers 10, 0 and 11 are the rows
// 11, 1 and 12 read below.
TEST(CsvImport, ThroughTheImageTextsBecomeWhatTheImageHolds) {
    Image mem = SampleImage();
    GridData grid;
    ImageToGrid(grid, mem);
    MergeCsvList(grid, ParseBody("10,146.5,AM,p,\"NEW\"\r\n"
                                 "0,,NFM,,\"GONE\"\r\n"
                                 "11,89.1,FM,,\"ODD\"\r\n"));
    GridToImage(grid, mem, true);
    ImageToGrid(grid, mem);
    EXPECT_EQ(grid.cell(11, ColFreq), "146.50000");
    EXPECT_EQ(grid.cell(11, ColMode), "AM");
    EXPECT_EQ(grid.cell(11, ColPref), "On");
    EXPECT_EQ(grid.cell(11, ColTag), "NEW");
    // An empty frequency empties the channel.
    EXPECT_EQ(grid.cell(1, ColFreq), "");
    EXPECT_EQ(grid.cell(1, ColTag), "");
    // A mode outside the list is stored as no mode.
    EXPECT_EQ(grid.cell(12, ColFreq), "89.10000");
    EXPECT_EQ(grid.cell(12, ColMode), "");
}

TEST(CsvImport, ExportThenImportKeepsTheChannelData) {
    const Image original = SampleImage();
    GridData grid;
    ImageToGrid(grid, original);
    const std::string text = ExportCsvText(grid);

    // Into the same image: nothing changes.
    {
        Image mem = original;
        GridData g;
        ImageToGrid(g, mem);
        MergeCsvList(g, ParseCsvList(text));
        GridToImage(g, mem, true);
        ImageToGrid(g, mem);
        // The whole image is compared, so bytes outside the channel data have to survive the round
        // trip too.
        EXPECT_EQ(mem, original);
        EXPECT_EQ(ExportCsvText(g), text);
    }
    // Into an image with every channel empty: the channel records and labels come back.
    {
        // Starts from the original and clears only the channels, so the rest of the image is
        // already equal and the final comparison rests on what the import brings back.
        Image mem = original;
        for (int b = 0; b < kBanks; ++b)
            for (int m = 0; m < kChannelsPerBank; ++m)
                ClearMem(mem, b, m);
        GridData g;
        ImageToGrid(g, mem);
        const CsvList list = ParseCsvList(text);
        // The number of channels the sample holds; the export writes a line for each of them and
        // none for empty rows.
        EXPECT_EQ(list.channels.size(), 14u);
        EXPECT_EQ(list.skipped, 0);
        MergeCsvList(g, list);
        GridToImage(g, mem, true);
        ImageToGrid(g, mem);
        EXPECT_EQ(mem, original);
    }
}

// The text is either UTF-8 as a whole or single-byte as a whole. One bad sequence leaves each byte
// as it was, even a byte-order mark at the start. In valid UTF-8 a character without a single-byte
// code becomes one question mark, however many bytes it took: the three characters of 3, 4 and 3
// bytes give "? ? ?".
TEST(CsvDecode, SingleByteAndUtf8Texts) {
    struct Case {
        std::string name, bytes, text;
    } cases[] = {
        {"ASCII", "Ch,MHz\r\n7,1", "Ch,MHz\r\n7,1"},
        {"Latin-1 stays", "\"Z\xFCrich\"", "\"Z\xFCrich\""},
        {"UTF-8", "\"Z\xC3\xBCrich\"", "\"Z\xFCrich\""},
        {"UTF-8 with BOM", "\xEF\xBB\xBFh\r\n\"\xC3\xA9\"", "h\r\n\"\xE9\""},
        {"BOM only", "\xEF\xBB\xBF", ""},
        {"no single-byte code", "\xE2\x82\xAC \xF0\x9F\x93\xBB \xE4\xB8\xAD", "? ? ?"},
        // Not UTF-8: taken as single-byte text, byte for byte.
        {"stray continuation", "A\x80Z", "A\x80Z"},
        {"cut sequence", "A\xC3", "A\xC3"},
        {"overlong", "\xC0\xAF", "\xC0\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        {"BOM, then Latin-1", "\xEF\xBB\xBFh\r\n\xE9", "\xEF\xBB\xBFh\r\n\xE9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeCsvText(c.bytes), c.text) << c.name;
        // The in-place variant overwrites its argument, so it works on a copy and has to agree
        // with the other one on each case.
        std::string buffer = c.bytes;
        DecodeCsvTextInPlace(buffer);
        EXPECT_EQ(buffer, c.text) << c.name;
    }
}

TEST(CsvDecode, Utf8LabelIsCutToSixSingleByteCharacters) {
    // "Ünë€abc": seven characters, the euro sign has no single-byte code.
    const CsvList list = ParseCsvList(DecodeCsvText("\xEF\xBB\xBF"
                                                    "Ch,MHz,Mode,Pref,Label\n"
                                                    "7,146.5,NFM,,\"\xC3\x9Cn\xC3\xAB\xE2\x82\xAC"
                                                    "abc\"\n"));
    ASSERT_EQ(list.channels.size(), 1u);
    // Cutting happens after decoding. Counted in UTF-8 bytes, six would end inside the euro sign;
    // counted in decoded characters, the label keeps Ü, n, ë, the question mark, a and b.
    EXPECT_EQ(list.channels[0].tag, "\xDCn\xEB?ab");
}

// No particular result is asked of most of these texts, only limits: rows from 1 to 640, labels of
// at most six characters, and no change outside the cells of the named rows.
TEST(CsvImport, HostileInputTouchesOnlyNamedRows) {
    // One line of more than two million characters, with a frequency of 2^20 digits and a label of
    // the same length.
    std::string longLine =
        "8," + std::string(1 << 20, '9') + ",NFM,p,\"" + std::string(1 << 20, 'L') + "\"\r\n";
    std::string junk(200000, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (auto& c : junk)
        c = static_cast<char>(rng() & 0xFF);
    std::string manyLines = "h\n";
    // Channel numbers 0 to 999 in turn, a hundred times over, which covers memories above 63 in
    // each bank as well as numbers past the last row.
    for (int i = 0; i < 100000; ++i)
        manyLines += std::to_string(i % 1000) + ",146.5,NFM,,\"X\"\n";

    for (const std::string& text : {kHeaderLine + longLine, junk, manyLines,
                                    std::string(1 << 20, ','), std::string(1 << 20, '"')}) {
        GridData grid;
        ImageToGrid(grid, SampleImage());
        const std::vector<std::string> before = AllCells(grid);
        const CsvList list = ParseCsvList(DecodeCsvText(text));
        std::vector<bool> named(grid.rowCount(), false);
        for (const auto& ch : list.channels) {
            // The limits are asserted before the row is used as an index into named.
            ASSERT_GE(ch.row, 1);
            ASSERT_LE(ch.row, 640);
            ASSERT_LE(ch.tag.size(), 6u);
            named[ch.row] = true;
        }
        MergeCsvList(grid, list);
        const std::vector<std::string> after = AllCells(grid);
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c) {
                if (!(named[r] && c >= ColTag && c <= ColPref)) {
                    ASSERT_EQ(after[r * grid.columnCount() + c],
                              before[r * grid.columnCount() + c]);
                }
            }
        // The merged grid, with whatever odd texts it now holds, must also pass through the image.
        // Nothing is compared afterwards; it only has to get through.
        Image mem = SampleImage();
        GridToImage(grid, mem, true);
        ImageToGrid(grid, mem);
    }
    // The long line names row 9 and keeps six characters of its label.
    const CsvList list = ParseCsvList(kHeaderLine + longLine);
    ASSERT_EQ(list.channels.size(), 1u);
    EXPECT_EQ(list.channels[0].tag, "LLLLLL");
    // In the long list only the channel numbers 964 to 999 name no row.
    const CsvList many = ParseCsvList(manyLines);
    EXPECT_EQ(many.imported + many.skipped, 100000);
    // 964 to 999 are 36 numbers, and each comes up in all 100 rounds.
    EXPECT_EQ(many.skipped, 100 * 36);
}

TEST(CsvFiles, ReadFailuresAreReportedInTheErrorForm) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder.csv"));
    WriteBytes(dir.file("big.csv"), "");
    // One byte over the limit is enough to be refused. Resizing sets the length without the test
    // having to build that much data.
    std::filesystem::resize_file(dir.file("big.csv"), kMaxCsvBytes + 1);
    struct Case {
        std::string path;
        int number;
    } cases[] = {{dir.file("missing.csv"), 53},
                 {dir.file("folder.csv"), 75},
                 {dir.file("nofolder/x.csv"), 53},
                 {dir.file("big.csv"), 7}};
    for (const auto& c : cases) {
        auto r = ReadCsvFile(c.path);
        ASSERT_FALSE(r) << c.path;
        EXPECT_EQ(r.error().number, c.number) << r.error().text();
        // A search with rfind from position 0 can match only at the start, so this checks that the
        // text begins with the number.
        EXPECT_EQ(r.error().text().rfind("Error " + std::to_string(c.number) + ": ", 0), 0u);
        EXPECT_NE(r.error().text().find(c.path), std::string::npos);
    }
}

TEST(CsvFiles, ExportWritesTheWholeFileOrNothing) {
    TempDir dir;
    GridData grid;
    ImageToGrid(grid, SampleImage());
    const std::string expected = ReadBytes(kData + "/sample.csv");

    // An existing file is replaced without a question.
    WriteBytes(dir.file("list.csv"), std::string(100000, 'x'));
    ASSERT_TRUE(ExportCsvFile(grid, dir.file("list.csv")));
    EXPECT_EQ(ReadBytes(dir.file("list.csv")), expected);

    auto r = ExportCsvFile(grid, dir.file("nofolder/list.csv"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error().text().rfind("Error 76: Path not found: ", 0), 0u) << r.error().text();
    // The export does not create a missing folder on its way to the error.
    EXPECT_FALSE(std::filesystem::exists(dir.file("nofolder")));

    WriteBytes(dir.file("locked.csv"), "keep");
    // On POSIX a rename over a read-only file succeeds if the folder is writable, so this case
    // pins that the file's own permission counts.
    std::filesystem::permissions(dir.file("locked.csv"), std::filesystem::perms::owner_read);
    r = ExportCsvFile(grid, dir.file("locked.csv"));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error().text().rfind("Error 70: ", 0), 0u) << r.error().text();
    EXPECT_EQ(ReadBytes(dir.file("locked.csv")), "keep");
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    // Only list.csv and locked.csv, the two files the test put there itself.
    EXPECT_EQ(files, 2);
}

// The singular is used for exactly 1; zero takes the plural. Channels and lines choose their form
// separately.
TEST(CsvSummary, CountsInTheStatusLine) {
    EXPECT_EQ(CsvImportSummary(57, 3, "list.csv"),
              "Imported 57 channels from list.csv; 3 lines skipped.");
    EXPECT_EQ(CsvImportSummary(1, 1, "a.csv"), "Imported 1 channel from a.csv; 1 line skipped.");
    EXPECT_EQ(CsvImportSummary(0, 0, "a.csv"), "Imported 0 channels from a.csv; 0 lines skipped.");
}
