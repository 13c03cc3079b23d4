// Fuzzes the CSV import: any bytes as a list file, read in the layout its header tells (and also
// forced through the CHIRP-layout reader), merged into a grid holding channels,
// then passed through the image as the import command does. Checks that only columns 1 to 4 of
// the rows the list names change, that every parsed line names a row 1..640 with a label of at
// most six characters, and that the resulting channels survive an export and import unchanged.
#include "files/chirp_csv.h"
#include "files/csv_format.h"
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

using namespace de120;

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "csv_import_fuzz: %s\n", what);
    std::abort();
}

const Image& BaseImage() {
    static const Image mem = [] {
        Image m{};
        for (int b = 0; b < kBanks; ++b)
            for (int c = 0; c < kChannelsPerBank; ++c) {
                if ((b * 64 + c) % 3 == 0) {
                    ClearMem(m, b, c);
                    continue;
                }
                SetMemByte(m, b, c, 0);
                // 25.00000 to 184.75000 in steps of 0.25: no blocked band.
                SetMemFreq(m, b, c, std::to_string(25 + (b * 64 + c) / 4.0));
                SetMemTag(m, b, c, "C" + std::to_string(b * 64 + c));
                SetMode(m, b, c, c % 2 ? "NFM" : "AM");
                SetPref(m, b, c, c % 4 ? "On" : "Off");
            }
        for (std::size_t i = 7000; i < kImageSize; ++i)
            m[i] = static_cast<std::uint8_t>(i); // settings area: must never change
        return m;
    }();
    return mem;
}

// Writes the grid through a copy of the image and back, as the import does.
void ThroughImage(GridData& grid, Image& mem) {
    GridToImage(grid, mem, true);
    ImageToGrid(grid, mem);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const GridData baseGrid = [] {
        GridData g;
        ImageToGrid(g, BaseImage());
        return g;
    }();

    GridData grid = baseGrid;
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
                Require(grid.TextMatrix(r, c) == baseGrid.TextMatrix(r, c),
                        "a cell outside the named rows changed");

    Image mem = BaseImage();
    ThroughImage(grid, mem);
    for (std::size_t i = 7000; i < kImageSize; ++i)
        Require(mem[i] == BaseImage()[i], "image outside the channels changed");
    for (int r = 1; r < kGridRows; ++r)
        if (!named[r])
            for (int c = ColNumber; c <= ColStep; ++c)
                Require(grid.TextMatrix(r, c) == baseGrid.TextMatrix(r, c),
                        "a channel the list does not name changed");
    Require(grid.TextMatrix(0, ColTag) == "Tag" && grid.TextMatrix(0, ColFreq) == "Freq",
            "header row changed");

    // What the import produced comes back unchanged from its own export, read into a grid with
    // every channel empty. GridToImage writes all 640 channels, so the image copy's old
    // channels do not matter.
    static const GridData emptyGrid = [] {
        GridData g;
        ResetGrid(g);
        return g;
    }();
    GridData again = emptyGrid;
    MergeCsvList(again, ParseCsvList(ExportCsvText(grid)));
    Image fresh = mem;
    ThroughImage(again, fresh);
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridCols; ++c)
            Require(again.TextMatrix(r, c) == grid.TextMatrix(r, c),
                    "export then import changed a channel");
    // The same through the CHIRP layout's export.
    GridData chirp = emptyGrid;
    std::string chirpText = ExportChirpText(grid);
    DecodeCsvTextInPlace(chirpText);
    const CsvList back = ParseAnyCsvList(chirpText);
    MergeCsvList(chirp, back);
    Image freshChirp = mem;
    ThroughImage(chirp, freshChirp);
    // A tag the tag box refuses (the own layout keeps any six characters) comes back filtered;
    // a channel without a mode is written with an empty Mode, which the layout's reader skips.
    for (int r = 1; r < kGridRows; ++r) {
        // Channels the layout cannot hold (no mode; 1300 MHz or more, which an image can keep;
        // a blocked range) are skipped by its reader and come back empty.
        const std::string& freq = grid.TextMatrix(r, ColFreq);
        const bool modeless = grid.TextMatrix(r, ColMode).empty() || NumberValue(freq) >= 1300 ||
                              CheckBlocked(freq) != freq;
        for (int c = ColFreq; c <= ColPref; ++c) {
            const std::string& want = modeless ? std::string() : grid.TextMatrix(r, c);
            if (chirp.TextMatrix(r, c) != want)
                std::fprintf(stderr, "row %d col %d: '%s' came back as '%s'\n", r, c, want.c_str(),
                             chirp.TextMatrix(r, c).c_str());
            Require(chirp.TextMatrix(r, c) == want, "chirp export then import changed a channel");
        }
    }
    return 0;
}
