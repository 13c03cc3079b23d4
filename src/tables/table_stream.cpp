/*
 * Turns a table's bytes into the channels an import can use, in one pass and without holding the
 * whole text. StreamTable drives it: each piece from a TableByteSource goes through
 * TableTextDecoder into TableRecordReader, whose sink takes the first record as the header and
 * passes later ones through TableRowReader to TableCandidates, which keeps a channel or only
 * counts it. The header has to come first, since the row reader, the value counter and the
 * candidates are set up when it arrives. The text and file entry points differ in their source,
 * their encoding and their checks for failure.
 */
#include "tables/table_stream.h"

#include "base/error_codes.h"
#include "files/csv_format.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/number_value.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace de120 {

namespace {

constexpr std::size_t kHeadBytes = 64u * 1024u; // the start of the text the layout is told from
constexpr std::size_t kNamesKept = 6;           // mode names kept for the plan to name

// The first six different names stay, in the order met; a seventh is dropped, so a table full of
// odd modes cannot grow the list.
void AddModeName(std::vector<std::string>& names, const std::string& mode) {
    if (names.size() < kNamesKept && std::find(names.begin(), names.end(), mode) == names.end())
        names.push_back(mode);
}

} // namespace

void TableRecordReader::add(std::string_view text) {
    pending_.append(text);
    process(false);
}

// Needed after the last add: a last line without a line break waits in pending_ until this call.
void TableRecordReader::finish() {
    process(true);
}

// Takes the whole records pending_ holds and leaves the rest for the next piece. pos_ and line_
// move only past a finished record, so a cut one is parsed again from its start: "a,b" and then
// "c\n" give nothing on the first call, and the fields a and bc on the second.
void TableRecordReader::process(bool end) {
    if (!started_) {
        // A byte-order mark dropped; the separator from the first line, once it is there.
        if (pending_.size() < 3 && !end && std::string_view("\xEF\xBB\xBF").starts_with(pending_))
            return;
        if (std::string_view(pending_).starts_with("\xEF\xBB\xBF")) pending_.erase(0, 3);
        const std::size_t stop = pending_.find_first_of(",;\t\r\n");
        // A first line longer than max_ stops the wait, so pending_ stays bounded even in a file
        // without a separator or line break.
        if (stop == std::string::npos && !end && pending_.size() <= max_) return;
        separator_ = TableSeparator(pending_);
        started_ = true;
    }
    for (;;) {
        if (skipping_) {
            if (!skipLongRecord(end)) break;
            continue;
        }
        if (dropLineFeed_) {
            // The flag is kept until a character arrives; otherwise a CR LF split between two
            // pieces would count as two lines.
            if (pos_ >= pending_.size() && !end) break;
            if (pos_ < pending_.size() && pending_[pos_] == '\n') ++pos_;
            dropLineFeed_ = false;
        }
        if (pos_ >= pending_.size()) break;
        std::size_t i = pos_;
        int line = line_;
        const bool ended = ParseTableRecord(pending_, i, separator_, line, record_.fields);
        if (!ended && !end) {
            // Not whole yet: more text completes it, unless it is longer than can be held.
            if (pending_.size() - pos_ > max_) {
                // pos_ stays at the record's start, so the skip ends at its first line break, even
                // one inside quotes. A quote left open costs that one line, and the text held
                // after it is parsed as records again.
                skipping_ = true;
                skipLine_ = line_;
                continue;
            }
            break;
        }
        record_.line = line_;
        // Gets the same empty fields as a record read over, so a large piece does not let through
        // what small pieces would refuse.
        if (i - pos_ > max_) record_.fields.clear(); // too long, though whole
        pos_ = i;
        line_ = line;
        // line_ has moved on already, so later line numbers still match the text. A record too
        // long has no fields at all, rather than one empty field, and still reaches the sink.
        if (record_.fields.size() == 1 && record_.fields[0].empty()) continue; // a blank line
        sink_(record_);
    }
    // One erase per call, not per record: the text left over is moved once per piece.
    pending_.erase(0, pos_);
    pos_ = 0;
}

// Reads over a record too long to hold, to the end of its first line; true once that ended.
bool TableRecordReader::skipLongRecord(bool end) {
    const std::size_t k = pending_.find_first_of("\r\n", pos_);
    if (k == std::string::npos) {
        pending_.clear();
        pos_ = 0;
        if (!end) return false;
    } else {
        std::size_t after = k + 1;
        if (pending_[k] == '\r') {
            if (after < pending_.size()) {
                if (pending_[after] == '\n') ++after;
            } else {
                dropLineFeed_ = true; // the LF of a CR LF may come with the next piece
            }
        }
        pos_ = after;
    }
    skipping_ = false;
    record_.fields.clear();
    record_.line = skipLine_;
    line_ = skipLine_ + 1;
    sink_(record_);
    // False when the text ended without a line break, though the record was reported: process has
    // nothing left to read.
    return k != std::string::npos;
}

TableCandidates::TableCandidates(const Image* mem, TableReading& reading)
    : mem_(mem), reading_(reading) {
    if (!mem_) return;
    for (int row = 1; row <= kChannels; ++row) {
        std::string freq = GetMemFreq(*mem_, RowBank(row), RowMemnumber(row));
        // Frequencies are matched as text, in the form GetMemFreq gives; a row whose value is 0
        // holds none.
        if (NumberValue(freq) != 0) held_.insert(std::move(freq));
    }
}

void TableCandidates::add(TableChannel ch) {
    ++reading_.lines;
    if (!mem_) {
        reading_.channels.push_back(std::move(ch));
        return;
    }
    TableRest& rest = reading_.rest;
    if (ch.outcome != LineOutcome::Usable) {
        if (unusable_ < kKeptUnusable) {
            ++unusable_;
            reading_.channels.push_back(std::move(ch));
            return;
        }
        ++rest.lines;
        switch (ch.outcome) {
        case LineOutcome::OutOfRange:
            ++rest.outOfRange;
            break;
        case LineOutcome::Blocked:
            ++rest.blocked;
            break;
        case LineOutcome::UnsupportedMode:
            ++rest.unsupportedMode;
            AddModeName(rest.unreceivableNames, ch.sourceMode);
            break;
        case LineOutcome::UnknownMode:
            ++rest.unknownMode;
            AddModeName(rest.unknownNames, ch.sourceMode);
            break;
        case LineOutcome::NotTaken:
            ++rest.notTaken;
            break;
        case LineOutcome::TooFar:
            ++rest.tooFar;
            break;
        default:
            ++rest.noFrequency;
            break;
        }
        return;
    }
    if (usable_ < kKeptUsable) {
        ++usable_;
        // Must come before the move, which may leave ch.freq empty.
        kept_.insert(ch.freq);
        reading_.channels.push_back(std::move(ch));
        return;
    }
    const bool known = held_.count(ch.freq) > 0 || kept_.count(ch.freq) > 0;
    if (!known && newFrequencies_ < kKeptFrequencies) {
        ++newFrequencies_;
        kept_.insert(ch.freq);
        reading_.channels.push_back(std::move(ch));
        return;
    }
    ++rest.lines;
    if (!known) {
        ++rest.beyond;
        return;
    }
    // The index is the size before the entry is added, so it names the entry appended next. An
    // index stays right when repeats grows, where a pointer would not.
    const auto [at, added] = rep_.try_emplace(ch.freq, rest.repeats.size());
    if (added) rest.repeats.emplace_back();
    TableRest::Repeat& repeat = rest.repeats[at->second];
    // Later lines overwrite earlier ones: three more lines of one frequency leave a single entry
    // with the third line and a count of 3.
    repeat.last = std::move(ch);
    ++repeat.count;
}

TableFile StreamTable(TableByteSource& source, TableEncoding encoding, const Image* mem,
                      const std::optional<TableColumns>& columns, const TableFilter& filter,
                      std::size_t chunk) {
    TableFile file;
    file.table.encoding = encoding;
    std::optional<TableRowReader> rows;
    std::optional<TableCandidates> candidates;
    std::optional<ColumnValueCounter> counter; // the values of the columns lines may be taken by
    std::string head;                          // the start of the text, for the layout
    bool haveHeader = false;
    TableRecordReader* records = nullptr;
    // Runs only inside reader.add and reader.finish, by which time records points at the reader.
    TableRecordReader reader([&](TableRecordReader::Record& r) {
        if (!haveHeader) {
            haveHeader = true;
            file.table.header = std::move(r.fields);
            file.table.separator = records->separator();
            file.table.decimalComma = file.table.separator == ';';
            file.otherTable = file.table.header.empty() || IsOtherTable(head, file.table);
            const TableColumns used = columns ? *columns : FindColumns(file.table.header);
            rows.emplace(file.table, used, filter);
            rows->start(file.reading, encoding);
            counter.emplace(file.table.header, used);
            candidates.emplace(mem, file.reading);
            return;
        }
        if (!file.otherTable) return;
        if (file.table.rows.size() < 5) { // to show the table as it is
            file.table.rows.push_back(r.fields);
            file.table.lineNumbers.push_back(r.line);
        }
        counter->add(r.fields);
        candidates->add(rows->read(r.fields, r.line));
    });
    records = &reader;
    TableTextDecoder decoder(encoding);
    // At least 16 bytes, because a chunk of 0 would make the first read return 0 and pass for the
    // end.
    std::vector<char> buffer(std::max<std::size_t>(chunk, 16));
    std::string decoded;
    for (;;) {
        const std::size_t n = source.read(buffer.data(), buffer.size());
        decoded.clear();
        if (n == 0)
            decoder.finish(decoded);
        else
            decoder.add(std::string_view(buffer.data(), n), decoded);
        // Filled before the reader gets the text, as the sink looks at head while add runs.
        if (head.size() < kHeadBytes)
            head.append(std::string_view(decoded).substr(0, kHeadBytes - head.size()));
        reader.add(decoded);
        if (haveHeader && !file.otherTable) return file; // the own import reads it
        if (n == 0) break;
    }
    reader.finish();
    // With no record at all, rows->start has not run, so the encoding is noted here.
    if (!haveHeader) file.reading.encoding = encoding;
    if (counter) file.reading.choices = counter->take();
    if (filter.near) {
        // Nearest first; the lines left out after them.
        std::stable_sort(file.reading.channels.begin(), file.reading.channels.end(),
                         [](const TableChannel& a, const TableChannel& b) {
                             const bool inA = a.outcome != LineOutcome::TooFar &&
                                              a.outcome != LineOutcome::NotTaken;
                             const bool inB = b.outcome != LineOutcome::TooFar &&
                                              b.outcome != LineOutcome::NotTaken;
                             // Lines at 12 km, too far, and 5 km come out as 5 km, 12 km, too far.
                             // Two left-out lines compare equal, and the stable sort keeps them in
                             // file order.
                             if (inA != inB) return inA;
                             return inA && a.km < b.km;
                         });
    }
    return file;
}

namespace {

class TextSource : public TableByteSource {
  public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::size_t read(char* to, std::size_t max) override {
        const std::size_t n = std::min(max, text_.size());
        std::copy_n(text_.data(), n, to);
        text_.remove_prefix(n);
        return n;
    }

  private:
    std::string_view text_;
};

// Owns the open file and closes it; a copy would close it a second time.
class FileTableSource : public TableByteSource {
  public:
    explicit FileTableSource(std::FILE* f) : f_(f) {}
    ~FileTableSource() override { std::fclose(f_); }
    FileTableSource(const FileTableSource&) = delete;
    FileTableSource& operator=(const FileTableSource&) = delete;
    std::size_t read(char* to, std::size_t max) override {
        const std::size_t n = std::fread(to, 1, max, f_);
        // A short read means the end or an error, and StreamTable sees both as 0 in the end, so
        // the error is remembered here.
        if (n < max && std::ferror(f_)) failed_ = true;
        return n;
    }
    bool failed() const { return failed_; }

  private:
    std::FILE* f_;
    bool failed_ = false;
};

} // namespace

TableFile ReadTableText(std::string_view text, const Image* mem,
                        const std::optional<TableColumns>& columns, const TableFilter& filter) {
    // Text tells the decoder to pass the characters through as they are.
    TextSource source(text);
    return StreamTable(source, TableEncoding::Text, mem, columns, filter);
}

Result<TableFile> ReadTableFile(const std::string& path, const Image* mem,
                                const std::optional<TableColumns>& columns,
                                const TableFilter& filter) {
    // The checks and messages of every read (no folder, FIFO or device), then the file itself.
    if (auto checked = ReadFileBytes(path, 0); !checked) return checked.error();
    const Result<std::string> start = ReadFileBytes(path, 4);
    if (!start) return start.error();
    // If the UTF-8 check itself fails, the file counts as not UTF-8.
    const TableEncoding encoding =
        TableEncodingOf(*start, [&path] { return CsvFileIsUtf8(path).value_or(false); });
    std::FILE* f = OpenFile(path, "rb");
    if (!f) {
        // An errno of 0 would make an error code that means success, hence the fallback.
        const std::error_code ec(errno ? errno : EACCES, std::generic_category());
        return FileErrorFrom(ec, path);
    }
    FileTableSource source(f);
    TableFile file = StreamTable(source, encoding, mem, columns, filter);
    // Asked after the whole read: a table cut short by a read error is dropped, not returned as if
    // complete.
    if (source.failed()) return PathError(kErrDeviceIO, path);
    return file;
}

} // namespace de120
