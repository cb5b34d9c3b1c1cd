/*
 * Pins down how properties choose between value and default, apply limits, and copy themselves
 * from one element to another.
 */
#include "SceneFixtures.h"
#include "kvcore/image/KvImageMgr.h"

#include <QSignalSpy>

TEST(Property, FollowsItsDefaultUntilSetAndSignalsOnlyChanges)
{
    KvFloatProperty property;
    const QSignalSpy changes(&property, &KvProperty::changed);
    property.setValue(qQNaN());
    EXPECT_FALSE(property.hasValue());
    property.setDefaultValue(2);
    // Equal to the default, yet it must be stored as a choice: the value stays 2 when the default
    // moves to 3.
    property.setValue(2);
    property.setDefaultValue(3);
    EXPECT_EQ(property.getValue(), 2);
    property.lock(true);
    property.setValue(5);
    EXPECT_EQ(property.getValue(), 2);
    EXPECT_EQ(changes.size(), 1);
}

TEST(Property, LimitsBindOnlyWhenClamped)
{
    KvIntProperty property;
    // The bounds come in the wrong order and still work as 1 to 10. Unclamped, 20.6 is only
    // rounded, to 21; clamping then brings it to 10.
    property.setMinMax(10, 1);
    property.setValue(20.6);
    EXPECT_EQ(property.getValue(), 21);
    property.setIsClamped(true);
    EXPECT_EQ(property.getValue(), 10);
    property.setValue(-qInf());
    EXPECT_EQ(property.getValue(), 1);
}

TEST(Property, CopyCarriesChoicesAndMapsButNotDefaults)
{
    KvNode from;
    KvNode to;
    // The defaults differ, 1 and 7, so the 7 read after the copy shows that the target kept its
    // own.
    for (const auto& [element, defaultValue] : {std::pair(&from, 1), std::pair(&to, 7)}) {
        for (const char* name : {"chosen", "untouched"}) {
            auto* property = element->createProperty<KvFloatProperty>(name);
            property->setIsMappable(true);
            property->setDefaultValue(defaultValue);
        }
    }
    KvTexture* map = kvApp->getImageMgr()->getImage("/maps/a.png");
    propertyOf<KvFloatProperty>(from, "chosen").setValue(2);
    propertyOf<KvFloatProperty>(from, "untouched").setMap(map);
    // Same name but another class on each side, so the copy has to pass it over.
    from.createProperty<KvIntProperty>("other class")->setValue(3);
    to.createProperty<KvFloatProperty>("other class");

    to.copyFrom(&from);
    EXPECT_EQ(propertyOf<KvFloatProperty>(to, "chosen").getValue(), 2);
    EXPECT_EQ(propertyOf<KvFloatProperty>(to, "untouched").getValue(), 7);
    EXPECT_EQ(propertyOf<KvFloatProperty>(to, "untouched").getMapTexture(), map);
    EXPECT_FALSE(to.findProperty("other class")->hasValue());
}

TEST(Property, AChoiceIsCopiedByItsText)
{
    KvEnumProperty from;
    KvEnumProperty to;
    for (const char* item : {"a", "b"})
        from.addItem(item);
    // "b" is 1 in the source and 2 here. Copying the number would give 1, which names no item
    // here.
    to.addItem("b", 2);
    from.setValue(1);
    to.copyFrom(from);
    EXPECT_EQ(to.getValue(), 2);
    to.setValue(5);
    EXPECT_EQ(to.getStringValue(), "");
}
