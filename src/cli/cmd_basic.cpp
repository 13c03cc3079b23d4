// de120 resave and de120 format-freq.
#include "cli/cli_command.h"

#include "files/image_file.h"
#include "grid/grid_mapping.h"
#include "image/freq_rules.h"
#include "workspace/qt_text.h"

#include <iostream>

namespace de120::cli {

int Fail(const std::string& message) {
    std::cerr << "de120: " << message << '\n';
    return kExitFailure;
}

int RunResave(const Args& args) {
    if (args.size() != 2) return kExitUsage;
    // As the window's Open followed by Save As: the grid is rebuilt from the image and written
    // back, so the output holds the channels in their normal form.
    const Result<Image> opened = ReadImageFile(args[0]);
    if (!opened) return Fail(opened.error().text());
    Image mem = *opened;
    GridData grid;
    ImageToGrid(grid, mem);
    GridToImage(grid, mem, true);
    const std::string out = AddExtensionIfNoDot(args[1], ".120");
    if (auto r = WriteImageFile(mem, out); !r) return Fail(r.error().text());
    return kExitOk;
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
