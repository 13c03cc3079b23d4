#include "files/csv_format.h"

#include "files/chirp_csv.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "image/freq_rules.h"
#include "image/number_value.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fs = std::filesystem;

namespace de120 {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A cell text as one CSV field: a line break inside would split the channel's line, so it is
// written as a blank instead. Cells never hold one in normal use.
void AppendField(std::string& out, const std::string& cell) {
    for (char c : cell)
        out.push_back(c == '\r' || c == '\n' ? ' ' : c);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Length of the UTF-8 sequence at s[i] and its code point, or 0 when it is not a valid,
// shortest-form sequence of a Unicode scalar value.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    std::size_t len;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (s.size() - i < len) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// The number value of a plain decimal text of at most 15 digits ("146.52000"), computed as the
// digits over a power of ten: both exact in a double, so the one division gives the correctly
// rounded value NumberValue gives. False for any other text (blanks, sign, exponent, more
// digits), which then takes NumberValue.
bool PlainDecimalValue(std::string_view text, double& value) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // The digits before the point, then those after it; the count is checked once at the end
    // (digits beyond 19 wrap around, but such a text is refused then anyway).
    std::uint64_t digits = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto isDigit = [&](std::size_t k) { return text[k] >= '0' && text[k] <= '9'; };
    for (; i < n && isDigit(i); ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    const std::size_t whole = i;
    std::size_t decimals = 0;
    if (i < n && text[i] == '.') {
        for (++i; i < n && isDigit(i); ++i)
            digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        decimals = i - whole - 1;
    }
    const std::size_t count = whole + decimals;
    if (i != n || count == 0 || count > 15) return false;
    value = static_cast<double>(digits) / kPowers[decimals];
    return true;
}

// Whether CheckBlocked would move the frequency text (its value lies inside a blocked range).
bool InBlockedBand(std::string_view freq) {
    double value;
    if (!PlainDecimalValue(freq, value)) value = NumberValue(freq);
    // Every blocked range lies within 338.999 and 894 (most frequencies are outside).
    if (!(value > 338.999 && value < 894)) return false;
    double lower, upper;
    return InBlockedRange(value, lower, upper);
}

// What a usable line sets, as views into the text.
struct LineView {
    int row = 0;
    std::string_view freq, mode, tag;
    bool pref = false;
};

// The channel number field's row when it is one to three decimal digits (blanks around them
// allowed): row = B * 64 + M + 1 as CsvChannelRow computes it, B the first of the three digits
// (padded with "0") and M the last two; 0 for any other field.
int ChannelFieldRow(std::string_view field) {
    while (!field.empty() && IsBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back()))
        field.remove_suffix(1);
    if (field.empty() || field.size() > 3) return 0;
    int digits[3] = {0, 0, 0};
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9') return 0;
        digits[3 - field.size() + i] = field[i] - '0';
    }
    return digits[0] * 64 + digits[1] * 10 + digits[2] + 1;
}

// A line's five fields (the first four commas; the fifth field runs to the next comma); false
// for a line of fewer.
bool ParseFields(std::string_view line, const std::size_t* commas, std::size_t commaCount,
                 LineView& out) {
    if (commaCount < 4) return false; // includes the empty line
    const auto field = [&](std::size_t k) {
        const std::size_t from = k == 0 ? 0 : commas[k - 1] + 1;
        const std::size_t to = k < commaCount ? commas[k] : line.size();
        return line.substr(from, to - from);
    };
    const int row = ChannelFieldRow(field(0));
    if (row < 1 || row > kGridRows - 1) return false;

    std::string_view label = field(4);
    if (label == "\"") return false;
    if (label.size() >= 2 && label.front() == '"' && label.back() == '"')
        label = label.substr(1, label.size() - 2);

    // A frequency in a blocked band is skipped, not moved.
    const std::string_view freq = field(1);
    if (InBlockedBand(freq)) return false;

    out.row = row;
    out.freq = freq;
    out.mode = field(2);
    out.pref = field(3) == "p";
    out.tag = label.substr(0, 6);
    return true;
}

} // namespace

namespace {

// Scans the line that starts at pos for its first five commas (as offsets in the line) and its
// end: the offset of the CR or LF that ends it, or size. Sixteen or eight bytes at a time where
// it can: a mask marks each comma, CR and LF among them, taken in order.
std::size_t ScanLine(const char* data, std::size_t pos, std::size_t size, std::size_t* commas,
                     std::size_t& commaCount) {
    commaCount = 0;
    std::size_t i = pos;
#if defined(__SSE2__)
    // Sixteen bytes at a time: one bit of a mask for each.
    const __m128i comma = _mm_set1_epi8(','), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf));
        auto stops =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, comma), ends)));
        for (; stops != 0; stops &= stops - 1) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(stops));
            if (data[at] != ',') return at;
            if (commaCount < 5) commas[commaCount++] = at - pos;
        }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull, kLows = 0x7F7F7F7F7F7F7F7Full;
        // The high bit of each byte of x that is not c.
        const auto other = [](std::uint64_t x, unsigned char c) {
            const std::uint64_t v = x ^ (kOnes * c);
            return ((v & kLows) + kLows) | v;
        };
        for (; i + 8 <= size; i += 8) {
            std::uint64_t x;
            std::memcpy(&x, data + i, 8);
            const std::uint64_t others = other(x, ',') & other(x, '\r') & other(x, '\n');
            std::uint64_t stops = ~(others | kLows);
            for (; stops != 0; stops &= stops - 1) {
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(stops) / 8);
                if (data[at] != ',') return at;
                if (commaCount < 5) commas[commaCount++] = at - pos;
            }
        }
    }
    for (; i < size; ++i) {
        const char c = data[i];
        if (c == ',') {
            if (commaCount < 5) commas[commaCount++] = i - pos;
        } else if (c == '\r' || c == '\n') {
            return i;
        }
    }
    return size;
}

} // namespace

void ParseCsvLines(std::string_view text, CsvList& list) {
    // A row's last line wins: each row's latest usable line is kept and made into a channel once,
    // at the end, in the order the rows first appear.
    std::array<std::string_view, kGridRows> latest{};
    std::array<int, kGridRows> lines{};
    std::vector<int> order;
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t pos = 0;
    std::size_t commas[5];
    std::size_t commaCount = 0;
    LineView view;
    while (pos < size) {
        // One pass over the line: its first five commas and its end.
        const std::size_t end = ScanLine(data, pos, size, commas, commaCount);
        const std::string_view line(data + pos, end - pos);
        if (end >= size)
            pos = size;
        else
            pos = end + (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? 2 : 1);
        if (!ParseFields(line, commas, commaCount, view)) {
            ++list.skipped;
            continue;
        }
        const auto row = static_cast<std::size_t>(view.row);
        if (lines[row]++ == 0) order.push_back(view.row);
        latest[row] = line; // the line alone: copying its fields for every line costs more
    }
    CsvChannel ch;
    for (const int row : order) {
        const std::string_view line = latest[static_cast<std::size_t>(row)];
        ScanLine(line.data(), 0, line.size(), commas, commaCount);
        ParseFields(line, commas, commaCount, view);
        ch.row = row;
        ch.freq.assign(view.freq);
        ch.mode.assign(view.mode);
        ch.pref = view.pref ? "On" : "Off";
        ch.tag.assign(view.tag);
        list.keep(ch);
        list.imported += lines[static_cast<std::size_t>(row)] - 1;
    }
}

namespace {} // namespace

int CsvChannelNumber(int row) {
    return RowBank(row) * 100 + RowMemnumber(row);
}

std::string ExportCsvText(const GridData& grid) {
    std::string out;
    out.reserve(64 + 40 * static_cast<std::size_t>(grid.rowCount()));
    out.append(kCsvHeader).append(kCsvLineEnd);
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string& freq = grid.cell(r, ColFreq);
        if (NumberValue(freq) == 0) continue;
        out.append(std::to_string(CsvChannelNumber(r))).push_back(',');
        AppendField(out, freq);
        out.push_back(',');
        AppendField(out, grid.cell(r, ColMode));
        out.push_back(',');
        if (grid.cell(r, ColPref) == "On") out.push_back('p');
        out.append(",\"");
        AppendField(out, grid.cell(r, ColTag));
        out.push_back('"');
        out.append(kCsvLineEnd);
    }
    return out;
}

int CsvChannelRow(std::string& Ch) {
    if (Ch.size() < 3) Ch.insert(0, 3 - Ch.size(), '0');
    const double B = NumberValue(std::string_view(Ch).substr(0, 1));
    const double M = NumberValue(std::string_view(Ch).substr(Ch.size() - 2));
    // B is one character and M two, so the sum stays far inside the 16-bit range.
    return static_cast<int>(std::nearbyint(B * 64 + M + 1));
}

std::string DecodeCsvText(std::string_view bytes) {
    std::string text(bytes);
    DecodeCsvTextInPlace(text);
    return text;
}

void DecodeCsvTextInPlace(std::string& bytes) {
    const std::size_t start =
        std::string_view(bytes).substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0;
    // Checked whole first, so a file that turns out not to be UTF-8 is returned untouched.
    for (std::size_t i = start; i < bytes.size();) {
        char32_t cp;
        const std::size_t len = Utf8Sequence(bytes, i, cp);
        if (len == 0) return; // not UTF-8: single-byte text as it stands
        i += len;
    }
    std::size_t out = 0;
    for (std::size_t i = start; i < bytes.size();) {
        char32_t cp;
        const std::size_t len = Utf8Sequence(bytes, i, cp);
        bytes[out++] = cp <= 0xFF ? static_cast<char>(cp) : '?';
        i += len;
    }
    bytes.resize(out);
}

void CsvList::keep(CsvChannel channel) {
    ++imported;
    if (rowEntry_.empty()) rowEntry_.assign(kGridRows, -1);
    int& index = rowEntry_[static_cast<std::size_t>(channel.row)];
    if (index < 0) {
        index = static_cast<int>(channels.size());
        channels.push_back(std::move(channel));
    } else {
        channels[static_cast<std::size_t>(index)] = std::move(channel);
    }
}

std::size_t CsvHeaderLength(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) return text.size();
    return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

CsvList ParseCsvList(std::string_view text) {
    CsvList list;
    ParseCsvLines(text.substr(CsvHeaderLength(text)), list);
    return list;
}

namespace {

// The length the UTF-8 lead byte announces, 0 for a byte that cannot lead.
std::size_t Utf8LeadLength(unsigned char b0) {
    if (b0 < 0x80) return 1;
    if ((b0 & 0xE0) == 0xC0) return 2;
    if ((b0 & 0xF0) == 0xE0) return 3;
    if ((b0 & 0xF8) == 0xF0) return 4;
    return 0;
}

// The first byte at or after i that is not ASCII, eight at a time where it can.
std::size_t SkipAscii(std::string_view s, std::size_t i) {
    while (i + 8 <= s.size()) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        if (word & 0x8080808080808080ull) break;
        i += 8;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

// The length of the complete sequences at the start of s (a sequence cut by the end is left);
// false when a byte is not UTF-8.
bool CompleteUtf8(std::string_view s, std::size_t& complete, bool& beyondAscii) {
    std::size_t i = 0;
    for (;;) {
        const std::size_t next = SkipAscii(s, i);
        i = next;
        if (i >= s.size()) break;
        beyondAscii = true;
        const std::size_t want = Utf8LeadLength(static_cast<unsigned char>(s[i]));
        if (want == 0) return false;
        if (s.size() - i < want) break; // completed by the next piece
        char32_t cp;
        if (Utf8Sequence(s, i, cp) == 0) return false;
        i += want;
    }
    complete = i;
    return true;
}

// Splits decoded text into the pieces the layouts parse, holding what is not yet whole.
class CsvStreamParser {
  public:
    explicit CsvStreamParser(int firstRow) : chirp_(firstRow) {}

    void add(std::string_view text) {
        pending_.append(text);
        process(false);
    }
    CsvList finish() {
        process(true);
        return std::move(list_);
    }

  private:
    enum class Layout { Unknown, Own, Chirp };

    void process(bool end) {
        if (layout_ == Layout::Unknown && !decideLayout(end)) return;
        if (layout_ == Layout::Own)
            processOwn(end);
        else
            processChirp(end);
    }

    // The layout from the first record, once it is whole (or too long, or the text ended).
    bool decideLayout(bool end) {
        scanChirp(end);
        if (cut_ == 0 && !end && pending_.size() <= kMaxCsvRecordBytes) return false;
        layout_ = DetectCsvLayout(pending_) == CsvLayout::Chirp ? Layout::Chirp : Layout::Own;
        // Own lines end at any line end, quotes or not: start again from the first byte.
        if (layout_ == Layout::Own) scanPos_ = cut_ = 0, quoted_ = false, atStart_ = true;
        return true;
    }

    // Own layout: lines end at CR LF, a lone CR or a lone LF.
    void processOwn(bool end) {
        for (;;) {
            if (skipping_) {
                if (!skipLongLine(end)) return;
                continue;
            }
            std::size_t cut = end ? pending_.size() : LineCut(pending_, lineScanned_);
            lineScanned_ = pending_.size();
            if (!header_) {
                const std::size_t h = CsvHeaderLength(pending_);
                const bool whole =
                    end || (h < pending_.size() || (h > 0 && pending_[h - 1] == '\n'));
                if (!whole || h > cut) {
                    if (pending_.size() > kMaxCsvRecordBytes) startSkipping();
                    return;
                }
                header_ = true;
                pending_.erase(0, h);
                cut -= h;
                lineScanned_ = 0;
            }
            if (cut > 0) {
                ParseCsvLines(std::string_view(pending_).substr(0, cut), list_);
                pending_.erase(0, cut);
                lineScanned_ = pending_.size(); // what is left holds no line end but a last CR
            }
            if (end || pending_.size() <= kMaxCsvRecordBytes) return;
            startSkipping();
        }
    }

    // After the last line end whose line is certainly over: a CR at the very end may be the
    // first half of a CR LF.
    // Bytes before from (less one, for a CR that ended the text then) hold no line end.
    static std::size_t LineCut(std::string_view t, std::size_t from) {
        const std::size_t low = from > 0 ? from - 1 : 0;
        for (std::size_t k = t.size(); k-- > low;) {
            if (t[k] == '\n') return k + 1;
            if (t[k] == '\r' && k + 1 < t.size()) return k + 1;
        }
        return 0;
    }

    void startSkipping() {
        skipping_ = true;
        pending_.clear();
        scanPos_ = cut_ = lineScanned_ = 0;
    }

    // Drops the rest of a line too long to hold; true once the line has ended.
    bool skipLongLine(bool end) {
        if (dropLineFeed_ && !pending_.empty()) {
            dropLineFeed_ = false;
            if (pending_[0] == '\n') pending_.erase(0, 1);
        }
        const std::size_t k = pending_.find_first_of("\r\n");
        if (k == std::string::npos) {
            pending_.clear();
            if (!end) return false;
            endLongRecord();
            return false;
        }
        std::size_t after = k + 1;
        if (pending_[k] == '\r') {
            if (after < pending_.size()) {
                if (pending_[after] == '\n') ++after;
            } else {
                dropLineFeed_ = true;
            }
        }
        pending_.erase(0, after);
        endLongRecord();
        return true;
    }

    void endLongRecord() {
        skipping_ = false;
        if (layout_ == Layout::Chirp) {
            chirp_.skipRecord(list_);
        } else if (!header_) {
            header_ = true;
        } else {
            ++list_.skipped;
        }
    }

    // CHIRP layout: records end at a line end outside quotes, as DelimitedReader reads them.
    void processChirp(bool end) {
        for (;;) {
            if (skipping_) {
                if (!skipLongChirpRecord(end)) return;
                continue;
            }
            scanChirp(end);
            const std::size_t cut = end ? pending_.size() : cut_;
            if (cut > 0) {
                chirp_.parse(std::string_view(pending_).substr(0, cut), list_);
                pending_.erase(0, cut);
                scanPos_ -= std::min(scanPos_, cut);
                cut_ = 0;
            }
            if (end || pending_.size() <= kMaxCsvRecordBytes) return;
            // A record longer than can be held: read over to its end.
            skipping_ = true;
            pending_.erase(0, scanPos_);
            scanPos_ = 0;
        }
    }

    // Scans pending_ from scanPos_ with the reader's rules; cut_ is after the last whole record.
    // Stops before a byte whose meaning the next one decides (a quote inside quotes, a CR),
    // unless the text has ended.
    bool scanChirp(bool end, bool stopAtFirst = false) {
        const std::string_view t = pending_;
        std::size_t i = scanPos_;
        bool recordEnded = false;
        while (i < t.size()) {
            const char c = t[i];
            if (quoted_) {
                if (c == '"') {
                    if (i + 1 >= t.size() && !end) break;
                    if (i + 1 < t.size() && t[i + 1] == '"')
                        ++i;
                    else
                        quoted_ = false;
                }
                ++i;
                continue;
            }
            if (c == '"' && atStart_) {
                quoted_ = true;
                atStart_ = false;
            } else if (c == ',') {
                atStart_ = true;
            } else if (c == '\r' || c == '\n') {
                if (c == '\r') {
                    if (i + 1 >= t.size() && !end) break;
                    if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
                }
                cut_ = i + 1;
                atStart_ = true;
                recordEnded = true;
                if (stopAtFirst || layout_ == Layout::Unknown) {
                    scanPos_ = i + 1;
                    return true; // the first record is whole
                }
            } else {
                atStart_ = false;
            }
            ++i;
        }
        scanPos_ = i;
        return recordEnded;
    }

    // Reads over the rest of a record too long to hold; true once it has ended.
    bool skipLongChirpRecord(bool end) {
        cut_ = 0;
        const bool ended = scanChirp(end, true);
        if (ended) {
            pending_.erase(0, cut_);
            scanPos_ -= std::min(scanPos_, cut_);
            cut_ = 0;
            endLongRecord();
            return true;
        }
        pending_.erase(0, scanPos_);
        scanPos_ = 0;
        if (end) {
            pending_.clear();
            endLongRecord();
        }
        return false;
    }

    Layout layout_ = Layout::Unknown;
    ChirpListParser chirp_;
    CsvList list_;
    std::string pending_;     // decoded text not yet parsed, from a record's start
    std::size_t scanPos_ = 0; // pending_ scanned up to here (CHIRP layout)
    std::size_t cut_ = 0;     // after the last whole record in pending_ (CHIRP layout)
    bool quoted_ = false, atStart_ = true;
    bool header_ = false;   // own layout: the header line is dropped
    bool skipping_ = false; // reading over a record too long to hold
    bool dropLineFeed_ = false;
    std::size_t lineScanned_ = 0; // own layout: pending_ holds no line end before this (less one)
};

class FileSource : public CsvByteSource {
  public:
    explicit FileSource(std::FILE* f) : f_(f) {}
    ~FileSource() override { std::fclose(f_); }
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

} // namespace

namespace {

// The text of source read as UTF-8 in pieces of the buffer's size: the byte-order mark at its
// start dropped, each run of whole characters handed to take(run, beyondAscii) as it is read (a
// character cut by a piece's end goes with the next). False as soon as a byte is not UTF-8, or
// when the text ends inside a character. A failed read ends the text; the caller asks the
// source whether one failed.
template <class Take> bool ReadUtf8(CsvByteSource& source, std::vector<char>& buffer, Take take) {
    std::size_t carried = 0;
    bool first = true;
    for (;;) {
        const std::size_t n = source.read(buffer.data() + carried, buffer.size() - carried);
        std::string_view piece(buffer.data(), carried + n);
        if (first) {
            if (piece.size() < kUtf8Bom.size() && n > 0) {
                carried = piece.size(); // too short yet to tell a byte-order mark
                continue;
            }
            first = false;
            if (piece.starts_with(kUtf8Bom)) piece.remove_prefix(kUtf8Bom.size());
        }
        std::size_t complete = 0;
        bool beyondAscii = false;
        if (!CompleteUtf8(piece, complete, beyondAscii)) return false;
        // At the end, a sequence still cut is not UTF-8.
        if (n == 0 && complete != piece.size()) return false;
        take(piece.substr(0, complete), beyondAscii);
        if (n == 0) return true;
        carried = piece.size() - complete;
        std::memmove(buffer.data(), piece.data() + complete, carried);
    }
}

// One pass over the source, the text read as UTF-8 (a byte-order mark dropped) or as it stands.
// Nothing when it was read as UTF-8 and a byte turned out not to be: the whole text is then
// single-byte text and must be read again as it stands.
std::optional<CsvList> StreamPass(CsvByteSource& source, int firstRow, std::vector<char>& buffer,
                                  bool utf8) {
    CsvStreamParser parser(firstRow);
    if (!utf8) {
        while (const std::size_t n = source.read(buffer.data(), buffer.size()))
            parser.add(std::string_view(buffer.data(), n));
        return parser.finish();
    }
    std::string decoded;
    const bool read = ReadUtf8(source, buffer, [&](std::string_view run, bool beyondAscii) {
        if (!beyondAscii) {
            parser.add(run);
            return;
        }
        // Each character as its single-byte code, "?" when it has none (as DecodeCsvText).
        decoded.clear();
        for (std::size_t i = 0; i < run.size();) {
            const std::size_t ascii = std::min(SkipAscii(run, i), run.size());
            decoded.append(run.substr(i, ascii - i));
            i = ascii;
            if (i >= run.size()) break;
            char32_t cp;
            const std::size_t len = Utf8Sequence(run, i, cp);
            decoded.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
            i += len;
        }
        parser.add(decoded);
    });
    if (!read) return std::nullopt;
    return parser.finish();
}

} // namespace

CsvList StreamCsvList(CsvByteSource& source, int firstRow, std::size_t chunk) {
    std::vector<char> buffer(std::max<std::size_t>(chunk, 8));
    // Read as UTF-8 while it is; the first byte that is not makes it single-byte text, read
    // again from its start (so only such a file is read twice).
    if (std::optional<CsvList> list = StreamPass(source, firstRow, buffer, true))
        return std::move(*list);
    if (!source.restart()) return CsvList{};
    return *StreamPass(source, firstRow, buffer, false);
}

Result<CsvList> ReadCsvListFile(const std::string& path, int firstRow) {
    // The checks and messages of every read (no folder, FIFO or device), then the file itself.
    if (auto checked = ReadFileBytes(path, 0); !checked) return checked.error();
    std::FILE* f = OpenFile(path, "rb");
    if (!f) {
        const std::error_code ec(errno ? errno : EACCES, std::generic_category());
        return FileErrorFrom(ec, path);
    }
    FileSource source(f);
    CsvList list = StreamCsvList(source, firstRow);
    if (source.failed()) return PathError(kErrDeviceIO, path);
    return list;
}

std::optional<bool> CsvFileIsUtf8(const std::string& path) {
    std::FILE* f = OpenFile(path, "rb");
    if (!f) return std::nullopt;
    FileSource source(f);
    std::vector<char> buffer(kCsvChunkBytes);
    const bool utf8 = ReadUtf8(source, buffer, [](std::string_view, bool) {});
    if (source.failed()) return std::nullopt;
    return utf8;
}

void MergeCsvList(GridData& grid, const CsvList& list) {
    grid.batch([&] {
        for (const auto& ch : list.channels) {
            grid.setCell(ch.row, ColFreq, ch.freq);
            grid.setCell(ch.row, ColMode, ch.mode);
            grid.setCell(ch.row, ColPref, ch.pref);
            grid.setCell(ch.row, ColTag, ch.tag);
        }
    });
}

Result<std::string> ReadCsvFile(const std::string& path) {
    // One byte more than allowed tells an oversized file from one of exactly the limit.
    auto data = ReadFileBytes(path, kMaxCsvBytes + 1);
    if (!data) return data;
    if (data->size() > kMaxCsvBytes)
        return PathError(kErrOutOfMemory, path,
                         "is too large for a channel list (more than " +
                             std::to_string(kMaxCsvBytes / (1024 * 1024)) + " MB)");
    return data;
}

Status ExportCsvFile(const GridData& grid, const std::string& path) {
    return WriteFileAtomically(path, ExportCsvText(grid));
}

std::string CsvImportSummary(int imported, int skipped, const std::string& fileName,
                             const Translator& tr) {
    // "%2" the skipped lines, a count of their own.
    return SayCount(tr, "CsvImport",
                    {"Imported 1 channel from %1; %2",
                     QT_TRANSLATE_N_NOOP("CsvImport", "Imported %n channels from %1; %2")},
                    imported,
                    {fileName, SayCount(tr, "CsvImport",
                                        {"1 line skipped.",
                                         QT_TRANSLATE_N_NOOP("CsvImport", "%n lines skipped.")},
                                        skipped)});
}

} // namespace de120
