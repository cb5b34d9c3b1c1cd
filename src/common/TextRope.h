#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

/// What one reading of a text found of its brackets and operators, kept with the text so that a text put together from
/// it need not read it again. Who puts texts together decides what counts.
struct TextNesting {
    int depth = 1;          ///< The levels of the text's deepest place.
    int looseOperators = 0; ///< The operators outside of every bracket, which join those around the text.
    bool ofFloats = false;  ///< Whether it computes a float of numbers and floats alone.
};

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
    TextRope(std::vector<TextRope> pieces, const TextNesting& nesting);

    bool isEmpty() const { return m_size == 0; }
    /// The length of the whole text.
    qsizetype size() const { return m_size; }
    QString toString() const;

    /// The text of a rope that is one text, and null for one of pieces.
    const QString* plainText() const { return m_pieces ? nullptr : &m_text; }
    /// As given by who put the pieces together.
    std::optional<TextNesting> nesting() const
    {
        if (m_nesting == 0)
            return std::nullopt;
        return TextNesting{static_cast<int>(m_nesting & largestCount),
                           static_cast<int>(m_nesting >> countBits & largestCount),
                           (m_nesting >> 2 * countBits & 1) != 0};
    }
    /// The first and the last of the plain texts that the rope holds, empty ones aside.
    QStringView firstText() const;
    QStringView lastText() const;

private:
    static constexpr int countBits = 15;
    static constexpr quint32 largestCount = (1u << countBits) - 1;

    void take(std::vector<TextRope>& pieces);
    void appendTo(QString& text) const;

    QString m_text;
    std::shared_ptr<const std::vector<TextRope>> m_pieces;
    int m_size = 0; ///< As a QString counts.
    /// Packed, so that a rope takes no more room than before: the depth in the low bits (0 for none), the loose
    /// operators in the next ones, and last whether it is of floats. Both counts stop at their largest value.
    quint32 m_nesting = 0;
};
