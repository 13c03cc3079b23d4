/*
 * Fills markers in a text and builds counted texts and multi-sentence messages, worded by a
 * Translator or left in English when it is empty. SayCount goes through FillText in two passes,
 * count first and arguments last, so text inside an argument is never taken for a marker.
 */
#include "base/core_texts.h"

namespace de120 {

std::string FillText(std::string_view text, std::initializer_list<std::string_view> args,
                     long count) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A '%' that ends the text has no next character to read and is copied as it is.
        if (c != '%' || i + 1 == text.size()) {
            out.push_back(c);
            continue;
        }
        const char next = text[i + 1];
        if (next == 'n' && count >= 0) {
            out += std::to_string(count);
            ++i;
        } else if (next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < args.size()) {
            out += *(args.begin() + (next - '1'));
            ++i;
        } else {
            // Only the '%' is copied and the next character is read again, so "%%1" gives "%"
            // followed by the first argument.
            out.push_back(c);
        }
    }
    return out;
}

std::string SayCount(const Translator& translator, const char* context, CountedText text,
                     long count, std::initializer_list<std::string_view> args) {
    const std::string english = FillText(count == 1 ? text.one : text.many, {}, count);
    if (!translator) return FillText(english, args);
    std::string said = translator.translate(context, text.many, static_cast<int>(count));
    // Without a translation the plural comes back as it is: English has its own singular.
    if (count == 1 && said == FillText(text.many, {}, count)) said = english;
    return FillText(said, args);
}

std::string JoinSentences(const Translator& translator,
                          std::initializer_list<std::string_view> parts) {
    if (!translator) return JoinSentences(parts);
    static constexpr std::string_view kIdeographicStop = "\xE3\x80\x82"; // UTF-8 "。"
    std::string out;
    for (std::string_view part : parts) {
        // Spaces and both kinds of stop can alternate at the end, so trimming repeats until a
        // round removes nothing.
        for (bool trimmed = true; trimmed && !part.empty();) {
            trimmed = false;
            if (part.back() == ' ' || part.back() == '.') {
                part.remove_suffix(1);
                trimmed = true;
            } else if (part.ends_with(kIdeographicStop)) {
                part.remove_suffix(kIdeographicStop.size());
                trimmed = true;
            }
        }
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        if (part.empty()) continue;
        if (!out.empty()) out += Say(translator, "Sentences", ". ");
        out += part;
    }
    if (!out.empty()) out += Say(translator, "Sentences", ".");
    return out;
}

} // namespace de120
