// Conversion between the core's single-byte texts and QString, done once at the Qt edge.
#pragma once

#include "base/core_texts.h"
#include "base/error.h"

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace de120 {

// Core text (the image's single-byte code page, Latin-1 here) to QString.
inline QString ToQt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
// QString to core text; a character without a single-byte code becomes "?".
std::string FromQt(const QString& text);

// File paths are not texts: they go to and from the core in the file system's own encoding.
std::string PathToCore(const QString& path);
QString PathFromCore(const std::string& path);

// An error whose message the Qt edge worded (in the user's language), and the
// "Error N: description" text of any error, as shown.
Error MakeError(int number, const QString& message);
QString ErrorText(const Error& error);

// The core's marked texts translated by Qt's translators, in UTF-8: for the core's functions
// that word a message (TransferTitle(kind, QtTranslator())). Their result is shown by
// FromTranslated, not ToQt.
Translator QtTranslator();
inline QString FromTranslated(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
// One marked core text, translated: TranslatedText("TransferTexts", kPartialImage).
QString TranslatedText(const char* context, std::string_view english);

// A core text with a count, translated (the numerus form for count), or the English singular or
// plural where it has no translation.
QString TranslatedCount(const char* context, CountedText text, long count);

// The sentences joined as the core's JoinSentences joins them, for texts already translated.
QString JoinSentences(const QStringList& parts);

} // namespace de120
