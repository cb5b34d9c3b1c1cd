/*
 * Drives the main window with simulated mouse and key events and checks that the scene, its list,
 * the property form and the plug-in panes agree. The fixture loads the default scene, opens the
 * module if asked, and shows the window; the tests then reach widgets through their pane's class
 * and the property's name. The window and the tests work on the same global kvScene. The helpers
 * that look up list items and form fields first process pending events, so that changes just made
 * to the scene can reach the widgets.
 */
#include "app/window/HalvaneWindow.h"
#include "app/window/DefaultScene.h"
#include "kvcore/KvApp.h"
#include "kvcore/image/KvImageMgr.h"
#include "kvcore/interface/KvPane.h"
#include "kvcore/interface/KvPaneDock.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/viewport/Kv3DViewport.h"
#include "kvcore/widgets/KvColorWgt.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/HostScripts.h"
#include "support/Printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace {

// GoogleTest builds a new fixture for each test, so each one loads the default scene again and has
// a window of its own.
struct Halvane : testing::Test {
    /// The program opens the module before it shows its window.
    explicit Halvane(bool withTinctor = false)
    {
        // The window member is constructed before this body runs, so the scene is loaded while the
        // window already exists.
        loadDefaultScene();
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // opening is only recorded here.
        if (withTinctor) {
            EXPECT_TRUE(window.openPlugin(TINCTOR_MODULE));
        }
        window.resize(1280, 800);
        window.show();
        // Lets the show and resize events take effect before a test reads sizes or clicks.
        QApplication::processEvents();
    }

    // The pane must be open and hold such a widget, as the result is a reference.
    template <class Widget>
    [[nodiscard]] Widget& partOf(const QString& paneClass) const
    {
        return *window.findPaneDock(paneClass)->findChild<Widget*>();
    }

    [[nodiscard]] QTreeWidgetItem* listed(const QString& name) const
    {
        QApplication::processEvents();
        // An empty result makes value(0) a null pointer, so a name that is not listed gives null.
        // The recursive match also finds items below the top level.
        return partOf<QTreeWidget>("ScenePane").findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }

    /// What the list shows in the shader column of an item.
    [[nodiscard]] QString shadersListed(const QString& name) const
    {
        const QTreeWidgetItem* item = listed(name);
        return item ? item->text(1) : "(" + name + " is not listed)";
    }

    void clickListed(const QString& name) const
    {
        auto& list = partOf<QTreeWidget>("ScenePane");
        // Item views take mouse events in their viewport, and visualItemRect uses its coordinates.
        // The name must be listed.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(listed(name)).center());
    }

    /// The field of the property form that edits a property; null when there is none.
    template <class Field>
    [[nodiscard]] Field* field(const QString& property) const
    {
        QApplication::processEvents();
        // The editor is found by its object name, which is the property's name, and the field is a
        // child of it. The form is asked for on each call, so this also works after another form
        // has taken its place.
        const auto* editor = partOf<QScrollArea>("PropertyPane").widget()->findChild<QWidget*>(property);
        return editor ? editor->findChild<Field*>() : nullptr;
    }

    // Looks the material up on each call, so after replaceMaterial it gives the new one. The node
    // must exist and have a material.
    static KvMaterial& surface(const QString& name) { return *kvScene->findNode(name)->getMaterials().first(); }

    HalvaneWindow window;
};

// TEST_F creates its fixture without arguments, so the flag needs a class of its own.
struct HalvaneWithTinctor : Halvane {
    HalvaneWithTinctor() : Halvane(true) {}
};

void typeInto(QWidget* field, const QString& text)
{
    // Selecting everything makes the typed text replace the old value, and Return commits it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(Halvane, OpensTheModuleThroughItsTwoExportsAndFitsItsSize)
{
    ASSERT_TRUE(window.openPlugin(TINCTOR_MODULE));
    QApplication::processEvents();

    const KvPaneDock* dock = window.findPaneDock("KvTinctorPane");
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->getPane()->isVisible());
    EXPECT_EQ(window.size(), QSize(1280, 800));
    QStringList options;
    // A separator has an empty text, which is the second entry expected below.
    for (const QAction* action : dock->getOptionsMenu()->actions())
        options << action->text();
    EXPECT_THAT(options, testing::ElementsAre("Reset Shader", "", "Restore Default Examples"));
    EXPECT_TRUE(runHostScript("check(new TPigmentorNode().getName() == 'SS__PigmentorNode__', 'marker');"));
    // This is the mangled name of KvTinctorPane::staticMetaObject. Null means that the module does
    // not export it, although the pane is in use.
    EXPECT_EQ(QLibrary::resolve(TINCTOR_MODULE, "_ZN13KvTinctorPane16staticMetaObjectE"), nullptr);
}

TEST_F(HalvaneWithTinctor, EveryPaneKeepsAUsableWidthDownTo1024By700)
{
    const auto pluginWidth = [this] { return window.findPaneDock("KvTinctorPane")->width(); };
    const auto& list = partOf<QTreeWidget>("ScenePane");
    const QWidget& form = *partOf<QScrollArea>("PropertyPane").widget();
    window.resize(1600, 968);
    QApplication::processEvents();
    // Measured at the size that also ends the loop, so the last check compares equal window sizes
    // after shrinking and growing.
    const int widePluginWidth = pluginWidth();

    for (const QSize size : {QSize(1024, 700), QSize(1100, 700), QSize(1600, 968)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " by " << size.height());
        window.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(window.size(), size);
        EXPECT_GE(window.centralWidget()->width(), 320);
        EXPECT_GE(pluginWidth(), window.findPaneDock("KvTinctorPane")->getPane()->minimumSizeHint().width());
        // Column 1 shows the shaders; it must be wide enough for the cylinder's whole text.
        EXPECT_GE(list.header()->sectionSize(1), list.fontMetrics().horizontalAdvance(listed("Cylinder")->text(1)));
        EXPECT_FALSE(partOf<QScrollArea>("PropertyPane").horizontalScrollBar()->isVisible());
        for (const QAbstractSpinBox* field : form.findChildren<QAbstractSpinBox*>())
            EXPECT_GE(field->width(), field->minimumSizeHint().width()) << "A value would be cut.";
    }
    EXPECT_NEAR(pluginWidth(), widePluginWidth, 2) << "The panes have their shares again.";
}

TEST_F(Halvane, SaysWhyAModuleCannotBeUsedAndGoesOn)
{
    putFile(homeFile("garbage.so"), "not a module");
    const std::pair<QString, const char*> modulesAndReasons[]{{homeFile("missing.so"), "missing.so"},
                                                              {homeFile("garbage.so"), "garbage.so"},
                                                              {MODULE_WITH_NO_DEFINITION, "does not export"},
                                                              {MODULE_WITH_OTHER_SDK, "SDK 3.1.0.0"}};
    // One window meets all four failures in turn, so each attempt also shows that the one before
    // left it working.
    for (const auto& [path, reason] : modulesAndReasons) {
        expectBox("Plug-in Error", reason);
        EXPECT_FALSE(window.openPlugin(path));
    }
}

TEST_F(Halvane, TheListAndTheViewportShareOneSelection)
{
    clickListed("Box");
    EXPECT_TRUE(surface("Box").isSelected());
    EXPECT_FALSE(surface("Sphere").isSelected());

    // A light and a material are different kinds of selection; choosing the light must still clear
    // the box.
    kvScene->addNode(std::make_unique<KvSpotLight>())->setName("Key");
    clickListed("Key");
    EXPECT_EQ(kvScene->getNumSelectedLights(), 1);
    EXPECT_FALSE(surface("Box").isSelected());

    auto* view = window.findChild<Kv3DViewport*>();
    // In the default scene the sphere lies in the middle of the view, so this click picks it.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    EXPECT_TRUE(listed("Sphere")->isSelected());
    EXPECT_FALSE(listed("Key")->isSelected());
}

TEST_F(Halvane, TheListShowsTheShadersThatEachItemCarries)
{
    EXPECT_EQ(shadersListed("Box"), "kvplastic");

    // As a displacement dropped on a plain surface leaves it: with a material that a script named "Tinctor Default".
    auto material = std::make_unique<KvShaderMaterial>();
    material->setName("Sphere");
    material->setMaterialName("Tinctor Default");
    material->addShader(new KvRSLShader(KvRSLShader::Surface, "kvplastic"));
    auto* bump = new KvRSLShader(KvRSLShader::Displacement, "Tinctor/Displacement/Dune");
    material->addShader(bump);
    // The material moves into the scene with its shaders, so bump can still be used below until
    // removeShader.
    kvScene->findNode("Sphere")->getObject()->getShape(0)->replaceMaterial(&surface("Sphere"), std::move(material));
    EXPECT_EQ(shadersListed("Sphere"), "kvplastic, Dune");

    // Only the last part of the path is listed, so "Tinctor/Displacement/Bumps/Ripple" shows as
    // "Ripple".
    bump->setShaderFile("Tinctor/Displacement/Bumps/Ripple");
    EXPECT_EQ(shadersListed("Sphere"), "kvplastic, Ripple");
    surface("Sphere").removeShader(bump);
    EXPECT_EQ(shadersListed("Sphere"), "kvplastic");

    // A camera that an imager's script made, and did not name.
    auto* lens = kvScene->addNode(std::make_unique<KvShaderCamera>());
    lens->setName("Lens");
    lens->addShader(new KvRSLShader(KvRSLShader::Imager, "Tinctor/Imager/Mask"));
    EXPECT_EQ(shadersListed("Lens"), "Mask");
    // An unlisted camera would give the "is not listed" text, so the empty text proves that it is
    // listed without shaders.
    EXPECT_EQ(shadersListed("Camera"), "");
}

TEST_F(Halvane, TheFormSetsPropertiesOfEveryClass)
{
    KvMaterial& sphere = surface("Sphere");
    auto* share = sphere.createProperty<KvFloatProperty>("Share");
    // The form shows this value times 100, so the 25 typed below must arrive as 0.25.
    share->setDisplayAsPercent(true);
    share->setIsMappable(true);
    auto* count = sphere.createProperty<KvIntProperty>("Count");
    auto* flag = sphere.createProperty<KvBoolProperty>("Flag");
    auto* tint = sphere.createProperty<KvColorProperty>("Tint");
    auto* text = sphere.createProperty<KvStringProperty>("Text");
    auto* choice = sphere.createProperty<KvEnumProperty>("Choice");
    choice->addItem("one");
    choice->addItem("two");
    sphere.createProperty<KvFloatProperty>("Secret")->setHidden(true);

    typeInto(field<QDoubleSpinBox>("Share"), "25");
    typeInto(field<QDoubleSpinBox>("Count"), "-7");
    typeInto(field<QLineEdit>("Text"), "raytrace");
    field<QCheckBox>("Flag")->click();
    field<KvColorWgt>("Tint")->setValue(Qt::cyan);
    // The choice starts at "one", so one step down selects "two".
    QTest::keyClick(field<QComboBox>("Choice"), Qt::Key_Down);
    putFile(homeFile("grain.png"), {});
    // The expectation is set before the menu action runs, because the dialog opens during that
    // call. "fileNameEdit" is the name of the line edit in Qt's own file dialog.
    expectDialog<QFileDialog>(
        [](QFileDialog& dialog) { typeInto(dialog.findChild<QLineEdit*>("fileNameEdit"), homeFile("grain.png")); });
    field<QToolButton>("Share")->menu()->actions().first()->trigger();

    EXPECT_DOUBLE_EQ(share->getValue(), 0.25);
    EXPECT_EQ(share->getMapTexture(), kvApp->getImageMgr()->getImage(homeFile("grain.png")));
    EXPECT_EQ(count->getValue(), -7);
    EXPECT_EQ(text->getValue(), "raytrace");
    EXPECT_TRUE(flag->getBoolValue());
    EXPECT_EQ(tint->getColorValue(), QColor(Qt::cyan));
    EXPECT_EQ(choice->getStringValue(), "two");
    EXPECT_EQ(field<QDoubleSpinBox>("Secret"), nullptr);
}

TEST_F(Halvane, TheFormFollowsValuesAndAReplacedMaterialWithoutSettingAnything)
{
    auto replacement = std::make_unique<KvDefaultMaterial>();
    const auto* unset = replacement->createProperty<KvFloatProperty>("Unset");
    auto* gloss = replacement->createProperty<KvFloatProperty>("Gloss");
    kvScene->findNode("Sphere")->getObject()->getShape(0)->replaceMaterial(&surface("Sphere"), std::move(replacement));

    ASSERT_NE(field<QDoubleSpinBox>("Gloss"), nullptr);
    // The field rounds this to 0.1235, but the property must keep all its digits: showing a value
    // may not write the rounded one back.
    gloss->setValue(0.123456789);
    EXPECT_NEAR(field<QDoubleSpinBox>("Gloss")->value(), 0.1235, 1e-9);
    EXPECT_EQ(gloss->getValue(), 0.123456789);
    EXPECT_FALSE(unset->hasValue());

    EXPECT_EQ(field<QDoubleSpinBox>("Unset")->text(), "");
    // Return without an edit must leave the property unset, while typing 0 sets it; zero is a
    // value and differs from none.
    QTest::keyClick(field<QDoubleSpinBox>("Unset"), Qt::Key_Return);
    EXPECT_FALSE(unset->hasValue());
    typeInto(field<QDoubleSpinBox>("Unset"), "0");
    EXPECT_TRUE(unset->hasValue());
}

} // namespace
