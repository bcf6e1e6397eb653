#pragma once
// What the dialogs keep in the application controller's settings (classBoss): the places of the
// dialogs that remember where they were (twips; 0: none kept) and the prompt window's show-all
// choice.

#include <cstdint>
#include <functional>

class IDialogPlaces {
public:
    virtual ~IDialogPlaces() = default;
    // The object-to-column mappings dialog.
    virtual int32_t GetMAPTop() const = 0;
    virtual void SetMAPTop(int32_t n) = 0;
    virtual int32_t GetMAPLeft() const = 0;
    virtual void SetMAPLeft(int32_t n) = 0;
    // The print-time prompt window.
    virtual int32_t GetPFKTop() const = 0;
    virtual void SetPFKTop(int32_t n) = 0;
    virtual int32_t GetPFKLeft() const = 0;
    virtual void SetPFKLeft(int32_t n) = 0;
    // Page Setup.
    virtual int32_t GetLAYTop() const = 0;
    virtual void SetLAYTop(int32_t n) = 0;
    virtual int32_t GetLAYLeft() const = 0;
    virtual void SetLAYLeft(int32_t n) = 0;
    // The prompt window's show-all choice (kept for the run only).
    virtual bool IsPromptScreenShowAll() const = 0;
    virtual void SetPromptScreenShowAll(bool bFlag) = 0;
};

namespace DialogPlaces {
// Where the places are kept, asked on each use (the controller comes and goes with the program's
// objects): the program installs its controller at start-up (ProgramObjects::RegisterStandardFactories);
// an empty source removes it, as the program-state reset does.
void Install(std::function<IDialogPlaces*()> source);
// The installed source's answer; null while there is none, and then the dialogs keep nothing.
IDialogPlaces* Current();
}
