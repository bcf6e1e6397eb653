#pragma once
// Helpers of the storage layer's tests.

#include "platform/VbError.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace jettest {

// The error number that `f` throws, 0 when it throws nothing.
inline int32_t ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}

// A fresh folder per test.
class Folder : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    QString Path(const QString& name) const { return m_dir.filePath(name); }
};

}
