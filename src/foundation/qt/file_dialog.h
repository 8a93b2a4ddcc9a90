#pragma once
#include <QDialog>
#include <QShowEvent>
#include <QTimer>
#include <utility>

#include "foundation/qt/dialogs.h"

namespace cs {

// A modal window that edits a file. exec() reads the file before the window is shown: a file that cannot
// be read is reported (naming the file and the line) and the window stays closed, so it is never seen
// half-loaded and its OK can never write an empty record over the file.
class FileDialog : public QDialog {
public:
    using QDialog::QDialog;

    // Reads the file and shows the window modally; Rejected, without showing it, when the file cannot be read.
    int exec() override {
        if (!Load_File()) return QDialog::Rejected;
        loadedForShowing_ = true;
        const int result = QDialog::exec();
        loadedForShowing_ = false;
        return result;
    }

    // Reads the window's file into it; false, after reporting the failure, when it cannot be read.
    virtual bool Load_File() = 0;

    // False after a failed read, until a read succeeds: OK must not write what is shown over the file.
    bool File_Was_Read() const { return fileWasRead_; }

    // Cancel, Esc and the close box: a window holding edits asks the discard question first; No keeps it open.
    void reject() override {
        if (Has_Unsaved_Edits() && !Dialogs::Ask_Discard_Changes(this)) return;
        QDialog::reject();
    }

protected:
    // Whether the window shows edits its file does not hold (an open cell editor counts once committed).
    virtual bool Has_Unsaved_Edits() { return false; }
    // Each read ends here.
    void Set_File_Was_Read(bool read) { fileWasRead_ = read; }
    // Where a failed read is reported: the window itself once shown, before that the window that opens it.
    QWidget* Report_Parent() { return isVisible() || !parentWidget() ? this : parentWidget(); }

    void showEvent(QShowEvent* event) override {
        // A window shown without exec() (not modal) reads its file now; one that cannot be read closes again.
        if (!event->spontaneous() && !std::exchange(loadedForShowing_, false) && !Load_File())
            QTimer::singleShot(0, this, &QDialog::reject);
        QDialog::showEvent(event);
    }

private:
    bool loadedForShowing_ = false;
    bool fileWasRead_ = true;
};

}  // namespace cs
