#include "data/basEDSnew.h"
#include "data/basEDSnew_QuickBooks.h"
#include "data/ui/basEDSnew_window.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(basEDSnew, LocaleItems)
{
    struct Case {
        int32_t lcid, item;
        const char* text;
    } cases[] = {
        {1033, basEDSnew::LOCALE_SABBREVLANGNAME, "ENU"}, {1033, basEDSnew::LOCALE_SDECIMAL, "."},
        {1031, basEDSnew::LOCALE_SDECIMAL, ","},          {3082, basEDSnew::LOCALE_SABBREVLANGNAME, "ESN"},
        {1033, 9999, ""},                                 {99, basEDSnew::LOCALE_SDECIMAL, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(basEDSnew::GetLocaleString(c.lcid, c.item), QString::fromLatin1(c.text)) << c.lcid << " " << c.item;
    // The tests run under English (United States).
    EXPECT_EQ(basEDSnew::GetUserDefaultLCID(), 1033);
    EXPECT_EQ(basEDSnew::GetLocaleString(0, basEDSnew::LOCALE_SABBREVLANGNAME), "ENU");
}

TEST(basEDSnew, DecimalSeparatorFollowsTheUsersLocale)
{
    // Swedish has no identifier of its own here; its decimal comma still counts.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const int32_t lcid = basEDSnew::GetUserDefaultLCID();
    const QString dec = basEDSnew::GetLocaleString(lcid, basEDSnew::LOCALE_SDECIMAL);
    const QString abbrev = basEDSnew::GetLocaleString(lcid, basEDSnew::LOCALE_SABBREVLANGNAME);
    const QString german = basEDSnew::GetLocaleString(1031, basEDSnew::LOCALE_SDECIMAL);
    QLocale::setDefault(before);
    EXPECT_EQ(lcid, 1033);
    EXPECT_EQ(dec, ",");
    EXPECT_EQ(abbrev, "ENU");
    EXPECT_EQ(german, ",");
}

TEST(basEDSnew, RefreshReminderSettingAndCentring)
{
    basEDSnew::SaveShowRefreshData(false);
    EXPECT_FALSE(basEDSnew::GetShowRefreshData());
    basEDSnew::SaveShowRefreshData(true);
    EXPECT_TRUE(basEDSnew::GetShowRefreshData());
    QWidget w;
    w.resize(200, 100);
    ASSERT_TRUE(basEDSnew::CenterFormOnWorkArea(&w));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(w.frameGeometry().center().x(), area.width() / 2, 2);
    EXPECT_NEAR(w.frameGeometry().center().y(), area.height() / 2, 2);
    EXPECT_FALSE(basEDSnew::CenterFormOnWorkArea(nullptr));
}
