// Pictures of the two table windows with a few rows filled, for the README gallery. They are taken only
// when CS_SCREENSHOT_DIR names a folder (scripts/screenshots.sh sets it).
#include <QApplication>
#include <QDir>

#include "tables/tfiec61850_variables.h"
#include "tables/tftls_server_known_cert.h"
#include "tables/window_fixture.h"

namespace cs {
namespace {

// SetUp skips the whole test when CS_SCREENSHOT_DIR is empty, so ordinary runs write no pictures.
class TablesScreenshot : public test::TableWindowTest {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("CS_SCREENSHOT_DIR");
        if (folder.isEmpty()) GTEST_SKIP() << "CS_SCREENSHOT_DIR not set";
    }
    // processEvents lets the queued layout and paint events run before grab(). mkpath creates the
    // folder together with any missing parents, and save() picks the image format from the name's
    // suffix.
    void Grab(QWidget& window, const QString& name) {
        window.show();
        QApplication::processEvents();
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name)));
    }
    QString folder;
};

// The file is written before the window is built, so the showing inside Grab reads these four
// rows. They cover an analog value, an integer, a digital bit with a StartBit, and a disabled row.
TEST_F(TablesScreenshot, TFIEC61850_VariablesScreenshot) {
    test::Write_File(
        state.Files.IEC61850_Variables,
        "<IEC61850_Variables>"
        "<row Enable=\"Y\" Name=\"Boiler_Temperature\" Type=\"Float\" Length=\"4\" ReadOnly=\"Y\" Position=\"0\" "
        "StartBit=\"\" Conversion=\"Int to Float\" MultiplicationFactor=\"0.1\" Swap=\"N\" SwapWord=\"Y\" "
        "Mnemonic=\"Flow temperature\"/>"
        "<row Enable=\"Y\" Name=\"Pump_Speed\" Type=\"Int\" Length=\"2\" ReadOnly=\"N\" Position=\"4\" StartBit=\"\" "
        "Conversion=\"None\" MultiplicationFactor=\"None\" Swap=\"Y\" SwapWord=\"N\" Mnemonic=\"rpm\"/>"
        "<row Enable=\"Y\" Name=\"Pump_Running\" Type=\"Digital (Bit)\" Length=\"1\" ReadOnly=\"Y\" Position=\"6\" "
        "StartBit=\"3\" Conversion=\"None\" MultiplicationFactor=\"None\" Swap=\"N\" SwapWord=\"N\" Mnemonic=\"\"/>"
        "<row Enable=\"N\" Name=\"Spare_Setpoint\" Type=\"Float\" Length=\"4\" ReadOnly=\"N\" Position=\"8\" "
        "StartBit=\"\" Conversion=\"Float to Int\" MultiplicationFactor=\"10\" Swap=\"N\" SwapWord=\"N\" "
        "Mnemonic=\"not in use\"/>"
        "</IEC61850_Variables>");
    TFIEC61850_Variables window(state);
    Grab(window, "tfiec61850_variables.png");
    window.reject();
}

// The &#10; entities are XML-escaped newlines, so each certificate is read as multi-line text held
// in one attribute.
TEST_F(TablesScreenshot, TFTLS_Server_Known_CertScreenshot) {
    test::Write_File(state.Files.TLS_Known_Cert,
                     "<TLS_Server_Known_Cert>"
                     "<row Enable=\"Y\" Certificate=\"-----BEGIN CERTIFICATE-----&#10;MIIBszCCAVmgAwIBAgIUY2xpZW50LW9uZQ&#10;"
                     "-----END CERTIFICATE-----\" Mnemonic=\"SCADA client\"/>"
                     "<row Enable=\"N\" Certificate=\"-----BEGIN CERTIFICATE-----&#10;MIIBtDCCAVqgAwIBAgIUY2xpZW50LXR3bw&#10;"
                     "-----END CERTIFICATE-----\" Mnemonic=\"Engineering laptop\"/>"
                     "</TLS_Server_Known_Cert>");
    TFTLS_Server_Known_Cert window(state);
    Grab(window, "tftls_server_known_cert.png");
    window.reject();
}

}  // namespace
}  // namespace cs
