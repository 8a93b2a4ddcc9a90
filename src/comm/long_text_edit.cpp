#include "comm/long_text_edit.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace cs {

LongTextEdit::LongTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void LongTextEdit::setValue(const QString& text) {
    setPlainText(text);
    loaded_ = text;
    shownWhenLoaded_ = Shown_Text();
}

void LongTextEdit::insertFromMimeData(const QMimeData* source) {
    const int firstLine = document()->findBlock(textCursor().selectionStart()).blockNumber();
    QPlainTextEdit::insertFromMimeData(source);
    // A pasted key or certificate ends with a line break, which leaves the view on the empty line after it.
    // The view goes back to the paste's first line once the editor is done following its cursor.
    QTimer::singleShot(0, this, [this, firstLine] { verticalScrollBar()->setValue(firstLine); });
}

QString LongTextEdit::value() const {
    const QString shown = Shown_Text();
    return shown == shownWhenLoaded_ ? loaded_ : shown;
}

QString LongTextEdit::Shown_Text() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

}  // namespace cs
