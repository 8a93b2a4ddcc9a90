// Project files that are ill-formed, unreadable (a folder where a file should be) or out of reach (a
// path too long for the system): every reader stops with a message naming the file, never a crash and
// never a silent default.
#include <functional>
#include <gtest/gtest.h>

#include "comm/par_gen.h"
#include "family/family_tables.h"
#include "foundation/user_error.h"
#include "image/banks.h"
#include "support/temp_dir.h"
#include "tables/iec61850_variables.h"
#include "tables/table_file.h"
#include "tables/tls_known_cert.h"

namespace cs {
namespace {

struct Reader {
    std::string name;
    const char* file;  // its name in the project folder
    std::function<void(const ProjectFiles&)> read;
};

std::vector<Reader> All_Readers() {
    std::vector<Reader> readers = {
        {"ParGen", ParGen_File, [](const ProjectFiles& f) { Load_ParGen(f.ParGen); }},
        {"IEC61850_Variables", IEC61850_Variables_File,
         [](const ProjectFiles& f) {
             TableData table(Iec61850_Variables_Schema());
             Read_Table(table, f.IEC61850_Variables);
         }},
        {"TLS_Known_Cert", TLS_Known_Cert_File,
         [](const ProjectFiles& f) {
             TableData table(TLS_Known_Cert_Schema());
             Read_Table(table, f.TLS_Known_Cert);
         }},
        {"Compile_ParGen", ParGen_File, [](const ProjectFiles& f) { Compile_Banks(f); }},
        {"Compile_Variables", IEC61850_Variables_File, [](const ProjectFiles& f) { Compile_Banks(f); }},
        {"Compile_Certificates", TLS_Known_Cert_File, [](const ProjectFiles& f) { Compile_Banks(f); }},
    };
    for (const FamilyTable& table : Family_Tables()) {
        readers.push_back({table.window, table.file, [table](const ProjectFiles& f) {
                               SharedState state;
                               state.Text_Table.Load_Default_Texts();
                               state.Files = f;
                               table.validate(state, f.In(table.file));
                           }});
    }
    return readers;
}

class BadFiles : public ::testing::TestWithParam<size_t> {
protected:
    // The message names the file, or for a path too long the folder it lies in (the first file read
    // is then the one reported).
    void Expect_Message_Naming(const ProjectFiles& files, const std::string& what, bool folderOnly = false) {
        const Reader reader = All_Readers()[GetParam()];
        const std::filesystem::path path = files.In(reader.file);
        const std::string fileName = (folderOnly ? path.parent_path() : path).filename().string();
        try {
            reader.read(files);
            ADD_FAILURE() << reader.name << ": " << what << " was accepted";
        } catch (const UserError& error) {
            EXPECT_NE(std::string(error.what()).find(fileName), std::string::npos)
                << reader.name << ": " << error.what();
        }
    }
    test::TempDir dir;
};

TEST_P(BadFiles, IllFormedFile) {
    const ProjectFiles files = Make_Project_Files(dir.path());
    const Reader reader = All_Readers()[GetParam()];
    test::Write_File(files.In(reader.file), "<root><row a=\"1\"></root>");
    Expect_Message_Naming(files, "an ill-formed file");
}

TEST_P(BadFiles, FolderWhereTheFileShouldBe) {
    const ProjectFiles files = Make_Project_Files(dir.path());
    const Reader reader = All_Readers()[GetParam()];
    std::filesystem::create_directory(files.In(reader.file));
    Expect_Message_Naming(files, "a folder");
}

TEST_P(BadFiles, PathTooLong) {
    // A folder name longer than any file system allows: the files cannot even be looked at.
    const ProjectFiles files = Make_Project_Files(dir / std::string(300, 'x'));
    Expect_Message_Naming(files, "a path that is too long", true);
}

INSTANTIATE_TEST_SUITE_P(EveryReader, BadFiles, ::testing::Range<size_t>(0, All_Readers().size()),
                         [](const auto& reader) { return All_Readers()[reader.param].name; });

}  // namespace
}  // namespace cs
