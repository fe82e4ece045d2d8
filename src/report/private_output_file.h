#pragma once

// The file a report printed to a file goes to. A printed report names a client, so the file
// gives others (users outside the owner's group) no access, like a saved record. The document is
// written to a temporary file beside the one chosen and renamed over it only once every byte is
// written: a full disk fails the print instead of leaving part of a report, and a file that was
// there stays whole.

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace obrix::report {

class PrivateOutputFile {
public:
    explicit PrivateOutputFile(const QString& fileName);

    // Opens the file for writing; false with the system's reason in `error`.
    bool open(QString& error);
    QIODevice& device();
    // Makes what was written the file; false with the system's reason in `error`, and then
    // nothing of it is left. Without a commit, destruction discards what was written.
    bool commit(QString& error);

private:
    QString fileName_;
    // A device or pipe (/dev/stdout, /dev/full) cannot be replaced by a rename: it is written
    // directly and its write errors checked.
    bool direct_ = false;
    QSaveFile saved_;
    QFile device_;
};

} // namespace obrix::report
