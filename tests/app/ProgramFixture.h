#pragma once
// The set-up the application tests share: the program objects made as start-up makes them, the
// stand-alone document current and document windows numbered from 1. A derived fixture makes
// its windows after ProgramFixture::SetUp() and lets them go in its TearDown(); the program-state
// reset after each test releases the objects.

#include "app/AppObjects.h"
#include "core/AppState.h"
#include "core/ProgramObjects.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

class ProgramFixture : public ::testing::Test {
protected:
    // Without the application controller the windows take their own defaults.
    enum class Controller { With, Without };
    explicit ProgramFixture(Controller controller = Controller::With) : m_controller(controller) {}

    void SetUp() override
    {
        ProgramObjects::RegisterStandardFactories();
        if (m_controller == Controller::Without)
            ProgramObjects::All().g_Boss.factory = nullptr;
        ProgramObjects::CreateAll();
        CurrentDocument::PointAtStandAlone();
    }
    // Lets the events a window change queued run.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

private:
    Controller m_controller;
};
