#pragma once

#include "rsl/Types.h"
#include "rsl/syntax/Location.h"

#include <variant>

/// A source as it was written; nothing in it is resolved yet.
namespace rsl::ast {

struct Expression {
    enum class Kind {
        Number,
        String,
        Name,
        Call,        ///< `text` with the operands as arguments
        Index,       ///< array and index
        Unary,       ///< the operator is `text`
        Binary,      ///< the operator is `text`
        Assignment,  ///< target and value; `text` is the operator before the equals sign, if any
        Conditional, ///< condition and two values
        Cast,        ///< to `type`; `text` is the name of a space, if any
        Tuple,       ///< the components of a triple or a matrix, in parentheses
        List         ///< the elements of an array, in braces
    };

    Kind kind = Kind::Number;
    Location location;
    std::string text;
    std::vector<Expression> operands;
    float number = 0;
    BaseType type = BaseType::Void;
    int height = 0; ///< of the tree below
};

enum class Storage { Unspecified, Uniform, Varying };

/// What stands before the names of a declaration.
struct Qualifiers {
    BaseType type = BaseType::Void;
    Storage storage = Storage::Unspecified;
    bool output = false;
    bool external = false;
};

/// One declared variable or parameter.
struct Variable : Qualifiers {
    std::string name;
    Location location;
    bool isArray = false;
    std::optional<Expression> length;
    std::optional<Expression> value;
};

struct Statement;

struct Block {
    std::vector<Statement> statements;
};

struct Declaration {
    std::vector<Variable> variables;
};

/// What a function and a shader have in common.
struct Routine {
    std::string name;
    Location location;
    std::vector<Variable> parameters;
    Block body;
};

struct Function : Routine {
    BaseType result = BaseType::Void;
};

struct Shader : Routine {
    ShaderType type = ShaderType::Surface;
};

struct If {
    Expression condition;
    Block then;
    Block otherwise;
};

/// A for or a while statement.
struct Loop {
    Block start;
    std::optional<Expression> condition;
    Block step;
    Block body;
};

/// An illuminance, illuminate or solar statement.
struct Lighting {
    Expression header; ///< a call of the keyword
    Block body;
};

/// A break or a continue statement.
struct LoopExit {
    bool continues = false;
    float levels = 1;
};

struct Return {
    std::optional<Expression> value;
};

struct Statement {
    Location location;
    std::variant<Block, Expression, Declaration, Function, If, Loop, Lighting, LoopExit, Return> form;
};

/// A whole source: one shader and the functions around it.
struct Unit {
    std::vector<Function> functionsBefore;
    Shader shader;
    std::vector<Function> functionsAfter;
};

} // namespace rsl::ast
