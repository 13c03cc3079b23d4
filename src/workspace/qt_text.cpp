#include "workspace/qt_text.h"

#include "workspace/ui.h"

#include <QFile>

namespace de120 {

std::string FromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (c.isLowSurrogate()) continue; // one "?" for a character outside the 16-bit range
        out.push_back(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    }
    return out;
}

// The core's paths are UTF-8 text on every platform (the file code converts them for the
// system's calls), not the Windows code page that QFile::encodeName would use there.
std::string PathToCore(const QString& path) {
    return path.toUtf8().toStdString();
}

QString PathFromCore(const std::string& path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

Error MakeError(int number, const QString& description) {
    return {number, PathToCore(description)};
}

QString ErrorText(const Error& error) {
    return PathFromCore(error.text());
}

void ShowError(Ui& ui, const Error& error) {
    ShowErrorText(ui, ErrorText(error));
}

} // namespace de120
