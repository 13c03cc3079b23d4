// Channel tables from anywhere: CSV, TSV or semicolon files and text pasted from a web page's
// table, with a header line naming the columns (database exports, club lists, spreadsheets).
// The reader finds the columns by their names and turns each line into a channel as the
// receiver can store it, or says why it cannot.
#pragma once

#include "tables/table_text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace de120 {

enum class FreqUnit { MHz, kHz, Hz };

// The column of each field, -1 when the table has none.
struct TableColumns {
    int frequency = -1;
    int tag = -1;
    int mode = -1;
    int pref = -1;
    int latitude = -1, longitude = -1; // decimal degrees
};

// Which lines of a table to take: only those whose column (by its header name, case and blanks
// aside) holds one of the values, only those within a distance of a point (nearest first).
struct TableFilter {
    std::string column; // empty: every line
    std::vector<std::string> values;
    bool near = false;
    double latitude = 0, longitude = 0, withinKm = 0;
};

// The great-circle distance between two points in decimal degrees, in km.
double DistanceKm(double lat1, double lon1, double lat2, double lon2);

// A point typed as decimal degrees, latitude then longitude: "39.96, -105.51", "39.96 -105.51",
// or with decimal commas "47,66; 9,17" (the same in every locale). Nothing when the text is not
// two such numbers, or they are beyond -90..90 and -180..180.
struct GeoPoint {
    double latitude = 0, longitude = 0;
};
std::optional<GeoPoint> ReadGeoPoint(std::string_view text);
// One decimal number ("39.96", "-105.5"), written with a point, the same in every locale.
std::optional<double> ReadDecimal(std::string_view text);

// A value of a filter column as TableFilter compares it: ASCII case, blanks and a bracketed part
// aside ("Law Dispatch" and "law dispatch" are one value).
std::string TableValueKey(std::string_view value);

// A column lines may be taken by (a service, a use, a tag), with its values and how many lines
// hold each.
struct ColumnValues {
    int column = -1;
    std::string name; // its header
    struct Value {
        std::string text; // as the first line holding it writes it
        int lines = 0;
    };
    std::vector<Value> values; // in the order first met, values alike (TableValueKey) as one
    bool many = false;         // more than kMaxColumnValues different values: not a choice
};
inline constexpr std::size_t kMaxColumnValues = 60;

// The columns of a table whose values lines may be taken by, in this order: "Use", "Service",
// "Tag", "Category", "Status" (ASCII case, blanks and a bracketed unit aside), none of them the
// given columns' tag, frequency or mode column.
std::vector<int> ChoiceColumns(const std::vector<std::string>& header, const TableColumns& columns);

// Counts the values of the choice columns line by line.
class ColumnValueCounter {
  public:
    ColumnValueCounter(const std::vector<std::string>& header, const TableColumns& columns);
    void add(const std::vector<std::string>& row);
    std::vector<ColumnValues> take();

  private:
    std::vector<ColumnValues> columns_;
    std::vector<std::unordered_map<std::string, std::size_t>> index_; // key -> its value
};

struct ChannelTable {
    char separator = ',';      // ',', ';' or '\t': the first of them in the header line
    bool decimalComma = false; // numbers written 146,520 (a ';' table)
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;   // each data line's fields, blank lines dropped
    std::vector<int> lineNumbers;                 // each row's line in the text (the header is 1)
    TableEncoding encoding = TableEncoding::Text; // what the text was decoded from (the caller's)
};

// Reads decoded text. Fields may be double-quoted as RFC 4180 writes them (a quoted field may
// hold separators, doubled quotes and line breaks); lines end at CR LF, CR or LF; blanks around
// fields are dropped. The separator is the first ',', ';' or tab of the text's first line.
ChannelTable ReadChannelTable(std::string_view text);
// The pieces of it: the separator of a text's first line, and one record at i, its fields put
// into fields (i and line, the text's line number, moved past it). True when a line end ended
// the record and nothing more of it can follow (a CR as the text's last byte may be half of a
// CR LF); false when the text ended first.
char TableSeparator(std::string_view firstLine);
bool ParseTableRecord(std::string_view text, std::size_t& i, char sep, int& line,
                      std::vector<std::string>& fields);

// The columns found by their header names (ASCII case and blanks ignored, a unit in brackets
// too), each the first of its names found in this order: frequency "Frequency", "Freq",
// "RX Freq", "Output", "Receive", "Frequency Output", "Output Freq", "Output Frequency",
// "Downlink", "RX Frequency"; tag "Alpha Tag", "Name", "Label", "Alpha", "Call", "Callsign",
// "Tag"; mode "Mode", "RX Mode", "Modes"; pref "Pref", "Priority", "Skip" (where "P" marks a
// preferential channel, as CHIRP writes it).
TableColumns FindColumns(const std::vector<std::string>& header);

// Whether the header is the own layout's as the export writes it (Ch,MHz,Mode,Pref,Label) or as
// other programs name the same columns: separated by commas (or by tabs, as a spreadsheet saves
// it as text: ReadListFile reads that), at least five columns, the first three
// the channel ("Ch", "Channel"), its frequency ("MHz", "Frequency", "Freq") and "Mode" (ASCII case,
// blanks and a bracketed unit ignored). A table whose columns are in any other order is another
// table, whatever its first column is called.
bool IsOwnLayoutHeader(const ChannelTable& table);

// Whether the decoded text is a table read as another table through the column mapping: it has
// a header, and that header is neither CHIRP's nor the own layout's. table is
// ReadChannelTable(text).
bool IsOtherTable(std::string_view text, const ChannelTable& table);

// The same question for a file, from its first bytes head (whole: head is the whole file), as
// IsOtherTable answers it for the whole file's decoded text: only the first records decide. How
// the file is decoded may depend on every byte of it: when that matters, fileIsUtf8 is asked
// whether DecodeCsvText takes the whole file as UTF-8 (nothing when it cannot tell). Nothing when
// head does not hold the first records whole, or fileIsUtf8 could not tell.
std::optional<bool> OtherTableFromHead(std::string_view head, bool whole,
                                       const std::function<std::optional<bool>()>& fileIsUtf8);

// The unit of a frequency column from its header: kHz or Hz when the header says so.
FreqUnit HeaderUnit(std::string_view header);

// How a line of the table becomes a channel, or why it does not.
enum class LineOutcome {
    Usable,
    NoFrequency,     // empty or not a number, or 0
    OutOfRange,      // outside what the receiver tunes (above 1299.99975 MHz)
    Blocked,         // inside a band the receiver cannot tune
    UnsupportedMode, // a digital or single-sideband mode (P25, DMR, USB, ...)
    UnknownMode,     // a mode word that names no mode known
    NotTaken,        // its filter column holds none of the values taken
    TooFar           // farther from the point than taken (or without coordinates)
};

// What a table's mode text says.
struct TableMode {
    enum Kind {
        Known,        // one of the receiver's modes
        Mixed,        // an analog mode among digital ones ("FM DMR"): the analog one
        None,         // no mode ("", "N/A", "-"): the band's mode
        Unreceivable, // only modes the receiver cannot receive
        Unknown,      // a word that names no mode known
    };
    Kind kind = Known;
    std::string mode; // "NFM", "WFM", "AM" for Known and Mixed
};

// The mode text of a table's line (case, blanks, hyphens and brackets aside): the FM words
// (FM, NFM, FMN, NBFM, "FM Narrow", "Narrow FM", "Analog", "FM (analog)") -> NFM; WFM, FMW,
// BFM, WBFM, "Wide FM" -> WFM; AM, AMN, AMW -> AM; "", "N/A", "-", "none" -> None; TETRA, CW,
// USB, LSB, SSB, DMR, P25, NXDN, D-STAR, YSF and the other digital modes -> Unreceivable; several
// mode words ("FM DMR", "FM/D-STAR", "Analog/P25") -> Mixed when one of them is analog.
TableMode ReadTableMode(std::string_view text);

struct TableChannel {
    LineOutcome outcome = LineOutcome::Usable;
    int line = 0;     // line number in the text
    std::string freq; // frequency text as the receiver stores it ("146.52000")
    std::string mode; // "NFM", "WFM", "AM"
    bool pref = false;
    std::string tag;                               // at most six characters the receiver shows
    std::string sourceMode;                        // the mode as the table writes it
    TableMode::Kind modeSource = TableMode::Known; // Mixed: the analog part; None: the band's
    double km = -1; // the distance from the filter's point, -1 when not asked or not known
    // Where the line says it is (its Lat and Long columns), when it does.
    bool located = false;
    double latitude = 0, longitude = 0;
};

// The lines of a long table that are not kept one by one (see TableCandidates): what the plan
// needs of them.
struct TableRest {
    int lines = 0; // how many
    // Those that cannot be imported, by why.
    int noFrequency = 0, outOfRange = 0, blocked = 0, unsupportedMode = 0, unknownMode = 0;
    int notTaken = 0, tooFar = 0;
    std::vector<std::string> unreceivableNames, unknownNames; // their modes, the first few
    // Usable lines whose frequency a kept line or the image holds: the last of each and how many.
    struct Repeat {
        TableChannel last;
        int count = 0;
    };
    std::vector<Repeat> repeats;
    int beyond = 0; // usable lines of other frequencies, after more than the image can take
};

struct TableReading {
    FreqUnit unit = FreqUnit::MHz;
    bool frequencyColumn = false;                 // the columns named one for the frequency
    bool modeColumn = false;                      // and one for the mode
    TableEncoding encoding = TableEncoding::Text; // the table's
    int lines = 0;                                // the table's rows
    std::vector<TableChannel> channels;           // one per table row kept, usable or not
    TableRest rest;                               // the rows not kept
    TableFilter filter;                           // the filter the lines were read with
    bool filterColumnFound = false;               // its column is in the table
    bool coordinates = false;                     // the table has Lat and Long columns
    std::vector<ColumnValues> choices; // its columns lines may be taken by, every line counted
};

// Every row of the table as a channel, with the given columns (FindColumns, or the user's).
// A line without a mode takes the band plan's mode for its frequency. A tag whose name is
// written in another script is made from the first other name column of the line in Latin
// letters (Name, Alpha Tag, Call, Location, a column called English, Latin or Romaji, ...),
// else from the frequency in the digits a tag shows ("146.52" -> "14652").
TableReading ReadTableChannels(const ChannelTable& table, const TableColumns& columns);

// The same a row at a time: the reading's columns and unit (start), then each row's channel.
class TableRowReader {
  public:
    TableRowReader(const ChannelTable& table, const TableColumns& columns,
                   const TableFilter& filter = {});
    void start(TableReading& reading, TableEncoding encoding) const;
    TableChannel read(const std::vector<std::string>& row, int line) const;

  private:
    TableColumns columns_;
    bool decimalComma_ = false;
    bool frequencyColumn_ = false, modeColumn_ = false;
    FreqUnit unit_ = FreqUnit::MHz;
    std::vector<int> nameColumns_;
    TableFilter filter_;
    int filterColumn_ = -1;
    std::vector<std::string> filterKeys_;
};

// The receiver's mode for a table's mode text (ReadTableMode's, Known or Mixed); empty for any
// other.
std::string MapTableMode(std::string_view mode);

// A tag as a user makes one from a name: upper case, the letters the receiver lacks written as
// it can show them ("Überlingen" -> UBERLINGEN, "ß" -> SS, "é" -> E), other signs dropped; then,
// only as far as needed to fit six characters, the blanks between words dropped, the signs
// between them, then vowels from the end (never the first letter of a word) when that makes it
// fit: "Relais Berg" -> RLSBRG, "Kanal 12" -> KANL12; else the start is kept, with a number that
// ends the name: "Überlingen" -> UBERLI, "Fire Disp 12" -> FIRE12.
std::string TableTag(std::string_view text);
// The last steps alone, on text of the characters a tag shows.
std::string FitTag(std::string text);

// A frequency field in MHz as written in the table (decimal comma or point, thousands marks),
// in the given unit; 0 when it holds no number.
double TableFrequencyMHz(std::string_view field, bool decimalComma, FreqUnit unit);

} // namespace de120
