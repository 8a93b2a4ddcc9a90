#pragma once
#include <QPlainTextEdit>

namespace cs {

// A multi-line field for pasted keys and certificates. The editor keeps line breaks as its own block
// separators, so a loaded CR LF or a no-break space would come back changed; value() therefore returns
// the loaded text verbatim for as long as the user has not edited it.
class LongTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LongTextEdit(QWidget* parent = nullptr);

    void setValue(const QString& text);
    QString value() const;

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The text as shown, every line break a "\n", no-break spaces kept.
    QString Shown_Text() const;

    QString loaded_;
    QString shownWhenLoaded_;
};

}  // namespace cs
