/*
 * Checks a diagnostics record whose fields are filled in by hand, first for its verdict and then
 * for its text form. A table of cases drives the verdict; the text comes from one record that
 * points into a temporary directory, where a file is created between two calls.
 */
#include "metagen/persist/SaveDiagnostics.h"

#include <gtest/gtest.h>

#include "support/io/TemporaryDirectory.h"

namespace metagen {
namespace {

struct IsOkCase {
    std::string lastSaveFile;
    PersistCode code;
    bool dirWritable;
    bool ok;
};

// With an empty LastSaveFile the verdict holds even for DATA_ERR in an unwritable directory. Once
// a file is remembered, either fault is enough to fail: {"/d/kek", OK, false} fails on the
// directory alone, {"/d/kek", NO_FILE, true} on the code alone.
TEST(SaveDiagnostics, IsOkFailsOnlyARememberedSaveWithAnErrorOrAnUnwritableDirectory) {
    const std::vector<IsOkCase> cases{
        {"", PersistCode::IO_ERR, true, true},     {"", PersistCode::OK, true, true},
        {"", PersistCode::DATA_ERR, false, false}, {"/d/kek", PersistCode::OK, true, true},
        {"/d/kek", PersistCode::OK, false, false}, {"/d/kek", PersistCode::NO_FILE, true, false},
    };
    for (const IsOkCase& c : cases) {
        SaveDiagnostics diagnostics;
        diagnostics.LastSaveFile = c.lastSaveFile;
        diagnostics.PersistError = {c.code, "x", 0};
        diagnostics.IsDirWritable = c.dirWritable;
        EXPECT_EQ(diagnostics.IsOk(), c.ok)
            << c.lastSaveFile << " " << PersistCodeName(c.code) << " " << c.dirWritable;
    }
}

TEST(SaveDiagnostics, TextFormListsEveryFieldInOrderAndLooksTheFileUpNow) {
    support::testing::TemporaryDirectory temp;
    SaveDiagnostics diagnostics{"last.kek",
                                "aaaa",
                                "0.01.0",
                                temp.Path(),
                                temp / "kek",
                                false,
                                PersistError::Failure(PersistCode::NO_FILE, {}),
                                "bbbb"};
    EXPECT_EQ(diagnostics.ToString(), "last version: 0.01.0, file: " + (temp / "kek") +
                                          ", exists: False, dir writable: False, last file: last.kek, "
                                          "persist.error: NO_FILE(), device ids: aaaa vs bbbb.");
    // The record itself is not touched, so the changed answer can only come from a look at the
    // disk during ToString. An empty file already counts as existing.
    support::testing::WriteText(temp / "kek", "");
    EXPECT_NE(diagnostics.ToString().find("exists: True, "), std::string::npos);
}

}  // namespace
}  // namespace metagen
