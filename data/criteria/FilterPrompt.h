#pragma once
// Values asked at print time: a filter condition whose value is "<Prompt>" is
// answered by the command line's -FFn/-FVn pairs or by the print-time prompt
// window, reached through this interface (the window installs itself in
// FilterPrompts(), data/DataWindowService.h; tests install a scripted one).

#include <QString>

// Raised by the prompt window's Cancel ("Stop all print"); the print job
// clears it before the statement is built and stops when it is raised after.
extern bool g_bStopAllPrinting;

class IFilterPrompt {
public:
    virtual ~IFilterPrompt() = default;
    // The answer for one condition: a value, or "<Ignore>" to leave it out.
    // sSelectSQL lists the column's values ("Select [C] from [T]").
    virtual QString PromptValue(const QString& sTableName, const QString& sFieldName, const QString& sSelectSQL) = 0;
};

