#include "print/modFork.h"

#include "core/ProgramObjects.h"
#include "model/classLabel.h"

namespace modFork {
namespace {
classLabel* label() { return CurrentDocument::Label(); }
}

bool bLabelIsOpen() { return CurrentDocument::ID() > 0; }
int32_t GetFilePrint_NumLabs() { return label() ? label()->GetFilePrint_NumLabs() : 1; }
void SetFilePrint_NumLabs(int32_t n)
{
    if (label())
        label()->SetFilePrint_NumLabs(n);
}
int16_t GetFilePrint_Opt() { return label() ? label()->GetFilePrint_Opt() : int16_t(1); }
void SetFilePrint_Opt(int16_t n)
{
    if (label())
        label()->SetFilePrint_Opt(n);
}
int16_t GetFilePrint_LabMult(int16_t nPCopiesType, int16_t nOvrNum)
{
    return label() ? label()->GetFilePrint_LabMult(nPCopiesType, nOvrNum) : int16_t(1);
}
void SetFilePrint_LabMult(int16_t n, int16_t nSerialize)
{
    if (label())
        label()->SetFilePrint_LabMult(n, nSerialize);
}
bool GetPhoneBook() { return label() && label()->GetPhoneBook(); }
void SetPhoneBook(bool b)
{
    if (label())
        label()->SetPhoneBook(b);
}
bool GetIdentConsec() { return label() && label()->GetIdentConsec(); }
void SetIdentConsec(bool b)
{
    if (label())
        label()->SetIdentConsec(b);
}
bool GetLabelLock() { return label() && label()->GetLabelLock(); }
bool bHasPassword() { return label() && label()->bHasPassword(); }
}
