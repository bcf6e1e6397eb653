#pragma once
// Test environment: every test process gets its own VELTRANE_HOME, a fixed
// locale and the offscreen platform, so tests never touch the user's files.

#include <QString>

namespace TestEnv {
// The temporary VELTRANE_HOME of this test process.
QString Home();
// Path of a file under tests/fixtures in the source tree.
QString Fixture(const QString& relative);
}
