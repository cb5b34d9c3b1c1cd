#include "blocks/RslWords.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// clang-format off
constexpr auto declarationWords = std::to_array<std::string_view>({
    // Types.
    "color", "float", "matrix", "normal", "point", "string", "vector", "void",
    // Storage classes and qualifiers.
    "extern", "output", "uniform", "varying",
});

constexpr auto otherReservedWords = std::to_array<std::string_view>({
    // Statements.
    "break", "continue", "else", "for", "if", "illuminance", "illuminate", "return", "solar", "while",
    // Kinds of shader.
    "displacement", "imager", "light", "surface", "volume",
    // Calls whose first argument may take a channel in brackets, "texture(name[1], s, t)": a syntax of their own.
    "bump", "environment", "shadow", "texture",
    // The constant that renderers define.
    "PI",
    // What the preprocessor defines before it reads a line.
    "__DATE__", "__FILE__", "__LINE__", "__MCPP", "__STDC__", "__STDC_HOSTED__", "__STDC_VERSION__", "__TIME__",
    // The renderer guards at the top of every generated source.
    "DELIGHT", "PIXIE", "PRMAN",
});
// clang-format on

template <std::size_t size>
bool holds(const std::array<std::string_view, size>& words, QStringView word)
{
    return std::ranges::any_of(words, [word](std::string_view listed) {
        return word == QLatin1String(listed.data(), static_cast<int>(listed.size()));
    });
}

} // namespace

bool isRslReservedWord(QStringView word)
{
    return holds(declarationWords, word) || holds(otherReservedWords, word);
}

bool isRslDeclarationWord(QStringView word)
{
    return holds(declarationWords, word);
}

bool isRslName(const QString& text)
{
    static const QRegularExpression identifier(QRegularExpression::anchoredPattern("[A-Za-z_][A-Za-z0-9_]*"));
    return identifier.match(text).hasMatch() && !isRslReservedWord(text);
}
