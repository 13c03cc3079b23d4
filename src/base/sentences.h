// Messages made of several sentences: each part is one sentence, with or without its full stop;
// they are joined with ". " and the message ends with one full stop.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace de120 {

inline std::string JoinSentences(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) {
        while (!part.empty() && (part.back() == ' ' || part.back() == '.'))
            part.remove_suffix(1);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        if (part.empty()) continue;
        if (!out.empty()) out += ". ";
        out += part;
    }
    if (!out.empty()) out += '.';
    return out;
}

} // namespace de120
