// The windows of the steps, the options and About, as a new session meets them, and the main window once
// switched to Italian.
#include <QScreen>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/settings.h"
#include "app/tfabout.h"
#include "app/tfsoftoptions.h"
#include "comm/par_gen.h"
#include "comm/tfpargen.h"
#include "foundation/qt/dialogs.h"
#include "gallery/gallery.h"
#include "journey/journey_support.h"
#include "support/framed_shot.h"
#include "support/temp_dir.h"
#include "tables/tfiec61850_variables.h"
#include "tables/tftls_server_known_cert.h"
#include "update/tfboot.h"

namespace cs {
namespace {

using test::In_Modal;

// Builds a program folder with the language files and one project, saves settings that name that
// project, then opens the main window on it. The test opens each step window from its button.
class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(prog / "LANGUAGE");
        // The files of the CS_LANGUAGE_DATA folder are copied into LANGUAGE, so the options window
        // has languages to offer, Italian among them.
        for (const auto& entry : std::filesystem::directory_iterator(CS_LANGUAGE_DATA))
            std::filesystem::copy_file(entry.path(), prog / "LANGUAGE" / entry.path().filename());
        const std::filesystem::path project = prog / "PROJECTS" / "Substation North";
        std::filesystem::create_directories(project);
        // The program folder and the project name are set and saved before the main window is
        // built, so it opens with the project already chosen.
        state.Set_Program_Folder(prog.path());
        state.Project_Name = "Substation North";
        Save_Settings(state);
        Write_Project(project);
        window = std::make_unique<TFMontavoreFirmWare>(state, prog.path());
        window->show();
        // An ASSERT in SetUp keeps the test body from running on a window that never became ready
        // for input.
        ASSERT_TRUE(test::Ready_For_Input(window.get()));
    }
    void TearDown() override {
        // window stays null when SetUp stopped before making it, hence the check.
        if (window) window->close();
    }

    // Gives each step window something to show: ParGen with a device name and NTP settings, three
    // variable rows, and two known certificates. The certificates' line breaks are written as
    // &#10; so the attribute keeps them.
    static void Write_Project(const std::filesystem::path& project) {
        ParGen parGen = New_ParGen();
        parGen.deviceName = "gw40518-north";
        parGen.ntpServer = "pool.ntp.org";
        parGen.ntpPollTime = "3600";
        Save_ParGen(parGen, project / "ParGen.xml");
        test::Write_File(
            project / "IEC61850_Variables.xml",
            "<IEC61850_Variables>"
            "<row Enable=\"Y\" Name=\"Boiler_Temperature\" Type=\"Float\" Length=\"4\" ReadOnly=\"Y\" Position=\"0\" "
            "StartBit=\"\" Conversion=\"Int to Float\" MultiplicationFactor=\"0.1\" Swap=\"N\" SwapWord=\"Y\" "
            "Mnemonic=\"Flow temperature\"/>"
            "<row Enable=\"Y\" Name=\"Pump_Speed\" Type=\"Int\" Length=\"2\" ReadOnly=\"N\" Position=\"4\" "
            "StartBit=\"\" Conversion=\"None\" MultiplicationFactor=\"None\" Swap=\"Y\" SwapWord=\"N\" "
            "Mnemonic=\"rpm\"/>"
            "<row Enable=\"Y\" Name=\"Pump_Running\" Type=\"Digital (Bit)\" Length=\"1\" ReadOnly=\"Y\" "
            "Position=\"6\" StartBit=\"3\" Conversion=\"None\" MultiplicationFactor=\"None\" Swap=\"N\" "
            "SwapWord=\"N\" Mnemonic=\"\"/>"
            "</IEC61850_Variables>");
        test::Write_File(project / "TLS_Known_Cert.xml",
                         "<TLS_Server_Known_Cert>"
                         "<row Enable=\"Y\" Certificate=\"-----BEGIN CERTIFICATE-----&#10;"
                         "MIIBszCCAVmgAwIBAgIUY2xpZW50LW9uZQ&#10;-----END CERTIFICATE-----\" "
                         "Mnemonic=\"SCADA client\"/>"
                         "<row Enable=\"N\" Certificate=\"-----BEGIN CERTIFICATE-----&#10;"
                         "MIIBtDCCAVqgAwIBAgIUY2xpZW50LXR3bw&#10;-----END CERTIFICATE-----\" "
                         "Mnemonic=\"Engineering laptop\"/>"
                         "</TLS_Server_Known_Cert>");
    }

    // The window with its frame, as the screen shows it.
    void Take(QWidget& shown, const char* name) {
        EXPECT_TRUE(test::Save_Framed_Shot(&shown, test::Gallery_File(name))) << name;
        // A framed window is taller than its client area, so equal heights mean the picture was
        // taken without a window manager frame.
        EXPECT_GT(shown.frameGeometry().height(), shown.height()) << name << ": no window frame";
    }

    QPushButton* Button(const char* name) { return window->Button(name); }

    test::TempDir prog;
    SharedState state;
    std::unique_ptr<TFMontavoreFirmWare> window;
};

TEST_F(Gallery, EveryWindowWithItsFrame) {
    Take(*window, "main_window.png");
    // The lambda works on the window that the button opens, and reject closes it so the next
    // button can be pressed on the main window.
    In_Modal<TFParGen>(Button("Btn_Prm_Gen"), [&](TFParGen& step2) {
        Take(step2, "tfpargen.png");
        step2.reject();
    });
    In_Modal<TFIEC61850_Variables>(Button("Btn_IEC61850_Access"), [&](TFIEC61850_Variables& step3) {
        Take(step3, "tfiec61850_variables.png");
        step3.reject();
    });
    In_Modal<TFTLS_Server_Known_Cert>(Button("Btn_TLS_List_Certificates"), [&](TFTLS_Server_Known_Cert& step4) {
        Take(step4, "tftls_server_known_cert.png");
        step4.reject();
    });
    In_Modal<TFBoot>(Button("Btn_CreateBin"), [&](TFBoot& step5) {
        Take(step5, "tfboot.png");
        step5.reject();
    });
    In_Modal<TFAbout>(Button("Btn_Info"), [&](TFAbout& about) {
        Take(about, "tfabout.png");
        about.reject();
    });
    In_Modal<TFSoftOptions>(Button("Btn_Opz"), [&](TFSoftOptions& options) {
        // The language page is made current before the shot, so the picture shows the list of
        // languages.
        options.PC_Options->setCurrentWidget(options.TS_Language);
        Take(options, "tfsoftoptions.png");
        for (QLabel* name : options.L_L)
            if (name->text() == QLatin1String("Italiano")) {
                // The confirmation box is answered Yes before the click that raises it.
                test::Answer_Next_Box(QMessageBox::Yes, nullptr);
                test::Click(name);
            }
        test::Click(options.Btn_OK);
    });
    // The switch is checked in the shared state before the main window is shot again in Italian.
    ASSERT_EQ(state.Language, "Italiano");
    Take(*window, "main_window_italian.png");
}

}  // namespace
}  // namespace cs
