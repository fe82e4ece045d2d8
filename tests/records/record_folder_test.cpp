// Which names the record-file listing of a folder takes.
#include "records/record_folder.h"

#include <gtest/gtest.h>

using obrix::records::isRecordFileName;

namespace {

// Only a name with at least one character before a final ".oci" is taken, in any case. A name
// starting with a dot is hidden and refused, and so is any name with more after "oci". Blanks and
// commas are allowed.
TEST(RecordFileName, TakesOciInAnyCaseButNotHiddenFiles) {
    struct Case {
        const char* name;
        bool taken;
    };
    for (const Case c :
         {Case{"a.oci", true}, Case{"A.OCI", true}, Case{"x.Oci", true}, Case{"a b,c.oci", true},
          Case{".oci", false}, Case{".a.oci", false}, Case{"oci", false}, Case{"a.ocii", false},
          Case{"a.oci~", false}, Case{"a_oci", false}})
        EXPECT_EQ(isRecordFileName(c.name), c.taken) << c.name;
}

} // namespace
