/*
 * Shows message boxes or, once the test seam is active, records them instead. One static Script
 * holds the scripted state: whether boxes are suppressed, the queued answers, the texts shown, the
 * last kind and default, and how many questions found no answer. The box titles and the discard
 * question start in English and are replaced by Set_Titles after each language load. Make_Box
 * reads them each time it builds a box.
 */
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

Script& The_Script() {
    static Script instance;
    return instance;
}

std::array<QString, 4>& Title_Texts() {
    static std::array<QString, 4> instance = {QStringLiteral("Error"), QStringLiteral("Warning"),
                                              QStringLiteral("Question"), QStringLiteral("Information")};
    return instance;
}

QString& Discard_Question() {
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
    // Reached only for a value outside the four kinds.
    return QMessageBox::NoIcon;
}

// Boxes that are not questions pass the Yes default, so after an error Last_Default reports Yes.
bool Recorded(Kind kind, const QString& text, Answer defaultAnswer = Answer::Yes) {
    if (!The_Script().active) return false;
    The_Script().shown << text;
    The_Script().shownKind = kind;
    The_Script().shownDefault = defaultAnswer;
    return true;
}

void Show(Kind kind, QWidget* parent, const QString& text) {
    if (Recorded(kind, text)) return;
    // The box is modal and is destroyed when exec returns, as its unique pointer goes out of
    // scope.
    Make_Box(kind, parent, text)->exec();
}

}  // namespace

void Show_Error(QWidget* parent, const QString& text) { Show(Kind::Error, parent, text); }
void Show_Error(QWidget* parent, const std::exception& error) { Show_Error(parent, QString::fromUtf8(error.what())); }
void Show_Warning(QWidget* parent, const QString& text) { Show(Kind::Warning, parent, text); }
void Show_Information(QWidget* parent, const QString& text) { Show(Kind::Information, parent, text); }

bool Ask(QWidget* parent, const QString& text, Answer defaultAnswer) {
    if (Recorded(Kind::Question, text, defaultAnswer)) {
        // An empty queue answers No and is counted, so a test can find questions it did not
        // foresee.
        if (The_Script().answers.empty()) {
            ++The_Script().unanswered;
            return false;
        }
        const Answer answer = The_Script().answers.front();
        The_Script().answers.pop_front();
        return answer == Answer::Yes;
    }
    return Make_Box(Kind::Question, parent, text, defaultAnswer)->exec() == QMessageBox::Yes;
}

bool Ask_Discard_Changes(QWidget* parent) { return Ask(parent, Discard_Question(), Answer::No); }

void Set_Titles(const TextTable& texts) {
    // Titles are taken in Kind order, so Error reads 1110 and Information 1113; reordering Kind
    // would change which text each box gets.
    for (int kind = 0; kind < 4; ++kind)
        Title_Texts()[static_cast<size_t>(kind)] = QString::fromStdString(texts[kFirstTitleText + kind]);
    Discard_Question() = QString::fromStdString(texts[kTextDiscardChanges]);
}

QString Title(Kind kind) { return Title_Texts()[static_cast<size_t>(kind)]; }

std::unique_ptr<QMessageBox> Make_Box(Kind kind, QWidget* parent, const QString& text, Answer defaultAnswer) {
    const QMessageBox::StandardButtons buttons =
        kind == Kind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    auto box = std::make_unique<QMessageBox>(Icon_Of(kind), Title(kind), text, buttons, parent);
    if (kind == Kind::Question) {
        QAbstractButton* preferred = box->button(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
        box->setDefaultButton(qobject_cast<QPushButton*>(preferred));
        // Esc and the close box then count as No, whatever the default.
        box->setEscapeButton(box->button(QMessageBox::No));
    }
    return box;
}

void Set_Scripted(bool scripted) { The_Script().active = scripted; }
void Set_Next_Answer(Answer answer) {
    // Queuing an answer also turns scripting on, so a test needs no separate Set_Scripted call.
    The_Script().active = true;
    The_Script().answers.push_back(answer);
}
const QStringList& Shown_Texts() { return The_Script().shown; }
QString Last_Text() { return The_Script().shown.isEmpty() ? QString() : The_Script().shown.back(); }
Kind Last_Kind() { return The_Script().shownKind; }
Answer Last_Default() { return The_Script().shownDefault; }
int Unanswered_Questions() { return The_Script().unanswered; }
// Leaves scripting on or off as it was; only the records and the queued answers are reset.
void Clear() {
    The_Script().answers.clear();
    The_Script().shown.clear();
    The_Script().shownKind = Kind::Error;
    The_Script().shownDefault = Answer::Yes;
    The_Script().unanswered = 0;
}

}  // namespace cs::Dialogs
