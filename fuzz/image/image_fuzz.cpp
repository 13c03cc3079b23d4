// Fuzzes everything that reads an image: any bytes as an image file (read from the disk as Open
// reads it), then the grid rebuild, the channels' normal form on the records, the count of
// channels in use, the set-mode and search-band readers and writers, the comparison with its
// own normal form, both CSV exports read back, and the printed pages. Checks that the normal
// form on the records equals the grid's round trip and is stable, that the counts agree, that
// rewriting unedited settings changes no byte, that each export comes back unchanged, and that
// the pages are the ones the range needs.
//
// A channel's ten bytes (its record and its label) decide all it becomes, wherever it and the
// other channels are; most inputs are an earlier input with a few bytes changed. So the checks that
// go through the grid run on the input's image with only the channels not checked before in
// use (each with the channel after it, for what one line of a list can do to the next), the
// others emptied: each channel is checked once, not again with every input that carries it.
// An input with more new channels than a block (an image shifted by a byte, a short input
// repeated) has a block of them checked, from a slot its bytes choose.
#include "compare/image_compare.h"
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "files/image_file.h"
#include "fuzz_checks.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/freq_rules.h"
#include "image/normal_form.h"
#include "image/number_value.h"
#include "printing/page_layout.h"
#include "settings/limit_search.h"
#include "settings/misc_settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace de120;

namespace {

void Require(bool ok, const char* what) {
    fuzz::Require(ok, "image_fuzz", what);
}

int FixedMeasure(const std::string& text, const FontSpec& font, TextEncoding) {
    return static_cast<int>(text.size() * font.points * kTwipsPerPoint / 2);
}

const std::string& ScratchFile() {
    static const std::string path = [] {
        // In memory where the system has such a folder: the file is written for every input.
        char name[] = "/dev/shm/image_fuzz_XXXXXX";
        int fd = ::mkstemp(name);
        if (fd < 0) {
            std::snprintf(name, sizeof name, "/tmp/image_fuzz_XXXXXX");
            fd = ::mkstemp(name);
        }
        Require(fd >= 0, "no scratch file");
        ::close(fd);
        return std::string(name);
    }();
    return path;
}

// A channel's 4-byte record and 6-byte label as a 64-bit hash, never 0. (Not its slot: what a
// channel's bytes become does not depend on where it is, and the rows that say where are
// checked with every input's new channels.)
std::uint64_t ChannelKey(const Image& mem, int slot) {
    const int bank = slot / kChannelsPerBank, channel = slot % kChannelsPerBank;
    std::uint64_t h = 0xcbf29ce484222325u;
    const auto mix = [&h](std::uint8_t b) { h = (h ^ b) * 0x100000001b3u; };
    for (std::size_t i = 0; i < 4; ++i)
        mix(mem[RecordOffset(bank, channel) + i]);
    for (std::size_t i = 0; i < kTagLength; ++i)
        mix(mem[TagOffset(bank, channel) + i]);
    h ^= h >> 29;
    return h ? h : 1;
}

// The channels checked so far: a table of hashes that allocates nothing after its start (an
// input that allocates more than it frees is run again in search of a leak), forgotten all at
// once when half full, which only costs time.
class CheckedChannels {
  public:
    bool contains(std::uint64_t key) const {
        for (std::size_t i = key & kMask;; i = (i + 1) & kMask) {
            if (slots_[i] == key) return true;
            if (slots_[i] == 0) return false;
        }
    }
    void insert(std::uint64_t key) {
        if (used_ > kSize / 2) {
            std::fill(slots_.begin(), slots_.end(), 0);
            used_ = 0;
        }
        for (std::size_t i = key & kMask;; i = (i + 1) & kMask) {
            if (slots_[i] == key) return;
            if (slots_[i] == 0) {
                slots_[i] = key;
                ++used_;
                return;
            }
        }
    }

  private:
    static constexpr std::size_t kSize = std::size_t{1} << 21, kMask = kSize - 1;
    std::vector<std::uint64_t> slots_ = std::vector<std::uint64_t>(kSize, 0);
    std::size_t used_ = 0;
};

CheckedChannels& Checked() {
    static CheckedChannels checked;
    return checked;
}

// An image with every channel emptied by ClearMem.
const Image& Emptied() {
    static const Image mem = [] {
        Image m{};
        for (int b = 0; b < kBanks; ++b)
            for (int c = 0; c < kChannelsPerBank; ++c)
                ClearMem(m, b, c);
        return m;
    }();
    return mem;
}

// New channels checked for one input at most.
constexpr int kNewChannelsAtOnce = 64;

const GridData& EmptyGrid() {
    static const GridData grid = [] {
        GridData g;
        ResetGrid(g);
        return g;
    }();
    return grid;
}

// The grid's channels after an export in this layout is imported into an empty grid and
// passed through the image, as the import does: GridToImage and ImageToGrid, here for the rows
// the list names (every other row of the grid is empty, and stays so through the image). Into a
// grid kept from one input to the next, as all the grids here: a grid is large, and making them
// for every input took much of the time; touched holds the rows to empty again.
void ThroughCsv(const GridData& grid, const Image& mem, bool chirp, const std::vector<bool>& kept,
                GridData& back, std::vector<int>& touched) {
    for (const int r : touched)
        for (int c = 1; c < kGridCols; ++c)
            back.setCell(r, c, std::string());
    touched.clear();
    std::string text = chirp ? ExportChirpText(grid) : ExportCsvText(grid);
    DecodeCsvTextInPlace(text);
    const CsvList list = ParseAnyCsvList(text);
    MergeCsvList(back, list);
    Image through = mem;
    for (const CsvChannel& ch : list.channels) {
        Require(kept[static_cast<std::size_t>(ch.row)], "an export holds a row the grid does not");
        RowToImage(back, through, ch.row);
        RowFromImage(back, through, ch.row);
        touched.push_back(ch.row);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Open: from the disk, as the window and de120 read it.
    if (std::FILE* f = std::fopen(ScratchFile().c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    const Result<Image> opened = ReadImageFile(ScratchFile());
    Require(static_cast<bool>(opened) == (size >= kImageSize),
            "an image file of 7392 bytes or more");
    Image mem{};
    if (opened) {
        mem = *opened;
        for (std::size_t i = 0; i < kImageSize; ++i)
            Require(mem[i] == data[i], "read bytes differ from the file");
    } else {
        // Short inputs still make an image: the bytes repeated.
        for (std::size_t i = 0; i < kImageSize && size > 0; ++i)
            mem[i] = data[i % size];
    }

    // Settings and search bands: read and written back unedited, no byte changes.
    Image settings = mem;
    WriteMiscSettings(settings, ReadMiscSettings(mem));
    const MiscSettings again = ReadMiscSettings(settings);
    const MiscSettings first = ReadMiscSettings(mem);
    Require(again.linked == first.linked && again.value == first.value &&
                again.scanModeBank == first.scanModeBank,
            "set-mode options changed by their own write");
    Image limits = mem;
    WriteLimitRecords(limits, ReadLimitRecords(mem), LimitEdits{});
    Require(limits == mem, "unedited search bands rewritten");

    // The rest on the channels not checked before, each with the channel after it; the others
    // emptied. (What a channel's line in a list does to the next line is seen when the channel
    // is new, whatever channel comes after it.)
    // An input with many new channels (a shifted or a short, repeated image) has a block of them
    // checked, from a slot its bytes choose; the rest are checked when they come again.
    std::array<bool, kChannels + 2> fresh{}; // by slot + 1
    const int from = size > 1 ? (data[0] * 256 + data[size - 1]) % kChannels : 0;
    int newChannels = 0;
    for (int k = 0; k < kChannels && newChannels < kNewChannelsAtOnce; ++k) {
        const int slot = (from + k) % kChannels;
        if (Checked().contains(ChannelKey(mem, slot))) continue;
        fresh[static_cast<std::size_t>(slot) + 1] = true;
        ++newChannels;
    }
    const Image whole = mem;
    std::vector<int> kept;                       // grid rows
    std::vector<bool> keptRow(kGridRows, false); // by grid row
    for (int slot = 0; slot < kChannels; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot) + 1;
        if (!fresh[at - 1] && !fresh[at]) {
            // (ClearMem's bytes, copied.)
            const std::size_t record =
                RecordOffset(slot / kChannelsPerBank, slot % kChannelsPerBank);
            const std::size_t tag = TagOffset(slot / kChannelsPerBank, slot % kChannelsPerBank);
            std::copy_n(Emptied().begin() + static_cast<std::ptrdiff_t>(record), 4,
                        mem.begin() + static_cast<std::ptrdiff_t>(record));
            std::copy_n(Emptied().begin() + static_cast<std::ptrdiff_t>(tag), kTagLength,
                        mem.begin() + static_cast<std::ptrdiff_t>(tag));
        } else {
            kept.push_back(slot + 1);
            keptRow[at] = true;
        }
    }

    // The grid: ImageToGrid, and GridToImage back. Both are a row's work for every row, and an
    // emptied row's is the same every time: with few rows kept, the kept rows' work (the grid
    // is kept from one input to the next, its rows touched emptied again), checked against the
    // whole calls on every 16th such input.
    static GridData grid = EmptyGrid();
    static std::vector<int> gridRows = [] {
        std::vector<int> all;
        for (int r = 1; r < kGridRows; ++r)
            all.push_back(r);
        return all;
    }();
    for (const int r : gridRows)
        for (int c = 1; c < kGridCols; ++c)
            grid.setCell(r, c, std::string());
    gridRows = kept;
    Image roundTrip = mem;
    static unsigned fewRowInputs = 0;
    if (kept.size() > kChannels / 8 || ++fewRowInputs % 16 == 0) {
        static GridData rows;
        rows = grid;
        for (const int r : kept)
            RowFromImage(rows, mem, r);
        ImageToGrid(grid, mem);
        for (int r = 0; r < kGridRows; ++r)
            for (int c = 0; c < kGridCols; ++c)
                Require(grid.cell(r, c) == rows.cell(r, c), "ImageToGrid differs from its rows");
        gridRows.clear();
        for (int r = 1; r < kGridRows; ++r)
            gridRows.push_back(r);
        GridToImage(grid, roundTrip, true);
    } else {
        for (const int r : kept) {
            RowFromImage(grid, mem, r);
            RowToImage(grid, roundTrip, r);
        }
    }
    const Image normal = ChannelsInNormalForm(mem);
    Require(normal == roundTrip, "normal form on the records differs from the grid round trip");
    Require(ChannelsInNormalForm(normal) == normal, "normal form is not stable");
    int inUse = 0;
    for (int r = 1; r < kGridRows; ++r)
        inUse += RowInUse(grid, r) ? 1 : 0;
    Require(CountRecordsInUse(mem.data()) == inUse, "channels in use differ from the grid");
    for (std::size_t i = kTagAreaOffset + kTagLength * kChannels; i < kImageSize; ++i)
        Require(normal[i] == mem[i], "the normal form changed a byte past the labels");

    // The comparison with its own normal form.
    const ImageDifferences same = CompareImages(mem, mem);
    Require(same.identical(), "an image differs from itself");
    const ImageDifferences d = CompareImages(mem, normal);
    Require(d.identical() == (mem == normal), "comparison and bytes disagree");
    for (const std::string& line : DifferenceLines(d))
        Require(!line.empty(), "an empty difference line");

    // Both exports come back as the channels they hold (the CHIRP layout leaves out what it
    // cannot hold: no mode, 1300 MHz or more, a blocked range; its names are filtered).
    // The reference: the channels as the image holds them once saved (the export writes the
    // grid's texts, the import passes them through the image).
    // (ImageToGrid of the normal form, for the rows in use: the others are empty there too.)
    static GridData saved = EmptyGrid();
    static std::vector<int> savedRows;
    for (const int r : savedRows)
        for (int c = 1; c < kGridCols; ++c)
            saved.setCell(r, c, std::string());
    savedRows.clear();
    for (int r = 1; r < kGridRows; ++r)
        if (!grid.cell(r, ColFreq).empty()) {
            RowFromImage(saved, normal, r);
            savedRows.push_back(r);
        }
    static GridData own = EmptyGrid();
    static std::vector<int> ownRows;
    ThroughCsv(grid, mem, false, keptRow, own, ownRows);
    // (The rows emptied are empty in every grid here, and no export holds them.)
    for (const int r : kept) {
        // A label with a comma is cut at it (a lone quote left makes the line unusable), and
        // one with bytes past ASCII may read as UTF-8 when the whole list does: characters the
        // receiver does not show.
        const std::string& tag = grid.cell(r, ColTag);
        if (tag.find(',') != std::string::npos) continue;
        bool plain = tag.find_first_of("\r\n") == std::string::npos;
        for (const char c : tag)
            plain = plain && static_cast<unsigned char>(c) < 0x80;
        // A frequency in a blocked range (which an image can hold) is skipped by the import.
        const std::string& freq = saved.cell(r, ColFreq);
        const bool blocked = CheckBlocked(freq) != freq;
        for (int c = plain ? ColTag : ColFreq; c <= ColPref; ++c) {
            const std::string want = blocked ? std::string() : saved.cell(r, c);
            if (own.cell(r, c) != want)
                std::fprintf(stderr, "row %d col %d: '%s' came back as '%s'\n", r, c, want.c_str(),
                             own.cell(r, c).c_str());
            Require(own.cell(r, c) == want, "own CSV round trip");
        }
    }
    static GridData chirp = EmptyGrid();
    static std::vector<int> chirpRows;
    ThroughCsv(grid, mem, true, keptRow, chirp, chirpRows);
    for (const int r : kept) {
        // The layout writes the number value of the text the grid shows.
        const std::string& freq = grid.cell(r, ColFreq);
        const bool held = !grid.cell(r, ColMode).empty() && NumberValue(freq) < 1300 &&
                          CheckBlocked(freq) == freq;
        for (int c = ColFreq; c <= ColPref; ++c) {
            const std::string want = held ? saved.cell(r, c) : std::string();
            if (chirp.cell(r, c) != want)
                std::fprintf(stderr, "row %d col %d: '%s' came back as '%s'\n", r, c, want.c_str(),
                             chirp.cell(r, c).c_str());
            Require(chirp.cell(r, c) == want, "CHIRP CSV round trip");
        }
    }

    // The printed pages of a range the first bytes choose.
    PrintRequest request;
    request.pHorizontal = size > 0 && data[0] % 2 == 0;
    request.sStart = size > 1 ? 1 + data[1] * 3 % 640 : 1;
    request.sEnd = size > 2 ? 1 + data[2] * 5 % 640 : 640;
    request.sTitle = "VR-120";
    request.filePath = std::string(grid.cell(1, ColTag)) + "/radio.120";
    request.dateText = "1 January 2030 00:00";
    request.areaWidth = request.pHorizontal ? 15120 : 11520;
    request.areaHeight = request.pHorizontal ? 11520 : 15120;
    const std::vector<PrintPage> pages = LayoutPages(grid, request, FixedMeasure);
    Require(static_cast<int>(pages.size()) ==
                PageCount(request.sStart, request.sEnd, request.pHorizontal),
            "page count");
    for (const PrintPage& page : pages)
        for (int row : page.table.sourceRows)
            Require(row == 0 || (row >= request.sStart && row <= request.sEnd),
                    "a page shows a row outside the range");

    // Every channel of this input is checked now.
    for (int slot = 0; slot < kChannels; ++slot)
        if (fresh[static_cast<std::size_t>(slot) + 1]) Checked().insert(ChannelKey(whole, slot));
    return 0;
}
