// Fuzzes everything that reads an image: any bytes as an image file (read from the disk as Open
// reads it), then the grid rebuild, the channels' normal form on the records, the count of
// channels in use, the set-mode and search-band readers and writers, the comparison with its
// own normal form, both CSV exports read back, and the printed pages. Checks that the normal
// form on the records equals the grid's round trip and is stable, that the counts agree, that
// rewriting unedited settings changes no byte, that each export comes back unchanged, and that
// the pages are the ones the range needs.
#include "compare/image_compare.h"
#include "files/chirp_csv.h"
#include "files/csv_format.h"
#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "image/channel_codec.h"
#include "image/freq_rules.h"
#include "image/normal_form.h"
#include "image/number_value.h"
#include "printing/page_layout.h"
#include "settings/limit_search.h"
#include "settings/misc_settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace de120;

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "image_fuzz: %s\n", what);
    std::abort();
}

int FixedMeasure(const std::string& text, const FontSpec& font, TextEncoding) {
    return static_cast<int>(text.size() * font.points * kTwipsPerPoint / 2);
}

const std::string& ScratchFile() {
    static const std::string path = [] {
        char name[] = "/tmp/image_fuzz_XXXXXX";
        const int fd = ::mkstemp(name);
        Require(fd >= 0, "no scratch file");
        ::close(fd);
        return std::string(name);
    }();
    return path;
}

// The grid's channels after an export in this layout is imported into an empty grid and
// passed through the image, as the import does.
GridData ThroughCsv(const GridData& grid, const Image& mem, bool chirp) {
    GridData back;
    ResetGrid(back);
    std::string text = chirp ? ExportChirpText(grid) : ExportCsvText(grid);
    DecodeCsvTextInPlace(text);
    MergeCsvList(back, ParseAnyCsvList(text));
    Image through = mem;
    GridToImage(back, through, true);
    ImageToGrid(back, through);
    return back;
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

    GridData grid;
    ImageToGrid(grid, mem);
    Image roundTrip = mem;
    GridToImage(grid, roundTrip, true);
    const Image normal = ChannelsInNormalForm(mem);
    Require(normal == roundTrip, "normal form on the records differs from the grid round trip");
    Require(ChannelsInNormalForm(normal) == normal, "normal form is not stable");
    int inUse = 0;
    for (int r = 1; r < kGridRows; ++r)
        inUse += RowInUse(grid, r) ? 1 : 0;
    Require(CountRecordsInUse(mem.data()) == inUse, "channels in use differ from the grid");
    for (std::size_t i = kTagAreaOffset + kTagLength * kChannels; i < kImageSize; ++i)
        Require(normal[i] == mem[i], "the normal form changed a byte past the labels");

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
    GridData saved;
    ImageToGrid(saved, normal);
    const GridData own = ThroughCsv(grid, mem, false);
    for (int r = 1; r < kGridRows; ++r) {
        // A label with a comma is cut at it (a lone quote left makes the line unusable), and
        // one with bytes past ASCII may read as UTF-8 when the whole list does: characters the
        // receiver does not show.
        const std::string& tag = grid.TextMatrix(r, ColTag);
        if (tag.find(',') != std::string::npos) continue;
        bool plain = tag.find_first_of("\r\n") == std::string::npos;
        for (const char c : tag)
            plain = plain && static_cast<unsigned char>(c) < 0x80;
        // A frequency in a blocked range (which an image can hold) is skipped by the import.
        const std::string& freq = saved.TextMatrix(r, ColFreq);
        const bool blocked = CheckBlocked(freq) != freq;
        for (int c = plain ? ColTag : ColFreq; c <= ColPref; ++c) {
            const std::string want = blocked ? std::string() : saved.TextMatrix(r, c);
            if (own.TextMatrix(r, c) != want)
                std::fprintf(stderr, "row %d col %d: '%s' came back as '%s'\n", r, c, want.c_str(),
                             own.TextMatrix(r, c).c_str());
            Require(own.TextMatrix(r, c) == want, "own CSV round trip");
        }
    }
    const GridData chirp = ThroughCsv(grid, mem, true);
    for (int r = 1; r < kGridRows; ++r) {
        // The layout writes the number value of the text the grid shows.
        const std::string& freq = grid.TextMatrix(r, ColFreq);
        const bool held = !grid.TextMatrix(r, ColMode).empty() && NumberValue(freq) < 1300 &&
                          CheckBlocked(freq) == freq;
        for (int c = ColFreq; c <= ColPref; ++c) {
            const std::string want = held ? saved.TextMatrix(r, c) : std::string();
            if (chirp.TextMatrix(r, c) != want)
                std::fprintf(stderr, "row %d col %d: '%s' came back as '%s'\n", r, c, want.c_str(),
                             chirp.TextMatrix(r, c).c_str());
            Require(chirp.TextMatrix(r, c) == want, "CHIRP CSV round trip");
        }
    }

    // The printed pages of a range the first bytes choose.
    PrintRequest request;
    request.pHorizontal = size > 0 && data[0] % 2 == 0;
    request.sStart = size > 1 ? 1 + data[1] * 3 % 640 : 1;
    request.sEnd = size > 2 ? 1 + data[2] * 5 % 640 : 640;
    request.sTitle = "VR-120";
    request.filePath = std::string(grid.TextMatrix(1, ColTag)) + "/radio.120";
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
    return 0;
}
