/*
 * Checks which events the widgets report, how often and in what order, and what a TGraphicControl
 * paints. Listeners bind themselves to the callbacks of a widget and note what arrives; the test
 * then clicks or calls setters and compares the notes. Since senders are kept as a list, a missing
 * event, a doubled one and a wrong sender all fail the same comparison.
 */
#include "controls/KvShaderTabWidget.h"
#include "controls/TButton.h"
#include "controls/TGraphicControl.h"
#include "controls/TListView.h"
#include "controls/TScrollBar.h"
#include "support/Printers.h"

#include <QTest>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Notes the senders of the events that it handles.
template <class Sender>
struct Listener {
    void handle(Sender* sender) { senders.push_back(sender); }
    // The event is given the address of this object, so a listener must stay in place while it is
    // bound.
    void listenTo(TCallback<Sender>& event) { event.template bind<&Listener::handle>(this); }

    std::vector<Sender*> senders;
};

/// Notes the events of a list view with what the view shows at that moment.
struct ListListener {
    explicit ListListener(TListView& view)
    {
        view.OnScroll.bind<&ListListener::scrolled>(this);
        view.OnChange.bind<&ListListener::changed>(this);
    }

    // An event that comes while inScroll is not set is noted as "stray", so the expected "scroll"
    // texts also prove that the flag was up.
    void scrolled(TListView* view) { events << QString(view->inScroll ? "scroll %1" : "stray %1").arg(view->scrollY); }
    void changed(TListView* view) { events << "change " + view->currentItem()->text(0); }

    QStringList events;
};

TEST(TButton, FiresOnlyWhileItsCallbackHasAContext)
{
    TButton button;
    Listener<TButton> listener;
    listener.listenTo(button.OnClick);
    QTest::mouseClick(&button, Qt::LeftButton);
    // Clearing the context alone switches the callback off: the second click adds no sender.
    button.OnClick.context = nullptr;
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_THAT(listener.senders, ElementsAre(&button));
}

TEST(TScrollBar, HasTheGivenOrientationAndReportsChanges)
{
    EXPECT_EQ(TScrollBar(nullptr, false).orientation(), Qt::Horizontal);
    TScrollBar bar(nullptr, true);
    EXPECT_EQ(bar.orientation(), Qt::Vertical);

    Listener<TScrollBar> listener;
    listener.listenTo(bar.OnScroll);
    bar.setValue(5);
    // Setting the same value again is no change, so one event is expected for the two calls.
    bar.setValue(5);
    EXPECT_THAT(listener.senders, ElementsAre(&bar));
}

TEST(KvShaderTabWidget, ReportsPageChangesAndKnowsOnlyItsOwnPages)
{
    KvShaderTabWidget tabs;
    EXPECT_EQ(tabs.currentPage(), nullptr);
    KvShaderPage* page = tabs.addPage("Page");
    // The tab widget takes ownership in addTab, hence no delete. As a plain QWidget it can be the
    // current tab, yet currentPage() then gives null.
    auto* stranger = new QWidget;
    tabs.addTab(stranger, "Stranger");
    EXPECT_EQ(tabs.currentPage(), page);

    Listener<KvShaderTabWidget> listener;
    listener.listenTo(tabs.OnChange);
    tabs.setCurrentPage(stranger);
    EXPECT_EQ(tabs.currentPage(), nullptr);
    EXPECT_THAT(listener.senders, ElementsAre(&tabs));
}

TEST(TGraphicControl, FillsJustTheExposedRectangle)
{
    TGraphicControl control;
    control.resize(20, 20);
    control.backgroundColor = Qt::red;
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The region covers columns 5 to 8 and rows 6 to 8, so (8, 8) is its last pixel and (9, 9)
    // lies just outside. Empty flags keep Qt from filling in the window background by itself.
    control.render(&image, {5, 6}, QRegion(5, 6, 4, 3), {});

    EXPECT_EQ(image.pixelColor(5, 6), Qt::red);
    EXPECT_EQ(image.pixelColor(8, 8), Qt::red);
    EXPECT_EQ(image.pixelColor(4, 6), Qt::blue);
    EXPECT_EQ(image.pixelColor(9, 9), Qt::blue);
}

TEST(TListView, ReportsItsPositionBeforeAChangeOfItem)
{
    TListView view;
    TListViewItem* folder = view.addItem("folder");
    // The many rows make the content tall enough to scroll to 35.
    for (int i = 0; i < 100; ++i)
        folder->addChild(QString::number(i));
    view.expandAll();
    // Otherwise choosing another item could move the view by itself and change the expected
    // positions.
    view.setAutoScroll(false);
    view.setCurrentItem(folder);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    ListListener listener(view);
    view.setContentsPos(0, 35);
    // One move is reported twice, both times with the new position.
    EXPECT_THAT(listener.events, ElementsAre("scroll 35", "scroll 35"));

    listener.events.clear();
    view.setCurrentItem(folder->child(0));
    // The position is reported although it did not change, and before the change of item.
    EXPECT_THAT(listener.events, ElementsAre("scroll 35", "change 0"));
    EXPECT_FALSE(view.inScroll);
}

TEST(TListView, SortsByTextOrElsePutsNewItemsFirst)
{
    for (const bool sorted : {true, false}) {
        TListView view;
        if (!sorted)
            view.setSortingEnabled(false);
        int payload = 0;
        TListViewItem* first = view.addItem("a", &payload, -3);
        view.addItem("b");
        // Sorting puts "a" before "b"; without it the later "b" goes on top and pushes "a" to
        // index 1.
        EXPECT_EQ(view.indexOfTopLevelItem(first), sorted ? 0 : 1);
        EXPECT_EQ(first->data.pointer<int>(), &payload);
        EXPECT_EQ(first->data2.number(), -3);
    }
}

} // namespace
