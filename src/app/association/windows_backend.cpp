#ifdef _WIN32

#include "app/association/windows_backend.h"

#include "app/association/association.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cwchar>

namespace obrix::association {

namespace {

// FindExecutableW writes up to MAX_PATH characters and cannot be told a larger buffer.
constexpr DWORD kShellBufferSize = MAX_PATH;
// The longest path the wide-character calls accept.
constexpr DWORD kLongPathSize = 32768;

constexpr std::wstring_view kUserClassesKey = L"Software\\Classes\\";

std::wstring wide(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), length);
    return text;
}

std::string utf8(std::wstring_view text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

// The buffer's text up to its first NUL; the calls may fill it completely without one.
std::wstring bufferText(const wchar_t* buffer, std::size_t size) {
    return std::wstring(buffer, wcsnlen(buffer, size));
}

// Opens (creates) the user's class key, writes its default value and closes the key again. A key
// that cannot be opened gets no value; the caller goes on with the next one either way.
void writeUserClassValue(std::string_view key, const std::string& data) {
    const std::wstring path = std::wstring(kUserClassesKey) + wide(key);
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return;
    const std::wstring value = wide(data);
    RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
}

} // namespace

std::string WindowsBackend::programFolder() {
    std::wstring buffer(kLongPathSize, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), kLongPathSize);
    // A full buffer means the path was cut short: better no folder than a wrong one.
    if (length == 0 || length >= kLongPathSize)
        return {};
    buffer.resize(length);
    const std::size_t last = buffer.rfind(L'\\');
    if (last == std::wstring::npos)
        return {};
    // A drive root keeps its backslash ("C:\"), as Windows reports it.
    const bool driveRoot = last > 0 && buffer[last - 1] == L':';
    return utf8(buffer.substr(0, driveRoot ? last + 1 : last));
}

std::string WindowsBackend::associatedProgram(std::string_view extension) {
    wchar_t folder[kShellBufferSize] = {};
    const DWORD length = GetTempPathW(kShellBufferSize, folder);
    // A result of kShellBufferSize or more is the size the buffer would have needed.
    if (length == 0 || length >= kShellBufferSize)
        return {};
    wchar_t tempFile[kShellBufferSize] = {};
    if (GetTempFileNameW(folder, wide(kTempFilePrefix).c_str(), 0, tempFile) == 0)
        return {};
    const std::wstring tempPath = bufferText(tempFile, kShellBufferSize);
    const std::wstring probe = wide(ProbeFilePath(utf8(tempPath), extension, '\\'));
    // Without its probe name the file tells the shell nothing; it must not stay behind either.
    if (!MoveFileW(tempPath.c_str(), probe.c_str())) {
        DeleteFileW(tempPath.c_str());
        return {};
    }
    wchar_t program[kShellBufferSize] = {};
    // On failure the buffer stays empty, which is the answer "no program".
    FindExecutableW(probe.c_str(), nullptr, program);
    DeleteFileW(probe.c_str());
    return utf8(bufferText(program, kShellBufferSize));
}

void WindowsBackend::registerFileType(const FileTypeRegistration& registration) {
    const std::string fileType(registration.fileType);
    writeUserClassValue(fileType, std::string(registration.description));
    writeUserClassValue(registration.extension, fileType);
    writeUserClassValue(fileType + "\\shell\\open\\command", OpenCommand(registration.program));
    writeUserClassValue(fileType + "\\DefaultIcon", registration.icon);
}

void WindowsBackend::notifyAssociationsChanged() {
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

} // namespace obrix::association

#endif // _WIN32
