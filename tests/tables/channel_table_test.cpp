#include "check/channel_check.h"
#include "check/check_fixture.h"
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "tables/channel_table.h"
#include "tables/import_plan.h"
#include "tables/table_stream.h"
#include "tables/table_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace de120 {
namespace {

using test::EmptyImage;
using test::SetChannel;

// A whole table and what its first line becomes.
struct TableCase {
    const char* name;
    std::string text;
    LineOutcome outcome;
    std::string freq, mode, tag;
    bool pref;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

// The import plan over a small image.
TableReading Reading(const std::string& text) {
    const ChannelTable t = ReadChannelTable(text);
    return ReadTableChannels(t, FindColumns(t.header));
}

class TableLines : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableLines, FirstLineBecomes) {
    const TableCase& c = GetParam();
    const ChannelTable table = ReadChannelTable(c.text);
    const TableReading reading = ReadTableChannels(table, FindColumns(table.header));
    ASSERT_FALSE(reading.channels.empty());
    const TableChannel& ch = reading.channels.front();
    EXPECT_EQ(ch.outcome, c.outcome);
    EXPECT_EQ(ch.freq, c.freq);
    EXPECT_EQ(ch.mode, c.mode);
    EXPECT_EQ(ch.tag, c.tag);
    EXPECT_EQ(ch.pref, c.pref);
}

const TableCase kTables[] = {
    // Header styles.
    {"radioreference",
     "Frequency Output,Frequency Input,FCC Callsign,Agency/Category,Description,"
     "Alpha Tag,PL Tone,Mode,Class Station Type,Tag\r\n"
     "154.4300,,KA1234,Fire,Dispatch,CO FIRE DISP,,FMN,BM,Fire Dispatch\r\n",
     LineOutcome::Usable, "154.43000", "NFM", "CFRDSP", false},
    {"repeaterbook_tabs",
     "Output Freq\tInput Freq\tOffset\tTone\tCall\tMode\tName\r\n"
     "146.94\t146.34\t-\t100.0\tW1ABC\tFM\tHilltop rpt\r\n",
     LineOutcome::Usable, "146.94000", "NFM", "HILLTO", false},
    {"repeaterbook_csv",
     "State,County,Location,Call,Output Freq,Input Freq,Offset,Uplink Tone,Downlink Tone,Use,"
     "Status,Modes,Lat,Long\r\n"
     "Colorado,Boulder,Nederland,W0ABC,447.5750,442.5750,-5 MHz,100.0,,OPEN,On-Air,FM DMR,"
     "39.96,-105.51\r\n",
     LineOutcome::Usable, "447.57500", "NFM", "W0ABC", false},
    {"downlink", "Downlink,Name\n137.1,NOAA\n", LineOutcome::Usable, "137.10000", "NFM", "NOAA",
     false},
    {"case_and_spaces", "  FREQ ,mode,  name  \n  446.00625 , nfm , pmr one \n",
     LineOutcome::Usable, "446.00625", "NFM", "PMRONE", false},
    {"rx_freq_and_label", "Label,RX Freq,RX Mode,Priority\n\"Tower, north\",118.1,AM,yes\n",
     LineOutcome::Usable, "118.10000", "AM", "TOWERN", true},
    {"chirp_like_skip_p", "Name,Frequency,Mode,Skip\nCALL,146.52,FM,P\n", LineOutcome::Usable,
     "146.52000", "NFM", "CALL", true},
    {"skip_s_is_not_pref", "Name,Frequency,Mode,Skip\nCALL,146.52,FM,S\n", LineOutcome::Usable,
     "146.52000", "NFM", "CALL", false},
    {"bom_and_quotes", "\xEF\xBB\xBF\"Frequency\",\"Name\"\r\n\"162.55\",\"WX \"\"7\"\"\"\r\n",
     LineOutcome::Usable, "162.55000", "NFM", "WX 7", false},
    // Separators and decimal marks.
    {"semicolon_unknown_header", "Frequenz;Name;Mode\n145,5875;DB0XX;FM\n",
     LineOutcome::NoFrequency, "", "", "DB0XX", false}, // "Frequenz" is none of the names
    {"semicolon_decimal_comma_freq", "Freq;Name;Mode\n145,5875;DB0XX;FM\n", LineOutcome::Usable,
     "145.58750", "NFM", "DB0XX", false},
    {"semicolon_thousands_dot", "Freq (kHz);Name\n1.296,5;SAT\n", LineOutcome::Usable, "1.29650",
     "AM", "SAT", false},
    {"tab_separated", "Name\tFrequency\tMode\nMARINE 16\t156.800\tFM\n", LineOutcome::Usable,
     "156.80000", "NFM", "MARN16", false},
    {"khz_header", "Frequency (kHz),Name,Mode\n810,WGY,AM\n", LineOutcome::Usable, "0.81000", "AM",
     "WGY", false},
    {"hz_header", "Frequency [Hz],Name\n462562500,FRS1\n", LineOutcome::Usable, "462.56250", "NFM",
     "FRS1", false},
    {"mhz_with_quoted_comma", "Name,Frequency\nX,\"146,52\"\n", LineOutcome::Usable, "146.52000",
     "NFM", "X", false},
    // Modes.
    {"wbfm", "Frequency,Mode\n98.5,WBFM\n", LineOutcome::Usable, "98.50000", "WFM", "", false},
    {"bfm", "Frequency,Mode\n98.5,BFM\n", LineOutcome::Usable, "98.50000", "WFM", "", false},
    {"amn", "Frequency,Mode\n121.5,AMN\n", LineOutcome::Usable, "121.50000", "AM", "", false},
    {"p25_skipped", "Frequency,Mode\n851.0125,P25\n", LineOutcome::UnsupportedMode, "", "", "",
     false},
    {"unknown_word", "Frequency,Mode\n851.0125,Wobble\n", LineOutcome::UnknownMode, "", "", "",
     false},
    {"usb_skipped", "Frequency,Mode\n14.2,USB\n", LineOutcome::UnsupportedMode, "", "", "", false},
    {"no_mode_takes_band_plan", "Frequency,Name\n121.5,GUARD\n", LineOutcome::Usable, "121.50000",
     "AM", "GUARD", false},
    {"empty_mode_takes_band_plan", "Frequency,Mode\n98.5,\n", LineOutcome::Usable, "98.50000",
     "WFM", "", false},
    // Frequencies the receiver cannot take.
    {"blocked", "Frequency,Mode\n870,FM\n", LineOutcome::Blocked, "", "", "", false},
    {"above_range", "Frequency,Mode\n1300,FM\n", LineOutcome::OutOfRange, "", "", "", false},
    {"below_the_steps", "Frequency (Hz),Mode\n100,AM\n", LineOutcome::NoFrequency, "", "", "",
     false},
    {"not_a_number", "Frequency,Mode\nn/a,FM\n", LineOutcome::NoFrequency, "", "", "", false},
    {"odd_step_cut", "Frequency\n146.52512\n", LineOutcome::Usable, "146.52500", "NFM", "", false},
    // Tags.
    {"name_cut_to_six", "Frequency,Name\n155.1,co state patrol\n", LineOutcome::Usable, "155.10000",
     "NFM", "COSTAT", false},
    {"alpha_tag_letters", "Frequency,Alpha Tag\n155.1,CO St. Patrol-1\n", LineOutcome::Usable,
     "155.10000", "NFM", "COSTP1", false},
    {"short_alpha_tag_kept", "Frequency,Alpha Tag\n155.1,Fire 2\n", LineOutcome::Usable,
     "155.10000", "NFM", "FIRE 2", false},
    {"unshowable_dropped", "Frequency,Name\n155.1,Z\xFCri#ch\n", LineOutcome::Usable, "155.10000",
     "NFM", "ZURICH", false},
};

INSTANTIATE_TEST_SUITE_P(Reader, TableLines, ::testing::ValuesIn(kTables),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TableReader, SeparatorAndColumns) {
    struct Case {
        std::string header;
        char separator;
        bool decimalComma;
        TableColumns columns;
    };
    const Case cases[] = {
        {"Frequency,Name,Mode", ',', false, {0, 1, 2, -1}},
        {"Name;Freq;Pref", ';', true, {1, 0, -1, 2}},
        {"Tag\tAlpha Tag\tFrequency Output\tRX Mode", '\t', false, {2, 1, 3, -1}},
        {"Receive,Label,Skip,Mode", ',', false, {0, 1, 3, 2}},
        {"Output,Frequency", ',', false, {1, -1, -1, -1}}, // Frequency comes first by name
        {"Freq;Name,Mode", ';', true, {0, -1, -1, -1}},    // the first separator decides
    };
    for (const Case& c : cases) {
        const ChannelTable t = ReadChannelTable(c.header + "\n1,2,3\n");
        EXPECT_EQ(t.separator, c.separator) << c.header;
        EXPECT_EQ(t.decimalComma, c.decimalComma) << c.header;
        const TableColumns cols = FindColumns(t.header);
        EXPECT_EQ(cols.frequency, c.columns.frequency) << c.header;
        EXPECT_EQ(cols.tag, c.columns.tag) << c.header;
        EXPECT_EQ(cols.mode, c.columns.mode) << c.header;
        EXPECT_EQ(cols.pref, c.columns.pref) << c.header;
    }
}

TEST(TableReader, QuotedLineBreaksBlankLinesAndLineNumbers) {
    const ChannelTable t =
        ReadChannelTable("Frequency,Name\r\n\r\n146.52,\"two\r\nlines\"\r146.55,B\n\n");
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0][1], "two\r\nlines");
    EXPECT_EQ(t.lineNumbers, std::vector<int>({3, 5}));
    EXPECT_EQ(t.rows[1], std::vector<std::string>({"146.55", "B"}));
    // A tab table whose first column has no name: the tab is a separator, not a blank.
    const ChannelTable tabs = ReadChannelTable("\tFrequency\n \t 146.52\n");
    EXPECT_EQ(tabs.header, std::vector<std::string>({"", "Frequency"}));
    ASSERT_EQ(tabs.rows.size(), 1u);
    EXPECT_EQ(tabs.rows[0], std::vector<std::string>({"", "146.52"}));
}

// Tags as a user makes them from the names of a table.
TEST(TableReader, TagsMadeAsAUserWould) {
    const struct {
        const char* name;
        const char* tag;
    } cases[] = {
        {"\xDC"
         "berlingen",
         "UBERLI"}, // the start kept, the letter written as the receiver can
        {"Stra\xDF"
         "e",
         "STRASS"},
        {"Caf\xE9", "CAFE"},
        {"Relais Berg", "RLSBRG"}, // blanks, then vowels from the end dropped to fit
        {"PMR one", "PMRONE"},
        {"Kanal 12", "KANL12"},
        {"Fire Disp 12", "FIRE12"}, // vowels would not make it fit: the start and the number
        {"Tower, north", "TOWERN"},
        {"Fire 2", "FIRE 2"}, // fits: as it is
        {"  wx   7 ", "WX 7"},
        {"A/B-1", "A/B-1"},
        {"Lake-Side Rpt", "LAKESI"},
        {"", ""},
        {"#?!", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableTag(c.name), c.tag) << c.name;
}

// A name in another script takes the line's name in Latin letters from another column, else the
// frequency, in the characters the tag editor admits and the check does not flag.
TEST(TableReader, TagsOfNamesInOtherScripts) {
    const std::string tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC"; // two Japanese characters, UTF-8
    const struct {
        const char* name;
        std::string table;
        std::vector<std::string> tags;
    } cases[] = {
        {"a romaji column, else the frequency",
         "Frequency,Name,Name (Romaji)\n145.5," + tokyo + ",Tokyo Tower\n446.1," + tokyo + ",\n",
         {"TKYTWR", "4461"}},
        {"the location", "Frequency,Name,Location\n145.5," + tokyo + ",Shinjuku\n", {"SHINJK"}},
        {"a name in Latin letters beside one in another script",
         "Frequency,Name\n1296.5," + tokyo + "\n145.5,Z\xC3\xBCrich\n",
         {"12965", "ZURICH"}},
        // The frequency without its point, the decimals up to the last that is not 0, the most
        // significant six digits.
        {"frequencies",
         "Frequency,Name\n146.52," + tokyo + "\n440," + tokyo + "\n462.5625," + tokyo +
             "\n26.965," + tokyo + "\n1299.99975," + tokyo + "\n0.53," + tokyo + "\n",
         {"14652", "440", "462562", "26965", "129999", "053"}},
        {"kHz", "Frequency (kHz),Name\n118100," + tokyo + "\n", {"1181"}},
    };
    for (const auto& c : cases) {
        const std::string text = DecodeTableBytes(c.table, TableEncodingOfBytes(c.table));
        std::vector<std::string> tags;
        for (const TableChannel& ch : Reading(text).channels) {
            tags.push_back(ch.tag);
            for (char k : ch.tag)
                EXPECT_TRUE(ShowableTagCharacter(k)) << c.name << ": " << ch.tag;
        }
        EXPECT_EQ(tags, c.tags) << c.name;
    }
}

// The mode words of the tables people export.
TEST(TableReader, ModeWords) {
    const struct {
        const char* text;
        TableMode::Kind kind;
        const char* mode;
    } cases[] = {
        {"FM", TableMode::Known, "NFM"},
        {"FM Narrow", TableMode::Known, "NFM"},
        {"FM-N", TableMode::Known, "NFM"},
        {"Narrow FM", TableMode::Known, "NFM"},
        {" NFM  ", TableMode::Known, "NFM"},
        {"Analog", TableMode::Known, "NFM"},
        {"FM (analog)", TableMode::Known, "NFM"},
        {"FMN", TableMode::Known, "NFM"},
        {"Wide FM", TableMode::Known, "WFM"},
        {"WBFM", TableMode::Known, "WFM"},
        {"am", TableMode::Known, "AM"},
        {"", TableMode::None, ""},
        {"N/A", TableMode::None, ""},
        {"-", TableMode::None, ""},
        {"FM DMR", TableMode::Mixed, "NFM"},
        {"FM/D-STAR", TableMode::Mixed, "NFM"},
        {"Analog/P25", TableMode::Mixed, "NFM"},
        {"FM, YSF", TableMode::Mixed, "NFM"},
        {"FM + FM", TableMode::Known, "NFM"},
        {"TETRA", TableMode::Unreceivable, ""},
        {"CW", TableMode::Unreceivable, ""},
        {"USB", TableMode::Unreceivable, ""},
        {"LSB", TableMode::Unreceivable, ""},
        {"DMR", TableMode::Unreceivable, ""},
        {"P25", TableMode::Unreceivable, ""},
        {"P25 Phase II", TableMode::Unreceivable, ""},
        {"NXDN", TableMode::Unreceivable, ""},
        {"D-STAR", TableMode::Unreceivable, ""},
        {"YSF", TableMode::Unreceivable, ""},
        {"DMR/P25", TableMode::Unreceivable, ""},
        {"Wobble", TableMode::Unknown, ""},
        {"FM Wobble", TableMode::Unknown, ""},
    };
    for (const auto& c : cases) {
        const TableMode m = ReadTableMode(c.text);
        EXPECT_EQ(m.kind, c.kind) << '"' << c.text << '"';
        EXPECT_EQ(m.mode, c.mode) << '"' << c.text << '"';
        EXPECT_EQ(MapTableMode(c.text), c.kind == TableMode::Known || c.kind == TableMode::Mixed
                                            ? std::string(c.mode)
                                            : std::string())
            << c.text;
    }
}

// A point typed in the import dialog, read the same in every locale.
TEST(TableReader, PointsTypedAsDecimalDegrees) {
    const struct {
        const char* text;
        bool read;
        double latitude, longitude;
    } cases[] = {
        {"39.96, -105.51", true, 39.96, -105.51},
        {"39.96,-105.51", true, 39.96, -105.51},
        {"  39.96   -105.51 ", true, 39.96, -105.51},
        {"47,66; 9,17", true, 47.66, 9.17}, // decimal commas, the two apart by a semicolon
        {"-33.9;151.2", true, -33.9, 151.2},
        {"+35.68, 139.77", true, 35.68, 139.77},
        {".5, -0.5", true, 0.5, -0.5},
        {"90, 180", true, 90, 180},
        {"90.1, 0", false, 0, 0},
        {"0, -180.5", false, 0, 0},
        {"47,66 9,17", false, 0, 0}, // decimal commas need the semicolon
        {"39.96", false, 0, 0},
        {"39.96, -105.51, 3", false, 0, 0},
        {"north, east", false, 0, 0},
        {"39.9.6, 1", false, 0, 0},
        {"1e2, 3", false, 0, 0},
        {"", false, 0, 0},
        {"-, 3", false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<GeoPoint> point = ReadGeoPoint(c.text);
        ASSERT_EQ(point.has_value(), c.read) << c.text;
        if (!point) continue;
        EXPECT_DOUBLE_EQ(point->latitude, c.latitude) << c.text;
        EXPECT_DOUBLE_EQ(point->longitude, c.longitude) << c.text;
    }
}

// The columns a table's lines may be taken by, each value counted once whatever its case.
TEST(TableReader, ColumnsLinesMayBeTakenBy) {
    using Counts = std::vector<std::pair<std::string, int>>;
    std::string many = "Frequency,Name,Status\n";
    for (int k = 0; k <= int(kMaxColumnValues); ++k)
        many += "146." + std::to_string(k) + ",A,S" + std::to_string(k) + "\n";
    const struct {
        const char* name;
        std::string table;
        std::vector<std::string> columns; // the choice columns' headers
        Counts firstCounts;               // the first one's values
        bool many;
    } cases[] = {
        {"RadioReference: the service tag beside the alpha tag",
         "Frequency,License,Type,Tone,Alpha Tag,Description,Mode,Tag\n"
         "155.1,KA1,BM,,SO Disp,Dispatch,FM,Law Dispatch\n"
         "154.4,KA2,BM,,FD Disp,Fire,FM,Fire Dispatch\n"
         "155.2,KA1,BM,,SO Tac,Tactical,FM,law dispatch\n"
         "121.5,,,,Guard,,AM,Aircraft\n",
         {"Tag"},
         {{"Law Dispatch", 2}, {"Fire Dispatch", 1}, {"Aircraft", 1}},
         false},
        {"RepeaterBook: use and status",
         "Output Freq,Call,Use,Status,Lat,Long\n"
         "447.575,W0ABC,OPEN,On-air,39.9,-105.5\n"
         "146.94,K0XYZ,CLOSED,On-air,40.0,-105.2\n"
         "147.06,N0Q,OPEN,,40.1,-105.3\n",
         {"Use", "Status"},
         {{"OPEN", 2}, {"CLOSED", 1}},
         false},
        {"the only name column is the tag", "Frequency,Tag\n146.52,CALL\n", {}, {}, false},
        {"too many values to choose from", many, {"Status"}, {}, true},
    };
    for (const auto& c : cases) {
        const TableReading whole = Reading(c.table);
        // The same read a piece at a time, as the dialog and de120 read a file.
        const TableReading streamed = ReadTableText(c.table, nullptr, std::nullopt).reading;
        for (const TableReading* r : {&whole, &streamed}) {
            std::vector<std::string> columns;
            for (const ColumnValues& v : r->choices)
                columns.push_back(v.name);
            EXPECT_EQ(columns, c.columns) << c.name;
            if (r->choices.empty()) continue;
            Counts counts;
            for (const ColumnValues::Value& v : r->choices[0].values)
                counts.emplace_back(v.text, v.lines);
            EXPECT_EQ(counts, c.firstCounts) << c.name;
            EXPECT_EQ(r->choices[0].many, c.many) << c.name;
        }
    }
}

// Which import a table goes to, by its header alone: the own layout's columns in the own order,
// CHIRP's, or else the mapping (whatever the first column is called).
TEST(TableReader, OwnLayoutOnlyForItsOwnHeader) {
    enum Route { Own, Chirp, Mapping };
    const struct {
        std::string header;
        Route route;
    } cases[] = {
        {"Ch,MHz,Mode,Pref,Label", Own},
        {" ch , mhz ,MODE, pref,label", Own},
        {"\xEF\xBB\xBF"
         "Ch,MHz,Mode,Pref,Label",
         Own},
        {"Channel,Frequency,Mode,Preferred,Name", Own}, // the same columns named so
        {"Ch,MHz (MHz),Mode,Pref,Label,Comment", Own},
        {"Location,Name,Frequency,Duplex,Offset,Mode", Chirp},
        {"Channel;Name;Frequency;Mode;Comment", Mapping},
        {"Channel,Name,Frequency,Mode,Comment", Mapping},
        {"Ch,Name,Frequency,Mode,Comment", Mapping},
        {"Ch;MHz;Mode;Pref;Label", Mapping}, // the own import splits at commas only
        {"Ch,MHz,Mode", Mapping},
        // With tabs, as a spreadsheet saves it as text: the own import reads it with commas.
        {"Channel\tFrequency\tMode\tPref\tName", Own},
        {"Ch\tMHz\tMode\tPref\tLabel", Own},
        {"Ch\tName\tFrequency\tMode\tComment", Mapping},
        {"Frequency,Name,Mode", Mapping},
        {"Name,Comment", Mapping}, // no frequency column: the mapping says so
    };
    for (const auto& c : cases) {
        const std::string text = c.header + "\r\n1,146.52,NFM,,A\r\n";
        const ChannelTable table = ReadChannelTable(text);
        const Route route = IsOtherTable(text, table)                   ? Mapping
                            : DetectCsvLayout(text) == CsvLayout::Chirp ? Chirp
                                                                        : Own;
        EXPECT_EQ(route, c.route) << c.header;
    }
    // A text with no header at all is the own import's to tell.
    EXPECT_FALSE(IsOtherTable("", ReadChannelTable("")));
    EXPECT_FALSE(IsOtherTable("\r\n\r\n", ReadChannelTable("\r\n\r\n")));
}

// The whole file's decoded text, as the table import reads it.
bool OtherTableOfWhole(const std::string& bytes) {
    const std::string text = DecodeCsvText(bytes);
    return IsOtherTable(text, ReadChannelTable(text));
}

// What decides whether a list is another table lies in its first records; the decoding, which
// the whole file decides, matters only where the header holds more than ASCII. Every start of
// each file either tells the whole file's answer or nothing, and the whole file always tells it.
TEST(TableReader, AFilesStartTellsWhetherItIsAnotherTable) {
    const std::string nbsp = "\xC2\xA0", bom = "\xEF\xBB\xBF";
    enum class Asks { Never, Sometimes, Either };
    const struct {
        const char* what;
        std::string bytes;
        Asks asks = Asks::Never; // the rest of the file looked at for some start of it
    } files[] = {
        {"own layout", "Ch,MHz,Mode,Pref,Label\r\n1,146.52000,NFM,p,\"CALL\"\r\n"},
        {"own layout with a mark", bom + "Ch,MHz,Mode,Pref,Label\r\n1,146.52,NFM,,\"A\"\r\n"},
        {"CHIRP layout", "Location,Name,Frequency,Duplex\n0,CALL,146.520000,\n1,B,147.0,\n"},
        {"another table", "Frequency;Alpha Tag;Mode\n146,520;CALL;FM\n147,000;B;FM\n"},
        {"another table, header alone", "Frequency,Name\r\n"},
        {"blank lines first", "\r\n\r\nFrequency\tName\n146.52\tCALL\n"},
        {"a quoted header over two lines", "\"Fre\nquency\",\"Na,me\"\n146.52,A\n1,2\n"},
        {"a quoted name holding the whole header",
         "\"Frequency\nName\",Mode\n146.52,FM\n147.0,FM\n"},
        {"no frequency column", "Name,Mode\nA,FM\nB,AM\n"},
        // The CHIRP reader, which splits at commas only, reads a quote over lines that the table
        // reader takes as a plain character of a field.
        {"a first record longer for the CHIRP reader",
         "Freq;x,\"y\n146;A\n147;B\n\",Location,Frequency\n1;C\n"},
        // Decoded, the no-break space is dropped around the name; as it stands, half of it stays
        // and the header is not the own layout's.
        {"UTF-8 throughout",
         "Ch,MHz" + nbsp + ",Mode,Pref,Label\n1,146.52,NFM,,Caf\xC3\xA9\n2,147.0,NFM,,B\n",
         Asks::Sometimes},
        {"the same, a byte further on not UTF-8",
         "Ch,MHz" + nbsp + ",Mode,Pref,Label\n1,146.52,NFM,,Caf\xC3\xA9\n2,147.0,NFM,,B\xFF\n",
         Asks::Sometimes},
        {"a mark, then not UTF-8 further on", bom + "Ch,MHz\n1,146.52\n2,147\xE9\n"},
        {"a character cut by the start", "Frequency,N\xC3\xA9me\n146.52,A\n147.0,B\n",
         Asks::Either},
    };
    for (const auto& file : files) {
        const bool whole = OtherTableOfWhole(file.bytes);
        const bool utf8 = DecodeCsvText(file.bytes) != file.bytes ||
                          std::all_of(file.bytes.begin(), file.bytes.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        int asked = 0;
        for (std::size_t cut = 0; cut <= file.bytes.size(); ++cut) {
            const bool all = cut == file.bytes.size();
            const std::optional<bool> told =
                OtherTableFromHead(std::string_view(file.bytes).substr(0, cut), all, [&] {
                    ++asked;
                    return std::optional<bool>(utf8);
                });
            if (all) {
                ASSERT_TRUE(told.has_value()) << file.what;
            }
            if (told) {
                EXPECT_EQ(*told, whole) << file.what << ", the first " << cut << " bytes";
            }
        }
        // Only a header whose decoding changes the answer needs the rest of the file looked at.
        if (file.asks == Asks::Never) {
            EXPECT_EQ(asked, 0) << file.what;
        } else if (file.asks == Asks::Sometimes) {
            EXPECT_GT(asked, 0) << file.what;
        }
    }
    // The two files that differ only after their header differ in the answer.
    EXPECT_FALSE(OtherTableOfWhole(files[10].bytes));
    EXPECT_TRUE(OtherTableOfWhole(files[11].bytes));
    // And the CHIRP header further on makes that file no other table.
    EXPECT_FALSE(OtherTableOfWhole(files[9].bytes));
    // A file the question cannot be answered for (unreadable meanwhile) tells nothing.
    EXPECT_FALSE(OtherTableFromHead(std::string_view(files[11].bytes).substr(0, 20), false,
                                    [] { return std::optional<bool>(); }));
}

TEST(ImportPlan, FirstEmptyChannelAndSummary) {
    Image mem = EmptyImage();
    SetChannel(mem, 1, "146.52", "NFM", "CALL");
    SetChannel(mem, 2, "146.55", "NFM", "B");
    SetChannel(mem, 4, "146.58", "NFM", "D");
    const TableReading r =
        Reading("Frequency,Name,Mode\n446.1,A,FM\n851.0125,X,P25\n446.2,B,FM\n851.5,Y,DMR\n");
    const ImportPlan plan = PlanImport(mem, r, {});
    EXPECT_EQ(plan.firstRow, 3);
    ASSERT_EQ(plan.channels.size(), 2u);
    EXPECT_EQ(plan.channels[0].row, 3);
    EXPECT_FALSE(plan.channels[0].replacesInUse);
    EXPECT_EQ(plan.channels[1].row, 4);
    EXPECT_TRUE(plan.channels[1].replacesInUse);
    ASSERT_EQ(plan.notes.size(), 4u);
    EXPECT_EQ(plan.notes[1].fate, LineFate::Mode);
    EXPECT_EQ(plan.notes[3].fate, LineFate::Mode);
    EXPECT_EQ(plan.notes[2].row, 4);
    EXPECT_EQ(ImportSummaryLines(plan, "list.csv", false),
              std::vector<std::string>(
                  {"Will import 2 channels from list.csv into Bank 0 - 2 to Bank 0 - 3; 1 "
                   "channel in use will be replaced.",
                   "2 lines skipped: modes the VR-120 cannot receive: P25, DMR"}));
    Image after = mem;
    EXPECT_EQ(ApplyImport(plan, after), std::vector<int>({3, 4}));
    EXPECT_EQ(GetMemFreq(after, 0, 2), "446.10000");
    EXPECT_EQ(GetMemTag(after, 0, 3), "B2"); // Bank 0 - 1 holds a B already
    EXPECT_EQ(GetMode(after, 0, 3), "NFM");
    EXPECT_EQ(GetMemFreq(after, 0, 0), "146.52000"); // untouched
    EXPECT_EQ(ImportSummaryLines(plan, "list.csv", true).front(),
              "Imported 2 channels from list.csv into Bank 0 - 2 to Bank 0 - 3; 1 channel in "
              "use was replaced.");
}

TEST(ImportPlan, HeldFrequencySkipKeepReplace) {
    Image mem = EmptyImage();
    SetChannel(mem, 10, "146.52", "NFM", "OLD");
    const TableReading r = Reading("Frequency,Name\n146.52,NEW\n446.1,A\n446.1,A2\n");
    struct Case {
        HeldFrequency d;
        std::vector<int> rows;
        std::vector<std::string> tags;
        int skipped;
    };
    const Case cases[] = {
        {HeldFrequency::Skip, {1}, {"A"}, 2}, // the table's own repeat too
        {HeldFrequency::Keep, {1, 2, 3}, {"NEW", "A", "A2"}, 0},
        {HeldFrequency::Replace, {10, 1}, {"NEW", "A2"}, 0}, // the repeat replaces row 1's line
    };
    for (const Case& c : cases) {
        ImportOptions o;
        o.held = c.d;
        const ImportPlan plan = PlanImport(mem, r, o);
        std::vector<int> rows;
        std::vector<std::string> tags;
        for (const PlannedChannel& p : plan.channels) {
            rows.push_back(p.row);
            tags.push_back(p.channel.tag);
        }
        EXPECT_EQ(rows, c.rows) << static_cast<int>(c.d);
        EXPECT_EQ(tags, c.tags) << static_cast<int>(c.d);
        EXPECT_EQ(plan.heldSkipped, c.skipped) << static_cast<int>(c.d);
        ASSERT_EQ(plan.notes.size(), 3u);
        if (c.d == HeldFrequency::Skip) {
            EXPECT_EQ(plan.notes[0].fate, LineFate::Duplicate);
            EXPECT_EQ(plan.notes[0].row, 10);
            EXPECT_EQ(plan.notes[2].fate, LineFate::Duplicate); // of line 2, now in row 1
            EXPECT_EQ(plan.notes[2].row, 1);
        }
    }
}

TEST(ImportPlan, FirstRowChosenLinesAndNoRoom) {
    const Image mem = EmptyImage();
    const TableReading r = Reading("Frequency\n1.1\n1.2\n1.3\n1.4\n");
    ImportOptions o;
    o.firstRow = 639;
    o.chosen = {true, false, true, true};
    const ImportPlan plan = PlanImport(mem, r, o);
    ASSERT_EQ(plan.channels.size(), 2u);
    EXPECT_EQ(plan.channels[0].row, 639);
    EXPECT_EQ(plan.channels[1].channel.freq, "1.30000");
    EXPECT_EQ(plan.noRoom, 1);
    EXPECT_EQ(plan.notChosen, 1);
    ASSERT_EQ(plan.notes.size(), 4u);
    EXPECT_EQ(plan.notes[0].row, 639);
    EXPECT_EQ(plan.notes[1].fate, LineFate::NotChosen);
    EXPECT_EQ(plan.notes[2].row, 640);
    EXPECT_EQ(plan.notes[3].fate, LineFate::NoRoom);
    const std::vector<std::string> lines = ImportSummaryLines(plan, "t.csv", true);
    EXPECT_EQ(lines[1], "1 line skipped: no channel left after Bank 9 - 63");
    EXPECT_EQ(lines[2], "1 line left out by choice");
}

// When nothing can be imported the lines say why, each reason counted.
TEST(ImportPlan, NothingImportedSaysWhy) {
    const Image mem = EmptyImage();
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"every line without a frequency",
         "Channel;Name;Frequency;Mode;Comment\n1;A;;FM;x\n2;B;n/a;FM;y\n3;C;1300;FM;z\n",
         {"Nothing to import from t.csv.", "3 lines skipped: no frequency the VR-120 can tune"}},
        {"no frequency column",
         "Name;Comment\nA;x\nB;y\n",
         {"Nothing to import from t.csv.",
          "2 lines skipped: no column of the table holds the frequency"}},
        {"header alone",
         "Frequency,Name\r\n",
         {"Nothing to import from t.csv.", "The table has no lines under its header."}},
        {"modes and frequencies",
         "Frequency,Mode\n851.0125,P25\n870,FM\n",
         {"Nothing to import from t.csv.", "1 line skipped: modes the VR-120 cannot receive: P25",
          "1 line skipped: no frequency the VR-120 can tune"}},
    };
    for (const auto& c : cases) {
        const ImportPlan plan = PlanImport(mem, Reading(c.text), {});
        EXPECT_TRUE(plan.channels.empty()) << c.what;
        EXPECT_EQ(ImportSummaryLines(plan, "t.csv", false), c.lines) << c.what;
    }
    const ImportPlan none = PlanImport(mem, Reading("Frequency\n\n"), {});
    EXPECT_EQ(ImportSummaryLines(none, "t.csv", true).front(), "Nothing imported from t.csv.");
}

// A RepeaterBook export: the mixed-mode repeaters are taken in their analog mode, a repeater
// with no analog mode is left out, each named in the plan.
TEST(ImportPlan, MixedModesNoModesAndModesNamed) {
    const Image mem = EmptyImage();
    const ImportPlan plan = PlanImport(mem,
                                       Reading("Output Freq,Call,Modes\n"
                                               "147.06,W1A,FM DMR\n"
                                               "147.09,W1B,FM/D-STAR\n"
                                               "147.12,W1C,DMR\n"
                                               "147.15,W1D,N/A\n"
                                               "147.18,W1E,Wobble\n"
                                               "147.21,W1F,FM DMR\n"
                                               "147.24,W1G,YSF\n"),
                                       {});
    ASSERT_EQ(plan.channels.size(), 4u);
    EXPECT_EQ(plan.channels[0].channel.mode, "NFM");
    EXPECT_EQ(plan.channels[2].channel.mode, "NFM"); // the band's mode
    EXPECT_EQ(plan.channels[2].channel.modeSource, TableMode::None);
    EXPECT_EQ(ImportSummaryLines(plan, "rb.csv", false),
              std::vector<std::string>(
                  {"Will import 4 channels from rb.csv into Bank 0 - 0 to Bank 0 - 3.",
                   "3 lines of mixed modes taken in their analog mode: FM DMR, FM/D-STAR",
                   "1 line without a mode takes its band's mode",
                   "2 lines skipped: modes the VR-120 cannot receive: DMR, YSF",
                   "1 line skipped: mode not known: Wobble"}));
}

// Made tags are unique within the image (a digit at the end), the user's are taken as given.
TEST(ImportPlan, TagsUniqueWithinTheImage) {
    Image mem = EmptyImage();
    SetChannel(mem, 1, "146.52", "NFM", "FIRE");
    SetChannel(mem, 2, "146.55", "NFM", "RPT");
    const TableReading r = Reading("Frequency,Name\n"
                                   "154.1,Fire\n"    // FIRE is in Bank 0 - 0
                                   "154.2,Fire\n"    // and now FIRE2
                                   "154.3,Rpt\n"     // RPT is in Bank 0 - 1, replaced below
                                   "154.4,Hilltop\n" // HILLTP, then HILLT2 for the next
                                   "154.5,Hill top\n"
                                   "154.6,\n");
    const struct {
        const char* what;
        int firstRow;
        std::vector<std::optional<std::string>> tags;
        std::vector<std::string> made;
    } cases[] = {
        {"after the channels in use", 0, {}, {"FIRE2", "FIRE3", "RPT2", "HILLTP", "HILLT2", ""}},
        {"over the channel holding RPT", 2, {}, {"FIRE2", "FIRE3", "RPT", "HILLTP", "HILLT2", ""}},
        {"the user's tags as given",
         0,
         {std::string("FIRE"), std::nullopt, std::string("X"), std::nullopt, std::nullopt,
          std::string("EMPTY")},
         {"FIRE", "FIRE2", "X", "HILLTP", "HILLT2", "EMPTY"}},
    };
    for (const auto& c : cases) {
        ImportOptions o;
        o.firstRow = c.firstRow;
        o.tags = c.tags;
        const ImportPlan plan = PlanImport(mem, r, o);
        std::vector<std::string> made;
        for (const PlannedChannel& p : plan.channels)
            made.push_back(p.channel.tag);
        EXPECT_EQ(made, c.made) << c.what;
        ASSERT_EQ(plan.notes.size(), 6u) << c.what;
        for (std::size_t i = 0; i < plan.notes.size(); ++i)
            EXPECT_EQ(plan.notes[i].tag, c.made[i]) << c.what << ", line " << i;
    }
}

TEST(ImportPlan, FullImageHasNoRoom) {
    Image mem = EmptyImage();
    for (int row = 1; row <= 640; ++row)
        SetChannel(mem, row, "440." + std::to_string(row), "NFM", "X");
    const ImportPlan plan = PlanImport(mem, Reading("Frequency\n146.52\n"), {});
    EXPECT_EQ(plan.firstRow, 0);
    EXPECT_TRUE(plan.channels.empty());
    EXPECT_EQ(plan.noRoom, 1);
}

} // namespace
} // namespace de120
