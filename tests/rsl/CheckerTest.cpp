/*
 * Gives small shader sources to the checker and compares the errors it reports, as text with file
 * and line. One group of sources must be refused with a given message, another must pass without
 * any, and a third is so deep or large that the checker has to stop by its own limits. errorsOf
 * returns the whole report, which is empty for a source that is accepted. programOf serves to ask
 * a checked shader what it uses, and redOf runs one to show that moderate nesting still works.
 */
#include "rsl/Patch.h"

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// A count of 0 gives an empty string.
std::string repeated(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

} // namespace

TEST(Checker, RefusesWrongStatementsAtTheirLine)
{
    // The statements show where the rules reach. A name from an inner block is gone after it, a
    // local may not reuse the name of a parameter such as Kd, and a loop does not extend into a
    // function declared in its body. A function that is not called is checked all the same. In the
    // first case the missing ';' is noticed only at the '}' on the next line, yet the error
    // belongs to the line where the statement ends.
    const std::pair<const char*, const char*> cases[] = {
        {"Ci = 1", "expected ';'"},
        {"Ci = / 2;", "expected an expression"},
        {"Ci = 1 @ 2;", "unexpected character '@'"},
        {"string a = \"open;", "unterminated string"},
        {"float if;", "expected a name"},
        {"Ci = nothing;", "unknown variable 'nothing'"},
        {"{ float inner; } Ci = inner;", "unknown variable 'inner'"},
        {"Ci = color Ps;", "unknown variable 'Ps'"},
        {"extern float nothing;", "unknown variable 'nothing'"},
        {"Ci = nothing(1);", "unknown function 'nothing'"},
        {"float a; color a;", "redeclaration of 'a'"},
        {"float Kd;", "redeclaration of 'Kd'"},
        {"float f() { return 1; } float f() { return 2; }", "redeclaration of the function 'f'"},
        {"float a = Cs;", "must be float, not color"},
        {"Ci = P;", "must be color, not point"},
        {"Ci = \"red\";", "must be color, not string"},
        {"Ci = Cs / \"two\";", "a division does not take (color, string)"},
        {"Ci = Cs > 1;", "'>' does not take (color, float)"},
        {"if (Cs) Ci = 1;", "a condition must be float"},
        {"Ci = s > 0 ? Cs : P;", "do not agree (color, point)"},
        {"Ci = color(1, 2);", "here are 2"},
        {"uniform float a = s;", "'a' is uniform"},
        {"float b = 1; b += s; uniform float a; a = b;", "'a' is uniform"},
        {"float f(uniform float a) { return a; } Ci = f(s);", "argument 1 of 'f' must be uniform"},
        {"extern color P;", "'P' is point, not color"},
        {"Ci = sin(1, 2);", "'sin' cannot be called with (float, float)"},
        {"Ci = diffuse();", "'diffuse' cannot be called with ()"},
        {"Ci = texture(\"a\", \"blur\");", "'texture' cannot be called"},
        {"Ci = texture(\"a\", \"blur\", \"much\");", "the option 'blur' must be float"},
        {"setxcomp(P + 1, 2);", "must be a variable"},
        {"float a; occlusion(P, N, 1, \"environmentcolor\", a);", "must be color, not float"},
        {"Ci = printf(\"\");", "not void"},
        {"PI = 3;", "only a variable"},
        {"float a[s];", "constant whole number"},
        {"float a[2] = {1, 2, 3};", "too many values"},
        {"Ci = s[0];", "only an array"},
        {"color c[2]; c[s][0] = 1;", "only a variable"},
        {"break;", "outside a loop"},
        {"while (1) break 2;", "that many loops"},
        {"while (1) { void f() { continue; } }", "outside a loop"},
        {"float f() { return f(); }", "cannot call itself"},
        {"float f() { }", "returns no value"},
        {"void unused() { Ci = nothing; }", "unknown variable"},
        {"solar() Cl = 1;", "only allowed in a light shader"},
    };
    for (const auto& [statement, message] : cases) {
        SCOPED_TRACE(statement);
        const std::string errors = errorsOf(std::string("surface a(float Kd = 1;)\n{\n") + statement + "\n}\n");
        EXPECT_THAT(errors, StartsWith("test.sl:3: error: "));
        EXPECT_THAT(errors, HasSubstr(message));
        // No report may contain a slash, so the message about a division has to name it in words.
        EXPECT_THAT(errors, Not(HasSubstr("/")));
    }
}

/// A shader that compiles here must compile in the renderers that it is written for, which refuse these.
TEST(Checker, RefusesWhatEveryRendererRefuses)
{
    const std::pair<const char*, const char*> cases[] = {
        {"surface a(\n\tfloat Kd = 1;\n\tmatrix m;\n\toutput varying float Kr;\n\t)\n{\n}\n",
         "test.sl:3: error: the shader parameter 'm' needs a default\n"
         "test.sl:4: error: the shader parameter 'Kr' needs a default\n"},
        {"surface a()\n{\n\tfloat kr, kt;\n\tvector R;\n\tfresnel(I, N, 1.5, kr, kt, R);\n}\n",
         "test.sl:5: error: wrong arguments: 'fresnel' cannot be called with (vector, normal, float, float, float, "
         "vector)\n"},
        {"imager a()\n{\n\tfloat covered = 1;\n\talpha = covered;\n}\n",
         "test.sl:4: error: type mismatch: 'alpha' is uniform, but is given a varying value\n"},
        {"surface a()\n{\n\tE = P;\n}\n",
         "test.sl:3: error: type mismatch: 'E' is uniform, but is given a varying value\n"},
        // A local without a storage class varies, whatever it holds.
        {"surface a()\n{\n\tfloat sides = 2;\n\tuniform float b = sides;\n}\n",
         "test.sl:4: error: type mismatch: 'b' is uniform, but is given a varying value\n"},
        // A shader parameter without a storage class is uniform, whether the shader writes it or only reads it.
        {"surface a(output float o = 0)\n{\n\to = s;\n}\n",
         "test.sl:3: error: type mismatch: 'o' is uniform, but is given a varying value\n"},
        {"surface a(float k = 1; uniform float u = 1)\n{\n\tk = s;\n\tu += t;\n}\n",
         "test.sl:3: error: type mismatch: 'k' is uniform, but is given a varying value\n"
         "test.sl:4: error: type mismatch: 'u' is uniform, but is given a varying value\n"},
        {"float twice(output float x) { x = 2 * s; return x; }\nsurface a(float k = 1)\n{\n\ttwice(k);\n}\n",
         "test.sl:4: error: type mismatch: 'k' is uniform, but is given a varying value\n"},
        // What a built-in call writes into its output arguments varies as its other arguments do.
        {"surface a()\n{\n\tuniform float kr, kt;\n\tfresnel(I, N, 1.5, kr, kt);\n}\n",
         "test.sl:4: error: type mismatch: 'kr' is uniform, but is given a varying value\n"},
        {"surface a(point p = 0)\n{\n\tsetxcomp(p, s);\n}\n",
         "test.sl:3: error: type mismatch: 'p' is uniform, but is given a varying value\n"},
        {"surface a()\n{\n\tuniform color c;\n\tCi = occlusion(P, N, 1, \"environmentcolor\", c);\n}\n",
         "test.sl:4: error: type mismatch: 'c' is uniform, but is given a varying value\n"},
    };
    // Comparing the whole text also fixes the number and the order of the errors, and shows that
    // no others follow.
    for (const auto& [source, errors] : cases)
        EXPECT_EQ(errorsOf(source), errors) << source;

    // The standard forms of each.
    EXPECT_EQ(errorsOf("surface a(matrix m = 1; output varying float Kr = 0;) { float kr, kt; vector R, T;"
                       "fresnel(I, N, 1.5, kr, kt); fresnel(I, N, 1.5, kr, kt, R, T); }"),
              "");
    // Here covered is declared uniform and gets a uniform parameter, so alpha may take it, unlike
    // the plain local above.
    EXPECT_EQ(errorsOf("imager a(float Kd = 1) { uniform float covered = Kd; alpha = covered * ncomps + time; }"), "");
    // Uniform variables may be written as long as the value is uniform. fresnel gets only
    // constants and k here, so what it writes into kr and kt is uniform too.
    EXPECT_EQ(errorsOf("surface a(float k = 1; output float o = 0; varying float v = 0; output varying float w = 0)"
                       "{ k = 2 * k; o = k; v = s; w = t; uniform float kr, kt, sides; point p = 0; setxcomp(p, k);"
                       "fresnel(vector(1), vector(0, 0, 1), k, kr, kt); attribute(\"Sides\", sides); }"),
              "");
}

TEST(Checker, NeedsExactlyOneShader)
{
    // Even an empty source has a line to report, the first.
    EXPECT_THAT(errorsOf(""), StartsWith("test.sl:1: error: syntax error: expected a shader"));
    // The second shader is the one refused, at its own line.
    EXPECT_THAT(errorsOf("surface a() {}\nlight b() {}"), StartsWith("test.sl:2: error: a source holds only one"));
    EXPECT_THAT(errorsOf("surface a() {\nCi = 1;\n\n"), StartsWith("test.sl:2: error: syntax error: expected '}'"));
}

TEST(Checker, ReportsEachFaultOnceAndGoesOn)
{
    // f is called twice, but the error in its body appears once. The declaration of x stands
    // although its initial value is wrong, so using x on the next line adds no error of its own.
    EXPECT_EQ(errorsOf("float f() { return one; }\n"
                       "surface a() {\n"
                       "float x = two;\n"
                       "Ci = x + f() + f();\n"
                       "Oi = three;\n}"),
              "test.sl:1: error: unknown variable 'one'\n"
              "test.sl:3: error: unknown variable 'two'\n"
              "test.sl:5: error: unknown variable 'three'\n");
}

TEST(Checker, AcceptsWhatGeneratedSourcesLookLike)
{
    // Among the forms to accept are a function without a return type, a cast call such as float
    // noise(s) standing alone as a statement, and type or shader words used as names. --1 is a
    // double negation, not a decrement. lightsOnly uses illuminate beside an imager, which passes
    // because the imager does not call it. An option name may carry its type, as in "color
    // environmentcolor".
    const char* sources[] = {
        "\xEF\xBB\xBF twice(float x) { return 2 * x; } surface a() { s = twice(t); }",
        "surface _(\n\tnormal N = normal( 0, 0, 0 );\n\tmatrix m = 1;\n\toutput varying float ___iV0 = (1.0 == "
        "1.0);\n\t)\n{\n}",
        "surface a() { float noise(s);\ncolor texture(\"a\", s);\ncolor( 1, 2, 3 );\n(s + t);\n; Ci = --1 - -s; }",
        "surface a() { Ci = ((s) ?1 : Cs) * (N.I) * ((\"a\" != \"\") && s ? 1 : 0); { Oi = (1, 0, 0) * s; } }",
        "surface a() { Ci = spline(\"\", s, 1, 2) + float pnoise(s, t, 4) + max(s, Cs, 1, 2) + xcomp(Cs); }",
        "surface a() { color ___tV0; Ci = occlusion(P, N, 8, \"adaptive\", 1, \"color environmentcolor\", ___tV0); }",
        "surface color(float a = 1, b = 2, color c = 1) { float light = a, surface = b; Ci = surface(\"a\", light); }",
        "surface a() { uniform float step = du * dv; P += step * texture(\"a\") * N + N * texture(\"b\"); }",
        "surface a() { Ci = occlusion(P, N, \"samples\", 8) + indirectdiffuse(P, N); }",
        "light a() { illuminate(P, N)\n{\nCl = s * length(Ns);\n}\nsolar()\n{\n} solar(N) {} }",
        "void lightsOnly() { extern point Ps; illuminate(Ps) Cl = 1; } imager a() { alpha = ncomps; } void later() {}",
        "surface a() { uniform float sides = 2, r = random(); attribute(\"Sides\", sides);"
        " uniform float b = 2; sides = b; }",
    };
    for (const char* source : sources)
        EXPECT_EQ(errorsOf(source), "") << source;
}

TEST(Checker, KnowsWhatAShaderNeedsOfItsRenderer)
{
    // unused has derivatives, lights and a write to Oi, but nothing calls it, so none of them
    // count. The surface only reads Oi, which does not set the opacity.
    const auto plain = programOf("void unused() { Oi = Du(s) * diffuse(N); } surface a() { Ci = Oi; }");
    EXPECT_FALSE(plain->usesDerivatives() || plain->usesLights() || plain->setsOpacity());
    // Here the function is called. Passing Oi as an output argument counts as setting it, although
    // the surface has no assignment to Oi.
    const auto full = programOf("void f(output color c) { c = area(P) * ambient(); } surface a() { f(Oi); }");
    EXPECT_TRUE(full->usesDerivatives() && full->usesLights() && full->setsOpacity());
    // A light without illuminate or solar is ambient; the solar statement in the next case makes
    // the difference.
    EXPECT_TRUE(programOf("light a() { Cl = 1; }")->isAmbientLight());
    EXPECT_FALSE(programOf("light a() { solar() Cl = 1; }")->isAmbientLight());
}

TEST(Checker, RefusesSourcesNestedBeyondItsStack)
{
    // Deep enough that a parser recursing without a limit could exhaust the call stack and end the
    // whole test run instead of returning an error.
    constexpr int deep = 30'000;
    // Each text repeats a different construct, as each may recurse along its own path. Chains such
    // as s + s + s and s[0][0] have no brackets inside brackets, but must meet the same limit.
    const std::string bodies[] = {repeated("(", deep),
                                  repeated("{", deep),
                                  repeated("- ", deep),
                                  repeated("float ", deep),
                                  repeated("sin(", deep),
                                  repeated("s[", deep),
                                  repeated("s = ", deep),
                                  repeated("s ? s : ", deep),
                                  repeated("s + ", deep) + "s;",
                                  "s" + repeated("[0]", deep),
                                  repeated("if (s) ; else ", deep),
                                  repeated("void f() {", deep)};
    // Only the body made of "float " begins with an f. It gets "s = " in front, so that it is read
    // as a row of casts and not as a declaration.
    for (const std::string& body : bodies)
        EXPECT_THAT(errorsOf("surface a() { " + (body[0] == 'f' ? "s = " + body : body)),
                    HasSubstr("nested too deeply"))
            << body.substr(0, 20);

    // The limit must leave room for 400 levels. At the third point s is 0.5, and 400 additions of
    // 1 make 400.5.
    EXPECT_EQ(redOf("Ci = " + repeated("(1 + ", 400) + "s" + repeated(")", 400) + ";")[2], 400.5F);
}

TEST(Checker, RefusesCallsThatGrowWithoutBound)
{
    // Builds functions that each call the one before them, callsEach times, with the surface
    // calling the last.
    const auto chain = [](int length, int callsEach) {
        std::string source = "void f0() { s += 1; }\n";
        for (int i = 1; i <= length; ++i)
            source += "void f" + std::to_string(i) + "() {" + repeated("f" + std::to_string(i - 1) + "();", callsEach) +
                      "}\n";
        return source + "surface a() { f" + std::to_string(length) + "(); }";
    };
    // Two calls at each of 60 levels make 2^60 calls of f0 from a short source, so the total has
    // to be limited and not just the depth.
    EXPECT_THAT(errorsOf(chain(60, 2)), HasSubstr("too large"));
    // With one call each the total stays small, and it is the depth of 5000 that is refused.
    EXPECT_THAT(errorsOf(chain(5000, 1)), HasSubstr("nested too deeply"));
    // A matrix has 16 numbers, so this array takes 256,000 of them for a single point.
    EXPECT_THAT(errorsOf("surface a() { matrix m[16000]; }"), HasSubstr("too much memory"));
}
