#pragma once
// A trace log in a temporary folder and a scripted dialog service for each test.

#include "core/classTrace.h"
#include "platform/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_guard = std::make_unique<ScopedDialogService>(&m_dialogs);
        m_trace = std::make_unique<classTrace>(m_dir.path(), false);
        m_trace->SetEndProgramAction([this] { ++m_nEnded; });
        g_Trace = m_trace.get();
    }
    void TearDown() override
    {
        m_trace.reset();
        m_guard.reset();
    }

    // The questions asked so far, and a reset.
    int Asked() const { return m_dialogs.Questions().size(); }
    const DialogQuestion& Last() const { return m_dialogs.LastQuestion(); }

    QTemporaryDir m_dir;
    ScriptedDialogService m_dialogs;
    std::unique_ptr<ScopedDialogService> m_guard;
    std::unique_ptr<classTrace> m_trace;
    int m_nEnded = 0;
};
