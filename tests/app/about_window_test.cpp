/*
 * Checks the about window reached through the main window's window set and the vendor links. Its
 * captions, size, picture and OK button keep their fixed English texts, even after a language
 * switch. The vendor links on the about, main and options windows must all go through the
 * desktop's URL handler. A small QObject registered for the http and https schemes stands in for
 * the browser, so the test can compare the addresses that were opened.
 */
#include "app/tfabout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/tfsoftoptions.h"
#include "app/version_request.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

TEST(AboutWindow, FixedTextsUntranslated) {
    test::TempDir dir;
    SharedState state;
    // The main window is built on the shared state and a temporary program folder; the about
    // window is then taken from its Windows() set instead of being built on its own.
    TFMontavoreFirmWare main(state, dir.path());
    TFAbout& about = main.Windows().About();
    // FormShow is called as a showing of the window would, so the checks below see the window as
    // it is after showing.
    about.FormShow();
    EXPECT_EQ(about.windowTitle(), "About...");
    EXPECT_EQ(about.size(), QSize(425, 148));
    const struct {
        QLabel* label;
        const char* text;
    } labels[] = {
        {about.Label1, "Software Montavor "}, {about.Label2, "IEC61850 Server / EtherNet/IP - Converter"},
        {about.Label6, "Software Code : "},   {about.Label9, "CS40518"},
        {about.Label3, "Version :"},          {about.Label10, "1.000"},
        {about.Label8, "Document Code :"},    {about.Label12, "UM40518"},
    };
    // The label's objectName is streamed with a failure, so a wrong caption names the label it
    // belongs to.
    for (const auto& l : labels) EXPECT_EQ(l.label->text(), l.text) << l.label->objectName().toStdString();
    // Label4 shows only the host part of Vendor_Site, not the whole address.
    EXPECT_EQ(about.Label4->text(), QUrl(Vendor_Site()).host());
    EXPECT_EQ(about.Btn_OK->text(), "OK");
    EXPECT_FALSE(about.Image2->pixmap().isNull());

    // A language switch leaves it as it is.
    state.Text_Table.Set(12, "Informazioni");
    // A table entry is changed and Change_Language is run; the caption checked next must still be
    // the fixed English one.
    main.Change_Language();
    EXPECT_EQ(about.Label1->text(), "Software Montavor ");
}

// Stands in for the desktop's browser: records the addresses it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        // setUrlHandler sends QDesktopServices::openUrl calls for each scheme to the slot named
        // "open" on this object, so no real browser starts during the test.
        for (const char* scheme : {"http", "https"}) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override {
        // The handlers are removed in the destructor so that later openUrl calls do not reach a
        // destroyed object.
        for (const char* scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

TEST(VendorLinks, OpenTheMakersPagesWithTheDesktopHandler) {
    test::TempDir dir;
    SharedState state;
    TFMontavoreFirmWare main(state, dir.path());
    UrlCatcher browser;
    const QString home = Vendor_Site() + "/HOME/default.asp?frompg=CS40518";
    const QString download = Vendor_Site() + "/Home/download/download.asp#GW40518";

    // The four activations run in a fixed order: the about label click, the main window label
    // click, then the two update links emitted directly. The expected list, home twice then
    // download twice, matches that order one to one.
    main.Windows().About().Label4Click();
    main.L_KorvalenClick();
    emit main.LL_Update->linkActivated(download);
    emit main.Windows().Soft_Options().LL_Check_Update->linkActivated(download);
    EXPECT_EQ(browser.opened, (QStringList{home, home, download, download}));
}

}  // namespace
}  // namespace cs

#include "about_window_test.moc"
