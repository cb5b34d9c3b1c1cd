#pragma once

#include <QTextEdit>

/// A multi-line field for text in which nothing is markup.
///
/// A text document changes some characters as it takes them in, CR LF among them. This field hands back the very text
/// that it was given for as long as the user has not changed it.
class PlainTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit PlainTextEdit(QWidget* parent = nullptr);

    /// Shows the text. When it is shown already, the cursor and the undo history stay as they are.
    void setContent(const QString& text);
    [[nodiscard]] QString content() const;

    /// Switches to a fixed-width font with tab stops to match.
    void useCodeFont();

private:
    QString m_given;
    QString m_givenAsShown;
};
