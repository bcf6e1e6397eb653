/*
 * Each override looks at its hook at the moment of the call, so a test may set, replace or clear a
 * hook while the object is installed. Without a hook, some overrides call the IAppServices
 * version, while the others return an empty optional and never reach it.
 */
#pragma once
// App services a test scripts, installed while it lives: each piece the test sets answers in
// place of the program's; the others answer as the program does.

#include "app/AppServices.h"

#include <functional>

struct ScriptedAppServices : IAppServices {
    std::function<int(const QString& sPath, bool bAddToRecent)> opener;
    std::function<int16_t(frmChild&, const QString& sFName, bool bAddToMRUList)> reader;
    std::function<bool(frmChild&, bool bSaveAs)> saver;
    std::function<int16_t(const QString& sPath, int32_t nLabels, int16_t nCopies)> cmdLinePrinter;
    std::function<bool()> noPrinters;
    std::function<int(bool& bShowWelcome, QStringList& recentFiles)> welcome;
    std::function<bool(QList<classMayBSave>& list, bool bMainExit)> saveChooser;
    std::function<ShowExamples::BrowserResult()> browser;
    std::optional<QSize> screenSize;

    // Setting opener is enough to make this true; the hook itself is not run here, so calls it
    // counts come from OpenFile alone.
    bool OpensFiles() override { return opener ? true : IAppServices::OpensFiles(); }
    int OpenFile(const QString& sPath, bool bAddToRecent) override
    {
        return opener ? opener(sPath, bAddToRecent) : IAppServices::OpenFile(sPath, bAddToRecent);
    }
    std::optional<int16_t> ReadFile(frmChild& w, const QString& sFName, bool bAddToMRUList) override
    {
        // The hook's number is wrapped in a filled optional, so a returned 0 is still an answer
        // and differs from std::nullopt.
        if (reader)
            return reader(w, sFName, bAddToMRUList);
        return IAppServices::ReadFile(w, sFName, bAddToMRUList);
    }
    std::optional<bool> SaveFile(frmChild& w, bool bSaveAs) override
    {
        if (saver)
            return saver(w, bSaveAs);
        return IAppServices::SaveFile(w, bSaveAs);
    }
    bool PrintsFromCommandLine() override { return cmdLinePrinter ? true : IAppServices::PrintsFromCommandLine(); }
    int16_t PrintLabelFile(const QString& sPath, int32_t nLabels, int16_t nCopies) override
    {
        return cmdLinePrinter ? cmdLinePrinter(sPath, nLabels, nCopies)
                              : IAppServices::PrintLabelFile(sPath, nLabels, nCopies);
    }
    bool NoPrinters() override { return noPrinters ? noPrinters() : IAppServices::NoPrinters(); }
    std::optional<int> ShowWelcome(bool& bShowWelcome, QStringList& recentFiles) override
    {
        // Both arguments are the caller's own objects, which the hook may change; without a hook
        // they stay untouched.
        if (welcome)
            return welcome(bShowWelcome, recentFiles);
        return std::nullopt;
    }
    std::optional<bool> ChooseSaves(QList<classMayBSave>& list, bool bMainExit) override
    {
        if (saveChooser)
            return saveChooser(list, bMainExit);
        return std::nullopt;
    }
    std::optional<ShowExamples::BrowserResult> BrowseExamples() override
    {
        if (browser)
            return browser();
        return std::nullopt;
    }
    std::optional<QSize> ScreenSizeForDefaults() override { return screenSize; }

private:
    // Declared last, so it is built after the hooks and destroyed before them; moved above them,
    // it would still hold this object while they are being destroyed.
    ServiceSlot<IAppServices>::Scoped m_installed{AppServices(), this};
};
