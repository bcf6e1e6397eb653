#pragma once
// Values asked at print time: a filter condition whose value is "<Prompt>" is
// answered by the command line's -FFn/-FVn pairs or by the print-time prompt
// window, reached through this interface (the window installs itself in
// FilterPrompts(), data/DataWindowService.h; tests install a scripted one).

#include <QString>

// Raised by the prompt window's Cancel ("Stop all print"); the print job
// clears it before the statement is built and stops when it is raised after.
// Any other query lowers it again when its filter has been built, so a Cancel
// there acts as Ignore and leaves nothing behind.
extern bool g_bStopAllPrinting;

// Held by a print job while it builds its statement: the stop flag then
// outlives the filter, for the job to read.
class StopFlagReader {
public:
    StopFlagReader() { ++s_nReaders; }
    ~StopFlagReader() { --s_nReaders; }
    StopFlagReader(const StopFlagReader&) = delete;
    StopFlagReader& operator=(const StopFlagReader&) = delete;
    static bool Active() { return s_nReaders > 0; }

private:
    static inline int s_nReaders = 0;
};

// The end of a filter built with its prompts: the flag is lowered unless a print job reads it.
class PromptedQueryEnd {
public:
    explicit PromptedQueryEnd(bool bPrompting) : m_bPrompting(bPrompting) {}
    ~PromptedQueryEnd()
    {
        if (m_bPrompting && !StopFlagReader::Active())
            g_bStopAllPrinting = false;
    }
    PromptedQueryEnd(const PromptedQueryEnd&) = delete;
    PromptedQueryEnd& operator=(const PromptedQueryEnd&) = delete;

private:
    bool m_bPrompting;
};

class IFilterPrompt {
public:
    virtual ~IFilterPrompt() = default;
    // The answer for one condition: a value, or "<Ignore>" to leave it out.
    // sSelectSQL lists the column's values ("Select [C] from [T]").
    virtual QString PromptValue(const QString& sTableName, const QString& sFieldName, const QString& sSelectSQL) = 0;
};

