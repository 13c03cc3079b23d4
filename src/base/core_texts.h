// The core's words as a front end shows them. The core writes its texts in English; a text that
// a front end may show translated is marked with QT_TRANSLATE_NOOP(context, text), which Qt's
// lupdate collects into translations/*.ts. The front end then translates it where it shows it,
// with the same context, or hands the core a Translator to word a composed message in the
// user's language.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace de120 {

// The English text (context as marked) in, the text to show out, in the encoding the front end
// asks for (the Qt edge: UTF-8). Empty: the English text as it is, in the core's encoding.
using Translator = std::function<std::string(const char* context, const char* english)>;

inline std::string Say(const Translator& translator, const char* context, const char* english) {
    return translator ? translator(context, english) : std::string(english);
}

} // namespace de120
