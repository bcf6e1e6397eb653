#pragma once
// barform32: encoder of the one-dimensional barcode symbologies (exported C entry points).
//
// Text crosses this interface as single-byte Windows-1252 text, NUL-terminated.
// The library is pure C++ and keeps no state between calls; every entry point is
// safe to call from any thread.
//
// ---------------------------------------------------------------------------
// Symbology numbers (the encoder numbering; the program's 0..27 map onto it):
//
//    1 Code 3 of 9 Extended (full ASCII)    12 Code 3 of 9 Standard
//    2 Interleaved 2 of 5                   16 LOGMARS (encoded as Code 3 of 9 Standard)
//    3 Codabar                              24 Code 128A   25 Code 128B   26 Code 128C
//    4 MSI                                  27 UCC/EAN 128
//    5 Code 93                              28 ITF 14
//    6 UPC-A   7 UPC-E                      29 ISBN (data as EAN-13, "978" already in front)
//    8 PostNet                              11 Code 128 (automatic code sets)
//    9 EAN/JAN 8   10 EAN/JAN 13
//
// 13 PDF417, 14 MaxiCode, 15 Data Matrix, 17-23 RSS and MicroPDF are encoded by
// barpaint32 itself: BC_Encode answers BC_ERR_UNKNOWN_SYMBOLOGY for them (and for 0
// and every other number), but BC_CharCheck and BC_Sym_CR answer for them.
//
// ---------------------------------------------------------------------------
// Output of BC_Encode: one byte per symbol character, from start to stop, with the
// start, stop and check characters in place. The byte alphabets per family:
//
// Code 39 (1, 12, 16): 42 start, data, [check], 42 stop.
//   Byte -> Code 39 character(s):
//     48-57 '0'-'9', 65-90 'A'-'Z', 45 '-', 46 '.'   the character itself
//     95 space; 176 '+', 177 '/', 178 '$', 179 '%'    (single characters)
//     42 (also 96, 126) '*' start/stop
//     full-ASCII pairs, one byte per data character:
//     33-41 "/A".."/I"  43,44 "/K","/L"  47 "/O"  58 "/Z"  165 "/J" (data '*')
//     59-63 "%F".."%J"  64 "%V"  91-94 "%K".."%N"  123-125 "%P".."%R"
//     161 "%O" ('_')  162 "%W" ('`')  163 "%S" ('~')  166 "%T" (DEL)  167 "%U" (NUL)
//     155,156 "%A","%B" (27,28)  173-175 "%C".."%E" (29-31)
//     97-122 "+A".."+Z" (lower case)
//     168 "$A" (1)  130-140 "$B".."$L" (2-12)  169-172 "$M".."$P" (13-16)
//     145-154 "$Q".."$Z" (17-26)
//   The optional modulo-43 check character (check option set) is written as the byte
//   of its single character: digits, letters, '-', '.', 95 space, 176-179.
//   Standard (12, 16) accepts 0-9 A-Z - . space $ / + % only; Extended (1) accepts
//   ASCII 1-127 (NUL cannot cross a NUL-terminated interface).
//
// Codabar (3): the data as given, start and stop characters included ("0"-"9", "-",
//   "$", ":", "/", ".", "+", start/stop "A"-"D" or "a"-"d", kept as given). Data
//   without a start and a stop character is framed "A".."A". The optional modulo-16
//   check character (AIM USS-Codabar) goes before the stop character.
//
// Code 93 (5): 125 start, data, C, K, 126 stop (with termination bar).
//   ASCII 0-32 -> byte 48+a; ASCII 33-127 -> byte 128+a (161-255); shift characters
//   ($) (%) (/) (+) -> 121-124 (only in the check characters; data bytes expand to
//   their full-ASCII pairs in the drawing tables). C and K are always written.
//
// Code 128 (11, 24-27): one byte per symbol value v, value v written as:
//   "C form" (digit pairs of code set C): v 0-92 -> 33+v, v 93-99 -> 143+v (236-242);
//   "A/B form" (characters of sets A and B): v 0-2 -> 243+v, 3-13 -> 127+v,
//       14-17 -> 232+v, 18-29 -> 127+v, 30-32 -> 220+v, 33-94 -> 128+v;
//   v 95-106 -> 128+v (223-234): 98 Shift 226, 99 Code C 227, 100 Code B / FNC4(B)
//       228, 101 Code A / FNC4(A) 229, 102 FNC1 230, 103 Start A 231, 104 Start B
//       232, 105 Start C 233, 106 Stop 234; FNC3 96 -> 224, FNC2 97 -> 225.
//   Data characters of set A/B use the A/B form, digit pairs of set C the C form;
//   the check character (modulo 103, always written) uses the C form when set C is in
//   force at the end and the A/B form otherwise (values above 94 as 128+v).
//   The last two bytes are always the check character and 234 (Stop).
//   Special data bytes (input): 185 = FNC1, 178 = FNC2 (message append), 179 = FNC3.
//   Other bytes 128-255 are written as FNC4 + (byte - 128). Code 128 (11) chooses
//   code sets for the shortest symbol. 24 uses set A only (data 0-95, 128-223), 25
//   set B only (32-127, 160-255), 26 set C only (an even number of digits, FNC1).
//   UCC/EAN 128 (27): FNC1 right after the start character (added when the data
//   does not begin with 185); later 185 bytes are FNC1 field separators.
//
// Interleaved 2 of 5 (2) and ITF 14 (28): 151 start, one byte per digit pair, 152 stop.
//   Pair p (00-99) -> 146+p for p 0-4, 156+p for p 5-99. An odd digit count (check
//   digit included) gets a leading '0'. I2of5: optional modulo-10 check digit;
//   ITF 14: 13 digits in, the GS1 check digit is always appended (14 digits).
//
// MSI (4): 96 start, digits "0"-"9", [check digits], 126 stop. The check option
//   appends two modulo-10 check digits (mod 10 over the data, then mod 10 over the
//   data and the first check digit).
//
// PostNet (8): 42 ('*') frame bar, digits, check digit (always), 42 frame bar.
//   5, 9 or 11 digits.
//
// UPC/EAN (6, 7, 9, 10, 29): item bytes as the UPC/EAN drawing table reads them.
//   d is a digit 0-9.
//     L(d)  left text-only digit (kind 2):        33+d for 0-8, 43 for 9
//     R(d)  right text-only digit (kind 5):       85+d for 0-8, 96 for 9
//     A(d), B(d), C(d)  digit with text below (kind 3): 48+d, 97+d, 65+d
//     AL(d) set A digit, guard length (kind 11):  117+d for 0-6, 125, 60, 62 for 7-9
//     CL(d) set C digit, guard length (kind 12):  75+d
//     AT(d), BT(d) add-on digit, text above (kind 8): 107+d, 161+d
//     G 42 normal guard, M 124 centre guard, E 94 UPC-E end guard,
//     AG 61 add-on guard, AD 64 add-on delineator, Q 95 blank (nine modules)
//   UPC-A (17 items):  L(n) G AL(n) A(d1..d5) M C(d6..d10) CL(c) G R(c)
//                      (n number system digit, d1-d10 data, c check digit)
//   EAN-13 / ISBN (17): L(f) G [A|B](6 digits by the parity of f) M C(6 digits, the
//                      last is the check digit) G Q
//   EAN-8 (13):        Q G A(4 digits) M C(4 digits, the last the check digit) G Q
//   UPC-E (10):        L(0) G [A|B](6 digits by the parity of the check digit) E R(c)
//   Add-on, after the main symbol: 2 digits (5 items) AG X(d1) AD X(d2) Q;
//                      5 digits (11 items) AG X(d1) AD X(d2) AD X(d3) AD X(d4) AD X(d5) Q,
//                      X = AT or BT by the add-on parity. The trailing blank paints
//                      nothing: it makes the item count (+5, +11) and forms the add-on's
//                      right quiet zone; the gap before the add-on is the main symbol's
//                      last nine-module item.
//   Data: UPC-A 11, 13 or 16 digits; UPC-E 6, 8 or 11 (number system 0 implied; also
//   7, 9 or 12 with the number system digit first, which must be '0'); EAN-8 7, 9, 12;
//   EAN-13 and ISBN 12, 14, 17. The check digit is always computed, never taken.
//
// ---------------------------------------------------------------------------
// Status numbers (0 is success):

enum BarformStatus {
    BC_OK = 0,
    BC_ERR_UPCA_LENGTH = 32500,       // too few characters for UPC-A (11, 13 or 16)
    BC_ERR_UPCE_LENGTH = 32501,       // UPC-E (6, 8 or 11)
    BC_ERR_EAN8_LENGTH = 32502,       // EAN-8 (7, 9 or 12)
    BC_ERR_EAN13_LENGTH = 32503,      // EAN-13 / ISBN (12, 14 or 17)
    BC_ERR_POSTNET_LENGTH = 32504,    // PostNet (5, 9 or 11)
    BC_ERR_ILLEGAL_CHAR = 32505,      // a character the symbology cannot encode
    BC_ERR_NOT_ASCII = 32506,         // a character above 127
    BC_ERR_NOT_NUMERIC = 32507,       // a character that is not a digit
    BC_ERR_FIRST_NOT_ZERO = 32508,    // UPC-E number system digit not '0'
    BC_ERR_UPCE_ZEROS = 32509,        // UPC-E body not in zero-suppressed form
    BC_ERR_TOO_MANY = 32510,          // more characters than the symbology takes
    BC_ERR_UNKNOWN_SYMBOLOGY = 32511,
    BC_ERR_BUFFER_TOO_SMALL = 32512,  // the symbol does not fit the output buffer
    BC_ERR_LOGIC = 32513,
    BC_ERR_NO_VALID_SYMBOL = 32514    // e.g. empty data, odd digit count for 128C
};

#include <cstdint>

#if defined(BARFORM32_BUILD)
#define BARFORM32_API extern "C" __attribute__((visibility("default")))
#else
#define BARFORM32_API extern "C"
#endif

// Version of the encoder library.
BARFORM32_API int16_t SYMQ_VersionMajor();
BARFORM32_API int16_t SYMQ_VersionMinor();
BARFORM32_API int16_t SYMQ_VersionRevision();

// Encodes pData for symbology nSymbology into pOut (one byte per symbol character in
// the alphabets above). nCheck non-zero appends the optional check character(s);
// mandatory ones (Code 128, Code 93, UPC/EAN, ITF 14, PostNet) are always written.
// Never writes beyond nOutSize bytes. Returns 0 and sets *pOutLen to the number of
// bytes written, or a status 32500-32514 with *pOutLen 0. Null pointers or a
// negative size give BC_ERR_LOGIC.
BARFORM32_API int32_t BC_Encode(int32_t nSymbology, const char *pData, int32_t nCheck,
                                uint8_t *pOut, int32_t nOutSize, int32_t *pOutLen);

// The check character that BC_Encode would append for pData with the check option
// set, as a character code 0-255, or a negative status (-32505 ...) when pData cannot
// be encoded or the symbology has no check character.
//   Code 39: the character's code ('0'-'9', 'A'-'Z', '-', '.', 32 space, 176 '+',
//            177 '/', 178 '$', 179 '%');
//   Codabar: the check character (pData with start and stop characters);
//   Code 128 family: 32 + check value (the set B character of the value);
//   Code 93: the C check character (ASCII, or 121-124 for a shift value);
//   all digit symbologies: the ASCII digit.
// MSI: the digit is also appended to pText (which must have room: nBufSize is the
// whole buffer size including the NUL), so that a second call gives the second check
// digit; without room the result is -32512 and pText is unchanged.
BARFORM32_API int32_t BC_GetCheckDigit(int32_t nSymbology, char *pText, int32_t nBufSize);

// Non-zero when symbology nSymbology accepts the character code nChar (0-255) in its
// data; writes the text to show for it (e.g. "A", "NUL", "FNC1", "Space") into
// pBuf (at most nBufSize - 1 bytes plus a NUL) and its length into *pLen.
// nReserved is 0. Answers 0 with *pLen 0 for an unknown symbology. Number 50 is plain text.
BARFORM32_API int32_t BC_CharCheck(int32_t nSymbology, int32_t nChar, int32_t nReserved,
                                   char *pBuf, int32_t nBufSize, int32_t *pLen);

// Non-zero when a value of the symbology may contain a carriage return
// (Code 39 Extended, Code 93, Code 128, Code 128A, PDF417, MaxiCode, Data Matrix,
// MicroPDF417).
BARFORM32_API int32_t BC_Sym_CR(int32_t nSymbology);

// Text of status nError ("ERROR: ..."), copied into pBuf (at most nBufSize - 1 bytes
// plus a NUL); returns the text's full length. Numbers without a text of this library
// give "ERROR: Unknown error.".
BARFORM32_API int32_t BC_StrErr(int32_t nError, char *pBuf, int32_t nBufSize);
