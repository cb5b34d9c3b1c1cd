/*
 * Builds the syntax tree of a source by recursive descent over one TokenStream. unit() sets the
 * order of a source: functions, one shader, then more functions. Both kinds share routine() for
 * parameters and body, and every statement passes through statement(), which chooses the form by
 * looking ahead and lets that form's method consume the tokens. Nothing ever steps back in the
 * stream, so each choice must be made by peeking before the first token is taken. Errors leave as
 * a CompileError and end the parse.
 */
#include "rsl/syntax/Parser.h"

#include "rsl/syntax/ExpressionParser.h"

namespace rsl {

namespace {

using namespace ast;

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    // functions() stops at the first token that cannot begin a function. A shader type there is a
    // second shader and gets its own message; anything else but the end is reported as a syntax
    // error.
    Unit unit()
    {
        Unit unit;
        unit.functionsBefore = functions();
        unit.shader = shader();
        unit.functionsAfter = functions();
        if (atShader())
            throw CompileError{m_tokens.location(), "a source holds only one shader"};
        if (!m_tokens.atEnd())
            m_tokens.fail("a function");
        return unit;
    }

private:
    // The methods named "at" only peek. They can be asked in any order and as often as needed
    // without moving the stream.
    bool atWord(size_t ahead = 0) const { return m_tokens.peek(ahead).kind == Token::Kind::Word; }
    bool atShader() const { return atWord() && shaderTypeNamed(m_tokens.peek().text); }
    bool atType(size_t ahead = 0) const { return atWord(ahead) && baseTypeNamed(m_tokens.peek(ahead).text); }
    bool atStorage() const { return m_tokens.peek().is("uniform") || m_tokens.peek().is("varying"); }
    bool atQualifier() const { return atStorage() || m_tokens.peek().is("output") || m_tokens.peek().is("extern"); }

    /// `float f(x);` is a call with a cast, so only what follows the parenthesis tells a definition.
    bool atFunction() const
    {
        // For `float f(float a) {` the type is at 0, the name at 1 and the parenthesis at 2, so
        // the scan starts at 3 with one parenthesis open. A storage word in front shifts all of
        // this by one.
        size_t ahead = atStorage() ? 1 : 0;
        if (!atType(ahead) || !m_tokens.atName(ahead + 1) || !m_tokens.peek(ahead + 2).is("("))
            return false;
        ahead += 3;
        // Each step adds 1 for "(" and takes 1 off for ")", so the loop ends just past the
        // matching parenthesis. The test for the end is needed because peek() repeats the end
        // token forever when a parenthesis is never closed.
        for (int open = 1; open > 0 && m_tokens.peek(ahead).kind != Token::Kind::End; ++ahead)
            open += m_tokens.peek(ahead).is("(") - m_tokens.peek(ahead).is(")");
        return m_tokens.peek(ahead).is("{");
    }

    /// Outside the shader a function may leave its result type out, which is then float.
    bool atUntypedFunction() const { return m_tokens.atName() && !atShader() && m_tokens.peek(1).is("("); }

    // `float x` declares, while `float (x)` and `float f(x)` are expressions with a cast. The
    // second token may be any word, even a reserved one, so that variable() reports the bad name.
    bool atDeclaration() const { return atQualifier() || (atType() && atWord(1) && !m_tokens.peek(2).is("(")); }

    std::vector<Function> functions()
    {
        std::vector<Function> functions;
        // Stray semicolons between functions are skipped here.
        while (atType() || atStorage() || atUntypedFunction() || m_tokens.peek().is(";")) {
            if (!m_tokens.accept(";"))
                functions.push_back(function());
        }
        return functions;
    }

    Function function()
    {
        Function function;
        // Of the qualifiers only the type is kept; a storage word before it is read and dropped.
        // Nested functions come here through atFunction(), so they do have a type.
        function.result = atUntypedFunction() ? BaseType::Float : qualifiers().type;
        routine(function, m_tokens.expectName());
        return function;
    }

    Shader shader()
    {
        if (!atShader())
            m_tokens.fail("a shader or a function");
        Shader shader;
        // atShader() has already recognized the word, so the fallback is not reached.
        shader.type = shaderTypeNamed(m_tokens.take().text).value_or(ShaderType::Surface);
        // Any word will do as the shader's name, even one that atName() would refuse.
        if (!atWord())
            m_tokens.fail("the name of the shader");
        routine(shader, m_tokens.take());
        return shader;
    }

    // `name` refers into the token list, which does not change during the parse, so it stays valid
    // while further tokens are taken.
    void routine(Routine& routine, const Token& name)
    {
        routine.name = name.text;
        routine.location = name.location;
        routine.parameters = parameters();
        routine.body = block();
    }

    // Qualifiers may come in any order and be repeated. The last storage word wins: `uniform
    // varying float` is varying. Without one, `storage` keeps its default.
    Qualifiers qualifiers()
    {
        Qualifiers qualifiers;
        while (atQualifier()) {
            const Token& word = m_tokens.take();
            qualifiers.output |= word.is("output");
            qualifiers.external |= word.is("extern");
            if (word.is("uniform") || word.is("varying"))
                qualifiers.storage = word.is("uniform") ? Storage::Uniform : Storage::Varying;
        }
        if (!atType())
            m_tokens.fail("a type");
        qualifiers.type = baseTypeNamed(m_tokens.take().text).value_or(BaseType::Void);
        return qualifiers;
    }

    Variable variable(const Qualifiers& qualifiers)
    {
        const Token& name = m_tokens.expectName();
        Variable variable{qualifiers, name.text, name.location};
        // `a[]` is an array whose `length` is left unset; `a[3]` stores the expression 3.
        variable.isArray = m_tokens.accept("[");
        if (variable.isArray && !m_tokens.accept("]")) {
            variable.length = parseExpression(m_tokens);
            m_tokens.expect("]");
        }
        if (m_tokens.accept("="))
            variable.value = parseInitialValue(m_tokens);
        return variable;
    }

    /// Semicolons separate the declarations; so may commas, as in C.
    std::vector<Variable> parameters()
    {
        std::vector<Variable> parameters;
        m_tokens.expect("(");
        // In `float a, b; color c` the names a and b share one set of qualifiers. In `float a,
        // color c` the word after the comma is a type and not a name, so the inner loop ends and
        // the outer one reads new qualifiers. The last parameter needs no semicolon before the
        // parenthesis.
        while (!m_tokens.accept(")")) {
            const Qualifiers shared = qualifiers();
            bool comma = false;
            do {
                parameters.push_back(variable(shared));
                comma = m_tokens.accept(",");
            } while (comma && m_tokens.atName());
            if (!comma && !m_tokens.peek().is(")"))
                m_tokens.expect(";");
        }
        return parameters;
    }

    // Leaves the closing token to simpleStatement(), since in the header of a for loop it may
    // differ.
    Declaration declaration()
    {
        Declaration declaration;
        const Qualifiers shared = qualifiers();
        do
            declaration.variables.push_back(variable(shared));
        while (m_tokens.accept(","));
        return declaration;
    }

    Block block()
    {
        Block block;
        m_tokens.expect("{");
        while (!m_tokens.accept("}")) {
            // Tested before each statement, so that an unclosed block is reported as a missing
            // brace.
            if (m_tokens.atEnd())
                m_tokens.fail("'}'");
            statement(block);
        }
        return block;
    }

    /// The statement under an if, a loop or a lighting construct.
    Block body()
    {
        // A braced body becomes a block that holds one nested Block statement; a lone semicolon
        // gives an empty block.
        Block block;
        statement(block);
        return block;
    }

    // Must be called before any token of the statement is taken, as it records the location of the
    // next one. The returned reference stays good while the form is filled in, because parsing the
    // form adds statements only to its own blocks and not to `block`.
    template <class Form>
    Form& append(Block& block)
    {
        Statement& statement = block.statements.emplace_back();
        statement.location = m_tokens.location();
        return statement.form.emplace<Form>();
    }

    void statement(Block& parent)
    {
        // Held until the statement is complete, so statements inside each other add up and those
        // side by side do not.
        const NestingGuard guard = m_tokens.nest();
        const Token& token = m_tokens.peek();
        if (token.is("{"))
            nestedBlock(append<Block>(parent));
        else if (token.is("if"))
            ifStatement(append<If>(parent));
        else if (token.is("while"))
            whileLoop(append<Loop>(parent));
        else if (token.is("for"))
            forLoop(append<Loop>(parent));
        else if (token.is("illuminance") || token.is("illuminate") || token.is("solar"))
            lighting(append<Lighting>(parent));
        else if (token.is("break") || token.is("continue"))
            loopExit(append<LoopExit>(parent));
        else if (token.is("return"))
            returnStatement(append<Return>(parent));
        else if (atFunction())
            nestedFunction(append<Function>(parent));
        else
            simpleStatement(parent, ";");
    }

    void nestedBlock(Block& statement) { statement = block(); }
    void nestedFunction(Function& statement) { statement = function(); }

    /// A declaration, an expression or nothing.
    void simpleStatement(Block& parent, std::string_view closing)
    {
        // Asked first, because a type can begin a declaration as well as a cast. When `closing`
        // follows at once, nothing is appended.
        if (atDeclaration()) {
            auto& statement = append<Declaration>(parent);
            statement = declaration();
        } else if (!m_tokens.peek().is(closing)) {
            auto& statement = append<Expression>(parent);
            statement = parseExpression(m_tokens);
        }
        m_tokens.expect(closing);
    }

    Expression condition()
    {
        // Drops the keyword, `if` or `while`, which statement() has only peeked at.
        m_tokens.take();
        m_tokens.expect("(");
        Expression condition = parseExpression(m_tokens);
        m_tokens.expect(")");
        return condition;
    }

    void ifStatement(If& statement)
    {
        statement.condition = condition();
        statement.then = body();
        // An else goes to the nearest if: in `if (a) if (b) x; else y;` the inner statement is
        // parsed to its end first and takes it.
        if (m_tokens.accept("else"))
            statement.otherwise = body();
    }

    void whileLoop(Loop& loop)
    {
        loop.condition = condition();
        loop.body = body();
    }

    // Start and step are blocks that stay empty when left out, and a missing condition stays
    // unset, so `for (;;)` parses. The step ends at the parenthesis instead of a semicolon.
    void forLoop(Loop& loop)
    {
        m_tokens.take();
        m_tokens.expect("(");
        simpleStatement(loop.start, ";");
        if (!m_tokens.peek().is(";"))
            loop.condition = parseExpression(m_tokens);
        m_tokens.expect(";");
        simpleStatement(loop.step, ")");
        loop.body = body();
    }

    void lighting(Lighting& statement)
    {
        // The keyword is still in the stream here and is read as the name of the call.
        statement.header = parseCall(m_tokens);
        statement.body = body();
    }

    void loopExit(LoopExit& statement)
    {
        statement.continues = m_tokens.take().is("continue");
        // `break 2;` stores 2; without a number `levels` keeps its default.
        if (m_tokens.peek().kind == Token::Kind::Number)
            statement.levels = m_tokens.take().number;
        m_tokens.expect(";");
    }

    void returnStatement(Return& statement)
    {
        m_tokens.take();
        if (!m_tokens.peek().is(";"))
            statement.value = parseExpression(m_tokens);
        m_tokens.expect(";");
    }

    // The only state of the parser: the tokens, the place in them and the nesting depth.
    TokenStream m_tokens;
};

} // namespace

// The file numbers in the locations of tokens and errors are indexes into `files`, so the caller
// needs that list to name the place of an error.
ast::Unit parse(std::string_view source, SourceFiles& files)
{
    return Parser(tokenize(source, files)).unit();
}

} // namespace rsl
