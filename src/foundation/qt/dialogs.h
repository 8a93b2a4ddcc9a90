#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace cs::Dialogs {

// Every message box of the program goes through here: errors with an OK button, questions with Yes
// and No. Tests answer in advance, so no test ever waits on a modal loop.
enum class Answer { Yes, No };

void Show_Error(QWidget* parent, const QString& text);
// A report with the information symbol and an OK button.
void Show_Information(QWidget* parent, const QString& text);
// True when the user answered Yes.
bool Ask(QWidget* parent, const QString& text);

// --- test seam ---------------------------------------------------------------------------------
// Once scripted, no box is shown any more: errors are recorded, questions take the next queued
// answer (No, recorded as unanswered, when none is queued).
void setScripted(bool scripted);
void setNextAnswer(Answer answer);
// Every text shown since the last clear, errors and questions alike, in order.
const QStringList& shownTexts();
QString lastText();
int unansweredQuestions();
void clear();

}  // namespace cs::Dialogs
