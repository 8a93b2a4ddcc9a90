// A configuration named in letters beyond ASCII, in a program folder named so too: created, saved,
// listed, opened again, checked, compiled and put in the update script under the same name on every
// system, and named in messages as UTF-8.
#include <gtest/gtest.h>

#include <functional>

#include "app/projects.h"
#include "comm/par_gen.h"
#include "family/family_check.h"
#include "foundation/file_read.h"
#include "foundation/path_text.h"
#include "foundation/shared_state.h"
#include "foundation/text_codec.h"
#include "foundation/user_error.h"
#include "image/bank_dump.h"
#include "image/banks.h"
#include "support/temp_dir.h"
#include "update/update_script.h"

namespace cs {
namespace {

// Loads the built-in texts and sets the folder, so that paths derive from `folder` and failure
// messages can be rendered.
SharedState Program_In(const std::filesystem::path& folder) {
    SharedState state;
    state.Text_Table.Load_Default_Texts();
    state.Set_Program_Folder(folder);
    return state;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// For each name (Latin with an umlaut, Cyrillic, Japanese), the test creates, saves, reopens,
// checks, compiles and scripts the project inside a program folder that is itself named with
// umlauts.
TEST(UnicodeProject, WholeWayFromCreatingToTheUpdateScript) {
    for (const char* name : {"Umspannwerk S\u00FCd", "\u041F\u043E\u0434\u0441\u0442\u0430\u043D\u0446\u0438\u044F",
                             "\u5909\u96FB\u6240"}) {  // Подстанция, 変電所
        SCOPED_TRACE(name);
        test::TempDir dir;
        // Path_From_Utf8 turns the UTF-8 text into a path, so the folder carries these letters on
        // every system.
        const std::filesystem::path program = dir.path() / Path_From_Utf8("Konfigurator \u00C4\u00D6\u00DC");
        SharedState state = Program_In(program);
        std::filesystem::create_directories(state.Projects_Path);

        ASSERT_EQ(Create_Project(state, name), 0);
        // The comparison is made in UTF-16, so it does not depend on the system's narrow path
        // encoding.
        EXPECT_EQ(state.Project_Path.filename().u16string(), Utf8_To_Utf16(name)) << "the folder's own name";
        EXPECT_TRUE(std::filesystem::is_directory(state.Project_Path / "bin"));
        // A ParGen with two fields set is saved, and after reopening it must load back equal.
        ParGen saved = New_ParGen();
        saved.deviceName = "gw";
        saved.ntpPollTime = "60";
        Save_ParGen(saved, state.Files.ParGen);
        EXPECT_EQ(Create_Project(state, name), 106) << "it exists now";

        // A second state built from scratch acts as a new run of the program: the list must hold
        // exactly this name, and searching must find it.
        SharedState reopened = Program_In(program);
        const std::vector<std::string> list = Load_Existing_Configuration(reopened.Projects_Path);
        ASSERT_EQ(list, std::vector<std::string>{name});
        Open_Configuration(reopened, list[static_cast<size_t>(Search_Open_Conf(list, name))]);
        EXPECT_EQ(reopened.Project_Path, state.Project_Path);
        EXPECT_EQ(Open_Configuration_Name(reopened), name);
        EXPECT_EQ(Load_ParGen(reopened.Files.ParGen), saved);

        // The check for compiling must find no failure; otherwise the message is rendered into the
        // test output.
        const std::optional<Message> failure = First_Project_Failure(reopened, CheckFor::Compile);
        EXPECT_FALSE(failure.has_value()) << failure->Render(reopened.Text_Table);
        const CompiledBanks banks = Compile_Banks(reopened.Files);
        Save_Banks(banks, reopened.Project_Path);
        // The saved Bank2 file has exactly as many bytes as the compiled bank.
        EXPECT_EQ(Read_Whole_File(Bank2_File(reopened.Project_Path)).size(), banks.bank2.size());
        EXPECT_FALSE(Dump_Bank_File(Bank1_File(reopened.Project_Path)).empty());

        EXPECT_FALSE(Script_Path_Failure(reopened).has_value());
        UpdateChoices choices;
        // The four IP fields the update script needs.
        choices.ipFields = {"192", "168", "2", "205"};
        // The script must name the Bank1 file by its UTF-8 path and contain both the program
        // folder's name and the project's name.
        const std::string script = Read_Whole_File(Compile_XML_Parameter_New_Boot(reopened, choices));
        EXPECT_TRUE(Contains(script, Utf8_From_Path(Bank1_File(reopened.Project_Path)))) << script;
        EXPECT_TRUE(Contains(script, std::string("Konfigurator \u00C4\u00D6\u00DC")) && Contains(script, name));

        // Refusals name the file by its whole path, in UTF-8.
        test::Write_File(reopened.Files.ParGen, "<Par_Gen>");
        // The expected tail of the path: project name, the native separator, then ParGen.xml.
        const std::string named =
            std::string(name) + static_cast<char>(std::filesystem::path::preferred_separator) + "ParGen.xml";
        // Loading the broken ParGen and dumping it as a bank file must both throw UserError, and
        // the message must name the whole path in valid UTF-8.
        const std::function<void()> refused[] = {[&] { Load_ParGen(reopened.Files.ParGen); },
                                                 [&] { Dump_Bank_File(reopened.Files.ParGen); }};
        for (const std::function<void()>& refuse : refused) {
            try {
                refuse();
                // This line is reached only when no exception was thrown.
                ADD_FAILURE() << "a file that is no such file was read";
            } catch (const UserError& error) {
                const std::string message = error.what();
                EXPECT_TRUE(Contains(message, named)) << message;
                EXPECT_TRUE(Contains(message, "Konfigurator \u00C4\u00D6\u00DC")) << message;
                EXPECT_TRUE(Is_Valid_Utf8(message)) << message;
            }
        }
    }
}

}  // namespace
}  // namespace cs
