// Conversion between the core's single-byte texts and QString, done once at the Qt edge.
#pragma once

#include "base/error.h"

#include <QString>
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

// An error whose description the Qt edge wrote (it may name a path or a device), and the
// "Error N: description" text of any error, as shown.
Error MakeError(int number, const QString& description);
QString ErrorText(const Error& error);

} // namespace de120
