#include "compile/SourceImport.h"

#include "blocks/TUserBlock.h"
#include "common/CodeTable.h"
#include "common/FileHelpers.h"
#include "common/MessageBoxes.h"
#include "common/StandardFolders.h"
#include "common/Text.h"
#include "compile/Compile.h"
#include "compile/Renderers.h"
#include "compile/ShaderInfo.h"
#include "compile/ShaderSourceText.h"
#include "editors/KvTinctorNameDlg.h"
#include "kvcore/KvApp.h"
#include "kvcore/KvAppSettings.h"
#include "kvcore/KvFileIO.h"
#include "kvcore/render/KvRenderer.h"

#include <QFileDialog>

namespace {

constexpr char compileErrorTitle[] = "Shader Compile Error";
constexpr char typeErrorTitle[] = "Shader Type Error";
constexpr char importErrorTitle[] = "Shader Import Error";

struct ShaderResult {
    const char* variable;
    TDataType type;
};

/// A type of shader, and the two global variables in which such a shader leaves its results.
struct ShaderKind {
    KvShaderDescription::Type describedAs;
    ShaderDefinitionType definitionType;
    ShaderResult first;
    ShaderResult second;
};

constexpr ShaderResult incidentColor{"Ci", TDataType::Color};
constexpr ShaderResult incidentOpacity{"Oi", TDataType::Color};

// clang-format off
constexpr ShaderKind shaderKinds[] = {
    {KvShaderDescription::Type::Surface, ShaderDefinitionType::Surface, incidentColor, incidentOpacity},
    {KvShaderDescription::Type::Light, ShaderDefinitionType::Light, {"Cl", TDataType::Color}, {"Ol", TDataType::Color}},
    {KvShaderDescription::Type::Displacement, ShaderDefinitionType::Displacement,
     {"P", TDataType::Point}, {"N", TDataType::Normal}},
    {KvShaderDescription::Type::Volume, ShaderDefinitionType::Volume, incidentColor, incidentOpacity},
    {KvShaderDescription::Type::Imager, ShaderDefinitionType::Imager, incidentColor, incidentOpacity},
};
// clang-format on

/// Indexed by the type of a described parameter.
constexpr std::array inputTypes{TDataType::None,  TDataType::Point, TDataType::Normal, TDataType::Vector,
                                TDataType::Color, TDataType::Float, TDataType::String, TDataType::Matrix};

/// Empty when the user cancels.
QString askForSource(QWidget* parent)
{
    static constexpr char folderKey[] = "lastSourcePath";
    KvAppSettings settings("Tinctor");
    QFileDialog dialog(parent, "Choose a shader source file to open",
                       settings.getStringValue(folderKey, kvApp->getShadersPath()),
                       "RenderMan Shading Language files (*.sl)");
    dialog.setObjectName("Open file dialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QString path = dialog.selectedFiles().value(0);
    if (!path.isEmpty())
        settings.setStringValue(folderKey, QFileInfo(path).absolutePath());
    return path;
}

/// The file's base name when it can name a block, else the name that the user gives, which is first offered in the
/// shape of the name rule. Empty when the user cancels.
QString askForBlockName(const QString& sourcePath)
{
    QString baseName = KvFileIO::getBaseFileName(sourcePath);
    if (followsNameRule(baseName))
        return baseName;
    // The prompt has room for one line.
    const QString title = QString("Name the Imported Block (%1)").arg(baseName);
    QString name = baseName;
    do {
        name = getName(title, R"(Name (letters, digits, "_" and blanks):)", fitNameRule(name));
    } while (!name.isEmpty() && !followsNameRule(name));
    return name;
}

/// The path of the copy, or an empty text after a message.
QString copyToImportFolder(const QString& path)
{
    const QString folder = getDataPath() + "/Shaders/Import";
    QString copy = folder + '/' + KvFileIO::getShortFileName(path);
    const bool alreadyThere = QFileInfo(path).canonicalFilePath() == QFileInfo(copy).canonicalFilePath();
    if (alreadyThere || (makePath(folder) && copyFile(path, copy, false)))
        return copy;
    showCritical(importErrorTitle, QString(R"(Cannot copy "%1" to "%2".)").arg(path, folder));
    return {};
}

/// The kind of the described shader when it is that of the open one; otherwise null, after a message.
const ShaderKind* matchingKind(const KvShaderDescription& description, ShaderDefinitionType openType)
{
    const auto* kind = std::ranges::find(shaderKinds, description.getType(), &ShaderKind::describedAs);
    const bool known = kind != std::end(shaderKinds);
    if (known && kind->definitionType == openType)
        return kind;
    showCritical(typeErrorTitle,
                 QString("The type of the selected shader (%1) does not match current shader type (%2)")
                     .arg(known ? shaderTypeFolder(kind->definitionType) : QString(), shaderTypeFolder(openType)));
    return nullptr;
}

/// The tool's entries have no names, so they are paired with the described parameters by position.
[[nodiscard]] bool addInputs(TShaderBlock& block, const KvShaderDescription& description,
                             const std::vector<ShaderInfoEntry>& entries)
{
    for (const KvShaderParameter& parameter : description.getParameters()) {
        const TDataType type = entryFor(inputTypes, parameter.getType());
        if (type == TDataType::None)
            return false;
        const size_t position = block.inputs.size();
        TShaderInput* input =
            block.addInput(parameter.getName(), type, TPortFlag::UseDefault | TPortFlag::FixedVariable);
        if (position < entries.size()) {
            input->flags |= entries[position].flags;
            input->defaultValue = entries[position].defaultValue;
        }
    }
    return true;
}

/// Makes the shader's body the macro's, with markers in place of its parameters, and its results the outputs.
void takeOverCode(TShaderBlock& block, const QString& source, const ShaderKind& kind)
{
    QStringList variables;
    for (const auto& input : block.inputs)
        variables += input->variable;

    const ShaderSourceParts parts = splitShaderSource(source);
    block.globalCode = parts.preamble;
    block.initCode = parts.body;
    escapeMacroSigns(block.initCode);
    replaceInputIdentifiers(block.initCode, variables);

    block.addOutput(kind.first.variable, kind.first.type, TPortFlag::Global | TPortFlag::FixedVariable);
    block.addOutput(kind.second.variable, kind.second.type, TPortFlag::Global);
    block.evalCode = kind.first.variable;
}

/// Saves the block as a user macro, under its caption or, when that is taken, the first free one with a number added.
[[nodiscard]] bool saveToRepository(TShaderBlock& block)
{
    const QString folder = getMacroBlocksPath();
    QString name = block.caption;
    for (int number = 1; QFile::exists(userBlockPath(folder, name)); ++number)
        name = block.caption + QString::number(number);
    block.caption = name;

    TMacro macro(TDataType::Float, name, userBlockPath(folder, name));
    macro.block = block.clone();
    if (makePath(folder) && macro.save())
        return true;
    showCritical(importErrorTitle, QString(R"(Cannot save the block to "%1".)").arg(macro.filePath));
    return false;
}

} // namespace

void macroFromShaderSource(ImportCanvas& canvas, bool addToRepository, bool place)
{
    importShaderSource(askForSource(canvas.widget()), canvas, addToRepository, place);
}

void importShaderSource(const QString& path, ImportCanvas& canvas, bool addToRepository, bool place)
{
    if (!QFile::exists(path))
        return;
    const QString sourcePath = copyToImportFolder(path);
    if (sourcePath.isEmpty())
        return;

    QString messages;
    const QString compiledPath = compileShaderFile(sourcePath, messages);
    if (compiledPath.isEmpty()) {
        showCritical(compileErrorTitle, "The selected shader does not compile with the current renderer:" + messages);
        return;
    }
    const auto description = getRenderManRenderer()->getShaderDescription(compiledPath);
    if (!description) {
        showCritical(compileErrorTitle, "The description for the selected shader is invalid");
        return;
    }
    const ShaderKind* kind = matchingKind(*description, canvas.openShaderType());
    if (!kind)
        return;

    const QString name = askForBlockName(sourcePath);
    if (name.isEmpty())
        return;

    const std::vector<ShaderInfoEntry> entries = runShaderInfo(compiledPath);
    const QPoint position = canvas.placementPoint();
    auto block = std::make_unique<TShaderBlock>(name, position.x(), position.y(), TBlockClass::Macro, QString(), true);
    canvas.markModified();
    if (!addInputs(*block, *description, entries)) {
        showCritical(typeErrorTitle, "The arguments of the selected shader are invalid");
        return;
    }
    takeOverCode(*block, QString::fromLatin1(readFile(sourcePath).value_or(QByteArray())), *kind);

    if (addToRepository && !saveToRepository(*block))
        return;
    if (place)
        canvas.placeBlock(std::move(block));
}
