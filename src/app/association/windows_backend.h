#pragma once

// The registration on Windows: FindExecutableW asked about a temporary probe file, the four
// values under HKEY_CURRENT_USER\Software\Classes, and SHChangeNotify. Paths go through the
// wide-character calls and are handed on as UTF-8, so that a folder whose name lies outside the
// ANSI code page (a user name in Greek or Cyrillic letters) is still named as it is.

#ifdef _WIN32

#include "app/association/backend.h"

namespace obrix::association {

class WindowsBackend final : public Backend {
public:
    std::string programFolder() override;
    char pathSeparator() const override { return '\\'; }
    std::string associatedProgram(std::string_view extension) override;
    // Under the user's own classes, which Windows merges into HKEY_CLASSES_ROOT for that user: a
    // standard user may not write HKEY_CLASSES_ROOT itself (it stands for the machine's classes).
    void registerFileType(const FileTypeRegistration& registration) override;
    void notifyAssociationsChanged() override;
};

} // namespace obrix::association

#endif // _WIN32
