#include "cli/command_line.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace de120::cli {

namespace {

std::string Utf8(const wchar_t* wide) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string text(static_cast<std::size_t>(n - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), n, nullptr, nullptr);
    return text;
}

// The console's own output code page while it is UTF-8 for us; 0 when nothing is to be restored.
std::atomic<UINT> gConsoleCodePage{0};

bool IsConsole(DWORD handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(handle), &mode) != 0;
}

void FlushAndRestoreTerminal() {
    std::fflush(stdout);
    std::fflush(stderr);
    RestoreTerminal();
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

// The bytes stay what the rest of the tool writes (std::cout, std::cerr): one encoding for a
// console, a file and a pipe alike, also for the helper programs that write to the same console.
// Writing to the console with WriteConsoleW instead would need every stream decoded on its way
// there, split characters included.
void UseUtf8Terminal() {
    if (!IsConsole(STD_OUTPUT_HANDLE) && !IsConsole(STD_ERROR_HANDLE)) return;
    const UINT own = ::GetConsoleOutputCP();
    if (own == 0 || own == CP_UTF8 || !::SetConsoleOutputCP(CP_UTF8)) return;
    gConsoleCodePage = own;
    std::atexit(FlushAndRestoreTerminal);
}

void NoErrorBoxes() {
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    _set_error_mode(_OUT_TO_STDERR); // the runtime's abort and assertion lines
}

void RestoreTerminal() {
    if (const UINT own = gConsoleCodePage.exchange(0)) ::SetConsoleOutputCP(own);
}

} // namespace de120::cli
