#include "tables/list_file.h"

#include "base/error_codes.h"
#include "files/image_file.h"
#include "tables/channel_table.h"
#include "tables/table_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

namespace de120 {

namespace {

// The first line is looked at up to this length; a longer one is no header of the own layout.
constexpr std::size_t kHeaderBytes = 64u * 1024u;

bool TabbedOwnLayout(std::string_view firstLine) {
    const ChannelTable table = ReadChannelTable(firstLine);
    return table.separator == '\t' && IsOwnLayoutHeader(table);
}

} // namespace

struct SpreadsheetListSource::State {
    bool begun = false; // the encoding is known
    std::string start;  // the first bytes, until the encoding is known
    std::optional<TableTextDecoder> utf16;
    bool decided = false; // whether the tabs are rewritten is known
    bool tabs = false;
    std::string head; // the text up to the first line end, until that is decided
    bool ended = false;
    std::vector<char> buffer; // the file's bytes as read
    std::string out;          // text ready to be read, from outPos
    std::size_t outPos = 0;
    // The rewriting of a tab-separated line: the field it is in, and its quotes.
    int field = 0;
    bool atStart = true, quoted = false, quoteSeen = false;

    void put(char c) { out.push_back(field == 1 && c == ',' ? '.' : c); }

    void rewrite(std::string_view text) {
        for (const char c : text) {
            if (c == '\r' || c == '\n') {
                // A line end ends the record, quoted or not: a stray quote never joins lines.
                out.push_back(c);
                field = 0;
                atStart = true;
                quoted = quoteSeen = false;
                continue;
            }
            if (quoteSeen) {
                quoteSeen = false;
                if (c == '"') { // a doubled quote inside quotes
                    put(c);
                    continue;
                }
                quoted = false;
            }
            if (quoted) {
                if (c == '"')
                    quoteSeen = true;
                else
                    put(c);
                continue;
            }
            if (c == '\t') {
                out.push_back(',');
                ++field;
                atStart = true;
                continue;
            }
            if (c == '"' && atStart) {
                quoted = true;
                atStart = false;
                continue;
            }
            atStart = false;
            put(c);
        }
    }

    void emit(std::string_view text) {
        if (tabs)
            rewrite(text);
        else
            out.append(text);
    }

    // The next bytes of the file (end: there are no more).
    void take(std::string_view bytes, bool end) {
        if (!begun) {
            start.append(bytes);
            if (start.size() < 2 && !end) return;
            begun = true;
            if (start.starts_with("\xFF\xFE"))
                utf16.emplace(TableEncoding::Utf16LE, TableTextDecoder::Output::Utf8);
            if (start.starts_with("\xFE\xFF"))
                utf16.emplace(TableEncoding::Utf16BE, TableTextDecoder::Output::Utf8);
            const std::string first = std::move(start);
            start.clear();
            take(first, end);
            return;
        }
        std::string decoded;
        std::string_view text = bytes;
        if (utf16) {
            utf16->add(bytes, decoded);
            if (end) utf16->finish(decoded);
            text = decoded;
        }
        if (decided) {
            emit(text);
            return;
        }
        head.append(text);
        const std::size_t lineEnd = head.find_first_of("\r\n");
        if (lineEnd == std::string::npos && head.size() <= kHeaderBytes && !end) return;
        decided = true;
        tabs = (lineEnd != std::string::npos || end) && TabbedOwnLayout(head.substr(0, lineEnd));
        const std::string all = std::move(head);
        head.clear();
        emit(all);
    }
};

SpreadsheetListSource::SpreadsheetListSource(CsvByteSource& source, std::size_t chunk)
    : source_(source), chunk_(std::max<std::size_t>(chunk, 1)), state_(std::make_unique<State>()) {}

SpreadsheetListSource::~SpreadsheetListSource() = default;

std::size_t SpreadsheetListSource::read(char* to, std::size_t max) {
    State& s = *state_;
    s.out.erase(0, s.outPos); // what was read before
    s.outPos = 0;
    while (s.out.size() < max && !s.ended) {
        s.buffer.resize(chunk_);
        const std::size_t n = source_.read(s.buffer.data(), s.buffer.size());
        if (n == 0) s.ended = true;
        s.take(std::string_view(s.buffer.data(), n), n == 0);
    }
    const std::size_t n = std::min(max, s.out.size());
    std::copy_n(s.out.data(), n, to);
    s.outPos = n;
    return n;
}

bool SpreadsheetListSource::restart() {
    state_ = std::make_unique<State>();
    return source_.restart();
}

namespace {

class FileListSource : public CsvByteSource {
  public:
    explicit FileListSource(std::FILE* f) : f_(f) {}
    ~FileListSource() override { std::fclose(f_); }
    FileListSource(const FileListSource&) = delete;
    FileListSource& operator=(const FileListSource&) = delete;
    std::size_t read(char* to, std::size_t max) override {
        const std::size_t n = std::fread(to, 1, max, f_);
        if (n < max && std::ferror(f_)) failed_ = true;
        return n;
    }
    bool restart() override { return std::fseek(f_, 0, SEEK_SET) == 0; }
    bool failed() const { return failed_; }

  private:
    std::FILE* f_;
    bool failed_ = false;
};

class BytesListSource : public CsvByteSource {
  public:
    BytesListSource(std::string_view bytes, std::size_t chunk) : bytes_(bytes), chunk_(chunk) {}
    std::size_t read(char* to, std::size_t max) override {
        const std::size_t n = std::min({max, chunk_, bytes_.size() - pos_});
        std::copy_n(bytes_.data() + pos_, n, to);
        pos_ += n;
        return n;
    }
    bool restart() override {
        pos_ = 0;
        return true;
    }

  private:
    std::string_view bytes_;
    std::size_t chunk_;
    std::size_t pos_ = 0;
};

} // namespace

Result<CsvList> ReadListFile(const std::string& path, int firstRow) {
    // The checks and messages of every read (no folder, FIFO or device), then the file itself.
    if (auto checked = ReadFileBytes(path, 0); !checked) return checked.error();
    std::FILE* f = OpenFile(path, "rb");
    if (!f) {
        const std::error_code ec(errno ? errno : EACCES, std::generic_category());
        return FileErrorFrom(ec, path);
    }
    FileListSource file(f);
    SpreadsheetListSource source(file);
    CsvList list = StreamCsvList(source, firstRow);
    if (file.failed()) return PathError(kErrDeviceIO, path);
    return list;
}

CsvList ReadListBytes(std::string_view bytes, int firstRow, std::size_t chunk) {
    BytesListSource file(bytes, std::max<std::size_t>(chunk, 1));
    SpreadsheetListSource source(file, chunk);
    return StreamCsvList(source, firstRow, chunk);
}

} // namespace de120
