#pragma once

#include <QString>

#include <memory>
#include <vector>

/// A text that shares the texts it was put together from. The generator wraps each expression in the next one, which
/// with plain strings would take time and memory quadratic in the length of a chain of blocks.
class TextRope {
public:
    TextRope() = default;
    /// Implicit, since a plain text is the simplest rope.
    TextRope(QString text) : m_text(std::move(text)), m_size(m_text.size()) {}
    TextRope(const char* text) : m_text(text), m_size(m_text.size()) {}
    /// The pieces, one after the other.
    explicit TextRope(std::vector<TextRope> pieces);

    bool isEmpty() const { return m_size == 0; }
    /// The length of the whole text.
    qsizetype size() const { return m_size; }
    QString toString() const;

private:
    void appendTo(QString& text) const;

    QString m_text;
    std::shared_ptr<const std::vector<TextRope>> m_pieces;
    qsizetype m_size = 0;
};
