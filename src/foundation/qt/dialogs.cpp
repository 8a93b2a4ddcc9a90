#include "foundation/qt/dialogs.h"

#include <QMessageBox>
#include <deque>

namespace cs::Dialogs {
namespace {

struct Script {
    bool active = false;
    std::deque<Answer> answers;
    QStringList shown;
    int unanswered = 0;
};

Script& script() {
    static Script instance;
    return instance;
}

// A box with an OK button; recorded instead when scripted.
void Show_Box(QMessageBox::Icon icon, QWidget* parent, const QString& text) {
    if (script().active) {
        script().shown << text;
        return;
    }
    QMessageBox box(icon, QString(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // names and file contents are shown as typed, never as markup
    box.exec();
}

}  // namespace

void Show_Error(QWidget* parent, const QString& text) { Show_Box(QMessageBox::Critical, parent, text); }

void Show_Information(QWidget* parent, const QString& text) { Show_Box(QMessageBox::Information, parent, text); }

bool Ask(QWidget* parent, const QString& text) {
    if (script().active) {
        script().shown << text;
        if (script().answers.empty()) {
            ++script().unanswered;
            return false;
        }
        const Answer answer = script().answers.front();
        script().answers.pop_front();
        return answer == Answer::Yes;
    }
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);  // Enter typed by habit must not discard or overwrite anything
    return box.exec() == QMessageBox::Yes;
}

void setScripted(bool scripted) { script().active = scripted; }
void setNextAnswer(Answer answer) {
    script().active = true;
    script().answers.push_back(answer);
}
const QStringList& shownTexts() { return script().shown; }
QString lastText() { return script().shown.isEmpty() ? QString() : script().shown.back(); }
int unansweredQuestions() { return script().unanswered; }
void clear() {
    script().answers.clear();
    script().shown.clear();
    script().unanswered = 0;
}

}  // namespace cs::Dialogs
