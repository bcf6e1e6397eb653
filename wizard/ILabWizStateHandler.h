#pragma once
// The contract between the label wizard and its page handlers. A handler owns one content
// frame of the window and serves one or more pages (major tab, minor tab).

#include <QString>
#include <cstdint>

class LabelWizardModel;

class ILabWizStateHandler {
public:
    virtual ~ILabWizStateHandler() = default;
    // Once, right after the handler is made: the wizard and the name of the handler's frame.
    virtual void Setup(LabelWizardModel& objForm, const QString& cntlFrame) = 0;
    // True exactly when the pair was registered.
    virtual bool DoIManageScreen(int16_t intMajorTab, int16_t intMinorTab) const = 0;
    // Registers a pair the handler serves.
    virtual void ManageScreen(int16_t intMajorTab, int16_t intMinorTab) = 0;
    // False at once, changing nothing, for a pair the handler does not serve; otherwise shows
    // the handler's frame alone, fills the page from the document and gives True.
    virtual bool InitScreenContents(int16_t intMajorTab, int16_t intMinorTab) = 0;
    // Before the user leaves the page (LabelWizardPages::UserAction): True lets the move happen.
    virtual bool ValidatePersistScreen(int16_t intUserAction) = 0;
};
