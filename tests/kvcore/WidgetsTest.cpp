/*
 * Checks dialogs, the divider, the colour button and the style by showing them and sending them
 * real events. A modal dialog blocks its caller, so each test first registers a handler and only
 * then opens the dialog; the handler inspects it and must end it for the test to go on. The width
 * tests cover Qt's own dialogs as well as KvBasicDialog, because the rule that a title must fit
 * holds for both.
 */
#include "kvcore/widgets/KvBasicDialog.h"
#include "kvcore/widgets/KvColorWgt.h"
#include "kvcore/widgets/KvDynamicDividerWgt.h"
#include "kvcore/widgets/KvStyle.h"
#include "support/Dialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(BasicDialog, ItsContentComesFirstAndItsButtonsEndIt)
{
    KvBasicDialog dialog;
    auto* field = new QLineEdit;
    dialog.addWidget(field);

    // The field was added after the dialog was built, yet it must have the focus ahead of the
    // buttons, and Return in it must accept the dialog.
    expectAnyDialog([field](QDialog& shown) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_EQ(shown.focusWidget(), field);
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);

    expectAnyDialog([](QDialog& shown) {
        QTest::mouseClick(shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST(BasicDialog, EveryDialogIsAtLeastAsWideAsItsTitle)
{
    const auto titleWidth = [](const QString& title) {
        // Measured in the font of a title bar, which may differ from the font of the dialog's
        // content.
        return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    };
    KvBasicDialog small;
    small.setWindowTitle("Designer : colors");
    // Its layout gives it the size that its content needs, and no other.
    small.layout()->setSizeConstraint(QLayout::SetFixedSize);
    QInputDialog prompt;
    prompt.setWindowTitle("Constant Input (GlossinessStrength)");
    prompt.setLabelText("Constant value (type: float):");
    for (QDialog* dialog : std::initializer_list<QDialog*>{&small, &prompt}) {
        expectAnyDialog([&](QDialog& shown) {
            EXPECT_GT(shown.width(), titleWidth(shown.windowTitle())) << shown.windowTitle().toStdString();
            // A title that grows while the dialog is open has to widen it too; the new size is
            // there once the pending events are handled.
            shown.setWindowTitle(shown.windowTitle() + " and a good deal more than there was");
            QApplication::processEvents();
            EXPECT_GT(shown.width(), titleWidth(shown.windowTitle())) << shown.windowTitle().toStdString();
            shown.reject();
        });
        dialog->exec();
    }
}

// The window manager places a dialog at the width that it first has, so that is the width that must hold the title.
TEST(BasicDialog, ADialogThatSetsItsOwnSizeIsAsWideAsAnyOtherWithItsTitle)
{
    const QString title = "Shader Compile Error";
    // Returns the smaller of the width at first sight and the width after a new layout, so a
    // dialog that starts wide and then shrinks fails the comparison.
    const auto firstWidth = [&](QDialog& dialog) {
        dialog.setWindowTitle(title);
        int width = 0;
        expectAnyDialog([&](QDialog& shown) {
            width = shown.width();
            // Nor must it shrink again when it is laid out anew, as a window manager's events make it.
            shown.layout()->invalidate();
            QApplication::processEvents();
            width = std::min(width, shown.width());
            shown.reject();
        });
        dialog.exec();
        return width;
    };
    KvBasicDialog resizable;
    // This dialog has no added content, so its width serves as the measure for the title. It is
    // the width of a whole dialog, not of the text.
    const int titleWidth = firstWidth(resizable);

    KvBasicDialog fixedByLayout;
    fixedByLayout.layout()->setSizeConstraint(QLayout::SetFixedSize);
    EXPECT_GE(firstWidth(fixedByLayout), titleWidth);
    QMessageBox box(QMessageBox::Critical, {}, "Error compiling shader", QMessageBox::Ok);
    EXPECT_GE(firstWidth(box), titleWidth);
    box.setText("A text that is a good deal wider than its title, so that it sets the width of the box itself");
    EXPECT_GT(firstWidth(box), titleWidth) << "A box that is wide enough keeps its width.";
}

TEST(Divider, KeepsThePreferredExtentAndFoldsOnADoubleClick)
{
    auto* left = new QWidget;
    auto* right = new QWidget;
    // Qt::Vertical puts the two widgets side by side here: the first is 145 wide and has the full
    // height of 300.
    KvDynamicDividerWgt divider(left, right, nullptr, Qt::Vertical, {}, KvDynamicDividerWgt::ToggleBar);
    divider.setResizeType(KvDynamicDividerWgt::KeepFirstExtent);
    divider.setPreferredWidgetExtent(0, 145);
    divider.show();
    // The first extent must stay at 145 at both widths, so the second widget takes up the whole
    // difference.
    for (const int width : {400, 700}) {
        divider.resize(width, 300);
        QApplication::processEvents();
        EXPECT_EQ(left->size(), QSize(145, 300));
    }

    // Handle 1 lies between the two widgets. The first double click folds the left one to 0, and
    // the second brings back the preferred 145 and not some other width.
    QTest::mouseDClick(divider.handle(1), Qt::LeftButton);
    EXPECT_EQ(divider.sizes().first(), 0);
    QTest::mouseDClick(divider.handle(1), Qt::LeftButton);
    EXPECT_EQ(left->width(), 145);
}

TEST(ColorWidget, TakesTheChosenColourUnlessTheChoiceIsCancelled)
{
    KvColorWgt swatch(Qt::red);
    const QSignalSpy changes(&swatch, &KvColorWgt::valueChanged);
    // The cancelled choice comes first. With both dialogs set to blue, a count of one change shows
    // that the cancelled one reported nothing.
    for (const auto result : {QDialog::Rejected, QDialog::Accepted}) {
        expectDialog<QColorDialog>([result](QColorDialog& dialog) {
            dialog.setCurrentColor(Qt::blue);
            // done() is protected in QColorDialog but public in QDialog, so the call goes through
            // the base class.
            static_cast<QDialog&>(dialog).done(result);
        });
        swatch.click();
    }
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(swatch.grab().toImage().pixelColor(swatch.rect().center()), QColor(Qt::blue));
}

TEST(Style, AnswersTheCustomElementsAndHasASpacingUnderAnyOther)
{
    const int unit = QApplication::style()->pixelMetric(static_cast<QStyle::PixelMetric>(0xF0000000));
    EXPECT_GT(unit, 0);
    EXPECT_EQ(QApplication::style()->standardPixmap(static_cast<QStyle::StandardPixmap>(0xF00000FC)).height(), 91);

    QApplication::setStyle(QStyleFactory::create("Windows"));
    // The spacing has to be the same under a style that knows nothing of the custom elements.
    EXPECT_EQ(KvStyle::spacingUnit(), unit);
    // The style belongs to the whole application, so it is put back for the tests that follow.
    QApplication::setStyle(new KvStyle);
}

} // namespace
