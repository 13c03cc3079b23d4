// Fuzzes the CSV import: any bytes as a list file, read in the layout its header tells (and also
// forced through the CHIRP-layout reader), merged into a grid holding channels,
// then passed through the image as the import command does. Checks that only columns 1 to 4 of
// the rows the list names change, that every parsed line names a row 1..640 with a label of at
// most six characters, and that the resulting channels survive an export and import unchanged.
//
// The grid and image work is done for the rows the list names (and, in the exports, the rows
// beside them, for what one line can do to the next): GridToImage and ImageToGrid are a row's
// work for every row, and the other rows' is the same for every input (checked once, at the
// start). The grids and the image are kept from one input to the next and the rows touched put
// back: making them afresh for every input took most of the time.
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "fuzz_checks.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/freq_rules.h"
#include "image/number_value.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace de120;

namespace {

void Require(bool ok, const char* what) {
    fuzz::Require(ok, "csv_import_fuzz", what);
}

// Channels everywhere but every third; the settings area from 7000 on must never change.
const Image& BaseImage() {
    static const Image mem = fuzz::ChannelsImage(7000);
    return mem;
}

const GridData& BaseGrid() {
    static const GridData grid = [] {
        GridData g;
        ImageToGrid(g, BaseImage());
        // The rows no list names: through the image and back unchanged, as the import passes
        // them.
        Image mem = BaseImage();
        GridToImage(g, mem, true);
        GridData again;
        ImageToGrid(again, mem);
        for (int r = 0; r < kGridRows; ++r)
            for (int c = 0; c < kGridCols; ++c)
                Require(again.cell(r, c) == g.cell(r, c), "the base grid's round trip");
        for (std::size_t i = 7000; i < kImageSize; ++i)
            Require(mem[i] == BaseImage()[i], "the base image's round trip");
        return g;
    }();
    return grid;
}

const GridData& EmptyGrid() {
    static const GridData grid = [] {
        GridData g;
        ResetGrid(g);
        return g;
    }();
    return grid;
}

void CopyRow(GridData& to, const GridData& from, int row) {
    for (int c = 0; c < kGridCols; ++c)
        to.setCell(row, c, from.cell(row, c));
}

void CopyChannel(Image& to, const Image& from, int row) {
    const int b = RowBank(row), m = RowMemnumber(row);
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(RecordOffset(b, m)), 4,
                to.begin() + static_cast<std::ptrdiff_t>(RecordOffset(b, m)));
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(TagOffset(b, m)), kTagLength,
                to.begin() + static_cast<std::ptrdiff_t>(TagOffset(b, m)));
}

// The rows through a copy of the image and back, as the import does (GridToImage, ImageToGrid).
void ThroughImage(GridData& grid, Image& mem, const std::vector<int>& rows) {
    for (const int r : rows)
        RowToImage(grid, mem, r);
    for (const int r : rows)
        RowFromImage(grid, mem, r);
}

// The rows of grid exported in a layout and imported into an empty grid through the image, as
// the export and the import do; the rows are checked to come back as wanted (what the layout
// holds of them), and nothing else to come back at all.
void ExportAndImport(const GridData& grid, const Image& mem, const std::vector<int>& rows,
                     bool chirp) {
    static GridData shown = EmptyGrid(), back = EmptyGrid();
    static Image through = BaseImage();
    for (const int r : rows)
        CopyRow(shown, grid, r);
    std::string text = chirp ? ExportChirpText(shown) : ExportCsvText(shown);
    if (chirp) DecodeCsvTextInPlace(text);
    const CsvList list = chirp ? ParseAnyCsvList(text) : ParseCsvList(text);
    MergeCsvList(back, list);
    std::vector<int> named;
    for (const CsvChannel& ch : list.channels) {
        Require(std::find(rows.begin(), rows.end(), ch.row) != rows.end(),
                "an export came back with a channel it does not hold");
        named.push_back(ch.row);
    }
    for (const int r : rows)
        CopyChannel(through, mem, r);
    ThroughImage(back, through, named);
    for (const int r : rows) {
        if (!chirp) {
            for (int c = 0; c < kGridCols; ++c)
                Require(back.cell(r, c) == grid.cell(r, c), "export then import changed a channel");
            continue;
        }
        // Channels the layout cannot hold (no mode; 1300 MHz or more, which an image can keep;
        // a blocked range) are skipped by its reader and come back empty.
        const std::string& freq = grid.cell(r, ColFreq);
        const bool modeless = grid.cell(r, ColMode).empty() || NumberValue(freq) >= 1300 ||
                              CheckBlocked(freq) != freq;
        for (int c = ColFreq; c <= ColPref; ++c) {
            const std::string& want = modeless ? std::string() : grid.cell(r, c);
            if (back.cell(r, c) != want)
                std::fprintf(stderr, "row %d col %d: '%s' came back as '%s'\n", r, c, want.c_str(),
                             back.cell(r, c).c_str());
            Require(back.cell(r, c) == want, "chirp export then import changed a channel");
        }
    }
    for (const int r : rows) {
        CopyRow(shown, EmptyGrid(), r);
        CopyRow(back, EmptyGrid(), r);
        CopyChannel(through, BaseImage(), r);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const GridData& baseGrid = BaseGrid();
    // The rows no list names: through both exports once.
    static const bool exported = [&] {
        std::vector<int> all;
        for (int r = 1; r < kGridRows; ++r)
            all.push_back(r);
        ExportAndImport(baseGrid, BaseImage(), all, false);
        ExportAndImport(baseGrid, BaseImage(), all, true);
        return true;
    }();
    (void)exported;
    static GridData grid = baseGrid;
    static Image mem = BaseImage();
    const std::string decoded = DecodeCsvText(bytes);
    // The CHIRP reader on any text, counted from a bank the first byte picks.
    const int firstRow = size > 0 ? (data[0] % 10) * 64 + 1 : 1;
    for (const auto& ch : ParseChirpList(decoded, firstRow).channels) {
        Require(ch.row >= firstRow && ch.row < kGridRows, "chirp row outside the bank's rows");
        Require(ch.tag.size() <= 6, "chirp tag longer than six");
        Require(ch.mode == "NFM" || ch.mode == "WFM" || ch.mode == "AM", "chirp mode");
    }
    const CsvList list = ParseAnyCsvList(decoded);
    // The streaming reader, in pieces of a size the last byte picks, gives the same list.
    {
        struct Pieces : CsvByteSource {
            std::string_view bytes;
            std::size_t n, pos = 0;
            std::size_t read(char* to, std::size_t max) override {
                const std::size_t k = std::min({max, n, bytes.size() - pos});
                std::copy_n(bytes.data() + pos, k, to);
                pos += k;
                return k;
            }
            bool restart() override {
                pos = 0;
                return true;
            }
        } source;
        source.bytes = bytes;
        source.n = size > 0 ? 1 + data[size - 1] % 97 : 1;
        const CsvList streamed = StreamCsvList(source, 1, 8 + source.n);
        Require(streamed.imported == list.imported && streamed.skipped == list.skipped &&
                    streamed.channels.size() == list.channels.size(),
                "streamed counts differ from the whole text's");
        for (std::size_t i = 0; i < list.channels.size(); ++i) {
            const CsvChannel& a = streamed.channels[i];
            const CsvChannel& b = list.channels[i];
            Require(a.row == b.row && a.freq == b.freq && a.mode == b.mode && a.pref == b.pref &&
                        a.tag == b.tag,
                    "a streamed channel differs from the whole text's");
        }
    }
    bool named[kGridRows] = {};
    for (const auto& ch : list.channels) {
        Require(ch.row >= 1 && ch.row < kGridRows, "row outside 1..640");
        Require(ch.tag.size() <= 6, "label longer than six");
        Require(ch.pref == "On" || ch.pref == "Off", "pref neither On nor Off");
        named[ch.row] = true;
    }
    Require(list.skipped >= 0, "negative skip count");
    Require(list.channels.size() <= static_cast<std::size_t>(list.imported) &&
                list.channels.size() <= static_cast<std::size_t>(kGridRows - 1),
            "more entries than lines used or rows named");

    MergeCsvList(grid, list);
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridCols; ++c)
            if (!(named[r] && c >= ColTag && c <= ColPref))
                Require(grid.cell(r, c) == baseGrid.cell(r, c),
                        "a cell outside the named rows changed");

    std::vector<int> rows, beside; // named; and those with the rows beside them
    for (int r = 1; r < kGridRows; ++r) {
        if (named[r]) rows.push_back(r);
        if (named[r] || (r > 1 && named[r - 1]) || (r + 1 < kGridRows && named[r + 1]))
            beside.push_back(r);
    }
    ThroughImage(grid, mem, rows);
    for (std::size_t i = 7000; i < kImageSize; ++i)
        Require(mem[i] == BaseImage()[i], "image outside the channels changed");
    Require(grid.cell(0, ColTag) == "Tag" && grid.cell(0, ColFreq) == "Freq", "header row changed");

    // What the import produced comes back unchanged from its own export, read into a grid with
    // every channel empty; and through the CHIRP layout's export (a tag the tag box refuses, which
    // the own layout keeps, comes back filtered; a channel without a mode is written with an
    // empty Mode, which the layout's reader skips).
    ExportAndImport(grid, mem, beside, false);
    ExportAndImport(grid, mem, beside, true);

    // Back as it was for the next input.
    for (const int r : rows) {
        CopyRow(grid, baseGrid, r);
        CopyChannel(mem, BaseImage(), r);
    }
    return 0;
}
