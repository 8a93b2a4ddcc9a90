/*
 * Joins the folder with each of the three fixed file names; an empty folder leaves bare file
 * names.
 */
#include "foundation/project_files.h"

namespace cs {

ProjectFiles Make_Project_Files(const std::filesystem::path& projectPath) {
    ProjectFiles files;
    files.Folder = projectPath;
    files.ParGen = files.In(ParGen_File);
    files.TLS_Known_Cert = files.In(TLS_Known_Cert_File);
    files.IEC61850_Variables = files.In(IEC61850_Variables_File);
    return files;
}

}  // namespace cs
