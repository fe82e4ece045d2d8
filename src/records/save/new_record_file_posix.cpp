/*
 * Creates a record file only when nothing exists at the path and writes the encoded record into
 * it. Exists is reported when the name is taken, and a failed write or close unlinks the file, so
 * Failed leaves nothing behind.
 */
#include "records/record_format.h"
#include "records/save/new_record_file.h"
#include "records/save/posix_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace obrix::records {

NewFileResult writeNewRecordFile(const std::filesystem::path& path, const ClientRecord& record,
                                 std::string& error) {
    // O_EXCL: the test for an existing file and the creation are one step.
    posix::Fd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660));
    if (!file.valid()) {
        if (errno == EEXIST)
            return NewFileResult::Exists;
        error = posix::describe(errno);
        return NewFileResult::Failed;
    }
    int failure = posix::writeAllAt(file.get(), encodeRecord(record), 0);
    // release() keeps the Fd from closing the descriptor a second time; a close error counts only
    // when the write itself succeeded.
    if (::close(file.release()) != 0 && failure == 0)
        failure = errno;
    if (failure == 0)
        return NewFileResult::Written;
    ::unlink(path.c_str());
    error = posix::describe(failure);
    return NewFileResult::Failed;
}

} // namespace obrix::records
