// Every table window of the family, and the offsets window, on a file it cannot read: the error names
// the file and the line, the window is not opened, the file stays as it was.
#include <functional>
#include <memory>

#include "family/tfbacnetaccess.h"
#include "family/tfbacnetslavesetaccess.h"
#include "family/tfdefoffset.h"
#include "family/family_table_window.h"
#include "family/tfmodbus_tcp_master_set_access.h"
#include "family/tfmqtt_set_topic.h"
#include "family/tfsetaccess.h"
#include "foundation/qt/qt_text.h"
#include "support/unopened_window.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

// Each check writes a bad file, expects the window to stay closed, and leaves the file as it was.
class UnreadableFileTest : public test::TableWindowTest {
protected:
    const std::string illFormed = "<Root>\n<row Name=\"x\">\n</Root>";

    void Expect_Refused(FileDialog& window, const std::filesystem::path& file) {
        // Clears the dialog log so that exactly one message, the error, is counted for this file.
        Dialogs::Clear();
        test::Write_File(file, illFormed);
        test::Expect_Not_Opened(window);
        ASSERT_EQ(Dialogs::Shown_Texts().size(), 1);
        EXPECT_TRUE(Dialogs::Last_Text().contains(Q(file.filename().string()))) << U(Dialogs::Last_Text());
        EXPECT_TRUE(Dialogs::Last_Text().contains(QStringLiteral("line 3"))) << U(Dialogs::Last_Text());
        // The refusal must not rewrite the file.
        EXPECT_EQ(test::Read_File(file), illFormed);
        // Removed so the next window or call starts without the bad file.
        std::filesystem::remove(file);
    }
};

// Gives every window type one factory signature, so they fit one array.
template <class Window>
std::unique_ptr<TableWindow> Make(SharedState& state) {
    return std::make_unique<Window>(state);
}

TEST_F(UnreadableFileTest, NoTableWindowOpensOnAFileItCannotRead) {
    const std::function<std::unique_ptr<TableWindow>(SharedState&)> windows[] = {
        Make<TFSetAccess>,
        Make<TFModbus_TCP_Master_Set_Access>,
        Make<TFBACnetAccess>,
        Make<TFBACnetSlaveSetAccess>,
        Make<TFReceiveCAN>,
        Make<TFTransmitCAN>,
        Make<TFSet_PDO_Access>,
        Make<TFSet_SDO_Client_Access>,
        Make<TFSet_SDO_Server_Access>,
        Make<TFDNet>,
        Make<TFReceiveJ1939>,
        Make<TFTransmitJ1939>,
        Make<TFKNXAccess>,
        Make<TFMQTT_Set_Topic>,
        Make<TFReceiveNMEA>,
        Make<TFTransmitNMEA>,
        Make<TFSNMPManagerAccess>,
        Make<TFSNMP_Trap_Access>,
    };
    for (const auto& make : windows) {
        std::unique_ptr<TableWindow> window = make(state);
        SCOPED_TRACE(window->objectName().toStdString());
        // Each window names its own file through Table_File, so the bad file goes exactly where
        // that window reads.
        Expect_Refused(*window, window->Table_File());
    }
}

TEST_F(UnreadableFileTest, OffsetsWindowOpensOnlyWhenBothItsFilesCanBeRead) {
    TFDefOffset window(state);
    // DNETM_Net.xml is bad on the first call and then removed, so the second call checks that a
    // bad DNETM_DefOff.xml alone also keeps the window closed.
    Expect_Refused(window, state.Files.In("DNETM_Net.xml"));
    Expect_Refused(window, state.Files.In("DNETM_DefOff.xml"));
}

}  // namespace
}  // namespace cs
