#include "foundation/qt/dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <deque>

#include "foundation/english_texts.h"
#include "foundation/text_table.h"

namespace cs::Dialogs {
namespace {

constexpr int kFirstTitleText = 1110;  // Error, Warning, Question, Information

struct Script {
    bool active = false;
    std::deque<Answer> answers;
    QStringList shown;
    Kind shownKind = Kind::Error;
    Answer shownDefault = Answer::Yes;
    int unanswered = 0;
};

Script& script() {
    static Script instance;
    return instance;
}

std::array<QString, 4>& titles() {
    static std::array<QString, 4> instance = {QStringLiteral("Error"), QStringLiteral("Warning"),
                                              QStringLiteral("Question"), QStringLiteral("Information")};
    return instance;
}

QString& discardQuestion() {
    static QString instance = QString::fromUtf8(kEnglishTexts[kTextDiscardChanges]);
    return instance;
}

QMessageBox::Icon Icon_Of(Kind kind) {
    switch (kind) {
    case Kind::Error: return QMessageBox::Critical;
    case Kind::Warning: return QMessageBox::Warning;
    case Kind::Question: return QMessageBox::Question;
    case Kind::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

bool Recorded(Kind kind, const QString& text, Answer defaultAnswer = Answer::Yes) {
    if (!script().active) return false;
    script().shown << text;
    script().shownKind = kind;
    script().shownDefault = defaultAnswer;
    return true;
}

void Show(Kind kind, QWidget* parent, const QString& text) {
    if (Recorded(kind, text)) return;
    Make_Box(kind, parent, text)->exec();
}

}  // namespace

void Show_Error(QWidget* parent, const QString& text) { Show(Kind::Error, parent, text); }
void Show_Error(QWidget* parent, const std::exception& error) { Show_Error(parent, QString::fromUtf8(error.what())); }
void Show_Warning(QWidget* parent, const QString& text) { Show(Kind::Warning, parent, text); }
void Show_Information(QWidget* parent, const QString& text) { Show(Kind::Information, parent, text); }

bool Ask(QWidget* parent, const QString& text, Answer defaultAnswer) {
    if (Recorded(Kind::Question, text, defaultAnswer)) {
        if (script().answers.empty()) {
            ++script().unanswered;
            return false;
        }
        const Answer answer = script().answers.front();
        script().answers.pop_front();
        return answer == Answer::Yes;
    }
    return Make_Box(Kind::Question, parent, text, defaultAnswer)->exec() == QMessageBox::Yes;
}

bool Ask_Discard_Changes(QWidget* parent) { return Ask(parent, discardQuestion(), Answer::No); }

void Set_Titles(const TextTable& texts) {
    for (int kind = 0; kind < 4; ++kind)
        titles()[static_cast<size_t>(kind)] = QString::fromStdString(texts[kFirstTitleText + kind]);
    discardQuestion() = QString::fromStdString(texts[kTextDiscardChanges]);
}

QString Title(Kind kind) { return titles()[static_cast<size_t>(kind)]; }

std::unique_ptr<QMessageBox> Make_Box(Kind kind, QWidget* parent, const QString& text, Answer defaultAnswer) {
    const QMessageBox::StandardButtons buttons =
        kind == Kind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    auto box = std::make_unique<QMessageBox>(Icon_Of(kind), Title(kind), text, buttons, parent);
    if (kind == Kind::Question) {
        QAbstractButton* preferred = box->button(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
        box->setDefaultButton(qobject_cast<QPushButton*>(preferred));
        box->setEscapeButton(box->button(QMessageBox::No));
    }
    return box;
}

void setScripted(bool scripted) { script().active = scripted; }
void setNextAnswer(Answer answer) {
    script().active = true;
    script().answers.push_back(answer);
}
const QStringList& shownTexts() { return script().shown; }
QString lastText() { return script().shown.isEmpty() ? QString() : script().shown.back(); }
Kind lastKind() { return script().shownKind; }
Answer lastDefault() { return script().shownDefault; }
int unansweredQuestions() { return script().unanswered; }
void clear() {
    script().answers.clear();
    script().shown.clear();
    script().shownKind = Kind::Error;
    script().shownDefault = Answer::Yes;
    script().unanswered = 0;
}

}  // namespace cs::Dialogs
