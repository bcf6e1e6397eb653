// Font families: installed ones, and the metric-compatible stand-ins for Windows families.

#include "platform/FontFamilies.h"

#include <gtest/gtest.h>

namespace {
TEST(FontFamilies, InstalledOrStoodInFor)
{
    const QStringList installed{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Liberation Mono")};
    const struct {
        const char* family;
        bool available;
    } cases[] = {
        {"DejaVu Sans", true},      {"  dejavu sans ", true}, {"Arial", true},       {"ARIAL", true},
        {"Helvetica", true},        {"Courier New", true},    {"Times New Roman", false},
        {"Arial Narrow", false},    {"Wingdings", false},     {"", false},           {"Arial Black", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontFamilies::IsAvailable(QString::fromLatin1(c.family), installed), c.available) << c.family;
    EXPECT_EQ(FontFamilies::StandIn(QStringLiteral(" times new roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(FontFamilies::StandIn(QStringLiteral("Verdana")), QString());
    EXPECT_FALSE(FontFamilies::IsAvailable(QStringLiteral("Arial"), {}));
}
}
