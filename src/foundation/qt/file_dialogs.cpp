/*
 * Asks the user for a file to save or open, unless a path has been queued; each call then takes
 * the oldest queued path without showing a dialog. The queue works apart from Set_Scripted, so
 * with nothing queued a real dialog opens even in scripted tests.
 */
#include "foundation/qt/file_dialogs.h"

#include <QFileDialog>
#include <deque>

namespace cs::Dialogs {
namespace {

std::deque<QString>& Queued_Files() {
    static std::deque<QString> files;
    return files;
}

bool Take_Queued(QString& path) {
    if (Queued_Files().empty()) return false;
    path = Queued_Files().front();
    Queued_Files().pop_front();
    return true;
}

}  // namespace

QString Choose_Save_File(QWidget* parent, const QString& title, const QString& suggested, const QString& filter) {
    QString path;
    if (Take_Queued(path)) return path;
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

QString Choose_Open_File(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    QString path;
    if (Take_Queued(path)) return path;
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

void Set_Next_File(const QString& path) { Queued_Files().push_back(path); }

}  // namespace cs::Dialogs
