/*
 * Turns engine error numbers and SQLite result codes into VbError exceptions. For a failed SQLite
 * call, RaiseSqlite reads the connection's message and extended code, lets NumberForSqlite choose
 * the engine number, cuts the table, field or rule name out of the message, and hands both to
 * Raise. Raise has Description build the text and throws. Syntax errors are thrown by RaiseSqlite
 * itself, because their text carries two values. No state is kept here, but SQLite's error belongs
 * to the connection, so RaiseSqlite has to run before another call on that connection replaces it.
 */
#include "platform/jet/JetError.h"

#include <sqlite3.h>

namespace jet {

// The name is put in as given, so a caller passes it in the form the message should show. Texts
// where the name is optional have a second wording for an empty name; the others would show empty
// quotes.
QString Description(int32_t number, const QString& name)
{
    switch (number) {
    case err::kOverflow:
        return QStringLiteral("Overflow");
    case err::kInvalidArgument:
        return name.isEmpty() ? QStringLiteral("Invalid argument.") : QStringLiteral("Invalid argument: %1.").arg(name);
    case err::kTableExists:
        return QStringLiteral("Table '%1' already exists.").arg(name);
    case err::kUpdateWithoutAddNew:
        return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case err::kNoCurrentRecord:
        return QStringLiteral("No current record.");
    case err::kDuplicateKey:
        return QStringLiteral("The changes you requested to the table were not successful because they would create "
                              "duplicate values in the index, primary key, or relationship.  Change the data in the "
                              "field or fields that contain duplicate data, remove the index, or redefine the index "
                              "to permit duplicate entries and try again.");
    case err::kFileNotFound:
        return QStringLiteral("Could not find file '%1'.").arg(name);
    case err::kDiskFull:
        return QStringLiteral("Not enough space on disk.");
    case err::kReadOnly:
        return QStringLiteral("Cannot update.  Database or object is read-only.");
    case err::kNotValidPassword:
        return QStringLiteral("Not a valid password.");
    case err::kNoTransaction:
        return QStringLiteral("You tried to commit or rollback a transaction without first beginning a transaction.");
    case err::kDiskError:
        return name.isEmpty() ? QStringLiteral("Disk or network error.")
                              : QStringLiteral("Disk or network error (%1).").arg(name);
    case err::kRecordTooLarge:
        return name.isEmpty() ? QStringLiteral("Record is too large.") : QStringLiteral("Record is too large (%1).").arg(name);
    case err::kNotValidPath:
        return QStringLiteral("'%1' is not a valid path.  Make sure that the path name is spelled correctly and that "
                              "you are connected to the server on which the file resides.").arg(name);
    case err::kCannotOpen:
        return QStringLiteral("The database engine cannot open the file '%1'.  It is already opened exclusively by "
                              "another user, or you need permission to view its data.").arg(name);
    case err::kTooFewParameters:
        return name.isEmpty() ? QStringLiteral("Too few parameters. Expected 1.")
                              : QStringLiteral("Too few parameters. Expected 1. (%1)").arg(name);
    case err::kCannotExecuteSelect:
        return QStringLiteral("Cannot execute a select query.");
    case err::kInvalidFieldType:
        return QStringLiteral("Invalid field data type.");
    case err::kNoFieldDefined:
        return QStringLiteral("No field defined--cannot append TableDef or Index.");
    case err::kSyntaxError:
        return QStringLiteral("Syntax error in query expression '%1'.").arg(name);
    case err::kTableNotFound:
        return QStringLiteral("The database engine cannot find the input table or query '%1'.  Make sure it exists "
                              "and that its name is spelled correctly.").arg(name);
    case err::kNotValidName:
        return QStringLiteral("'%1' is not a valid name.  Make sure that it does not include invalid characters or "
                              "punctuation and that it is not too long.").arg(name);
    case err::kFieldTooSmall:
        return QStringLiteral("The field is too small to accept the amount of data you attempted to add.  Try "
                              "inserting or pasting less data.");
    case err::kRecordDeleted:
        return QStringLiteral("Record is deleted.");
    case err::kTooManyFields:
        return name.isEmpty() ? QStringLiteral("Too many fields defined.") : QStringLiteral("Too many fields defined (%1).").arg(name);
    case err::kFieldDefinedTwice:
        return QStringLiteral("Cannot define field more than once.");
    case err::kDatabaseExists:
        return QStringLiteral("Database already exists.");
    case err::kLocked:
        return QStringLiteral("Could not update; currently locked.");
    case err::kInvalidOperation:
        return QStringLiteral("Invalid operation.");
    case err::kItemNotFound:
        return QStringLiteral("Item not found in this collection.");
    case err::kRequired:
        return QStringLiteral("The field '%1' cannot contain a Null value because the Required property for this "
                              "field is set to True.  Enter a value in this field.").arg(name);
    case err::kZeroLength:
        return QStringLiteral("Field '%1' cannot be a zero-length string.").arg(name);
    case err::kValidationRule:
        return QStringLiteral("One or more values are prohibited by the validation rule '%1'.  Enter a value that the "
                              "expression for this field can accept.").arg(name);
    case err::kUnrecognizedFormat:
        return QStringLiteral("Unrecognized database format '%1'.").arg(name);
    case err::kNumericOverflow:
        return QStringLiteral("Numeric field overflow.");
    case err::kObjectInvalid:
        return QStringLiteral("Object invalid or no longer set.");
    case err::kConversion:
        return QStringLiteral("Data type conversion error.");
    case err::kPasswordOnSharedOpen:
        return QStringLiteral("Cannot change password on a shared open database.");
    }
    // A number without a case still gets a text, such as "Database error 9999 (T)." The number is
    // filled in before the name, so a "%1" inside the name is not taken for a place marker.
    return name.isEmpty() ? QStringLiteral("Database error %1.").arg(number)
                          : QStringLiteral("Database error %1 (%2).").arg(number).arg(name);
}

void Raise(int32_t number, const QString& name, const QString& source)
{
    throw VbError(number, Description(number, name), source);
}

// The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067
// & 0xff is 19, SQLITE_CONSTRAINT. The switch therefore takes both kinds, while the constraint
// branch compares the full code. The message matters only for CHECK constraints and for
// SQLITE_ERROR.
int32_t NumberForSqlite(int rc, const char* message)
{
    // A null message becomes an empty one, which matches none of the text tests below.
    const QByteArray msg(message ? message : "");
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return err::kUnrecognizedFormat;
    case SQLITE_FULL:
        return err::kDiskFull;
    case SQLITE_IOERR:
        return err::kDiskError;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return err::kLocked;
    case SQLITE_READONLY:
        return err::kReadOnly;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return err::kCannotOpen;
    case SQLITE_CANTOPEN:
        return err::kCannotOpen;
    case SQLITE_TOOBIG:
        return err::kFieldTooSmall;
    case SQLITE_MISMATCH:
        return err::kConversion;
    case SQLITE_CONSTRAINT:
        // These comparisons need the extended code. A bare SQLITE_CONSTRAINT, and kinds not listed
        // here such as foreign keys, fall through to the duplicate key number at the end of the
        // case.
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_ROWID)
            return err::kDuplicateKey;
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            return err::kRequired;
        // SQLite puts the constraint's name in the message, and the name's prefix tells which
        // check failed. Renaming a prefix in a table definition without changing it here would
        // turn the error into 3317.
        if (rc == SQLITE_CONSTRAINT_CHECK) {
            if (msg.contains("jet_zl_"))
                return err::kZeroLength;
            if (msg.contains("jet_size_"))
                return err::kFieldTooSmall;
            // A rule of the file's own.
            return err::kValidationRule;
        }
        return err::kDuplicateKey;
    // SQLITE_ERROR covers many failures that only the message tells apart, so these tests depend
    // on SQLite's wording and on its case.
    case SQLITE_ERROR:
        if (msg.startsWith("no such table") || msg.startsWith("no such view"))
            return err::kTableNotFound;
        // SQL that names an unknown column is reported as a missing parameter, because the engine
        // takes a name it cannot resolve for a parameter.
        if (msg.startsWith("no such column"))
            return err::kTooFewParameters;
        // The object's name stands before these words, as in "table T already exists", so the test
        // cannot use startsWith. An index that exists gives 3010 too.
        if (msg.contains("already exists"))
            return err::kTableExists;
        if (msg.startsWith("too many columns"))
            return err::kTooManyFields;
        return err::kSyntaxError;
    default:
        return err::kSyntaxError;
    }
}

// Without a connection, the text and the code come from `rc` alone. `what` is the fallback name
// whenever the message holds none.
void RaiseSqlite(sqlite3* db, int rc, const QString& what, const QString& source)
{
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    // The connection's extended code is preferred because it separates the constraint kinds; `rc`
    // steps in when the connection reports 0.
    const int32_t number = NumberForSqlite(ext ? ext : rc, message);
    // SQLite owns the message and may overwrite it on the next call, so it is copied here before
    // it is taken apart.
    const QString detail = QString::fromUtf8(message);
    QString name = what;
    switch (number) {
    case err::kTableNotFound: {
        // "no such table: X" names the table.
        const int colon = detail.indexOf(QLatin1Char(':'));
        name = colon >= 0 ? detail.mid(colon + 1).trimmed() : what;
        // "no such table: main.Orders" gives "main.Orders" after the colon, and dropping the five
        // characters of "main." leaves "Orders".
        if (name.startsWith(QLatin1String("main.")))
            name = name.mid(5);
        break;
    }
    // Here the whole SQLite message is the useful detail: "Too few parameters. Expected 1. (no
    // such column: Qty)".
    case err::kTooFewParameters:
    case err::kDiskError:
        name = detail;
        break;
    case err::kSyntaxError:
        // Both values go in through one arg() call, which replaces them in a single pass. SQL text
        // often holds percent signs, and with two calls in a row a "%2" in the statement would be
        // replaced by the detail.
        throw VbError(number, QStringLiteral("Syntax error in query expression '%1' (%2).").arg(what, detail), source);
    case err::kZeroLength:
    case err::kFieldTooSmall: {
        // "CHECK constraint failed: jet_zl_f" names the field.
        const int at = detail.indexOf(QLatin1String("jet_"));
        // The search for the underscore starts after "jet_", so it finds the one that ends the
        // prefix: "jet_size_Item_No" gives "Item_No", with the field's own underscore kept. A
        // message without "jet_", as for a value over SQLite's own length limit, uses `what`.
        name = at >= 0 ? detail.mid(detail.indexOf(QLatin1Char('_'), at + 4) + 1) : what;
        break;
    }
    case err::kValidationRule:
    case err::kRequired: {
        // "NOT NULL constraint failed: T.f", "CHECK constraint failed: rule"
        const int colon = detail.indexOf(QLatin1Char(':'));
        // The part after the colon is kept whole, so a NOT NULL failure shows table and field,
        // "T.f".
        name = colon >= 0 ? detail.mid(colon + 1).trimmed() : what;
        break;
    }
    default:
        break;
    }
    Raise(number, name, source);
}

}
