// The application's general error report: an exception out of an event handler is shown, the program goes on.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>

#include "app/application.h"
#include "foundation/qt/dialogs.h"
#include "foundation/user_error.h"

namespace cs {
namespace {

class Throwing : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw UserError("ParGen.xml: Start-end tags mismatch (line 3)");
        return QObject::event(event);
    }
};

TEST(GeneralErrorReport, ShowsTheMessageAndKeepsRunning) {
    Dialogs::Clear();
    Throwing target;
    QEvent event(QEvent::User);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&target, &event));
    EXPECT_EQ(Dialogs::Last_Text(), "ParGen.xml: Start-end tags mismatch (line 3)");
}

}  // namespace
}  // namespace cs

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    cs::Application app(argc, argv);
    cs::Dialogs::Set_Scripted(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
