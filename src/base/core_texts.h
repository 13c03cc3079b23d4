// The core's words as a front end shows them. The core writes its texts in English; a text that
// a front end may show translated is marked with QT_TRANSLATE_NOOP(context, text), or, when it
// holds a count, with QT_TRANSLATE_N_NOOP(context, plural) beside its English singular, which
// Qt's lupdate collects into translations/*.ts (the count's text as a numerus message, "%n" the
// count). The front end then translates a plain text where it shows it, with the same context,
// or hands the core a Translator to word a composed message in the user's language.
//
// English keeps its two forms here, in the core: a front end without a translation installed,
// and the de120 output scripts read, get exactly the core's English singular or plural.
#pragma once

#include "base/sentences.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) text
#endif

namespace de120 {

// A text with a count, in English: the singular (for 1) and the plural, "%n" standing for the
// count in either. Only the plural is marked: {"1 channel", QT_TRANSLATE_N_NOOP("C", "%n
// channels")}.
struct CountedText {
    const char* one;
    const char* many;
};

// How a front end words the core's texts. Empty: the English texts as they are, in the core's
// encoding.
struct Translator {
    // The English text (context as marked) in, the text to show out, in the encoding the front
    // end asks for (the Qt edge: UTF-8). count is -1 for a text without one; for a numerus text
    // it chooses the form and fills "%n". A text without a translation comes back as it went in
    // ("%n" filled).
    std::function<std::string(const char* context, const char* english, int count)> translate;
    // The core's own text (a tag, a row label, a frequency: single-byte, the image's code page)
    // in the encoding translate gives. Empty: as it is.
    std::function<std::string(std::string_view coreText)> fromCore;

    explicit operator bool() const { return static_cast<bool>(translate); }
};

// text with "%1".."%9" replaced by args (in one pass: an argument's own "%2" stays) and "%n"
// by count when count >= 0; a marker without its argument stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args,
                     long count = -1);

inline std::string Say(const Translator& translator, const char* context, const char* english) {
    return translator ? translator.translate(context, english, -1) : std::string(english);
}

// A text with arguments ("%1"), the arguments already in the translator's encoding (see
// CoreText).
inline std::string Say(const Translator& translator, const char* context, const char* english,
                       std::initializer_list<std::string_view> args) {
    return FillText(Say(translator, context, english), args);
}

// A text with a count: the translation's form for count, or, where the text has no
// translation, the English singular or plural.
std::string SayCount(const Translator& translator, const char* context, CountedText text,
                     long count, std::initializer_list<std::string_view> args = {});

// The core's own text as an argument of a translated text.
inline std::string CoreText(const Translator& translator, std::string_view text) {
    return translator.fromCore ? translator.fromCore(text) : std::string(text);
}

// Sentences joined as JoinSentences joins them, with the translator's joint and full stop (the
// "Sentences" context: ". " and "."; Japanese "。").
std::string JoinSentences(const Translator& translator,
                          std::initializer_list<std::string_view> parts);

} // namespace de120
