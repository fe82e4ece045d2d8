/*
 * Tests the saving and reading of record files against the real file system: round trips,
 * permission bits, symbolic and hard links, extended attributes, rejected saves, a full disk,
 * locks, copies left by interrupted saves, stale temporaries and read errors. Each test gets a
 * fresh folder from mkdtemp, which TearDown removes, and entries() lists everything below it so a
 * test can check that a save left no stray file. Process-wide settings such as the umask, the file
 * size limit and the SIGXFSZ handler are changed only around the calls under test and then put
 * back. Saves that must drop rights, meet a lock held elsewhere or be killed part-way run in a
 * forked child.
 */
#include "child_process.h"
#include "file_content.h"
#include "record_samples.h"
#include "records/record_file.h"
#include "records/save/posix_file.h"
#include "records/save/record_save.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <utility>

using namespace obrix::records;
using namespace obrix::records::testing;
namespace fs = std::filesystem;

namespace {

// The temporary stream writes the bytes unchanged and is flushed and closed at the end of the
// statement, so the file is complete before the next line reads or saves it.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Saves in a child process that runs as the unprivileged user "nobody", in group, when the tests
// run as root (whose rights would bypass the permission bits under test); returns the save's
// result.
std::string saveAsOrdinaryUser(const fs::path& path, const ClientRecord& record, gid_t group) {
    // The environment and rights are changed only inside the child, so later tests still run with
    // the parent's rights.
    return inChildProcess([&]() -> std::string {
        const passwd* nobody = ::getpwnam("nobody");
        // Where an in-place save keeps its copy when the record's folder is closed to the user.
        ::setenv("XDG_STATE_HOME", (path.parent_path().parent_path() / "state").c_str(), 1);
        // Groups come first, because once setuid drops root the process may no longer change its
        // groups. A run that is not root has nothing to drop. A failed step returns a text that no
        // expected save result matches.
        const bool dropped =
            ::geteuid() != 0 || (nobody && ::setgroups(1, &group) == 0 && ::setgid(group) == 0 &&
                                 ::setuid(nobody->pw_uid) == 0);
        return dropped ? writeRecordFile(path, record) : "cannot drop rights";
    });
}

class RecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX inside the string's own buffer, so the name that is kept is
        // the folder that was actually created.
        std::string name = (fs::temp_directory_path() / "obrix-records-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::set<std::string> entries() const {
        std::set<std::string> names;
        // Names are relative to the test folder and the listing recurses, so a file left inside a
        // subfolder also shows up in the set.
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            names.insert(fs::relative(entry.path(), folder_).string());
        return names;
    }

    fs::path folder_;
    const ClientRecord record_ = exampleRecord(kExampleAnswers);
};

TEST_F(RecordFile, SavedRecordReadsBackAndLeavesNothingElse) {
    const fs::path path = folder_ / "client.oci";
    ASSERT_EQ(writeRecordFile(path, record_), "");
    EXPECT_EQ(contentOf(path), encodeRecord(record_));
    EXPECT_EQ(entries(), std::set<std::string>{"client.oci"});

    const ReadResult result = readRecordFile(path);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(*result.record, record_);
}

TEST_F(RecordFile, PermissionsOfNewAndReplacedFiles) {
    // New records give others nothing, whatever the umask allows; existing ones keep their mode.
    const struct {
        mode_t umask;
        fs::perms fresh;
    } cases[] = {{022, fs::perms(0640)}, {002, fs::perms(0660)}, {077, fs::perms(0600)}};
    const fs::path kept = folder_ / "kept.oci";
    writeBytes(kept, "old");
    fs::permissions(kept, fs::perms(0604));
    for (const auto& c : cases) {
        // The previous mask is restored before the checks, so only the two saves run under the
        // case's mask.
        const mode_t previousMask = ::umask(c.umask);
        // to_string prints the octal umask in decimal, for example 022 as "fresh18.oci", which
        // still gives each case its own new file.
        const fs::path fresh = folder_ / ("fresh" + std::to_string(c.umask) + ".oci");
        EXPECT_EQ(writeRecordFile(fresh, record_), "");
        // The existing file is saved again under every mask, and its 0604, which includes a bit
        // for others, must survive each time.
        EXPECT_EQ(writeRecordFile(kept, record_), "");
        ::umask(previousMask);
        EXPECT_EQ(fs::status(fresh).permissions(), c.fresh) << c.umask;
        EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0604)) << c.umask;
    }
}

TEST_F(RecordFile, SavingThroughALinkWritesTheLinkedFile) {
    // Also where the file does not exist yet: the save creates it, the link stays.
    writeBytes(folder_ / "real.oci", "old");
    // "new.oci" does not exist, so its link dangles. Both targets are relative and resolve inside
    // the test folder.
    for (const std::string target : {"real.oci", "new.oci"}) {
        const fs::path link = folder_ / ("to " + target);
        fs::create_symlink(target, link);
        ASSERT_EQ(writeRecordFile(link, record_), "") << target;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << target;
        EXPECT_EQ(contentOf(folder_ / target), encodeRecord(record_)) << target;
    }
}

TEST_F(RecordFile, FailedSaveKeepsThePreviousFileAndLeavesNoTemporary) {
    const fs::path good = folder_ / "good.oci";
    // exampleRecord() differs from record_, so a save that wrongly went through would change these
    // bytes.
    const std::string goodBytes = encodeRecord(exampleRecord());
    writeBytes(good, goodBytes);
    writeBytes(folder_ / "plain.txt", "not a folder");
    fs::create_directory(folder_ / "folder.oci");
    const std::set<std::string> before = entries();

    ClientRecord badDate = record_;
    // February has no 30th day, so the save must refuse the record before it touches any file.
    badDate.date = {2026, 2, 30};
    ClientRecord outsideCodePage = record_;
    outsideCodePage.identifier = "Łukasz Żółkiewski";
    const struct {
        const char* name;
        fs::path target;
        ClientRecord record;
        std::string error;
    } cases[] = {
        {"missing folder", folder_ / "missing" / "good.oci", record_, "No such file or directory"},
        {"parent is a file", folder_ / "plain.txt" / "good.oci", record_, "Not a directory"},
        {"target is a folder", folder_ / "folder.oci", record_, "Is a directory"},
        {"date that does not exist", good, badDate, "The date of the test is not a valid date"},
        {"identifier the code page lacks", good, outsideCodePage,
         "The record holds characters that a record file cannot store"},
    };
    // For every case, neither the good file nor the folder's listing may change. This covers the
    // failures reported by the operating system as well as the records the save refuses.
    for (const auto& c : cases) {
        EXPECT_EQ(writeRecordFile(c.target, c.record), c.error) << c.name;
        EXPECT_EQ(contentOf(good), goodBytes) << c.name;
        EXPECT_EQ(entries(), before) << c.name;
    }
}

TEST_F(RecordFile, DiskFullDuringSaveKeepsThePreviousFile) {
    // A plain file is replaced by a renamed copy; a hard-linked one is written in place and put
    // back from its copy.
    for (const bool linked : {false, true}) {
        // The good file is rewritten each round, so the hard-linked round starts from the same
        // bytes.
        const fs::path good = folder_ / "good.oci";
        const std::string goodBytes = encodeRecord(exampleRecord());
        writeBytes(good, goodBytes);
        if (linked)
            fs::create_hard_link(good, folder_ / "other.oci");

        // A file size limit between the old and the new record's size fails the write part-way,
        // as a full disk does, and still lets the old record be written back.
        rlimit previous{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        // The limit is 8 bytes above the old record's size. Writing the new record goes past it,
        // while writing the old bytes back still fits.
        limited.rlim_cur = goodBytes.size() + 8;
        ASSERT_LT(limited.rlim_cur, encodeRecord(record_).size());
        // When a write goes past RLIMIT_FSIZE, SIGXFSZ would kill the test process. With the
        // signal ignored, the write fails instead, and the save reports "File too large".
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        const std::string error = writeRecordFile(good, record_);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_EQ(error, "File too large") << linked;
        EXPECT_EQ(contentOf(good), goodBytes) << linked;
        // Only the two record names may remain, so neither a temporary nor the copy used to put
        // the old bytes back is left behind.
        EXPECT_EQ(entries().count("good.oci") + entries().count("other.oci"), entries().size());
        // In the unlinked round this name does not exist and the remove does nothing. After the
        // linked round it clears the second name.
        fs::remove(folder_ / "other.oci");
    }
}

TEST_F(RecordFile, SavedFileKeepsItsLinksAndAttributes) {
    // If stat fails, info stays zeroed and the inode reads as 0.
    const auto inode = [](const fs::path& of) {
        struct stat info {};
        ::stat(of.c_str(), &info);
        return info.st_ino;
    };
    const fs::path linked = folder_ / "linked.oci";
    writeBytes(linked, "old");
    fs::create_hard_link(linked, folder_ / "second name.oci");
    const fs::path tagged = folder_ / "tagged.oci";
    writeBytes(tagged, "old");
    ASSERT_EQ(::setxattr(tagged.c_str(), "user.obrix-test", "kept", 4, 0), 0);
    const ino_t linkedInode = inode(linked);

    ASSERT_EQ(writeRecordFile(linked, record_), "");
    ASSERT_EQ(writeRecordFile(tagged, record_), "");
    // An unchanged inode means the linked file was written in place rather than replaced by a
    // renamed copy, so its second name also reads the new bytes.
    EXPECT_EQ(inode(linked), linkedInode);
    EXPECT_EQ(contentOf(folder_ / "second name.oci"), encodeRecord(record_));
    EXPECT_EQ(contentOf(tagged), encodeRecord(record_));
    // The buffer starts zeroed and only 4 bytes are read into it, so it stays terminated for
    // EXPECT_STREQ.
    char value[8] = {};
    EXPECT_EQ(::getxattr(tagged.c_str(), "user.obrix-test", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
    EXPECT_EQ(entries(), (std::set<std::string>{"linked.oci", "second name.oci", "tagged.oci"}));
}

TEST_F(RecordFile, PermissionsAsAnOrdinaryUser) {
    const group* nogroup = ::getgrnam("nogroup");
    ASSERT_NE(nogroup, nullptr);
    // When the tests run as root, the saver becomes nobody in group nogroup. Otherwise it keeps
    // its own effective group.
    const gid_t group = ::geteuid() == 0 ? nogroup->gr_gid : ::getegid();
    // Mode 0755 lets the dropped user pass through the test folder. The state folder is open to
    // all, so the copy of an in-place save can be written there.
    fs::permissions(folder_, fs::perms(0755));
    fs::create_directory(folder_ / "state");
    fs::permissions(folder_ / "state", fs::perms(0777));
    const struct {
        const char* name;
        fs::perms folderMode;
        fs::perms fileMode;
        std::string error;
        bool ownerKept;
    } cases[] = {
        // The file's own protection holds even though its folder would allow replacing it.
        {"read-only file", fs::perms(0777), fs::perms(0444), "Permission denied", true},
        // A writable file in a folder the user may not write is written in place.
        {"closed folder", fs::perms(0555), fs::perms(0666), "", true},
        // A shared group folder: the saver becomes the owner; group and mode stay.
        {"group folder", fs::perms(02775), fs::perms(0664), "", false},
    };
    for (const auto& c : cases) {
        const fs::path shared = folder_ / c.name;
        const fs::path path = shared / "record.oci";
        fs::create_directory(shared);
        writeBytes(path, "old");
        // Folder and file get the same owner and group, so the save under test cannot fall back on
        // different ownership.
        ASSERT_EQ(::chown(shared.c_str(), ::geteuid(), group), 0);
        ASSERT_EQ(::chown(path.c_str(), ::geteuid(), group), 0);
        fs::permissions(path, c.fileMode);
        fs::permissions(shared, c.folderMode);
        struct stat before {};
        ::stat(path.c_str(), &before);

        EXPECT_EQ(saveAsOrdinaryUser(path, record_, group), c.error) << c.name;
        EXPECT_EQ(contentOf(path), c.error.empty() ? encodeRecord(record_) : "old") << c.name;
        struct stat after {};
        ::stat(path.c_str(), &after);
        // As root, only the group folder case hands the file to the user who saved it. Without
        // root, the saver is the same user, so the owner never changes.
        EXPECT_EQ(after.st_uid == before.st_uid, c.ownerKept || ::geteuid() != 0) << c.name;
        EXPECT_EQ(after.st_gid, before.st_gid) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        // The folder must hold exactly the record, with no temporary or copy left in it.
        EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1)
            << c.name;
        // Restoring write access lets TearDown remove the folder even when the test does not run
        // as root.
        fs::permissions(shared, fs::perms(0755));
    }
}

TEST_F(RecordFile, NewRecordInAFolderWithADefaultAclTakesThePermissionsItGives) {
    // The colleague the list gives rw may save the record: mask rw-, shown in the group bits.
    ASSERT_EQ(std::system(("setfacl -d -m u:nobody:rw " + folder_.string()).c_str()), 0);
    // With umask 022, a new record would otherwise be 0640. The default ACL's rw entry raises the
    // ACL mask, and that mask shows in the group bits as rw, giving 0660.
    const mode_t previousMask = ::umask(022);
    EXPECT_EQ(writeRecordFile(folder_ / "new.oci", record_), "");
    ::umask(previousMask);
    EXPECT_EQ(fs::status(folder_ / "new.oci").permissions(), fs::perms(0660));
}

TEST_F(RecordFile, InPlaceSaveOfARecordLockedElsewhereReportsItInUse) {
    // A second hard link makes the save write in place, under the record's lock.
    const fs::path path = folder_ / "client.oci";
    writeBytes(path, "old");
    fs::create_hard_link(path, folder_ / "second.oci");
    const posix::Fd held(::open(path.c_str(), O_RDONLY));
    // The lock stays held for the whole test through held, so the save meets it.
    ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);

    // The expected text begins with the EAGAIN message, so the save gives up at once instead of
    // waiting for the lock.
    EXPECT_EQ(inChildProcess([&] { return writeRecordFile(path, record_); }),
              "Resource temporarily unavailable (the record is in use by another program)");
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(entries(), (std::set<std::string>{"client.oci", "second.oci"}));
}

TEST_F(RecordFile, CopyOfAnInterruptedSaveIsOfferedOnlyOverADamagedRecord) {
    const fs::path path = folder_ / "client.oci";
    // The copy sits next to the record as a hidden file named after it.
    const fs::path copy = folder_ / ".client.oci.obrix-backup";
    const std::string old = encodeRecord(record_);
    const std::string saved = encodeRecord(exampleRecord()); // shorter than old
    const std::pair<std::string, bool> cases[] = {
        {old, false},                                // killed before writing
        {saved + old.substr(saved.size()), false},   // killed before the cut
        {saved, false},                              // killed before removing the copy
        {encodeRecord(exampleRecord({"4"})), false}, // saved since by a colleague
        {saved.substr(0, 30), true},
        {"", true}, // cut short or emptied by a crash
    };
    // Each case gives the record's contents and whether the copy is offered. The copy is kept only
    // when it is offered and is deleted otherwise, as the fs::exists check requires.
    for (const auto& [record, offered] : cases) {
        writeBytes(path, record);
        writeBytes(copy, old);
        EXPECT_EQ(findInterruptedSave(path), offered ? std::optional(copy) : std::nullopt)
            << record;
        EXPECT_EQ(fs::exists(copy), offered) << record;
    }
}

TEST_F(RecordFile, OnlyStaleTemporariesOfTheRecordAreRemovedAtTheNextSave) {
    const fs::path path = folder_ / "client.oci";
    writeBytes(path, "old");
    // The record, a temporary that another save holds locked, and a temporary belonging to another
    // record must all survive. Only the unlocked temporary of this record is removed.
    const std::set<std::string> kept = {"client.oci", ".client.oci.obrix-save-InUse1",
                                        ".other.oci.obrix-save-Other1"};
    for (const std::string& name : kept)
        writeBytes(folder_ / name, "contents");
    writeBytes(folder_ / ".client.oci.obrix-save-Stale1", "left by a killed save");
    // A save under way in another window holds its temporary file locked.
    const posix::Fd inUse(::open((folder_ / ".client.oci.obrix-save-InUse1").c_str(), O_RDONLY));
    // The flock is released only when inUse closes at the end of the test, so the save sees the
    // lock.
    ASSERT_EQ(::flock(inUse.get(), LOCK_EX), 0);

    ASSERT_EQ(writeRecordFile(path, record_), "");
    EXPECT_EQ(entries(), kept);
}

TEST_F(RecordFile, SavesKilledAtAnyMomentLeaveAWholeRecordOrItsCopy) {
    const fs::path path = folder_ / "client.oci";
    const ClientRecord records[] = {exampleRecord(), record_};
    // A plain file is renamed over; a hard-linked one is written in place after a copy.
    for (const bool linked : {false, true}) {
        writeBytes(path, encodeRecord(records[0]));
        fs::permissions(path, fs::perms(0640));
        if (linked)
            fs::create_hard_link(path, folder_ / "second.oci");
        // Each round waits 500 µs longer before the kill, from 1000 µs up to 10500 µs, so the
        // kills land at different points of a save.
        for (int round = 0; round < 20; ++round) {
            const pid_t child = ::fork();
            // The child alternates between the two records and never returns. It ends only by
            // SIGKILL.
            if (child == 0)
                for (int save = 0;; ++save)
                    writeRecordFile(path, records[save % 2]);
            ::usleep(static_cast<useconds_t>(1000 + round * 500));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            // Private while written and synced; the record's mode only just before the rename.
            for (const std::string& name : entries()) {
                const fs::perms mode = fs::status(folder_ / name).permissions();
                // A temporary left by the kill is either still private at 0600 or already carries
                // the record's 0640.
                if (name.starts_with(".client.oci.obrix-save-")) {
                    EXPECT_TRUE(mode == fs::perms(0600) || mode == fs::perms(0640)) << name;
                }
            }
            // When a kill damaged the record, the offered copy is restored before the read, which
            // must then succeed.
            if (const std::optional<fs::path> copy = findInterruptedSave(path)) {
                ASSERT_EQ(restoreInterruptedSave(path, *copy), "");
            }
            const ReadResult read = readRecordFile(path);
            ASSERT_TRUE(read.ok()) << linked << " " << round << ": " << read.error;
        }
        // A last save must clear every temporary the kills left, leaving only the record and, in
        // the linked round, its second name.
        ASSERT_EQ(writeRecordFile(path, record_), "");
        const std::set<std::string> names = {"client.oci", "second.oci"};
        EXPECT_EQ(entries(), linked ? names : std::set<std::string>{"client.oci"});
        // This removes the second name so the next round starts unlinked.
        fs::remove(folder_ / "second.oci");
    }
}

TEST_F(RecordFile, ReadFailuresCarryTheirDescription) {
    // The first 90 characters of the joined fields end the file part-way through its fields.
    writeBytes(folder_ / "short.oci", join(exampleFields(), ",").substr(0, 90));
    fs::create_directory(folder_ / "folder.oci");
    // A record followed by enough blanks to pass the largest size a record may have.
    writeBytes(folder_ / "large.oci", encodeRecord(record_) + std::string(kRecordSizeLimit, ' '));
    // resize_file makes a sparse file that is 4 << 30 = 4294967296 bytes long but holds almost no
    // data on disk. It must be refused with the same text as the file over kRecordSizeLimit.
    writeBytes(folder_ / "sparse.oci", "");
    fs::resize_file(folder_ / "sparse.oci", std::uintmax_t{4} << 30);
    const struct {
        const char* name;
        fs::path path;
        std::string error;
    } cases[] = {
        {"missing file", folder_ / "missing.oci", "No such file or directory"},
        {"folder", folder_ / "folder.oci", "Is a directory"},
        {"cut-short file", folder_ / "short.oci", "Input past end of file"},
        {"device", "/dev/null", "Not a regular file"},
        {"just over 1 MiB", folder_ / "large.oci", "Not a record file"},
        {"sparse 4 GiB", folder_ / "sparse.oci", "Not a record file"},
    };
    for (const auto& c : cases) {
        const ReadResult result = readRecordFile(c.path);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
    }
}

} // namespace
