// de120 resave and de120 format-freq.
#include "cli/cli_command.h"

#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "image/freq_rules.h"
#include "workspace/qt_text.h"

#include <iostream>

namespace de120::cli {

namespace {

// One pair: as the window's Open followed by Save As. The grid is rebuilt from the image and
// written back, so the output holds the channels in their normal form.
int ResaveOne(const std::string& image, const std::string& outName) {
    const Result<Image> opened = ReadImageFile(image);
    if (!opened) return Fail(opened.error().text());
    Image mem = *opened;
    GridData grid;
    ImageToGrid(grid, mem);
    GridToImage(grid, mem, true);
    const std::string out = AddExtensionIfNoDot(outName, ".120");
    if (auto r = WriteImageFile(mem, out); !r) return Fail(r.error().text());
    return kExitOk;
}

} // namespace

int RunResave(const Args& args) {
    if (args.empty() || args.size() % 2 != 0) return kExitUsage;
    // Pairs in the order given, each on its own: a failed pair writes nothing and the rest go on.
    int status = kExitOk;
    for (std::size_t i = 0; i < args.size(); i += 2)
        if (ResaveOne(args[i], args[i + 1]) != kExitOk) status = kExitFailure;
    return status;
}

int RunFormatFreq(const Args& args) {
    if (args.empty()) return kExitUsage;
    // Arguments are the locale's text, the core's texts single-byte: convert both ways, so a
    // character the core cannot hold becomes "?" instead of a cut byte sequence.
    for (const auto& text : args)
        std::cout
            << ToQt(FormatFreq(FromQt(QString::fromLocal8Bit(text)))).toLocal8Bit().toStdString()
            << '\n';
    return kExitOk;
}

} // namespace de120::cli
