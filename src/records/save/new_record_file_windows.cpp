/*
 * Creates the record file with CREATE_NEW and writes the encoded record in a single WriteFile
 * call. When writing or closing fails, it deletes the file again, so Failed leaves nothing at the
 * path.
 */
#include "records/record_format.h"
#include "records/save/new_record_file.h"

#include <windows.h>

#include <system_error>

namespace obrix::records {

NewFileResult writeNewRecordFile(const std::filesystem::path& path, const ClientRecord& record,
                                 std::string& error) {
    // CREATE_NEW: the test for an existing file and the creation are one step.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // Either code means the name is taken, and both are reported as Exists.
        if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS)
            return NewFileResult::Exists;
        error = std::error_code(static_cast<int>(code), std::system_category()).message();
        return NewFileResult::Failed;
    }
    const std::string bytes = encodeRecord(record);
    DWORD written = 0;
    DWORD code = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        code = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
    // The handle is closed on every path once the file exists; a close failure counts only when
    // nothing failed before.
    if (!CloseHandle(file) && code == 0)
        code = GetLastError();
    if (code == 0)
        return NewFileResult::Written;
    DeleteFileW(path.c_str());
    error = std::error_code(static_cast<int>(code), std::system_category()).message();
    return NewFileResult::Failed;
}

} // namespace obrix::records
