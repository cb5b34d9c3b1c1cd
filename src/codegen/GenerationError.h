#pragma once

#include <QString>

#include <exception>

class TShaderBlock;
class TShaderInput;

/// Ends a generation run. The command that started the run catches it and tells the user.
struct GenerationError : std::exception {
    /// An error in the user's network. The block keeps the text as its `errorText`.
    GenerationError(TShaderBlock& offendingBlock, const QString& text);
    /// An internal error, for which no block is to blame.
    explicit GenerationError(QString text) : text(std::move(text)) {}

    /// A required input has no value.
    static GenerationError mandatoryInput(const TShaderInput& input);

    const char* what() const noexcept override { return "RSL generation failed"; }

    QString text;
    TShaderBlock* block = nullptr;
};
