#pragma once

#include <QRegularExpression>

#include <optional>

/// Reads a recipe from front to back, word by word. Blanks, line ends and comments only separate the words.
/// Whatever is expected and not there is thrown as a `std::runtime_error` that names the file and the line.
class RecipeText {
public:
    explicit RecipeText(QString path);

    bool atEnd() const { return m_position == m_text.size(); }

    // Each of these passes over the next word, if that is of its kind.

    /// A keyword or a sign.
    bool take(const QString& word);
    std::optional<QString> takeName();
    /// A name and the colon after it.
    std::optional<QString> takeLabel();
    /// Texts in double quotes that follow one another are one text, with a blank between them.
    std::optional<QString> takeText();
    /// A number, a colour such as #ff8000, a string in single quotes, or any RSL in back quotes; as RSL.
    std::optional<QString> takeConstant();

    void expect(const QString& word);
    QString name();
    QString text();
    QString constant();
    /// The lines between a "{" and the next "}" that begins a line, without their common indentation.
    QString code();

    [[noreturn]] void fail(const QString& message) const;

private:
    /// Passes over a match and returns its first group.
    std::optional<QString> takeMatch(const QString& pattern);
    QString required(const std::optional<QString>& word, const QString& what) const;

    QString m_path;
    QString m_text;
    int m_position = 0;
};
