#pragma once
// The current document's print options and flags, for dialogs, menus and the
// print loops that do not hold the document. Without a current document the
// getters give the new-document defaults and the setters do nothing.

#include <cstdint>

namespace modFork {
// True while a document window is current.
bool bLabelIsOpen();
int32_t GetFilePrint_NumLabs();
void SetFilePrint_NumLabs(int32_t n);
int16_t GetFilePrint_Opt();
void SetFilePrint_Opt(int16_t n);
int16_t GetFilePrint_LabMult(int16_t nPCopiesType, int16_t nOvrNum = 0);
void SetFilePrint_LabMult(int16_t n, int16_t nSerialize);
bool GetPhoneBook();
void SetPhoneBook(bool b);
bool GetIdentConsec();
void SetIdentConsec(bool b);
bool GetLabelLock();
bool bHasPassword();
}
