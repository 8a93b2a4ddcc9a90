// The version check over HTTP, against a server the test runs on 127.0.0.1.
#include "app/version_request.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "app/tfsoftoptions.h"
#include "local_http_server.h"
#include "options_test_support.h"

namespace cs {
namespace {

using test::LocalHttpServer;
using namespace std::chrono_literals;

// Each test gets a fresh temporary folder as the program folder and a SharedState with the default
// text table loaded. The label tests compare against those default texts, such as "No Update
// Available".
class VersionCheck : public ::testing::Test {
protected:
    void SetUp() override {
        state.Set_Program_Folder(dir.path());
        state.Text_Table.Load_Default_Texts();
    }
    // Runs one check to its end.
    std::optional<bool> Check(TFSoftOptions& options) {
        // The result stays empty until the callback runs. If Wait_Until gives up first, the empty
        // optional compares unequal to both true and false, so the caller's EXPECT fails instead
        // of passing by chance.
        std::optional<bool> result;
        // The receiver must outlive the wait: AnswerForAReceiverThatWentIsDropped shows that an
        // answer for a destroyed receiver never reaches its callback.
        QObject receiver;
        options.Check_Version(&receiver, [&](bool newer) { result = newer; });
        test::Wait_Until([&] { return result.has_value(); });
        return result;
    }
    // An options window asking the server at `base`; a quick time-out for servers that never answer.
    std::unique_ptr<TFSoftOptions> Options_For(const QString& base, bool quickTimeOut = false) {
        // Every call builds a separate TFSoftOptions over the fixture's shared state, so a base
        // address or time-out set here stays with this one object.
        auto options = std::make_unique<TFSoftOptions>(state);
        options->Version_Request().Set_Base_Address(base);
        // The two short limits let a silent server end the check within a fraction of a second.
        // The tests that pass true then wait for Is_Running to turn false.
        if (quickTimeOut) options->Version_Request().Set_Timeouts(200ms, 400ms);
        return options;
    }
    // The temporary from Options_For lives until the end of the full expression, so it outlives
    // Check, which waits for the answer inside itself.
    std::optional<bool> Check_Against(const QString& base) { return Check(*Options_For(base)); }

    // dir is declared before state, so it is built first and destroyed last; state can use the
    // folder for its whole life.
    test::TempDir dir;
    SharedState state;
};

TEST_F(VersionCheck, AnswersOfTheServer) {
    // One mebibyte of 'x' follows the version. The case that uses it still expects true, so a
    // version near the start of a very long body still counts.
    const QByteArray big = "VER. 1.001 " + QByteArray(1 << 20, 'x');
    // Only a 200 answer with a higher number counts. The 500, 404 and 302 cases carry "VER. 1.001"
    // and still give false, and so does a reply with no HTTP status line.
    const struct {
        const char* what;
        QByteArray response;
        bool newer;
    } cases[] = {
        {"newer", LocalHttpServer::Response("200 OK", "VER. 1.001"), true},
        {"newer, with line end", LocalHttpServer::Response("200 OK", "VER. 1.001\r\n"), true},
        {"no length, ends at close", "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nVER. 1.001", true},
        {"body beyond the read limit", LocalHttpServer::Response("200 OK", big), true},
        {"same version", LocalHttpServer::Response("200 OK", "VER. 1.000"), false},
        {"VER. 0.000", LocalHttpServer::Response("200 OK", "VER. 0.000"), false},
        {"ver. 0.000", LocalHttpServer::Response("200 OK", "ver. 0.000"), false},
        {"vEr. 0.000", LocalHttpServer::Response("200 OK", "vEr. 0.000"), false},
        {"empty body", LocalHttpServer::Response("200 OK", ""), false},
        {"too short", LocalHttpServer::Response("200 OK", "VER. 2"), false},
        {"not a number", LocalHttpServer::Response("200 OK", "VER. 1.0a1"), false},
        {"server error", LocalHttpServer::Response("500 Internal Server Error", "VER. 1.001"), false},
        {"not found", LocalHttpServer::Response("404 Not Found", "VER. 1.001"), false},
        {"redirect", "HTTP/1.0 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 10\r\n\r\nVER. 1.001", false},
        {"no HTTP at all", "VER. 1.001", false},
    };
    for (const auto& c : cases) {
        // A new server for each case keeps one case's requests and answers apart from the next.
        LocalHttpServer server(c.response);
        EXPECT_EQ(Check_Against(server.Base()), c.newer) << c.what;
    }
}

TEST_F(VersionCheck, OnePlainGetWithTheAcceptHeaderAndNoCookies) {
    // The answer sets a cookie. The second request must still carry no Cookie header, so nothing
    // is kept between two checks on one object.
    LocalHttpServer server("HTTP/1.0 200 OK\r\nSet-Cookie: session=abc\r\nContent-Length: 10\r\n\r\nVER. 1.001");
    auto options = Options_For(server.Base());
    ASSERT_EQ(Check(*options), true);
    ASSERT_EQ(Check(*options), true);
    ASSERT_EQ(server.Requests().size(), 2);
    for (const QByteArray& request : server.Requests()) {
        // "HTTP/1." accepts either minor version. The path and query must match exactly.
        EXPECT_TRUE(request.startsWith("GET /home/download/GetversionSW.asp?nomesw=CS40518 HTTP/1.")) << request.data();
        // Header names are compared in lower case because HTTP treats them without case. The
        // Accept line is matched exactly, name and value.
        const QByteArray lower = request.toLower();
        EXPECT_TRUE(request.contains("\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"))
            << request.data();
        EXPECT_TRUE(lower.contains("\r\nconnection: close\r\n")) << request.data();
        // The agent's "1.000" is the program's own version. With it, "VER. 1.001" reads as 1001 >
        // 1000 and counts as newer, while "VER. 1.000" does not.
        EXPECT_TRUE(lower.contains("\r\nuser-agent: cs40518/1.000\r\n")) << request.data();
        EXPECT_FALSE(lower.contains("\r\ncookie:")) << request.data();
    }
}

// A refused connection ends the check with false rather than leaving it waiting.
TEST_F(VersionCheck, NoServerGivesNoUpdate) { EXPECT_EQ(Check_Against(test::Closed_Port_Base()), false); }

TEST_F(VersionCheck, ServerThatNeverAnswersEndsAtTheTimeOut) {
    LocalHttpServer server;
    server.Set_Silent(true);
    auto options = Options_For(server.Base(), true);
    EXPECT_EQ(Check(*options), false);
    // Once the time-out has ended the request, Is_Running is false again, so a later check can
    // start a new one.
    EXPECT_FALSE(options->Version_Request().Is_Running());
}

TEST_F(VersionCheck, CheckAskedWhileOneRunsSharesItsAnswer) {
    LocalHttpServer server(LocalHttpServer::Response("200 OK", "VER. 1.001"));
    auto options = Options_For(server.Base());
    std::vector<bool> answers;
    QObject receiver;
    options->Check_Version(&receiver, [&](bool newer) { answers.push_back(newer); });
    // The first request is still under way here, so the second call joins it instead of sending
    // its own. That is why the server sees one request and both callbacks get true, in the order
    // they were asked.
    EXPECT_TRUE(options->Version_Request().Is_Running());
    options->Check_Version(&receiver, [&](bool newer) { answers.push_back(newer); });
    ASSERT_TRUE(test::Wait_Until([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(VersionCheck, AnswerForAReceiverThatWentIsDropped) {
    LocalHttpServer server(LocalHttpServer::Response("200 OK", "VER. 1.001"));
    auto options = Options_For(server.Base());
    bool called = false;
    {
        QObject receiver;
        options->Check_Version(&receiver, [&](bool) { called = true; });
    }
    // The request still runs to its end after the receiver is gone. The callback captured for that
    // receiver must not run.
    ASSERT_TRUE(test::Wait_Until([&] { return !options->Version_Request().Is_Running(); }));
    EXPECT_FALSE(called);
}

TEST_F(VersionCheck, ButtonShowsTheLinkOrNoUpdate) {
    const struct {
        QByteArray body;
        bool link;
    } cases[] = {{"VER. 1.001", true}, {"VER. 0.000", false}};
    for (const auto& c : cases) {
        LocalHttpServer server(LocalHttpServer::Response("200 OK", c.body));
        auto options = Options_For(server.Base());
        options->FormShow();
        // FormShow comes first because every showing hides the result label (checked at the end of
        // this loop). The click then makes it visible again when the answer arrives.
        options->Btn_Check_UpdateClick();
        ASSERT_TRUE(test::Wait_Until([&] { return !options->LL_Check_Update->isHidden(); })) << c.body.data();
        const QString text = options->LL_Check_Update->text();
        if (c.link) {
            // The link is the vendor site plus the download page path that Download_Page_Url
            // builds, with the default text as its label. Only the link case switches the label to
            // rich text.
            EXPECT_EQ(text, "<a href=\"" + Vendor_Site() +
                                "/Home/download/download.asp#GW40518\">"
                                "New Version Available. Click Here for more Details</a>");
            EXPECT_EQ(options->LL_Check_Update->textFormat(), Qt::RichText);
        } else {
            EXPECT_EQ(text, "No Update Available");
            EXPECT_EQ(options->LL_Check_Update->textFormat(), Qt::PlainText);
        }
        options->FormShow();
        EXPECT_TRUE(options->LL_Check_Update->isHidden()) << "every showing hides the result";
    }
}

TEST_F(VersionCheck, AnswerArrivingAfterTheWindowWasShownAgainIsNotShown) {
    LocalHttpServer server;
    server.Set_Silent(true);
    auto options = Options_For(server.Base(), true);
    options->FormShow();
    options->Btn_Check_UpdateClick();
    // Showing the window again while the silent server holds the check open means the later false
    // answer belongs to an earlier showing.
    options->FormShow();
    ASSERT_TRUE(test::Wait_Until([&] { return !options->Version_Request().Is_Running(); }));
    // This lets any answer still queued after the request ended be delivered before the label is
    // checked. Without it, a late "No Update Available" could slip past the test.
    QCoreApplication::processEvents();
    EXPECT_TRUE(options->LL_Check_Update->isHidden());
}

TEST_F(VersionCheck, TimerTickShowsOrHidesTheMainWindowsLinkAndWaitsTwoHours) {
    TFMontavoreFirmWare window(state, dir.path());
    // The tick asks through the main window's own options object, so the base address is set on
    // that object and not on a separate one.
    TFSoftOptions& options = window.Windows().Soft_Options();
    {
        LocalHttpServer server(LocalHttpServer::Response("200 OK", "VER. 1.001"));
        options.Version_Request().Set_Base_Address(server.Base());
        window.Timer_UpdateTimer();
        EXPECT_TRUE(window.Timer_Update->isActive());
        // 7200000 ms is two hours.
        EXPECT_EQ(window.Timer_Update->interval(), 7200000);
        ASSERT_TRUE(test::Wait_Until([&] { return !window.LL_Update->isHidden(); }));
        EXPECT_EQ(window.LL_Update->text(), "<a href=\"" + Vendor_Site() +
                                                "/Home/download/download.asp#GW40518\">"
                                                "New Version Available. Click Here for more Details</a>");
    }
    {
        LocalHttpServer server(LocalHttpServer::Response("200 OK", "VER. 0.000"));
        options.Version_Request().Set_Base_Address(server.Base());
        window.Timer_UpdateTimer();
        ASSERT_TRUE(test::Wait_Until([&] { return window.LL_Update->isHidden(); }));
        // One request per tick: the second server sees only the request from the second tick.
        EXPECT_EQ(server.Requests().size(), 1);
    }
    EXPECT_EQ(window.Timer_Update->interval(), 7200000);
}

}  // namespace
}  // namespace cs
