#include "cli/command_line.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

namespace de120::cli {

namespace {

std::string Utf8(const wchar_t* wide) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string text(static_cast<std::size_t>(n - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), n, nullptr, nullptr);
    return text;
}

} // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv, int first) {
    std::vector<std::string> words;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide || count != argc) {
        // Not what the runtime split: keep its narrow words.
        if (wide) ::LocalFree(wide);
        for (int i = first; i < argc; ++i)
            words.emplace_back(argv[i]);
        return words;
    }
    for (int i = first; i < count; ++i)
        words.push_back(Utf8(wide[i]));
    ::LocalFree(wide);
    return words;
}

} // namespace de120::cli
