// What every CSV layout (the own one and the common multi-radio programmer's) promises, one
// table run against each: its header tells it, its export of the sample image comes back
// unchanged, bad lines are skipped and counted, a later line for a row wins; and what the
// streaming reader gives equals the whole text's parse, whatever the pieces' size.
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "grid/grid_mapping.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

using namespace de120;
using namespace de120::test;

namespace {

// What the contract tests know of a layout. They work through these members alone, so a further
// layout is covered by adding an entry to Layouts().
struct Layout {
    const char* name;
    CsvLayout layout;
    std::string_view header;
    std::function<std::string(const GridData&)> exportText;
    // One line for channel row (1..640) with the fields given, line end included.
    std::function<std::string(int row, const std::string& freq, const std::string& mode, bool pref,
                              const std::string& label)>
        line;
    // Lines the layout cannot use.
    std::vector<std::string> badLines;
};

std::vector<Layout> Layouts() {
    return {
        {"own",
         CsvLayout::Own,
         kCsvHeader,
         ExportCsvText,
         [](int row, const std::string& freq, const std::string& mode, bool pref,
            const std::string& label) {
             // Channel 7 is row 8 here, and CsvChannelNumber does the conversion into bank and
             // memory.
             return std::to_string(CsvChannelNumber(row)) + "," + freq + "," +
                    (mode == "NFM" ? "NFM" : mode) + "," + (pref ? "p" : "") + ",\"" + label +
                    "\"\r\n";
         },
         {"\r\n", "7,146.52,NFM,p\r\n", "999,146.52,NFM,,\"X\"\r\n", "-1,146.52,NFM,,\"X\"\r\n",
          "abc,146.52,NFM,,\"X\"\r\n", "7,146.52,NFM,,\"\r\n", "7,339.5,NFM,,\"BLOCK\"\r\n"}},
        {"chirp",
         CsvLayout::Chirp,
         kChirpHeader,
         ExportChirpText,
         [](int row, const std::string& freq, const std::string& mode, bool pref,
            const std::string& label) {
             // This layout counts locations straight through from 0: row 8 is 7 and row 640 is
             // 639, so 640 is the first number out of range and stands among the bad lines. NFM is
             // written as FM, and the flag is a capital P where the own layout has a small one.
             return std::to_string(row - 1) + "," + label + "," + freq +
                    ",,0.000000,,88.5,88.5,023,NN,023,Tone->Tone," + (mode == "NFM" ? "FM" : mode) +
                    ",5.00," + (pref ? "P" : "") + ",,,,,,\r\n";
         },
         {"\r\n", "640,X,146.52,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n",
          "x,X,146.52,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n",
          "7,X,0,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n",
          "7,X,1300.5,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n",
          "7,X,146.52,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,DV,5.00,,,,,,,\r\n",
          "7,X,339.5,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"}},
    };
}

// Reads the bytes directly, without ReadImageFile. Image{} starts zeroed and at most kImageSize
// bytes are copied, so a short or unreadable file gives zeros in place of stray values, and the
// tests then fail on their channel counts.
GridData SampleGrid() {
    std::ifstream in(DE120_TEST_DATA "/sample.120", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    Image mem{};
    const std::string bytes = s.str();
    std::copy_n(bytes.begin(), std::min(bytes.size(), kImageSize), mem.begin());
    GridData grid;
    ImageToGrid(grid, mem);
    return grid;
}

// The list merged into an empty grid and passed through an image, as the import does.
GridData Imported(const CsvList& list) {
    GridData grid;
    ResetGrid(grid);
    MergeCsvList(grid, list);
    // The layouts may carry the same value as different texts, such as 146.52 and 146.52000. The
    // way through an image brings them to one form, so cells can be compared directly.
    Image mem{};
    GridToImage(grid, mem, true);
    ImageToGrid(grid, mem);
    return grid;
}

// Bytes handed out at most n at a time.
class PieceSource : public CsvByteSource {
  public:
    // Holds only a view: the string behind it has to outlive the source.
    PieceSource(std::string_view bytes, std::size_t n) : bytes_(bytes), n_(n) {}
    // May give fewer bytes than asked for well before the end, which is what makes the reader join
    // split lines and characters. With n at least 1, it returns 0 only when the bytes are used up.
    std::size_t read(char* to, std::size_t max) override {
        const std::size_t k = std::min({max, n_, bytes_.size() - pos_});
        std::memcpy(to, bytes_.data() + pos_, k);
        pos_ += k;
        return k;
    }
    // Goes back to the first byte, so that a reader can begin the same text again.
    bool restart() override {
        pos_ = 0;
        return true;
    }

  private:
    std::string_view bytes_;
    std::size_t n_, pos_ = 0;
};

void ExpectSameList(const CsvList& got, const CsvList& want) {
    EXPECT_EQ(got.imported, want.imported);
    EXPECT_EQ(got.skipped, want.skipped);
    // Guards the indexing below. It leaves only this helper, so the caller goes on with its next
    // piece size.
    ASSERT_EQ(got.channels.size(), want.channels.size());
    for (std::size_t i = 0; i < got.channels.size(); ++i) {
        EXPECT_EQ(got.channels[i].row, want.channels[i].row);
        EXPECT_EQ(got.channels[i].freq, want.channels[i].freq);
        EXPECT_EQ(got.channels[i].mode, want.channels[i].mode);
        EXPECT_EQ(got.channels[i].pref, want.channels[i].pref);
        EXPECT_EQ(got.channels[i].tag, want.channels[i].tag);
    }
}

// The streamed list for pieces of several sizes, each equal to the whole text's parse.
CsvList Streamed(const std::string& bytes) {
    // The reference: decode everything first, then parse with the layout told from the header.
    const CsvList whole = ParseAnyCsvList(DecodeCsvText(bytes));
    for (const std::size_t piece : {1u, 2u, 3u, 5u, 64u, 1u << 20}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        PieceSource source(bytes, piece);
        // The last argument does not go below 8, while the source itself still hands out as little
        // as one byte per read.
        ExpectSameList(StreamCsvList(source, 1, std::max<std::size_t>(piece, 8)), whole);
    }
    return whole;
}

} // namespace

// The header's own line must not count as skipped, and an export of a grid without channels has to
// begin with that same header, so that it can be recognised when read back.
TEST(CsvLayoutContract, HeaderTellsTheLayoutAndAloneImportsNothing) {
    for (const Layout& l : Layouts()) {
        SCOPED_TRACE(l.name);
        const std::string header = std::string(l.header) + "\r\n";
        EXPECT_EQ(DetectCsvLayout(header), l.layout);
        EXPECT_TRUE(l.exportText(GridData{}).starts_with(header));
        const CsvList list = Streamed(header);
        EXPECT_EQ(list.imported, 0);
        EXPECT_EQ(list.skipped, 0);
        EXPECT_TRUE(list.channels.empty());
    }
}

TEST(CsvLayoutContract, ExportOfTheSampleComesBackUnchanged) {
    // The sample has come out of an image as well, so its texts already have the form that
    // Imported() gives.
    const GridData sample = SampleGrid();
    for (const Layout& l : Layouts()) {
        SCOPED_TRACE(l.name);
        const CsvList list = Streamed(l.exportText(sample));
        EXPECT_EQ(list.imported, 14);
        EXPECT_EQ(list.skipped, 0);
        const GridData back = Imported(list);
        // Starts at 1 because row 0 is no channel row.
        for (int r = 1; r < kGridRows; ++r)
            for (int c = ColTag; c <= ColPref; ++c)
                ASSERT_EQ(back.cell(r, c), sample.cell(r, c)) << r << "," << c;
    }
}

// The bad lines stand between two good ones for row 8, so a reader that loses its place after one
// of them would miss LATER. Mode and flag differ between the two good lines as well, which shows
// that the later line replaces each field and not only the frequency.
TEST(CsvLayoutContract, BadLinesAreSkippedAndCountedAndALaterLineWins) {
    for (const Layout& l : Layouts()) {
        SCOPED_TRACE(l.name);
        std::string text = std::string(l.header) + "\r\n";
        text += l.line(8, "146.52000", "NFM", true, "FIRST");
        for (const std::string& bad : l.badLines)
            text += bad;
        text += l.line(8, "147.00000", "AM", false, "LATER");
        text += l.line(640, "162.55000", "WFM", true, "LAST");
        const CsvList list = Streamed(text);
        // Counts lines, not rows: both lines for row 8 and the one for row 640, which leaves two
        // channels.
        EXPECT_EQ(list.imported, 3);
        EXPECT_EQ(list.skipped, static_cast<int>(l.badLines.size()));
        ASSERT_EQ(list.channels.size(), 2u);
        const GridData back = Imported(list);
        EXPECT_EQ(back.cell(8, ColFreq), "147.00000");
        EXPECT_EQ(back.cell(8, ColMode), "AM");
        EXPECT_EQ(back.cell(8, ColPref), "Off");
        EXPECT_EQ(back.cell(8, ColTag), "LATER");
        EXPECT_EQ(back.cell(640, ColTag), "LAST");
        EXPECT_EQ(back.cell(640, ColPref), "On");
        // Some bad lines name channels of their own or impossible ones; none of them may leave a
        // frequency in another row.
        for (int r = 1; r < kGridRows; ++r) {
            if (r != 8 && r != 640) {
                ASSERT_EQ(back.cell(r, ColFreq), "") << r;
            }
        }
    }
}

// Pieces that cut a CR LF, a UTF-8 sequence, a byte-order mark, a quoted field with line breaks
// and doubled quotes, or a lone CR, in both layouts.
TEST(CsvStream, EqualsTheWholeTextWhereverThePiecesAreCut) {
    const std::string chirp(kChirpHeader);
    // No results are listed because Streamed() compares each text with its whole parse. With
    // pieces of one byte, each possible cut comes up. The text with \xE9 and a later EF BB BF is
    // not valid UTF-8, so its bytes have to stay single-byte throughout, and the two bytes EF BB
    // alone are no byte-order mark.
    const std::string cases[] = {
        "",
        "Ch,MHz",
        "Ch,MHz,Mode,Pref,Label\r\n7,146.52,NFM,p,\"CALL\"",
        "Ch,MHz,Mode,Pref,Label\r7,146.52,NFM,p,\"CALL\"\r8,147,AM,,\"X\"\r",
        "Ch,MHz,Mode,Pref,Label\n7,146.52,NFM,p,\"CA\nLL\"\n\n9,1,NFM,,x\r\n",
        "\xEF\xBB\xBF"
        "Ch,MHz,Mode,Pref,Label\r\n7,146.52,NFM,p,\"\xC3\xA9t\xC3\xA9\xE2\x82\xAC\"\r\n",
        "\xEF\xBB\xBF"
        "Location,Frequency\r\n3,146.52\r\n",
        "\xEF\xBB"
        "Location,Frequency\r\n3,146.52\r\n",
        "Ch,MHz,Mode,Pref,Label\r\n7,146.52,NFM,p,\"\xE9t\xE9\"\r\n7,146.5,NFM,p,"
        "\"\xEF\xBB\xBF\"\r\n",
        "\"Loca\r\ntion\",Frequency\r\n3,146.52\r\n4,147\r\n",
        chirp +
            "\r\n1,\"A,\"\"B\r\nC\",146.52,,0.0,,88.5,88.5,023,NN,023,Tone->Tone,AM\r\n2,x,147\r",
        chirp + "\n1,\"open,146.52,,,\n2,x,147\n",
        chirp + "\r\n" + "5,\"\"\"\",146.52\r\n6,\xE2\x82\xAC,146.52\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        Streamed(text);
    }
}

// A record longer than the reader holds is skipped and counted; the lines around it are read.
TEST(CsvStream, ARecordTooLongToHoldIsSkipped) {
    // Streamed() is not used here because the whole-text parse differs: ParseCsvList accepts a
    // label of a million characters and cuts it to six.
    const std::string longLabel(kMaxCsvRecordBytes + 5000, 'N');
    const std::string own = std::string(kCsvHeader) +
                            "\r\n7,146.52,NFM,p,\"A\"\r\n8,146.52,NFM,p,\"" + longLabel +
                            "\"\r\n9,146.52,NFM,p,\"B\"\r\n";
    // The long field holds a line break inside its quotes, so the record covers two lines of text
    // and still counts as one skipped record. The reader has to keep track of the quotes while it
    // throws the record away, or the rest of it would count as a line of its own.
    const std::string chirp = "Location,Name,Frequency\r\n6,A,146.52\r\n7,\"" + longLabel +
                              "\r\n\",146.52\r\n8,B,146.52\r\n";
    for (const std::string* text : {&own, &chirp}) {
        SCOPED_TRACE(text == &own ? "own" : "chirp");
        // Pieces of 1000 bytes are smaller than the long record, which therefore arrives over many
        // reads.
        PieceSource source(*text, 1000);
        const CsvList list = StreamCsvList(source, 1, 1000);
        EXPECT_EQ(list.imported, 2);
        EXPECT_EQ(list.skipped, 1);
        ASSERT_EQ(list.channels.size(), 2u);
        EXPECT_EQ(list.channels[0].tag, "A");
        EXPECT_EQ(list.channels[1].tag, "B");
    }
}

// A missing file has the same error number as with ReadCsvFile, and a folder is refused instead of
// being read as an empty list.
TEST(CsvStream, FilesReadAndRefusedInTheErrorForm) {
    TempDir dir;
    WriteBytes(dir.file("list.csv"), std::string(kCsvHeader) + "\r\n7,146.52,NFM,p,\"CALL\"\r\n");
    const Result<CsvList> read = ReadCsvListFile(dir.file("list.csv"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->imported, 1);
    const Result<CsvList> missing = ReadCsvListFile(dir.file("missing.csv"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().number, 53);
    const Result<CsvList> folder = ReadCsvListFile(dir.path().string());
    EXPECT_FALSE(folder);
}
