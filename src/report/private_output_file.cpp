/*
 * Decides once, at construction, whether to write straight to an existing path that is neither a
 * file nor a folder through QFile, or through a QSaveFile that replaces the chosen file only on
 * commit. open, device and commit each branch on that one flag, so a single device is used from
 * open to commit. Each failure is reported as the file name followed by that device's error text.
 */
#include "report/private_output_file.h"

#include <QFileInfo>

namespace obrix::report {

namespace {

QString describe(const QString& fileName, const QFileDevice& file) {
    return QStringLiteral("%1: %2").arg(fileName, file.errorString());
}

} // namespace

PrivateOutputFile::PrivateOutputFile(const QString& fileName)
    : fileName_(fileName)
    , saved_(fileName)
    , device_(fileName) {
    const QFileInfo info(fileName);
    // A path that does not exist yet, a regular file or a folder goes to the QSaveFile; only an
    // existing device or pipe is written directly.
    direct_ = info.exists() && !info.isFile() && !info.isDir();
}

bool PrivateOutputFile::open(QString& error) {
    if (direct_) {
        // Unbuffered, so writes go to the device without being held in QFile's own buffer.
        if (device_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return true;
        error = describe(fileName_, device_);
        return false;
    }
    if (!saved_.open(QIODevice::WriteOnly)) {
        error = describe(fileName_, saved_);
        return false;
    }
    // The temporary file carries the mode of the file it replaces, or the umask's for a new
    // one; either way without the rights of others.
    saved_.setPermissions(saved_.permissions() &
                          ~(QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    return true;
}

QIODevice& PrivateOutputFile::device() {
    if (direct_)
        return device_;
    return saved_;
}

bool PrivateOutputFile::commit(QString& error) {
    if (direct_) {
        // An error from any earlier write stays on the device, so it is checked as well as the
        // final flush.
        const bool written = device_.error() == QFileDevice::NoError && device_.flush();
        if (!written)
            error = describe(fileName_, device_);
        device_.close();
        return written;
    }
    if (saved_.commit())
        return true;
    error = describe(fileName_, saved_);
    return false;
}

} // namespace obrix::report
