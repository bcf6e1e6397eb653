#pragma once
// Codabar check digits, temporary files, resources and help.

#include <QString>
#include <cstdint>

namespace Globals2 {
// The check digit of a 13-digit Codabar text (characters 2 to 14); empty for 12 characters or fewer.
QString fn_CodabarChkDigit1(const QString& sText);
// Codabar data with start and stop characters: the encoder's check character inserted
// before the stop character; unchanged when the encoder refuses.
QString fn_CodabarChkDigit(const QString& sData);
// A new, empty, uniquely named file "<first 3 of prefix><hex>.tmp" in the private
// temporary folder; when none can be made the program is ended after a message.
QString fn_MyNextTmpFile(const QString& sPrefix);
// The folder of the program's pictures, with a trailing separator.
QString GetResourceFolder();
// Opens the help topic of a context number, or the help entry of a keyword.
void ShowHelpDlgID(int32_t nHelpID);
void ShowHelpDlg(const QString& sKeyword);
// The help page of a context number or a keyword (the file may not exist).
QString HelpPageForID(int32_t nHelpID);
QString HelpPageForKeyword(const QString& sKeyword);
// The colour dialog: returns the chosen colour (VB colour long); bCancelled True on cancel.
int32_t ShowClrComDlg(int32_t lStartColor, bool& bCancelled);
}
