/*
 * Wraps the standard streams and platform calls the command-line tool needs: terminal checks,
 * binary mode, UTF-8 arguments, checked writes and flushes, the local date, and reading one record
 * from standard input. writeAll and flush report a failure as the system's message text rather
 * than a code. An empty result means success, so callers can print the result as it is.
 */
#include "cli/console.h"

#include "records/record_file.h"

#include <cerrno>
#include <ctime>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace obrix::cli::console {

namespace {

std::string describeErrno(int error) {
    return std::make_error_code(static_cast<std::errc>(error)).message();
}

} // namespace

bool isTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) != 0;
#endif
}

void useBinaryStreams() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    // The output is UTF-8; a console shows it as such only when told.
    if (isTerminal(stdout) || isTerminal(stderr))
        SetConsoleOutputCP(CP_UTF8);
#endif
}

std::vector<std::string> arguments(int argc, char** argv) {
#ifdef _WIN32
    // argv holds the arguments in the ANSI code page, which loses names outside it; the wide
    // command line has them all.
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    // Starting at 1 skips the program's name, as the POSIX branch does. A null result from
    // CommandLineToArgvW gives no arguments.
    for (int index = 1; wide && index < count; ++index) {
        // With a length of -1 the size counts the terminating null, so a successful conversion is
        // at least 1. The buffer is then shortened by one to drop that null; a failed conversion
        // leaves an empty string.
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, wide[index], -1, nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[index], -1, text.data(), size, nullptr, nullptr);
        text.resize(text.size() - 1);
        utf8.push_back(std::move(text));
    }
    LocalFree(wide);
    return utf8;
#else
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
#endif
}

std::string writeAll(std::FILE* stream, std::string_view text) {
    // errno is cleared first so that a value left by an earlier call is not reported. A short
    // write that sets no errno is reported as EIO.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream) == text.size())
        return {};
    return describeErrno(errno != 0 ? errno : EIO);
}

std::string flush(std::FILE* stream) {
    errno = 0;
    // ferror also catches a failure of an earlier buffered write that went unnoticed at the time.
    if (std::fflush(stream) == 0 && !std::ferror(stream))
        return {};
    return describeErrno(errno != 0 ? errno : EIO);
}

records::CalendarDate today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

records::ReadResult readStandardInputRecord() {
    std::string bytes;
    char buffer[65536];
    // Reads in 64 KiB chunks until a short read (end of input or error). The limit is checked only
    // before each read, so the bytes may pass it by up to one chunk.
    while (bytes.size() < records::kRecordReadLimit) {
        const std::size_t count = std::fread(buffer, 1, sizeof buffer, stdin);
        bytes.append(buffer, count);
        if (count < sizeof buffer)
            break;
    }
    // A short read alone is not a failure; only ferror tells a failed read, which gives no record
    // and the system's message.
    if (std::ferror(stdin))
        return {std::nullopt, describeErrno(errno != 0 ? errno : EIO)};
    return records::decodeRecord(bytes);
}

} // namespace obrix::cli::console
