#pragma once
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

class QMessageBox;
class QWidget;

namespace cs {
class TextTable;
}

namespace cs::Dialogs {

// Every message box of the program goes through here: errors and warnings with an OK button, questions
// with Yes and No. Each box carries the platform's standard title for its kind, in the loaded language.
// Tests answer in advance, so no test ever waits on a modal loop.
enum class Answer { Yes, No };
enum class Kind { Error, Warning, Question, Information };

void Show_Error(QWidget* parent, const QString& text);
// The failure's own text (UTF-8), as every caught error is shown.
void Show_Error(QWidget* parent, const std::exception& error);
void Show_Warning(QWidget* parent, const QString& text);
void Show_Information(QWidget* parent, const QString& text);
// True when the user answered Yes. Questions whose Yes discards edits or overwrites data default to No,
// so that a hasty Enter keeps them.
bool Ask(QWidget* parent, const QString& text, Answer defaultAnswer = Answer::Yes);
// "Do you want to exit without saving changes?": asked before a window with edits is left; default No.
inline constexpr int kTextDiscardChanges = 441;
bool Ask_Discard_Changes(QWidget* parent);

// The box titles of the four kinds (texts 1110 to 1113) and the discard question, from the table just
// loaded; the built-in English ones until then.
void Set_Titles(const TextTable& texts);
QString Title(Kind kind);
// The box Show_*/Ask would show, not yet executed.
std::unique_ptr<QMessageBox> Make_Box(Kind kind, QWidget* parent, const QString& text,
                                      Answer defaultAnswer = Answer::Yes);

// --- test seam ---------------------------------------------------------------------------------
// Once scripted, no box is shown any more: errors are recorded, questions take the next queued
// answer (No, recorded as unanswered, when none is queued).
void Set_Scripted(bool scripted);
void Set_Next_Answer(Answer answer);
// Every text shown since the last clear, errors and questions alike, in order.
const QStringList& Shown_Texts();
QString Last_Text();
// Kind of the last box shown and, for a question, its default answer.
Kind Last_Kind();
Answer Last_Default();
int Unanswered_Questions();
void Clear();

}  // namespace cs::Dialogs
