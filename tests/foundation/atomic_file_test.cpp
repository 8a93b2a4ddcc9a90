/*
 * Exercises Write_File_Atomically against a real temporary folder: whole replacement with no
 * leftover temporary file, a write cut short by Set_Write_Limit_For_Tests, a missing folder and a
 * read-only file, kept permissions and ownership, chains of symbolic links, and a read-only folder
 * that holds a writable file. Entries counts folder entries so each test can show that nothing
 * else was left beside the file, and Mode reads a file's permission bits. As_Ordinary_User forks a
 * child without root rights, so permission checks still hold when the suite runs as root. The
 * write limit stays in force for later calls, so it is either reset to -1 in the same process or
 * lowered only inside a child that then exits.
 */
#include "foundation/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "foundation/user_error.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

// Walks the directory iterator to its end and counts every entry, hidden ones included, so a
// temporary file that was not renamed or removed would raise the count.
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
    // A limit of 3 makes the longer content below fail before it is complete, and
    // Write_File_Atomically must report this as a UserError.
    Set_Write_Limit_For_Tests(3);
    EXPECT_THROW(Write_File_Atomically(dir / "f.xml", "new content that does not fit"), UserError);
    // -1 lifts the limit again before the read below, which must not be limited.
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
        // The message is searched for the system's reason text rather than compared whole, so the
        // rest of the message, such as the path, may vary.
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos) << error.what();
    }
    Write_File_Atomically(dir / "ro.xml", "keep");
    ::chmod((dir / "ro.xml").c_str(), 0444);
    // Write permission is removed from the file only, while the folder stays writable, so the
    // refusal has to come from the file's own mode; the old content must survive.
    EXPECT_THROW(Write_File_Atomically(dir / "ro.xml", "x"), UserError);
    EXPECT_EQ(test::Read_File(dir / "ro.xml"), "keep");
}

mode_t Mode(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    // 07777 keeps the permission bits together with setuid, setgid and sticky, and drops the
    // file-type bits of st_mode, so the result compares directly with 0640.
    return info.st_mode & 07777;
}

TEST(AtomicFile, ReplacedFileKeepsItsPermissionsOwnerAndGroup) {
    test::TempDir dir;
    Write_File_Atomically(dir / "f.xml", "first");
    ::chmod((dir / "f.xml").c_str(), 0640);
    // Only root may change a file's owner; as an ordinary user only the mode is checked.
    const bool root = ::geteuid() == 0;
    if (root) {
        // The same id that As_Ordinary_User switches to; the replaced file must keep this owner
        // and group from the old file.
        ASSERT_EQ(::chown((dir / "f.xml").c_str(), 65534, 65534), 0);
    }
    Write_File_Atomically(dir / "f.xml", "second");
    EXPECT_EQ(Mode(dir / "f.xml"), 0640u);
    if (root) {
        struct stat info {};
        ASSERT_EQ(::stat((dir / "f.xml").c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 65534u);
        EXPECT_EQ(info.st_gid, 65534u);
    }
    EXPECT_EQ(test::Read_File(dir / "f.xml"), "second");
}

TEST(AtomicFile, SymbolicLinkIsFollowedAndStaysALink) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "shared");
    Write_File_Atomically(dir / "shared" / "real.xml", "old");
    // A relative link target is resolved against the link's own folder, so link.xml points to
    // shared/real.xml.
    std::filesystem::create_symlink("shared/real.xml", dir / "link.xml");
    std::filesystem::create_symlink("link.xml", dir / "link2.xml");  // a chain of links
    Write_File_Atomically(dir / "link2.xml", "new");
    // Both links must still be links: the write went through to the final target instead of
    // putting a regular file in place of link2.xml.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.xml"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link2.xml"));
    EXPECT_EQ(test::Read_File(dir / "shared" / "real.xml"), "new");
    // No leftover anywhere: shared holds only real.xml, and the outer folder holds shared plus the
    // two links.
    EXPECT_EQ(Entries(dir / "shared"), 1u);
    EXPECT_EQ(Entries(dir.path()), 3u);

    // A link to a file not yet there creates the target.
    std::filesystem::create_symlink("shared/later.xml", dir / "later.xml");
    // The dangling link is followed, its missing target is created, and the link itself stays in
    // place.
    Write_File_Atomically(dir / "later.xml", "made");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "later.xml"));
    EXPECT_EQ(test::Read_File(dir / "shared" / "later.xml"), "made");
}

// Runs the step in a child process without the administrator's rights (as "nobody" when the tests run as
// root, since root may create files in any folder); true when it returned true.
bool As_Ordinary_User(const std::function<bool()>& step) {
    // The child reports through its exit code: 0 when the step returned true, 1 when it returned
    // false or threw, 2 when dropping root rights failed. setgid comes before setuid because once
    // setuid gives up root the process may no longer change its group. _exit ends the child
    // without running exit handlers or static destructors copied from the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        bool passed = false;
        try {
            passed = step();
        } catch (...) {
        }
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal or ending with any code but 0 counts as false, so a crash inside
    // the step fails the test.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(AtomicFile, ReadOnlyFolderWithAWritableFileIsWrittenInPlace) {
    test::TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    // The outer folder is opened to 0755 so that the unprivileged child can reach the program
    // folder inside it.
    const std::filesystem::path folder = dir / "program";
    std::filesystem::create_directory(folder);
    test::Write_File(folder / "Montavor.xml", "old settings");
    ::chmod((folder / "Montavor.xml").c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    // With 0666 on the file but 0555 on the folder, the child may change the file yet cannot
    // create or rename entries in the folder, so the new content has to go into the existing file.
    EXPECT_TRUE(As_Ordinary_User([&] {
        Write_File_Atomically(folder / "Montavor.xml", "new settings");
        return test::Read_File(folder / "Montavor.xml") == "new settings";
    }));
    EXPECT_EQ(test::Read_File(folder / "Montavor.xml"), "new settings");
    // Still one entry: the in-place rewrite left no other file behind.
    EXPECT_EQ(Entries(folder), 1u);

    // A full disk in the middle of the rewrite puts the previous content back.
    EXPECT_TRUE(As_Ordinary_User([&] {
        // The limit is lowered only in the forked child, which exits afterwards, so the parent
        // needs no reset.
        Set_Write_Limit_For_Tests(3);
        try {
            Write_File_Atomically(folder / "Montavor.xml", "content that does not fit");
            return false;
        } catch (const UserError&) {
        }
        // After the failed in-place rewrite the earlier content must be back in full.
        return test::Read_File(folder / "Montavor.xml") == "new settings";
    }));
    // Without a writable file nothing is written.
    ::chmod((folder / "Montavor.xml").c_str(), 0644);
    EXPECT_TRUE(As_Ordinary_User([&] {
        try {
            Write_File_Atomically(folder / "Montavor.xml", "x");
            return false;
        } catch (const UserError&) {
            return true;
        }
    }));
    // Neither attempt in the child changed what the file holds.
    EXPECT_EQ(test::Read_File(folder / "Montavor.xml"), "new settings");
    ::chmod(folder.c_str(), 0755);
}

}  // namespace
}  // namespace cs
