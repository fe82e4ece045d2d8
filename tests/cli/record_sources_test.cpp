// Which files a PATH stands for, and in which order.
#include "cli/record_sources.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace obrix::cli;
using obrix::cli::testing::TemporaryFolder;
namespace fs = std::filesystem;

namespace {

using Kind = RecordSource::Kind;

// A folder sorts among its siblings by its own name: "a/q.oci" comes before "a.oci".
// The sources as "file:<path relative to root>", "stdin" or "problem:<relative path>".
std::vector<std::string> describe(const std::vector<RecordSource>& sources, const fs::path& root) {
    // Paths are made relative to root and written with forward slashes, so the expected lists do
    // not depend on where the temporary folder lives or on the platform's separator.
    std::vector<std::string> out;
    for (const RecordSource& source : sources) {
        switch (source.kind) {
        case Kind::File:
            out.push_back("file:" + source.path.lexically_relative(root).generic_string());
            break;
        case Kind::StandardInput:
            out.push_back("stdin");
            break;
        case Kind::SurveyTable:
            out.push_back("survey:" + source.path.lexically_relative(root).generic_string());
            break;
        case Kind::Problem:
            out.push_back("problem:" + source.path.lexically_relative(root).generic_string());
            break;
        }
    }
    return out;
}

class RecordSources : public ::testing::Test {
protected:
    void SetUp() override {
        // The names include a capital extension, a text file, a file named just "oci", a hidden
        // file, a backup suffix, numbers that sort differently as text, nested folders and a
        // hidden folder. Each filter and ordering rule below therefore has something to keep, drop
        // or reorder.
        for (const char* name : {"b.oci", "a.oci", "B.oci", "c.OCI", "notes.txt", "oci",
                                 ".hidden.oci", "a.oci.bak", "10.oci", "9.oci", "sub/x.oci",
                                 "sub/deeper/y.oci", "sub/readme.md", ".git/z.oci", "a/q.oci"})
            folder.write(name, "x");
        // A folder whose name ends in ".oci" appears in no expected list, so the name alone does
        // not make an entry a record file.
        fs::create_directories(folder.path() / "folder.oci");
    }

    // "-" passes through unchanged as standard input, and "." becomes the folder itself. Any other
    // name is joined to the folder whether or not it exists.
    std::vector<std::string> collect(const std::vector<std::string>& relativePaths,
                                     bool recursive) {
        std::vector<std::string> paths;
        for (const std::string& relative : relativePaths)
            paths.push_back(relative == "-"   ? relative
                            : relative == "." ? folder.path().string()
                                              : (folder.path() / relative).string());
        return describe(collectRecordSources(paths, recursive), folder.path());
    }

    TemporaryFolder folder;
};

TEST_F(RecordSources, FolderGivesItsRecordFilesInByteOrder) {
    // Byte order puts digits before capitals before lower case: "10.oci" precedes "9.oci" because
    // '1' < '9', and "B.oci" precedes "a.oci". The extension matches regardless of case (c.OCI is
    // kept). notes.txt, oci, .hidden.oci, a.oci.bak, folder.oci and the subfolders' files are left
    // out.
    EXPECT_EQ(collect({"."}, false),
              (std::vector<std::string>{"file:10.oci", "file:9.oci", "file:B.oci", "file:a.oci",
                                        "file:b.oci", "file:c.OCI"}));
}

TEST_F(RecordSources, RecursiveAddsSubfoldersSortedByPath) {
    // "a/q.oci" comes before "a.oci" because the folder "a" is a prefix of "a.oci". Comparing
    // whole paths would reverse them, since '.' (0x2E) is below '/' (0x2F). The hidden .git folder
    // is not entered.
    EXPECT_EQ(collect({"."}, true),
              (std::vector<std::string>{"file:10.oci", "file:9.oci", "file:B.oci", "file:a/q.oci",
                                        "file:a.oci", "file:b.oci", "file:c.OCI",
                                        "file:sub/deeper/y.oci", "file:sub/x.oci"}));
}

TEST_F(RecordSources, NamedFilesAndStandardInputKeepTheCommandLineOrder) {
    // Named paths are kept even with another extension (notes.txt) or when they do not exist
    // (missing.oci). A named folder is expanded in place without recursion, so sub/deeper/y.oci is
    // absent.
    EXPECT_EQ(collect({"notes.txt", "-", "missing.oci", "sub", "b.oci"}, false),
              (std::vector<std::string>{"file:notes.txt", "stdin", "file:missing.oci",
                                        "file:sub/x.oci", "file:b.oci"}));
}

TEST_F(RecordSources, LinkedFoldersAreNotFollowed) {
    // The link points back at the root, so walking through it would never end.
    fs::create_directory_symlink(folder.path(), folder.path() / "sub" / "loop");
    folder.write("sub/link-target.oci", "x");
    fs::create_symlink(folder.path() / "sub" / "link-target.oci", folder.path() / "linked.oci");
    // Only real subfolders are walked: the loop link adds nothing, and link-target.oci is listed
    // once, in its sorted place.
    EXPECT_EQ(collect({"sub"}, true),
              (std::vector<std::string>{"file:sub/deeper/y.oci", "file:sub/link-target.oci",
                                        "file:sub/x.oci"}));
    // A link to a record file counts as the file.
    const auto top = collect({"."}, false);
    EXPECT_NE(std::find(top.begin(), top.end(), "file:linked.oci"), top.end());
}

TEST_F(RecordSources, UnlistableFolderIsAProblemAndTheRestCarriesOn) {
    // The root user can list the folder whatever its permissions, so the failure this test needs
    // cannot be produced.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root can list any folder";
    // Taking away every owner permission leaves deeper unlistable for the walk.
    fs::permissions(folder.path() / "sub" / "deeper", fs::perms::owner_all,
                    fs::perm_options::remove);
    const std::vector<RecordSource> sources =
        collectRecordSources({(folder.path() / "sub").string()}, true);
    // The problem takes the folder's sorted place, before x.oci, and the walk continues past it
    // instead of stopping.
    EXPECT_EQ(describe(sources, folder.path()),
              (std::vector<std::string>{"problem:sub/deeper", "file:sub/x.oci"}));
    EXPECT_EQ(sources.front().error, "Permission denied");
    // EXPECT failures do not end the test, so deeper is made listable again even when a check
    // above fails.
    fs::permissions(folder.path() / "sub" / "deeper", fs::perms::owner_all, fs::perm_options::add);
}

} // namespace
