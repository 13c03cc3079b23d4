// The Qt Gui application of the helper programs de120-print and de120-bandmap: for the fonts,
// the painter and the PDF writer, never a window. On Linux the headless platform unless
// QT_QPA_PLATFORM names another; on Windows the system's own, which every copy ships. A failure
// of Qt's own (no platform plugin to load, say) is written to stderr as de120's other errors
// are, and ends the helper with exit status 1: never a box waiting for a click, never an abort.
#pragma once

#include <QGuiApplication>

#include <memory>

namespace de120::cli {

std::unique_ptr<QGuiApplication> StartHelperGui();

} // namespace de120::cli
