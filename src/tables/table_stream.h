// Channel tables of any size, read a piece at a time: the file's bytes decoded as they come,
// its records parsed as ReadChannelTable parses them, each turned into a channel, and only the
// channels an import can use kept (an image has 640 channels; the others are counted). However
// large the file, or however long one of its lines, a few pieces, one record and a few thousand
// channels are held at once, and the plan is the one the whole table would give.
#pragma once

#include "files/file_error.h"
#include "image/image.h"
#include "tables/channel_table.h"
#include "tables/table_text.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace de120 {

// The longest record held; a longer one is read over to its line's end and counted as a line
// without a frequency (a channel table has no such line).
inline constexpr std::size_t kMaxTableRecordBytes = 1024u * 1024u;

// Records of decoded text given a piece at a time, as ReadChannelTable reads the whole: the
// separator from the first line, blank lines dropped; the first record is the header.
class TableRecordReader {
  public:
    struct Record {
        std::vector<std::string> fields; // empty for a record too long to hold
        int line = 0;                    // its first line in the text (the first is 1)
    };
    using Sink = std::function<void(Record&)>;

    explicit TableRecordReader(Sink sink, std::size_t maxRecord = kMaxTableRecordBytes)
        : sink_(std::move(sink)), max_(maxRecord) {}
    void add(std::string_view text);
    void finish();
    char separator() const { return separator_; }

  private:
    void process(bool end);
    bool skipLongRecord(bool end);
    Sink sink_;
    std::size_t max_;
    std::string pending_; // text from the start of the record not yet read
    std::size_t pos_ = 0; // where that record starts in pending_
    int line_ = 1;
    char separator_ = ',';
    bool started_ = false; // the byte-order mark and the separator are known
    bool skipping_ = false, dropLineFeed_ = false;
    int skipLine_ = 0;
    Record record_;
};

// Keeps the channels of a table's lines that an import into mem can use, whatever the options:
// every line while there are few; then, of the usable lines, the first of each new frequency
// while fewer than twice the image's channels have been kept, and for the frequencies already
// kept or held by the image, the last line of each with a count; the rest only counted. Without
// an image every line is kept.
class TableCandidates {
  public:
    static constexpr int kKeptUsable = 2 * 640;   // usable lines kept one by one
    static constexpr int kKeptUnusable = 2000;    // unusable lines kept one by one
    static constexpr int kKeptFrequencies = 1280; // new frequencies kept after that

    TableCandidates(const Image* mem, TableReading& reading);
    void add(TableChannel channel);

  private:
    const Image* mem_;
    TableReading& reading_;
    std::unordered_set<std::string> held_;             // the image's frequencies
    std::unordered_set<std::string> kept_;             // the kept lines' frequencies
    std::unordered_map<std::string, std::size_t> rep_; // frequency -> its entry in rest.repeats
    int usable_ = 0, unusable_ = 0, newFrequencies_ = 0;
};

// What a table file (or text) holds.
struct TableFile {
    ChannelTable table;     // separator, decimal comma, header, encoding, the first five rows
    bool otherTable = true; // false: the header is the own layout's or CHIRP's
    TableReading reading;
};

// The file's bytes a piece at a time (the same as CsvByteSource).
class TableByteSource {
  public:
    virtual ~TableByteSource() = default;
    virtual std::size_t read(char* to, std::size_t max) = 0; // 0 at the end or on failure
};

// Reads a table from source in the given encoding: its records, with columns (nothing: those
// FindColumns finds in its header) into channels, kept for an import into mem (nullptr: every
// line kept).
// The filter leaves lines out as it says; with a point, the kept lines are nearest first.
TableFile StreamTable(TableByteSource& source, TableEncoding encoding, const Image* mem,
                      const std::optional<TableColumns>& columns, const TableFilter& filter = {},
                      std::size_t chunk = 256 * 1024);

// The same for decoded text (pasted), and for the file at path, its encoding told from its first
// bytes and whether it is UTF-8 throughout (read once more for that). A missing, unreadable or
// irregular file fails with the program's error form.
TableFile ReadTableText(std::string_view text, const Image* mem,
                        const std::optional<TableColumns>& columns, const TableFilter& filter = {});
Result<TableFile> ReadTableFile(const std::string& path, const Image* mem,
                                const std::optional<TableColumns>& columns,
                                const TableFilter& filter = {});

} // namespace de120
