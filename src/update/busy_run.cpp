#include "update/busy_run.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QVBoxLayout>
#include <exception>
#include <thread>

#include "foundation/qt/window_style.h"

namespace cs {
namespace {

// A progress window the user cannot close: it goes away when the work is done.
class BusyDialog final : public QDialog {
public:
    BusyDialog(QWidget* parent, const QString& text) : QDialog(parent) {
        setObjectName(QStringLiteral("Busy"));
        setWindowModality(Qt::ApplicationModal);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        Apply_Window_Style(this);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("L_Busy"));
        auto* bar = new QProgressBar(this);
        bar->setRange(0, 0);  // no known end: a moving indication
        bar->setTextVisible(false);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(bar);
        setFixedWidth(320);
    }

    void Finish() {
        finished_ = true;
        accept();
    }
    void reject() override {
        if (finished_) QDialog::reject();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (finished_)
            QDialog::closeEvent(event);
        else
            event->ignore();
    }

private:
    bool finished_ = false;
};

}  // namespace

void Run_Busy(QWidget* parent, const QString& text, const std::function<void()>& work) {
    BusyDialog dialog(parent, text);
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued: it runs inside the dialog's own loop, even when the work ends before exec() starts.
        QMetaObject::invokeMethod(
            &dialog, [&dialog] { dialog.Finish(); }, Qt::QueuedConnection);
    });
    dialog.exec();
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace cs
