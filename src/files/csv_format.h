// CSV channel lists: the four visible channel fields under a channel number, one channel a line.
//
//   Ch,MHz,Mode,Pref,Label
//   7,146.52000,NFM,p,"CALL"
//
// Texts here are single-byte (Latin-1) like every core text. Export writes the file's bytes;
// import first decodes the file's bytes (DecodeCsvText), parses every line (ParseCsvList), and
// only then merges the usable lines into the grid (MergeCsvList).
#pragma once

#include "base/core_texts.h"
#include "files/file_error.h"
#include "grid/grid_data.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace de120 {

inline constexpr std::string_view kCsvHeader = "Ch,MHz,Mode,Pref,Label";
inline constexpr std::string_view kCsvLineEnd = "\r\n";

// The channel number of a grid row 1..640: bank digit followed by the two-digit memory number,
// as a plain decimal (row 1 -> 0, row 8 -> 7, row 65 -> 100, row 640 -> 963).
int CsvChannelNumber(int row);

// The whole export text: the header and one line per channel whose frequency cell has a
// non-zero number value, in grid order, each line ending with CR LF.
std::string ExportCsvText(const GridData& grid);

// Grid row of a channel-number text. Pads Ch on the left with "0" to at least three characters
// (the caller's text is changed); row = B * 64 + M + 1 with B the number value of the first
// character and M that of the last two, rounded. "5" -> 6, "123" -> 88, "963" -> 640,
// "064" -> 65 (no range test on the memory part), "999" -> 676.
int CsvChannelRow(std::string& Ch);

// The import's text from a file's bytes. A file that is valid UTF-8 (with or without a
// byte-order mark) is decoded as UTF-8, each character without a single-byte code becoming
// "?"; any other file is single-byte text already and is returned as it is.
std::string DecodeCsvText(std::string_view bytes);
// The same, decoding in the caller's buffer instead of a copy (UTF-8 only ever shrinks).
void DecodeCsvTextInPlace(std::string& bytes);

// One usable import line: the cells it sets on its row.
struct CsvChannel {
    int row = 0;      // 1..640
    std::string freq; // column 2, as in the file
    std::string mode; // column 3, as in the file
    std::string pref; // column 4, "On" or "Off"
    std::string tag;  // column 1, at most six characters
};

struct CsvList {
    // One entry per named row, in the order the rows first appear, holding the row's last line
    // (a later line for a row wins); so the list never outgrows the grid, however long the file.
    std::vector<CsvChannel> channels;
    int imported = 0; // lines after the header that were used, repeats of a row included
    int skipped = 0;  // lines after the header that could not be used

    // Takes a usable line's channel: it replaces an earlier one for the same row.
    void keep(CsvChannel channel);

  private:
    std::vector<int> rowEntry_; // per grid row, its entry in channels, or -1
};

// Parses decoded import text. Lines end at CR LF, a lone CR or a lone LF; the first line (the
// header) is dropped whatever it holds. A line is skipped when it is empty, has fewer than five
// fields, its channel number is not one to three digits or names no row 1..640, its label
// field is a single double quote, or CheckBlocked moves its frequency (a blocked band).
CsvList ParseCsvList(std::string_view text);
// The same in pieces: the length of the header line with its line end, and the lines after it,
// each parsed as ParseCsvList parses it, added to list. Parsing a text in pieces cut after line
// ends (never between the CR and LF of one) gives the list of the whole.
std::size_t CsvHeaderLength(std::string_view text);
void ParseCsvLines(std::string_view text, CsvList& list);

// A list file's bytes, read twice: once to tell UTF-8 from single-byte text, once to parse.
class CsvByteSource {
  public:
    virtual ~CsvByteSource() = default;
    // Up to max bytes into to; 0 at the end or after a failure.
    virtual std::size_t read(char* to, std::size_t max) = 0;
    // Back to the first byte; false when that fails.
    virtual bool restart() = 0;
};

// Streaming: pieces read at a time, and the longest record held. A record longer than that is
// skipped (a channel list has no such line); nothing else differs from reading the whole file.
inline constexpr std::size_t kCsvChunkBytes = 256u * 1024u;
inline constexpr std::size_t kMaxCsvRecordBytes = 4u * 1024u * 1024u;

// The list of ParseAnyCsvList(DecodeCsvText(every byte)), read a piece at a time: whatever the
// file's size, at most a few pieces and one record are held at once.
CsvList StreamCsvList(CsvByteSource& source, int firstRow = 1, std::size_t chunk = kCsvChunkBytes);

// The import file at path streamed so. A missing, unreadable or irregular file (a folder, a
// FIFO, a device) fails with the program's error form.
Result<CsvList> ReadCsvListFile(const std::string& path, int firstRow = 1);

// Whether DecodeCsvText takes the bytes of the file at path as UTF-8, read a piece at a time;
// nothing when the file cannot be read.
std::optional<bool> CsvFileIsUtf8(const std::string& path);

// Sets columns 1 to 4 of the named rows; nothing else of the grid changes.
void MergeCsvList(GridData& grid, const CsvList& list);

// Reads a whole import file. A missing, unreadable or oversized file (more than kMaxCsvBytes)
// fails with the program's error form.
inline constexpr std::size_t kMaxCsvBytes = 64u * 1024u * 1024u;
Result<std::string> ReadCsvFile(const std::string& path);

// Writes the export text for the grid to path atomically (nothing half-written on failure).
Status ExportCsvFile(const GridData& grid, const std::string& path);

// The status-line summary of an import:
// "Imported 57 channels from list.csv; 3 lines skipped.", worded by translator (fileName in its
// encoding).
std::string CsvImportSummary(int imported, int skipped, const std::string& fileName,
                             const Translator& translator = {});

} // namespace de120
