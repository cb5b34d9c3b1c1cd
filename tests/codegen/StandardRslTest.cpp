// What the generator writes meets stricter compilers than ours in the end, so each network here is held to the text
// that standard RSL needs, and then compiled by the renderer's own compiler.

#include "blocks/TUserBlock.h"
#include "codegen/GenerationError.h"
#include "codegen/UpstreamWalk.h"
#include "kvcore/KvApp.h"
#include "support/Files.h"
#include "support/Network.h"
#include "support/Printers.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace {

using Id = BuiltinId;
using Type = TDataType;
using enum TPortFlag;

/// A user function that returns its argument and writes its double into an output argument.
TShaderBlock* addGetX(Network& network, const Feed& argument)
{
    // The result is outputs[0] and b, added below, becomes outputs[1], which is how the cases pick
    // the output argument.
    TFunction getx(Type::Float, "getx", "");
    getx.block->initCode = "float getx(float a; output float b) { b = 2 * a; return a; }";
    getx.block->addInput("a", Type::Float, Required | FixedVariable);
    getx.block->addOutput("b", Type::Float, Required);
    return feed(network.blocks.append(getx.instantiate({})), {argument});
}

/// A user function of one float.
TShaderBlock* addFunction(Network& network, const QString& name, const QString& code, const Feed& argument)
{
    TFunction function(Type::Float, name, "");
    // The code goes in as it stands, so a case can pass a macro call such as MAKEBANDS(Bands) in
    // place of a definition.
    function.block->initCode = code;
    function.block->addInput("x", Type::Float, Required | FixedVariable);
    return feed(network.blocks.append(function.instantiate({})), {argument});
}

// A user macro that reads its arguments as %1%, %2% and so on. It gets one input for each feed,
// and they are filled by position. The names count from 0 but the placeholders from 1, so in0
// fills %1%.
TShaderBlock* addMacro(Network& network, const QString& expression, std::initializer_list<Feed> feeds)
{
    TShaderBlock* macro = network.blocks.append(TMacro(Type::Color, "macro", "", expression).instantiate({}));
    for (std::size_t i = 0; i < feeds.size(); ++i)
        macro->addInput(QString("in%1").arg(i), Type::Texture, Required);
    return feed(macro, feeds);
}

/// A variable that the user names and puts on the canvas.
TShaderBlock* addUserVariable(Network& network, const QString& name, const Feed& value)
{
    // The name is also the identifier in the source: "channels" gives "float channels = ___tV1;".
    auto block = std::make_unique<TShaderBlock>(name, 0, 0, TBlockClass::Variable, name, true);
    block->addInput("In", Type::Float);
    block->addOutput("Out", Type::Float);
    return feed(network.blocks.append(std::move(block)), {value});
}

// One row of the table: a network to build and text that its source must contain. The loop that
// runs the rows unpacks the members by position, so their order matters there too.
struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table can capture nothing and build all they
    // need from the network they are given.
    void (*build)(Network&);
    /// A part of the source, which holds all that the case is about.
    QString expected;
    // Stands last with a default, so that rows for a surface can leave it out.
    TRootType type = TRootType::Surface;
};

// The expected text is searched for exactly, tabs and line breaks included. A row that begins at
// the closing bracket of the parameters and ends with the closing brace pins the whole body, so
// that an extra statement fails it. Temporaries (___tV) and macro locals (___mV) draw on one
// counter: a network with one temporary followed by two locals gets ___tV1, ___mV2 and ___mV3.
const Case cases[] = {
    {"an output argument read before the result",
     [](Network& n) {
         // The call has to run before Ci can read what it writes into b, so it becomes a statement
         // ahead of both reads, and the result is kept as well rather than calling twice.
         TShaderBlock* getx = addGetX(n, n.add(Id::VarS));
         // Feeds go to the root in order: the first is Ci, the second Oi and, for an imager, the
         // third alpha. An empty {} leaves that one out, and no assignment is written for it.
         feed(n.root, {getx->outputs[1].get(), getx});
     },
     "\t)\n{\n\tfloat ___tV1;\n\tfloat ___tV2 = getx(s, ___tV1);\n\tCi = ___tV1;\n\tOi = ___tV2;\n}\n"},
    {"an output argument read after the result",
     [](Network& n) {
         // The order of reading must not change the declarations: the two lines before Ci are
         // those of the previous row, and just the two reads swap places.
         TShaderBlock* getx = addGetX(n, n.add(Id::VarS));
         feed(n.root, {getx, getx->outputs[1].get()});
     },
     "\t)\n{\n\tfloat ___tV1;\n\tfloat ___tV2 = getx(s, ___tV1);\n\tCi = ___tV2;\n\tOi = ___tV1;\n}\n"},
    {"an output argument and the result read in one expression",
     [](Network& n) {
         // Written inline, the sum would hold both the call and a read of the variable that the
         // call fills, and its value would hang on which side is evaluated first. Hence the call
         // is lifted out of the expression.
         TShaderBlock* getx = addGetX(n, n.add(Id::VarS));
         feed(n.root, {n.add(Id::Add, {getx->outputs[1].get(), getx})});
     },
     "\t)\n{\n\tfloat ___tV1;\n\tfloat ___tV2 = getx(s, ___tV1);\n\tCi = (___tV1 + ___tV2);\n}\n"},
    {"an output argument of a built-in call",
     [](Network& n) {
         // attribute() returns a float that tells whether the name was found and writes the value
         // into its second argument. The name says nothing about the type of that value, so Ci,
         // which reads it, makes the variable a color.
         TShaderBlock* attribute = n.add(Id::Attribute, {"\"user:tint\""});
         feed(n.root, {attribute->findOutput("variable"), attribute});
     },
     "\t)\n{\n\tcolor ___tV1;\n\tfloat ___tV2 = attribute(\"user:tint\", ___tV1);\n"
     "\tCi = ___tV1;\n\tOi = ___tV2;\n}\n"},
    // A variable that a call may give any type takes the type of what reads it.
    {"an output argument read by an input of any type, beside a colour",
     [](Network& n) {
         TShaderBlock* info = n.add(Id::TextureInfo, {"\"map.tx\"", "\"channels\""});
         feed(n.root, {n.add(Id::Multiply, {info->findOutput("output"), n.add(Id::VarCs)})});
     },
     "\t)\n{\n\tcolor ___tV1;\ntextureinfo(\"map.tx\", \"channels\", ___tV1);\n\tCi = (___tV1 * Cs);\n}\n"},
    {"an output argument read by a choice between values, of which the other is a float",
     [](Network& n) {
         // Greater compares its first two inputs and chooses between the last two. Ci alone would
         // ask for a color here, but t is a float and both branches of ?: have to agree, so the
         // variable becomes a float.
         TShaderBlock* info = n.add(Id::TextureInfo, {"\"map.tx\"", "\"channels\""});
         feed(n.root, {n.add(Id::Greater, {n.add(Id::VarS), "0.5", n.add(Id::VarT), info->findOutput("output")})});
     },
     "\t)\n{\n\tfloat ___tV1;\ntextureinfo(\"map.tx\", \"channels\", ___tV1);\n"
     "\tCi = ((s > 0.5) ? t : ___tV1);\n}\n"},
    {"an output argument read by an input of any type and by a variable of the user's",
     [](Network& n) {
         // Two readers disagree: through Multiply the value reaches the color Ci, while the
         // variable named channels is a float. RSL promotes a float to a color but not the
         // reverse, so float is the type that suits both.
         TShaderBlock* info = n.add(Id::TextureInfo, {"\"map.tx\"", "\"channels\""});
         feed(n.root, {n.add(Id::Multiply, {info->findOutput("output"), "2"}),
                       addUserVariable(n, "channels", info->findOutput("output"))});
     },
     "\t)\n{\n\tfloat ___tV1;\ntextureinfo(\"map.tx\", \"channels\", ___tV1);\n\tCi = (___tV1 * 2);\n"
     "\tfloat channels = ___tV1;\n\tOi = channels;\n}\n"},
    {"an output argument read by an input of any type, whose block feeds a colour",
     [](Network& n) {
         // The 2 beside it gives no type, so the type is looked for further on, through Multiply,
         // at Ci.
         TShaderBlock* info = n.add(Id::TextureInfo, {"\"map.tx\"", "\"channels\""});
         feed(n.root, {n.add(Id::Multiply, {info->findOutput("output"), "2"})});
     },
     "\t)\n{\n\tcolor ___tV1;\ntextureinfo(\"map.tx\", \"channels\", ___tV1);\n\tCi = (___tV1 * 2);\n}\n"},
    // A result of any type computed once from constants alone takes the type of what reads it.
    {"a call's result of any type, read twice as a colour",
     [](Network& n) {
         TShaderBlock* derivative = n.add(Id::Dv, {"4"});
         feed(n.root, {derivative, derivative});
     },
     "\t)\n{\n\tcolor ___tV1 = Dv(4);\n\tCi = ___tV1;\n\tOi = ___tV1;\n}\n"},
    {"an operator's result of any type, read twice as a colour through another of any type",
     [](Network& n) {
         // The type passes through two blocks that leave it open: Ci asks Add for a color, and Add
         // in turn asks Invert, so -4 is kept in a color variable.
         TShaderBlock* negated = n.add(Id::Invert, {"4"});
         feed(n.root, {n.add(Id::Add, {negated, negated})});
     },
     "\t)\n{\n\tcolor ___tV1 = -4;\n\tCi = (___tV1 + ___tV1);\n}\n"},
    {"an operator's result of any type, read as a colour and as a float",
     [](Network& n) {
         // One reader wants a color and the other a float, so float wins as above. The alpha also
         // makes it uniform, although the same temporary feeds Ci.
         TShaderBlock* negated = n.add(Id::Invert, {"0.5"});
         feed(n.root, {negated, {}, negated});
     },
     "\t)\n{\n\tuniform float ___tV1 = -0.5;\n\tCi = ___tV1;\n\talpha = ___tV1;\n}\n", TRootType::Imager},
    {"a call whose output argument nobody reads", [](Network& n) { feed(n.root, {addGetX(n, "0.5")}); },
     "\t)\n{\n\tfloat ___tV1;\n\tCi = getx(0.5, ___tV1);\n}\n"},
    {"a text that holds the separator of macro arguments",
     [](Network& n) { feed(n.root, {addMacro(n, "color texture(%1%, s, t)", {"\"maps/a~~b.tx\""})}); },
     "\tCi = color texture(\"maps/a~~b.tx\", s, t);\n"},
    {"a text that holds the separator, among other arguments",
     [](Network& n) {
         // Joined plainly, arguments that hold "~~" or end in "~" next to a separator would be cut
         // in the wrong places. Each has to reach its own placeholder whole: "~~" is %1%, 1 is %2%
         // and "~" is %3%.
         feed(n.root, {addMacro(n, "(%3% != \"\" ? color texture(%1%, s, t) : color(%2%))", {"\"~~\"", "1", "\"~\""})});
     },
     "\tCi = (\"~\" != \"\" ? color texture(\"~~\", s, t) : color(1));\n"},
    {"fresnel with the reflected direction but not the transmitted one",
     [](Network& n) {
         // RSL's fresnel takes either two output arguments or all four. Reading R alone therefore
         // still needs a variable for T: ___tV3 holds R, and ___tV4 is declared just to fill the
         // last place.
         TShaderBlock* fresnel = n.add(Id::Fresnel, {"I", "N", "1.5"});
         feed(n.root, {fresnel, n.add(Id::Length, {fresnel->findOutput("R")})});
     },
     "\tfloat ___tV1;\n\tfloat ___tV2;\n\tvector ___tV3;\n\tvector ___tV4;\n"
     "fresnel(I, N, 1.5, ___tV1, ___tV2, ___tV3, ___tV4);\n\tCi = ___tV1;\n\tOi = length(___tV3);\n"},
    {"fresnel with the transmitted direction but not the reflected one",
     [](Network& n) {
         // The mirror of the row above: the same long call, but length() must read ___tV4, the
         // last argument, and not ___tV3.
         TShaderBlock* fresnel = n.add(Id::Fresnel, {"I", "N", "1.5"});
         feed(n.root, {fresnel, n.add(Id::Length, {fresnel->findOutput("T")})});
     },
     "fresnel(I, N, 1.5, ___tV1, ___tV2, ___tV3, ___tV4);\n\tCi = ___tV1;\n\tOi = length(___tV4);\n"},
    {"fresnel without either direction",
     [](Network& n) {
         // With no direction read, the short form is enough. ___tV2 is declared although nothing
         // reads it, because the call needs a place to write its second coefficient.
         feed(n.root, {n.add(Id::Fresnel, {"I", "N", "1.5"})});
     },
     "\tfloat ___tV1;\n\tfloat ___tV2;\nfresnel(I, N, 1.5, ___tV1, ___tV2);\n\tCi = ___tV1;\n"},
    {"a function that a macro defined by the code of a function nearer the root writes",
     [](Network& n) {
         // Bands feeds Maker, so by the flow of data its code would come first. But that code
         // expands a macro which Maker's code defines, and the preprocessor knows a #define only
         // below it, so Maker's code must be written before it.
         TShaderBlock* bands = addFunction(n, "Bands", "MAKEBANDS(Bands)", n.add(Id::VarS));
         feed(n.root, {addFunction(n, "Maker",
                                   "#define MAKEBANDS(n) float n(float x) { return 2 * x; }\n"
                                   "float Maker(float x) { return x + 1; }",
                                   bands)});
     },
     "float Maker(float x) { return x + 1; }\nMAKEBANDS(Bands)\n"},
    {"a matrix parameter without a default",
     [](Network& n) {
         // K feeds nothing and is declared all the same. Its default is 1, which RSL reads as the
         // identity matrix, where the float beside it falls back to 0.0.
         n.addParameter("K", Type::Matrix);
         feed(n.root, {n.addParameter("Kd")});
     },
     "(\n\tmatrix K = 1;\n\tfloat Kd = 0.0;\n\t)\n"},
    // An imager's alpha is uniform, and a variable declared without a storage class is varying.
    {"an imager's coverage computed once",
     [](Network& n) {
         // Parameters are uniform by default, so k * 0.5 can be kept in a uniform variable and
         // still be given to Ci, which accepts a uniform value.
         TShaderBlock* coverage = n.add(Id::Multiply, {n.addParameter("k"), "0.5"});
         feed(n.root, {coverage, {}, coverage});
     },
     "\tuniform float ___tV1 = (k * 0.5);\n\tCi = ___tV1;\n\talpha = ___tV1;\n", TRootType::Imager},
    {"a coverage read through a temporary, beside a colour that varies",
     [](Network& n) {
         // Two blocks read coverage, so it gets a temporary. Just the part that reaches alpha
         // turns uniform: ___tV1 does, while ___tV2 depends on s and must stay varying, or the
         // compiler would refuse it.
         TShaderBlock* coverage = n.add(Id::Multiply, {n.addParameter("k"), "0.5"});
         TShaderBlock* tint = n.add(Id::Multiply, {n.add(Id::VarS), coverage});
         feed(n.root, {n.add(Id::Add, {tint, tint}), {}, n.add(Id::Subtract, {"1", coverage})});
     },
     "\tuniform float ___tV1 = (k * 0.5);\n\tfloat ___tV2 = (s * ___tV1);\n\tCi = (___tV2 + ___tV2);\n"
     "\talpha = (1 - ___tV1);\n",
     TRootType::Imager},
    {"a coverage from an output argument",
     [](Network& n) {
         // The variable behind the output argument is declared apart from the call, so it needs
         // the storage class on its own declaration. The result, which goes to Ci alone, is
         // uniform as well.
         TShaderBlock* getx = addGetX(n, n.addParameter("k"));
         feed(n.root, {getx, {}, getx->outputs[1].get()});
     },
     "\tuniform float ___tV1;\n\tuniform float ___tV2 = getx(k, ___tV1);\n\tCi = ___tV2;\n\talpha = ___tV1;\n",
     TRootType::Imager},
    {"a coverage from fresnel's transmitted direction, beside the reflected one that nobody reads",
     [](Network& n) {
         TShaderBlock* fresnel =
             n.add(Id::Fresnel, {n.addParameter("In", Type::Vector), n.addParameter("Nn", Type::Vector), "1.5"});
         feed(n.root, {fresnel, {}, n.add(Id::XComp, {fresnel->findOutput("T")})});
     },
     "\tuniform float ___tV1;\n\tuniform float ___tV2;\n\tuniform vector ___tV3;\n\tuniform vector ___tV4;\n"
     "fresnel(In, Nn, 1.5, ___tV1, ___tV2, ___tV3, ___tV4);\n\tCi = ___tV1;\n\talpha = xcomp(___tV4);\n",
     TRootType::Imager},
    {"a coverage kept in a variable of the user's",
     [](Network& n) {
         // addUserVariable() asks for no storage class. It comes from the reader: here alpha reads
         // cover, which becomes uniform, while the variable channels above, read by Oi, stays a
         // plain float.
         feed(n.root, {"1", {}, addUserVariable(n, "cover", n.add(Id::Multiply, {n.addParameter("k"), "0.5"}))});
     },
     "\tuniform float cover = (k * 0.5);\n\talpha = cover;\n", TRootType::Imager},
    {"a coverage from a channel that a macro splits off",
     [](Network& n) {
         // comp() counts from 0, so g is index 1. Its local turns uniform and the neighbour at
         // index 2, which alpha does not read, keeps its plain declaration.
         TShaderBlock* split = n.add(Id::MacroSplitColor, {n.addParameter("tint", Type::Color)});
         feed(n.root, {split, {}, split->findOutput("g")});
     },
     "uniform float ___mV1 = comp( tint, 1 );\nfloat ___mV2 = comp( tint, 2 );\n", TRootType::Imager},
    {"a coverage from the locals that a macro computes one from another",
     [](Network& n) {
         TShaderBlock* format = n.add(Id::MacroFormat);
         feed(n.root, {format, {}, n.add(Id::Divide, {format, format->findOutput("Height")})});
     },
     "uniform float ___mV1[ 3 ]; option( \"Format\", ___mV1 ); uniform float ___mV2 = ___mV1[ 1 ];\n",
     TRootType::Imager},
    // The locals that a coverage reads are uniform too, and those that they read in turn.
    {"a coverage from a local that a macro computes from another alone",
     [](Network& n) {
         // Alpha reads Height, which is ___mV2, but that is initialised from element 1 of the
         // array ___mV1. The array must be uniform too, or a varying value would be given to a
         // uniform variable.
         TShaderBlock* format = n.add(Id::MacroFormat);
         feed(n.root, {format, {}, format->findOutput("Height")});
     },
     "uniform float ___mV1[ 3 ]; option( \"Format\", ___mV1 ); uniform float ___mV2 = ___mV1[ 1 ];\n",
     TRootType::Imager},
    {"a coverage from a local that a macro computes from what a call gives",
     [](Network& n) {
         // Here the first local has no initialiser: rayinfo() fills it as an argument. The search
         // for what alpha depends on has to go through the comparison in ___mV2 to reach it, and
         // it applies to a string as well as to a float.
         feed(n.root, {"1", {}, n.add(Id::MacroIsSubSurfacePass)});
     },
     "uniform string ___mV1; rayinfo( \"type\", ___mV1 );\n"
     "uniform float ___mV2 = (___mV1 == \"subsurface\") ? 1 : 0;\n",
     TRootType::Imager},
    {"a coverage from a user macro's locals, which a local that varies reads",
     [](Network& n) {
         // Locals are numbered as they first appear, so §1§, §3§, §2§, §5§ and §4§ become ___mV1
         // to ___mV5. Alpha reads §2§, which needs §1§ for its value and §5§ for the condition
         // under which it is assigned again. §3§ is uniform because it shares a declaration with
         // §1§. §4§ multiplies by s and must stay varying.
         TShaderBlock* macro = n.blocks.append(TMacro(Type::Float, "cover", "", "§2§",
                                                      "float §1§ = %1% * 0.5, §3§ = 1;\nfloat §2§ = §1§;\n"
                                                      "float §5§ = %1%;\nif (§5§ > 0) §2§ = 1;\nfloat §4§ = §2§ * s;")
                                                   .instantiate({}));
         macro->addInput("k", Type::Float, Required);
         // Ties this output to the local §4§, so that reading tint puts the varying ___mV5 into
         // Ci.
         macro->addOutput("tint", Type::Float, FixedVariable)->variable = "§4§";
         feed(n.root, {macro->findOutput("tint"), {}, feed(macro, {n.addParameter("k")})});
     },
     "uniform float ___mV1 = k * 0.5, ___mV2 = 1;\nuniform float ___mV3 = ___mV1;\nuniform float ___mV4 = k;\n"
     "if (___mV4 > 0) ___mV3 = 1;\nfloat ___mV5 = ___mV3 * s;\n",
     TRootType::Imager},
    {"a value that a macro keeps in a uniform local of its own",
     [](Network& n) {
         // No alpha is involved: the macro itself declares §1§ uniform. Whatever fills %1% must
         // then be uniform too, so the temporary in front of the macro gets the storage class
         // although this is a surface.
         TShaderBlock* macro =
             n.blocks.append(TMacro(Type::Float, "samples", "", "§2§", "uniform float §1§ = %1%;\nfloat §2§ = §1§ * s;")
                                 .instantiate({}));
         macro->addInput("k", Type::Float, Required);
         TShaderBlock* samples = n.add(Id::Multiply, {n.addParameter("k"), "0.5"});
         feed(n.root, {feed(macro, {samples}), samples});
     },
     "\tuniform float ___tV1 = (k * 0.5);\nuniform float ___mV2 = ___tV1;\nfloat ___mV3 = ___mV2 * s;\n"},
    {"a count of shadow samples computed once",
     [](Network& n) {
         // Both the shadow and Oi read the count, which is why it gets a temporary, and as a count
         // of samples it has to be uniform. The number 10 depends on how many names are given out
         // before it, so a change to the macro's locals can move it.
         TShaderBlock* samples = n.add(Id::Multiply, {n.addParameter("k"), "8"});
         TShaderBlock* shadow = n.add(Id::MacroPointShadow);
         // Connected by name, because a list of feeds fills the inputs from the first one on.
         samples->outputs.front()->connect(shadow->findInput("samples"));
         feed(n.root, {shadow, samples});
     },
     "\tuniform float ___tV10 = (k * 8);\n"},
    {"a dot product of a number and of a number's neighbour",
     [](Network& n) {
         // A point right after 4 would be read as part of the number: "4.N" splits into "4." and
         // N, with no operator between them. A space keeps the point an operator, and likewise
         // before the 2 in "I. 2".
         feed(n.root, {n.add(Id::Add, {n.add(Id::DotProduct, {"4", "N"}), n.add(Id::DotProduct, {"I", "2"})})});
     },
     "\tCi = ((4 .N) + (I. 2));\n"},
    // As they were always written.
    {"a dot product of numbers that have their points",
     [](Network& n) {
         // A number that already has its point cannot take a second one, so "4.5.N" splits into
         // 4.5, the operator and N, and "I..5" into I, the operator and .5. No space is needed.
         feed(n.root, {n.add(Id::Add, {n.add(Id::DotProduct, {"4.5", "N"}), n.add(Id::DotProduct, {"I", ".5"})})});
     },
     "\tCi = ((4.5.N) + (I..5));\n"},
    {"a macro's dot product whose argument is a number",
     [](Network& n) {
         // Here the point stands in the macro's own text and not in a DotProduct block, so the
         // space has to be added where the argument 4 is filled in.
         feed(n.root, {n.add(Id::Multiply, {n.add(Id::MacroLightAttenuation, {"0", "4", "4"}), n.add(Id::VarCs)})});
     },
     "(4 .(4-0))/length(4)"},
};

// Gives an empty text when rslc takes the source without a word. The tests compare with "", so a
// mere warning fails them too. Each call overwrites the same generated.sl.
QString compilerMessages(const QString& source)
{
    const QString file = homeFile("generated.sl");
    putFile(file, source.toUtf8());
    QProcess rslc;
    // Errors and ordinary output arrive in one stream, so a single readAll() collects both.
    rslc.setProcessChannelMode(QProcess::MergedChannels);
    rslc.start(kvApp->getUtilitiesPath() + "/rslc", {file});
    // waitForFinished() also returns false when the program could not be started or runs past Qt's
    // default of 30 seconds. The text returned is not empty, so such a run cannot pass for a good
    // compilation.
    if (!rslc.waitForFinished() || rslc.exitStatus() != QProcess::NormalExit)
        return "rslc did not finish";
    const QString output = QString::fromUtf8(rslc.readAll());
    // Both texts go in with one arg() call, so a %1 or %2 in the compiler's output is left alone.
    // That form takes strings, hence the conversion of the exit code.
    return rslc.exitCode() == 0 ? output : QString("exit code %1: %2").arg(QString::number(rslc.exitCode()), output);
}

} // namespace

// Each row is checked twice: the text shows that the generator chose the wanted form, and the
// compiler covers the rest of the source, which the text leaves out.
TEST(StandardRsl, EveryNetworkGivesWhatStrictCompilersTake)
{
    for (const auto& [what, build, expected, type] : cases) {
        SCOPED_TRACE(what);
        Network network(type);
        build(network);
        const QString source = network.source();
        EXPECT_TRUE(source.contains(expected)) << source;
        EXPECT_EQ(compilerMessages(source), "") << source;
    }
}

/// A value that varies is still refused for a uniform global, where it is computed.
TEST(StandardRsl, AVaryingCoverageIsRefusedWhereItIsComputed)
{
    const std::pair<void (*)(Network&), const char*> cases[] = {
        {[](Network& n) {
             // s varies, yet the temporary is declared uniform because alpha reads it. The
             // generator leaves the refusal to the compiler, which can then point at this
             // statement and not at the later assignment to alpha.
             TShaderBlock* coverage = n.add(Id::Multiply, {n.add(Id::VarS), "0.5"});
             feed(n.root, {coverage, {}, coverage});
         },
         "\tuniform float ___tV1 = (s * 0.5);\n"},
        {[](Network& n) {
             TShaderBlock* fresnel = n.add(Id::Fresnel, {"I", "N", "1.5"});
             feed(n.root, {fresnel, {}, fresnel->findOutput("Kt")});
         },
         "fresnel(I, N, 1.5, ___tV1, ___tV2);\n"},
    };
    for (const auto& [build, statement] : cases) {
        Network network(TRootType::Imager);
        build(network);
        const QString source = network.source();
        SCOPED_TRACE(source.toStdString());
        const auto line = source.left(source.indexOf(statement)).count('\n') + 1;
        EXPECT_THAT(compilerMessages(source).toStdString(),
                    testing::HasSubstr(QString(".sl:%1: error: type mismatch: '___tV1' is uniform, but is given a "
                                               "varying value")
                                           .arg(line)
                                           .toStdString()));
    }
}

TEST(StandardRsl, TheLargestNetworksThatTheGeneratorTakesCompile)
{
    const int longest = UpstreamWalk::longestChain - 2; // besides the root and s
    Network chain;
    chain.addChain(longest);
    // An add of four nests the first deepest.
    Network fullChain;
    TShaderBlock* last = fullChain.add(Id::VarS);
    for (int i = 0; i < longest; ++i)
        last = fullChain.add(Id::Add, {last, "1", "2", "3"});
    feed(fullChain.root, {last});
    Network wide;
    wide.addTree(32'000);
    // What reaches an imager's alpha is uniform, and so must be each part of it.
    Network coverage(TRootType::Imager);
    // Starts from a parameter and not from s, which varies. This first Add counts as a link, so
    // the loop below begins at 1 to reach the same length.
    last = coverage.add(Id::Add, {coverage.addParameter("k"), "0.001"});
    for (int i = 1; i < longest; ++i)
        last = coverage.add(Id::Add, {last, "0.001"});
    feed(coverage.root, {last, {}, last});

    // Pointers, because a braced list of networks would have to copy them.
    for (const Network* network : {&chain, &fullChain, &wide, &coverage})
        EXPECT_EQ(compilerMessages(network->source()), "");
}

/// The compiler's parser goes only so deep into what is written, whatever the number of blocks that wrote it.
TEST(StandardRsl, WhatIsWrittenNestsNoDeeperThanTheCompilerTakes)
{
    struct Chain {
        const char* what;
        int length;
        // Puts one more block around last and returns it. For the first link last is null, and the
        // chain starts from a constant or from s.
        TShaderBlock* (*next)(Network&, TShaderBlock* last);
    };
    // The length counts calls of next, not levels: 250 macros with four brackets each already make
    // 1000 levels, and each of the 600 inverted adds brings two blocks.
    const Chain chains[] = {
        {"adds on constants alone", 1000,
         [](Network& n, TShaderBlock* last) {
             // Feed is spelled out because a block pointer and a string literal have no common
             // type for ?: to take.
             return n.add(Id::Add, {last ? Feed(last) : "1", "0.001"});
         }},
        {"user macros that nest their argument four times", 250,
         [](Network& n, TShaderBlock* last) { return addMacro(n, "((((%1%))))", {last ? Feed(last) : "s"}); }},
        {"adds that take an inverted chain second", 600,
         [](Network& n, TShaderBlock* last) {
             // Here the nesting grows in the second operand, so splitting the first operand alone
             // would not be enough.
             return n.add(Id::Add, {"0.001", n.add(Id::Invert, {last ? last : n.add(Id::VarS)})});
         }},
    };
    for (const auto& [what, length, next] : chains) {
        SCOPED_TRACE(what);
        Network network;
        TShaderBlock* last = nullptr;
        for (int i = 0; i < length; ++i)
            last = next(network, last);
        feed(network.root, {last});
        QString source;
        // A refusal is recorded as a failure of this chain, and the loop still goes on to the
        // others.
        try {
            source = network.source();
        } catch (const GenerationError& error) {
            ADD_FAILURE() << error.text;
        }
        // Cut to 2000 characters, since the source of such a chain would flood the report.
        EXPECT_EQ(compilerMessages(source), "") << source.left(2000);
    }
}

namespace {

/// Constructs of one kind, each in the body of the next, the outermost feeding a light's root; returns the innermost.
TShaderBlock* addRowOfConstructs(Network& network, Id kind, int length, const Feed& innermostLight)
{
    // Set once, by the first construct made, while last moves outwards with each turn. The length
    // must be at least 1, as last is read after the loop.
    TShaderBlock* innermost = nullptr;
    TShaderBlock* last = nullptr;
    for (int i = 0; i < length; ++i) {
        const Feed light = last ? Feed(last->findOutput("Cl")) : innermostLight;
        // solar takes no position, so the light is its third input but the fourth of illuminate.
        // The 1 after it goes to the input that follows.
        last =
            kind == Id::Solar ? network.add(kind, {{}, {}, light, "1"}) : network.add(kind, {"P", {}, {}, light, "1"});
        innermost = innermost ? innermost : last;
    }
    feed(network.root, {last->findOutput("Cl")});
    return innermost;
}

/// The code of the block, or the refusal that names it.
QString generated(const Network& network, const TShaderBlock* blamed)
{
    // A null blamed means that no refusal is expected, so one that names a block fails here. When
    // nothing is thrown blamed is not looked at, and the caller has to tell from the returned text
    // whether the refusal came.
    try {
        return network.source();
    } catch (const GenerationError& error) {
        EXPECT_EQ(error.block, blamed) << error.text;
        return error.text;
    }
}

} // namespace

/// A construct's body stands two levels deeper in the compiler's parser than the construct, its statement and its
/// braces, and what the body computes has the levels left. Just within the generator's bound the compiler takes it;
/// just beyond it the generator names the block.
TEST(StandardRsl, ConstructsAndWhatTheyHoldNestNoDeeperThanTheCompilerTakes)
{
    const QString refusal = "The code of Block \"%1\" is nested too deeply for the compiler.";
    for (const Id kind : {Id::Solar, Id::Illuminate}) {
        const QString name = kind == Id::Solar ? "solar" : "illuminate";
        SCOPED_TRACE(name.toStdString());
        Network most(TRootType::Light);
        // At two levels each, 494 constructs take 988 levels and 495 take 990, so the two networks
        // stand on either side of the bound.
        addRowOfConstructs(most, kind, 494, "1");
        EXPECT_EQ(compilerMessages(generated(most, nullptr)), "");
        Network tooMany(TRootType::Light);
        TShaderBlock* innermost = addRowOfConstructs(tooMany, kind, 495, "1");
        // The refusal is shorter than 200 characters. The cut matters when the generator fails to
        // refuse and returns a huge source instead.
        EXPECT_EQ(generated(tooMany, innermost).left(200), refusal.arg(name));
    }

    // A chain that is split into statements is split so that each of them fits where it stands.
    for (const int constructs : {350, 494}) {
        SCOPED_TRACE(constructs);
        Network network(TRootType::Light);
        TShaderBlock* chain = network.add(Id::WNoise, {"P", "0"});
        // Together with the first this makes 601 calls, each inside the second argument of the
        // next. 350 constructs already use 700 levels and 494 use 988, so the chain cannot stay
        // whole and has to be split much finer in the second network.
        for (int i = 0; i < 600; ++i)
            chain = network.add(Id::WNoise, {"P", chain});
        addRowOfConstructs(network, Id::Illuminate, constructs, chain);
        EXPECT_EQ(compilerMessages(generated(network, nullptr)), "");
    }

    // A block that nests deep by itself: 100 constructs leave 789 brackets to it, within its own statement.
    for (const int brackets : {789, 790}) {
        SCOPED_TRACE(brackets);
        Network network(TRootType::Light);
        // The brackets come from the text of one macro, so there is no block boundary at which to
        // split them, unlike the chain above. The 100 constructs around it take 200 levels; 789
        // brackets bring that to 989, and one more is refused.
        TShaderBlock* deep =
            addMacro(network, QString(brackets, '(') + "%1%" + QString(brackets, ')'), {network.add(Id::VarS)});
        addRowOfConstructs(network, Id::Solar, 100, deep);
        const QString source = generated(network, brackets == 789 ? nullptr : deep);
        if (brackets == 789)
            EXPECT_EQ(compilerMessages(source), "");
        else
            EXPECT_EQ(source.left(200), refusal.arg("macro"));
    }
}

/// The parser enters the statement under an if a level deeper, whatever the brackets of the text.
TEST(StandardRsl, AMacrosStatementsNestNoDeeperThanTheCompilerTakes)
{
    // The last count that fits, the first that does not, and one well past it.
    for (const int ifs : {986, 987, 998}) {
        SCOPED_TRACE(ifs);
        Network network;
        // Each if is the statement of the one before, as in "if (1) if (1) §1§ = %1%;". The
        // brackets of every (1) close at once, so counting brackets alone would see hardly any
        // depth here.
        TShaderBlock* macro = network.blocks.append(
            TMacro(Type::Float, "ifs", "", "§1§", "float §1§ = 0; " + QString("if (1) ").repeated(ifs) + "§1§ = %1%;")
                .instantiate({}));
        macro->addInput("k", Type::Float, Required);
        feed(network.root, {feed(macro, {network.add(Id::VarS)})});
        const QString source = generated(network, ifs == 986 ? nullptr : macro);
        if (ifs == 986)
            EXPECT_EQ(compilerMessages(source), "");
        else
            EXPECT_EQ(source, "The code of Block \"ifs\" is nested too deeply for the compiler.");
    }

    // Brackets in a comment nest nothing: the compiler never sees them.
    const QString open = QString("(").repeated(500), close = QString(")").repeated(500);
    // In the first body the comment's 500 closing brackets would seem to undo the first 500
    // opened, giving a depth of 500, while the compiler sees 1000 and the generator must refuse.
    // In the second, 1000 brackets stand in a comment and the code itself has none, so it must be
    // taken.
    for (const auto& [body, isRefused] : {
             std::pair{"float §1§ = " + open + "/* " + close + " */" + open + "%1%" + close + close + ";", true},
             std::pair{"// " + open + open + "\nfloat §1§ = %1%;", false},
         }) {
        Network network;
        TShaderBlock* macro = network.blocks.append(TMacro(Type::Float, "commented", "", "§1§", body).instantiate({}));
        macro->addInput("k", Type::Float, Required);
        feed(network.root, {feed(macro, {network.add(Id::VarS)})});
        const QString source = generated(network, isRefused ? macro : nullptr);
        if (isRefused)
            EXPECT_EQ(source, "The code of Block \"commented\" is nested too deeply for the compiler.");
        else
            EXPECT_EQ(compilerMessages(source), "");
    }
}
