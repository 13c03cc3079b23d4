#include "files/csv_format.h"

#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "image/freq_rules.h"
#include "image/number_value.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>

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

// The field's channel number when it is one to three decimal digits (blanks around it
// allowed), else empty.
std::string ChannelDigits(std::string_view field) {
    while (!field.empty() && IsBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back()))
        field.remove_suffix(1);
    if (field.empty() || field.size() > 3) return {};
    for (char c : field)
        if (c < '0' || c > '9') return {};
    return std::string(field);
}

// Parses one line after the header into ch; false when the line cannot be used.
bool ParseLine(std::string_view line, CsvChannel& ch) {
    std::string_view fields[5];
    std::size_t count = 0, start = 0;
    while (count < 5) {
        const std::size_t comma = line.find(',', start);
        fields[count++] =
            line.substr(start, comma == std::string_view::npos ? line.npos : comma - start);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (count < 5) return false; // includes the empty line

    std::string number = ChannelDigits(fields[0]);
    if (number.empty()) return false;
    const int row = CsvChannelRow(number);
    if (row < 1 || row > kGridRows - 1) return false;

    std::string_view label = fields[4];
    if (label == "\"") return false;
    if (label.size() >= 2 && label.front() == '"' && label.back() == '"')
        label = label.substr(1, label.size() - 2);

    // A frequency in a blocked band is skipped, not moved.
    if (CheckBlocked(fields[1]) != fields[1]) return false;

    ch.row = row;
    ch.freq.assign(fields[1]);
    ch.mode.assign(fields[2]);
    ch.pref = fields[3] == "p" ? "On" : "Off";
    ch.tag.assign(label.substr(0, 6));
    return true;
}

} // namespace

int CsvChannelNumber(int row) {
    return RowBank(row) * 100 + RowMemnumber(row);
}

std::string ExportCsvText(const GridData& grid) {
    std::string out;
    out.reserve(64 + 40 * static_cast<std::size_t>(grid.Rows()));
    out.append(kCsvHeader).append(kCsvLineEnd);
    for (int r = 1; r < grid.Rows(); ++r) {
        const std::string& freq = grid.TextMatrix(r, ColFreq);
        if (NumberValue(freq) == 0) continue;
        out.append(std::to_string(CsvChannelNumber(r))).push_back(',');
        AppendField(out, freq);
        out.push_back(',');
        AppendField(out, grid.TextMatrix(r, ColMode));
        out.push_back(',');
        if (grid.TextMatrix(r, ColPref) == "On") out.push_back('p');
        out.append(",\"");
        AppendField(out, grid.TextMatrix(r, ColTag));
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

CsvList ParseCsvList(std::string_view text) {
    CsvList list;
    bool header = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        const std::string_view line =
            text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        if (end == std::string_view::npos)
            pos = text.size();
        else
            pos =
                end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        if (header) {
            header = false;
            continue;
        }
        CsvChannel ch;
        if (!ParseLine(line, ch)) {
            ++list.skipped;
            continue;
        }
        list.keep(std::move(ch));
    }
    return list;
}

void MergeCsvList(GridData& grid, const CsvList& list) {
    grid.Batch([&] {
        for (const auto& ch : list.channels) {
            grid.SetTextMatrix(ch.row, ColFreq, ch.freq);
            grid.SetTextMatrix(ch.row, ColMode, ch.mode);
            grid.SetTextMatrix(ch.row, ColPref, ch.pref);
            grid.SetTextMatrix(ch.row, ColTag, ch.tag);
        }
    });
}

Result<std::string> ReadCsvFile(const std::string& path) {
    // One byte more than allowed tells an oversized file from one of exactly the limit.
    auto data = ReadFileBytes(path, kMaxCsvBytes + 1);
    if (!data) return data;
    if (data->size() > kMaxCsvBytes)
        return Error{kErrOutOfMemory, "Out of memory: " + path + " is too large for a channel list (more than " +
                            std::to_string(kMaxCsvBytes / (1024 * 1024)) + " MB)"};
    return data;
}

Status ExportCsvFile(const GridData& grid, const std::string& path) {
    return WriteFileAtomically(path, ExportCsvText(grid));
}

std::string CsvImportSummary(int imported, int skipped, const std::string& fileName) {
    return "Imported " + std::to_string(imported) + (imported == 1 ? " channel" : " channels") +
           " from " + fileName + "; " + std::to_string(skipped) +
           (skipped == 1 ? " line" : " lines") + " skipped.";
}

} // namespace de120
