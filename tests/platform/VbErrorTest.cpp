/*
 * Throws a VbError and catches it by reference, checking that number, description and source
 * arrive unchanged and that what() joins the first two.
 */
#include "platform/VbError.h"

#include <gtest/gtest.h>

TEST(VbError, CarriesNumberDescriptionAndSource)
{
    try {
        throw VbError(3024, QStringLiteral("Could not find file 'x.lab'."), QStringLiteral("DAO.Database"));
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), 3024);
        EXPECT_EQ(e.Description(), QStringLiteral("Could not find file 'x.lab'."));
        EXPECT_EQ(e.Source(), QStringLiteral("DAO.Database"));
        EXPECT_STREQ(e.what(), "Error 3024: Could not find file 'x.lab'.");
    }
}
