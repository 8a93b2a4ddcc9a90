#include "foundation/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/user_error.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

size_t Entries(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFile, ReplacesTheFileWhole) {
    test::TempDir dir;
    Write_File_Atomically(dir / "f.xml", "first");
    Write_File_Atomically(dir / "f.xml", "second");
    EXPECT_EQ(test::Read_File(dir / "f.xml"), "second");
    EXPECT_EQ(Entries(dir.path()), 1u) << "no temporary file left behind";
}

TEST(AtomicFile, FullDiskKeepsThePreviousFile) {
    test::TempDir dir;
    Write_File_Atomically(dir / "f.xml", "previous content");
    Set_Write_Limit_For_Tests(3);
    EXPECT_THROW(Write_File_Atomically(dir / "f.xml", "new content that does not fit"), UserError);
    Set_Write_Limit_For_Tests(-1);
    EXPECT_EQ(test::Read_File(dir / "f.xml"), "previous content");
    EXPECT_EQ(Entries(dir.path()), 1u);
}

TEST(AtomicFile, MissingFolderAndReadOnlyFileAreReported) {
    test::TempDir dir;
    try {
        Write_File_Atomically(dir / "gone" / "f.xml", "x");
        FAIL();
    } catch (const UserError& error) {
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos) << error.what();
    }
    Write_File_Atomically(dir / "ro.xml", "keep");
    ::chmod((dir / "ro.xml").c_str(), 0444);
    EXPECT_THROW(Write_File_Atomically(dir / "ro.xml", "x"), UserError);
    EXPECT_EQ(test::Read_File(dir / "ro.xml"), "keep");
}

}  // namespace
}  // namespace cs
