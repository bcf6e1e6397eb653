#pragma once
// Leaves a test whose outside tool (a decoder, pdftoppm, netpbm, a display) is missing: skipped
// on a developer's machine, failed under CI=true, where scripts/install-deps.sh installs it.

#include <QStandardPaths>
#include <QString>

#define SKIP_OR_FAIL_IN_CI(why)                                   \
    do {                                                          \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))  \
            FAIL() << (why);                                      \
        GTEST_SKIP() << (why);                                    \
    } while (0)

// Leaves the test as above when the program is not on the PATH.
#define REQUIRE_TOOL(program)                                                      \
    do {                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral(program)).isEmpty())    \
            SKIP_OR_FAIL_IN_CI(program " is not installed");                       \
    } while (0)
