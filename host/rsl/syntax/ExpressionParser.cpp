/*
 * Builds expression trees from the token stream by recursive descent, looking at most one token
 * past the current one and never stepping back. An expression is parsed as a chain of binary
 * operators over unary ones, those over indexed primaries, and parentheses, calls and indices lead
 * back to the top. Operators are met after their left side, so the finished tree is wrapped in a
 * new node that takes its place. Both the depth of the recursion and the height of the tree are
 * bounded; errors leave through the token stream or the guard.
 */
#include "rsl/syntax/ExpressionParser.h"

#include <algorithm>

namespace rsl {

namespace {

using ast::Expression;
using Kind = Expression::Kind;

// A higher number binds tighter. Numbers start at 1, so that 0 can mark a token that ends the
// chain.
struct BinaryOperator {
    std::string_view symbol;
    int precedence;
};

constexpr BinaryOperator binaryOperators[] = {{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<", 4}, {">", 4}, {"<=", 4},
                                              {">=", 4}, {"+", 5},  {"-", 5},  {"^", 6},  {"*", 7}, {"/", 7}, {".", 8}};
constexpr std::string_view assignmentOperators[] = {"=", "+=", "-=", "*=", "/="};

/// 0 for what is no binary operator.
int precedenceOf(const Token& token)
{
    const auto found = std::ranges::find_if(binaryOperators, [&](const auto& op) { return token.is(op.symbol); });
    return found == std::end(binaryOperators) ? 0 : found->precedence;
}

Expression node(Kind kind, const Token& token)
{
    return {kind, token.location, token.text, {}, token.number};
}

/// A long sum makes a tall tree without nesting the parser, so the height is bounded too.
void addOperand(Expression& parent, Expression&& operand)
{
    // A leaf has height 0, so a + b + c, which is (a + b) + c, has height 2.
    parent.height = std::max(parent.height, operand.height + 1);
    NestingGuard::check(parent.height, parent.location);
    parent.operands.push_back(std::move(operand));
}

/// Puts a new node in the place of `tree`, which becomes its first operand.
void wrap(Expression& tree, Kind kind, const Token& token)
{
    Expression parent = node(kind, token);
    addOperand(parent, std::move(tree));
    tree = std::move(parent);
}

// Takes at least one operand. After a comma another must follow, so a trailing comma is an error.
void parseOperands(TokenStream& tokens, Expression& parent, std::string_view closing)
{
    do
        addOperand(parent, parseExpression(tokens));
    while (tokens.accept(","));
    tokens.expect(closing);
}

Expression parseParenthesised(TokenStream& tokens)
{
    Expression tuple = node(Kind::Tuple, tokens.take());
    parseOperands(tokens, tuple, ")");
    // One expression in parentheses is only grouped and leaves no node: (a) is a, while (a, b, c)
    // is a tuple.
    return tuple.operands.size() == 1 ? std::move(tuple.operands[0]) : std::move(tuple);
}

Expression parseString(TokenStream& tokens)
{
    Expression string = node(Kind::String, tokens.take());
    // Neighbouring literals are joined: "ab" "cd" is the one string "abcd".
    while (tokens.peek().kind == Token::Kind::String)
        string.text += tokens.take().text;
    return string;
}

Expression parsePrimary(TokenStream& tokens)
{
    if (tokens.peek().kind == Token::Kind::Number)
        return node(Kind::Number, tokens.take());
    if (tokens.peek().kind == Token::Kind::String)
        return parseString(tokens);
    if (tokens.peek().is("("))
        return parseParenthesised(tokens);
    if (!tokens.atName())
        tokens.fail("an expression");
    // Only the next token tells a call from a name.
    return tokens.peek(1).is("(") ? parseCall(tokens) : node(Kind::Name, tokens.take());
}

Expression parsePostfix(TokenStream& tokens)
{
    Expression tree = parsePrimary(tokens);
    // Each round wraps the previous one, so m[1][2] is element 2 of m[1].
    while (tokens.peek().is("[")) {
        wrap(tree, Kind::Index, tokens.take());
        addOperand(tree, parseExpression(tokens));
        tokens.expect("]");
    }
    return tree;
}

// Declared ahead because prefixes can follow one another: parsePrefixed and parseUnary call each
// other.
Expression parseUnary(TokenStream& tokens);

/// A cast, or with void an operator.
Expression parsePrefixed(TokenStream& tokens, BaseType cast)
{
    // A row of signs such as - - - x recurses without passing through parseExpression, so it needs
    // a guard here.
    const NestingGuard guard = tokens.nest();
    Expression tree = node(cast != BaseType::Void ? Kind::Cast : Kind::Unary, tokens.take());
    if (tree.kind == Kind::Cast) {
        tree.type = cast;
        // For a type with one component, a string that follows is the operand, not the name of a
        // space.
        const bool namesSpace = componentCount(cast) > 1 && tokens.peek().kind == Token::Kind::String;
        tree.text = namesSpace ? tokens.take().text : std::string();
    }
    // The operand is a unary expression, not a whole chain: -a * b is (-a) * b, and a cast before
    // (x, y, z) * 2 applies to the triple alone.
    addOperand(tree, parseUnary(tokens));
    return tree;
}

Expression parseUnary(TokenStream& tokens)
{
    const Token& token = tokens.peek();
    // The word void yields no cast either and falls through to the primaries.
    const BaseType cast =
        token.kind == Token::Kind::Word ? baseTypeNamed(token.text).value_or(BaseType::Void) : BaseType::Void;
    if (token.is("-") || token.is("+") || token.is("!") || cast != BaseType::Void)
        return parsePrefixed(tokens, cast);
    return parsePostfix(tokens);
}

// Takes operators of at least the given precedence and leaves weaker ones to the caller. That must
// be 1 or more, or the 0 of a non-operator would not end the loop.
Expression parseBinary(TokenStream& tokens, int weakest)
{
    Expression tree = parseUnary(tokens);
    for (int precedence = 0; (precedence = precedenceOf(tokens.peek())) >= weakest;) {
        const NestingGuard guard = tokens.nest();
        wrap(tree, Kind::Binary, tokens.take());
        // One level more on the right makes equal operators group from the left: in a - b - c the
        // right side stops at b. In a + b * c it takes b * c, since 7 is at least 6.
        addOperand(tree, parseBinary(tokens, precedence + 1));
    }
    return tree;
}

} // namespace

Expression parseExpression(TokenStream& tokens)
{
    const NestingGuard guard = tokens.nest();
    Expression tree = parseBinary(tokens, 1);
    const Token& token = tokens.peek();
    if (token.is("?")) {
        wrap(tree, Kind::Conditional, tokens.take());
        addOperand(tree, parseExpression(tokens));
        tokens.expect(":");
        // Both values are full expressions, so a ? b : c ? d : e puts the second choice inside the
        // first.
        addOperand(tree, parseExpression(tokens));
    } else if (std::ranges::any_of(assignmentOperators, [&](std::string_view symbol) { return token.is(symbol); })) {
        wrap(tree, Kind::Assignment, tokens.take());
        // Drops the equals sign: "+=" leaves "+", and a plain "=" leaves an empty text.
        tree.text.pop_back();
        // The recursion groups from the right: a = b = c assigns b = c to a.
        addOperand(tree, parseExpression(tokens));
    }
    return tree;
}

Expression parseInitialValue(TokenStream& tokens)
{
    // Braces are accepted only here, at the start of a value. Elements are plain expressions, so
    // lists cannot be nested, nor can one be empty.
    if (!tokens.peek().is("{"))
        return parseExpression(tokens);
    Expression list = node(Kind::List, tokens.take());
    parseOperands(tokens, list, "}");
    return list;
}

Expression parseCall(TokenStream& tokens)
{
    // The word is taken unchecked; the caller must have made sure of it.
    Expression call = node(Kind::Call, tokens.take());
    tokens.expect("(");
    if (!tokens.accept(")"))
        parseOperands(tokens, call, ")");
    return call;
}

} // namespace rsl
