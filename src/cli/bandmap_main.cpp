// de120-bandmap: de120 bandmap's PNG, drawn with QPainter. de120 starts it from its own folder
// with its own arguments ([--dark] IMAGE OUT.png); its messages and exit status are de120's.
#include "cli/cli_command.h"
#include "cli/command_line.h"
#include "cli/helper_gui.h"

#include "bandmap/band_map_painter.h"
#include "files/image_file.h"

#include <QBuffer>

#include <iostream>

using namespace de120;

int main(int argc, char** argv) {
    cli::NoErrorBoxes();
    cli::UseUtf8Terminal();
    cli::Args args;
    bool dark = false;
    for (std::string& a : cli::CommandLineArguments(argc, argv, 1)) {
        if (a == "--dark")
            dark = true;
        else
            args.push_back(std::move(a));
    }
    if (args.size() != 2) {
        std::cerr << "Usage: de120 bandmap [--dark] IMAGE OUT.svg|OUT.png\n";
        return cli::kExitUsage;
    }
    if (cli::ReplacesAnInput(args[1], {args[0]})) return cli::kExitFailure;
    const Result<Image> opened = ReadImageFile(args[0]);
    if (!opened) return cli::Fail(opened.error());
    // Fonts need a GUI application (without a window).
    const std::unique_ptr<QGuiApplication> app = cli::StartHelperGui();
    const BandMapLayout layout = LayoutBandMap(*opened, kBandMapFileWidth, kBandMapFileHeight);
    const QImage image = RenderBandMap(layout, dark ? DarkBandMapPalette() : LightBandMapPalette());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return cli::Fail("cannot encode the PNG image");
    if (auto r = WriteFileAtomically(args[1], png.toStdString()); !r) return cli::Fail(r.error());
    return cli::kExitOk;
}
