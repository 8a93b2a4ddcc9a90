#pragma once
// The set-up window tests share: the English texts, message boxes answered by script and forgotten after
// each test, and a temporary folder that is the open project's or the program folder.
#include <gtest/gtest.h>

#include "foundation/qt/dialogs.h"
#include "foundation/shared_state.h"
#include "support/temp_dir.h"

namespace cs::test {

enum class TestFolder {
    Project,  // dir is the open project: state.Files name the tables in it
    Program,  // dir is the program folder, with PROJECTS and LANGUAGE beneath it
};

class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(TestFolder folder = TestFolder::Project) {
        Dialogs::Clear();
        state.Text_Table.Load_Default_Texts();
        if (folder == TestFolder::Program) {
            state.Set_Program_Folder(dir.path());
        } else {
            state.Project_Path = dir.path();
            state.Set_Files();
        }
    }
    ~WindowTest() override { Dialogs::Clear(); }

    TempDir dir;
    SharedState state;
};

}  // namespace cs::test
