#pragma once
#include <filesystem>
#include <string_view>

namespace cs {

// Replaces the file with the given bytes so that a crash or a full disk never leaves a half-written
// file: the bytes go to a temporary file in the same folder, are flushed to disk, and the temporary
// file is then renamed over the target. Flush::Skip leaves the flush to the system: a crash of the
// process still leaves the old or the new file, only a power cut may lose the write; for files the
// program can do without, such as its settings, so that closing stays instant. Throws UserError naming the file and the system's reason;
// the previous file is then untouched.
//
// The new file keeps the permissions (and, where the process may set them, the owner and group) of the
// one it replaces. A symbolic link is followed: its target is replaced and the link stays. When the folder
// takes no new file but the file itself is writable, the file is rewritten in place after a flushed
// backup of its content in the system's temporary folder.
enum class Flush { ToDisk, Skip };
void Write_File_Atomically(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::ToDisk);

// The first half of Write_File_Atomically, for files that must change together: the bytes are written
// and flushed to a temporary file beside the target when the object is made (throwing UserError as
// above), and Commit() renames it into place. Several pending files are committed one right after the
// other, once all of them have been written. A pending file never committed is removed.
class PendingFile {
public:
    PendingFile(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::ToDisk);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    void Commit();

private:
    std::filesystem::path file_;
    std::filesystem::path target_;  // the file itself, or the target of the link `file_` names
    std::string temp_;
    // Set when the folder takes no temporary file: Commit() rewrites the target in place.
    std::filesystem::path inPlaceTarget_;
    std::string inPlaceBytes_;
};

// Whether a name is that of a temporary file Write_File_Atomically or PendingFile makes for `target`
// (the target's name, a dot and six letters or digits): left behind only by a process that was killed.
bool Is_Temporary_Of(const std::string& name, const std::string& target);

// Test seam: when set, the writer stops after this many bytes of the temporary file as a full disk
// would (ENOSPC). Negative: no limit.
void Set_Write_Limit_For_Tests(long long bytes);
// Test seam: when set, the process kills itself (SIGKILL) at that point instead, as a process killed
// in the middle of a save.
void Set_Kill_At_Write_Limit_For_Tests(bool kill);

}  // namespace cs
