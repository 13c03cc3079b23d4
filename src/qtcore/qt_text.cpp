#include "qtcore/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstring>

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

Error MakeError(int number, const QString& message) {
    return MessageError(number, PathToCore(message));
}

QString ErrorText(const Error& error) {
    // The error's name is translated from its number; the path it names is shown in the
    // platform's own form ("C:\Radio\radio.120" on Windows), and what follows it is the file's
    // or the system's own text. A worded message is shown as it is.
    QString description = PathFromCore(error.description());
    if (error.named()) {
        description = QCoreApplication::translate("Errors", ErrorName(error.number)) +
                      QDir::toNativeSeparators(PathFromCore(error.path));
        if (!error.detail.empty()) description += QLatin1Char(' ') + PathFromCore(error.detail);
    }
    return QCoreApplication::translate("Errors", "Error %1: %2").arg(error.number).arg(description);
}

Translator QtTranslator() {
    return {[](const char* context, const char* english, int count) {
                return QCoreApplication::translate(context, english, nullptr, count)
                    .toUtf8()
                    .toStdString();
            },
            [](std::string_view text) { return ToQt(text).toUtf8().toStdString(); }};
}

QString TranslatedText(const char* context, std::string_view english) {
    const std::string text(english);
    return QCoreApplication::translate(context, text.c_str());
}

QString TranslatedCount(const char* context, CountedText text, long count) {
    return FromTranslated(SayCount(QtTranslator(), context, text, count));
}

QString JoinSentences(const QStringList& parts) {
    QString out;
    for (QString part : parts) {
        while (!part.isEmpty() && (part.back() == QLatin1Char(' ') ||
                                   part.back() == QLatin1Char('.') || part.back() == QChar(0x3002)))
            part.chop(1);
        while (!part.isEmpty() && part.front() == QLatin1Char(' '))
            part.remove(0, 1);
        if (part.isEmpty()) continue;
        if (!out.isEmpty()) out += QCoreApplication::translate("Sentences", ". ");
        out += part;
    }
    if (!out.isEmpty()) out += QCoreApplication::translate("Sentences", ".");
    return out;
}

} // namespace de120
