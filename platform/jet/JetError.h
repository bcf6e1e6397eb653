#pragma once
// The storage layer's error numbers (the engine's own) and the errors it
// throws. Every error is a VbError whose source is "DAO.Database",
// "DAO.Recordset" or "DAO.Field".

#include "platform/VbError.h"

#include <QString>

struct sqlite3;

namespace jet {

namespace err {
inline constexpr int32_t kOverflow = 6;
inline constexpr int32_t kTableExists = 3010;
inline constexpr int32_t kNoCurrentRecord = 3021;
inline constexpr int32_t kDuplicateKey = 3022;
inline constexpr int32_t kFileNotFound = 3024;
inline constexpr int32_t kDiskFull = 3026;
inline constexpr int32_t kReadOnly = 3027;
inline constexpr int32_t kNotValidPassword = 3031;
inline constexpr int32_t kNoTransaction = 3034;
inline constexpr int32_t kDiskError = 3043;
inline constexpr int32_t kRecordTooLarge = 3047;
inline constexpr int32_t kNotValidPath = 3044;
inline constexpr int32_t kCannotOpen = 3051;
inline constexpr int32_t kTooFewParameters = 3061;
inline constexpr int32_t kCannotExecuteSelect = 3065;
inline constexpr int32_t kSyntaxError = 3075;
inline constexpr int32_t kTableNotFound = 3078;
inline constexpr int32_t kNotValidName = 3125;
inline constexpr int32_t kFieldTooSmall = 3163;
inline constexpr int32_t kRecordDeleted = 3167;
inline constexpr int32_t kTooManyFields = 3190;
inline constexpr int32_t kFieldDefinedTwice = 3191;
inline constexpr int32_t kDatabaseExists = 3204;
inline constexpr int32_t kLocked = 3218;
inline constexpr int32_t kInvalidFieldType = 3259;
inline constexpr int32_t kNoFieldDefined = 3264;
inline constexpr int32_t kInvalidOperation = 3219;
inline constexpr int32_t kUpdateWithoutAddNew = 3020;
inline constexpr int32_t kItemNotFound = 3265;
inline constexpr int32_t kInvalidArgument = 3001;
inline constexpr int32_t kRequired = 3314;
inline constexpr int32_t kZeroLength = 3315;
inline constexpr int32_t kValidationRule = 3317;
inline constexpr int32_t kUnrecognizedFormat = 3343;
inline constexpr int32_t kNumericOverflow = 3349;
inline constexpr int32_t kObjectInvalid = 3420;
inline constexpr int32_t kConversion = 3421;
inline constexpr int32_t kPasswordOnSharedOpen = 3621;
}

// The description of an error number, with the name it concerns put in
// where the text has one (a file, table or field name).
QString Description(int32_t number, const QString& name = {});

// Throws the error with its description.
[[noreturn]] void Raise(int32_t number, const QString& name = {}, const QString& source = QStringLiteral("DAO.Database"));

// Throws the error that an SQLite result code stands for. `what` names the
// file, table or statement in the description where useful.
[[noreturn]] void RaiseSqlite(sqlite3* db, int rc, const QString& what, const QString& source = QStringLiteral("DAO.Database"));

// The engine number of an SQLite result code (extended codes allowed).
int32_t NumberForSqlite(int rc, const char* message);

}
