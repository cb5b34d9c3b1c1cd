#pragma once

#include "blocks/TShaderBlock.h"

// The second half of a generation run, behind `TShaderBlock::GenShaderCode`: one function for each class of block, and
// the pieces that they share. Each appends the block's statements to `code` and records its outputs' expressions.

void emitOperator(TShaderBlock& block, QString& code);
/// A function or a procedure.
void emitCall(TShaderBlock& block, QString& code);
void emitMacro(TShaderBlock& block, QString& code);
void emitVariable(TShaderBlock& block, QString& code);
void emitConstruct(TShaderBlock& block, QString& code);

/// The value of an input, once the statements that it needs are in `code`. An optional input may have none.
std::optional<TextRope> argumentValue(const TShaderInput& input, QString& code, bool useDefaults);

/// Throws when an optional input that has no value would end an argument list before an input that has one.
void checkNoLaterArgument(const TShaderInput& missing);
/// The same for the input at that index of its block.
void checkNoLaterArgument(const TShaderInput& missing, int index);

/// Declares an output as a variable for the call to write, and adds it to the arguments. Returns false, without doing
/// so, when neither it nor any later output is needed.
bool appendOutputArgument(TShaderOutput& output, QString& code, ArgumentList& arguments);

/// The type with which a result that is computed once is declared: its own, that of the values that it is computed
/// from, or, where they tell none, the type that what it feeds reads it as. Throws, naming the block and the result,
/// where nothing tells.
TDataType storedType(const TShaderOutput& result);
/// The same for an output that a construct's body assigns from the value of an input, where that tells a type.
TDataType bodyOutputType(const TShaderOutput& output, const TShaderInput* value);

/// The output's code name, which becomes its variable if it has none yet.
const QString& nameAfterVariable(TShaderOutput& output);
/// The output's code name, which becomes that of a new temporary if it has none yet.
const QString& nameAsTemporary(TShaderOutput& output);

void recordExpression(const TShaderOutput& output, TextRope expression);

/// The statement that declares a variable, with an initial value unless that is empty.
QString declaration(TDataType type, const QString& name, const QString& value = {});
/// The same for the variable that holds an output's value, which is uniform where a uniform global takes that value.
QString declarationOf(const TShaderOutput& output, TDataType type, const QString& name, const QString& value = {});
/// The statement that assigns a value, without indentation.
QString assignment(const QString& name, const QString& value);
