#include "comm/long_text_edit.h"

#include <QTextDocument>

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
