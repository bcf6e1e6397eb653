/*
 * Checks the text catalogue compiled into the program against its data file and against texts
 * written out here. One test parses PtResource.txt and walks it in step with PtId, so the order of
 * the file's entries has to match the order of the enum. Others compare chosen texts byte for
 * byte, look names up in different spellings, and probe the numbered families at their edges and
 * gaps. They all read the shared g_objPtResource and change nothing in it.
 */
#include "text/classPtResource.h"
#include "text/PtResourceFile.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Reads the file from the source tree whose path is compiled in, so that tree must be present when
// the test runs. A failed open is recorded here and gives empty data, which the caller's check on
// the number of entries then stops.
QByteArray DataFile()
{
    QFile f(QStringLiteral(VELTRANE_SOURCE_DIR "/text/resources/PtResource.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "cannot read the catalogue's data file";
    return f.readAll();
}

} // namespace

TEST(classPtResource, LoadsTheCompiledInCatalogue)
{
    EXPECT_TRUE(g_objPtResource.Loaded()) << g_objPtResource.LoadError().toStdString();
    // The compiled count, the number the catalogue reports and the enum's size must agree, or a
    // PtId could point at the wrong text or at none.
    EXPECT_EQ(classPtResource::Count(), kPtIdCount);
    EXPECT_EQ(g_objPtResource.ClassNumSrcStrings(), kPtIdCount);
    EXPECT_EQ(g_objPtResource.ClassNumSrcFiles(), 1);
    const QString details = g_objPtResource.ClassAutoGenerationDetails();
    EXPECT_TRUE(details.contains(QStringLiteral("PtResource.txt"))) << details.toStdString();
    // The details are expected to be a single line.
    EXPECT_FALSE(details.contains(QLatin1Char('\n')));
}

// The data file is the one source: every entry is read, in PtId order, with its own text.
TEST(classPtResource, EveryIdentifierOfTheDataFileIsUniqueAndReachable)
{
    const QByteArray data = DataFile();
    const PtResourceFile::Result parsed = PtResourceFile::Parse(data);
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    // Must stop the test on a mismatch: the loop uses one index for both the entries and PtId, and
    // would run past a shorter list.
    ASSERT_EQ(parsed.entries.size(), kPtIdCount);
    QSet<QString> seen;
    for (int i = 0; i < kPtIdCount; ++i) {
        const auto& e = parsed.entries[i];
        const QString name = QString::fromLatin1(e.name);
        // Compared in lower case because lookup ignores case: two names that differ only in case
        // could not both be reached.
        EXPECT_FALSE(seen.contains(name.toLower())) << "duplicate " << name.toStdString();
        seen.insert(name.toLower());
        // Entry i of the file must bear the name of PtId i. An entry moved or inserted on one side
        // only shows up here at the first position that is out of step.
        EXPECT_EQ(name, QString::fromLatin1(classPtResource::Name(static_cast<PtId>(i))));
        // The same text must come back by number, by name as written and by name in lower case.
        EXPECT_EQ(g_objPtResource.Text(static_cast<PtId>(i)), e.text) << name.toStdString();
        EXPECT_EQ(g_objPtResource.Text(name), e.text) << name.toStdString();
        EXPECT_EQ(g_objPtResource.Text(name.toLower()), e.text) << name.toStdString();
    }
}

// Texts whose blanks, signs and line breaks callers depend on, byte for byte (UTF-8).
TEST(classPtResource, FragileTextsComeBackByteForByte)
{
    struct Row
    {
        const char* name;
        // Held as UTF-8 bytes, so the registered sign is compared as its two bytes C2 AE.
        QByteArray utf8;
    };
    // Spelling and spacing are part of what is compared. Infomation and Information belong to two
    // different entries, and the double blanks in the Back and Next captions or the blank at the
    // end of ID_EXTRA_String14 must not be tidied away, here or in the data file.
    const Row rows[] = {
        {"ID_BAS_GLOBALS1_FYI", "For Your Infomation"},
        {"ID_CLS_ATOM_FYI", "For Your Information"},
        {"ID_FRMEDS6_String2",
         "The table or column used in some of the filter or sort criteria do NOT exist.\r\n"
         "If you continue, these filter and sort criteria will be removed automatically.\r\n"
         "Do you want to continue?"},
        {"ID_FRM_LABELWIZARD_OBJECTS_EXIST", " objects currently exist on the label"},
        {"ID_frmLabelWizard_cmdBack", "<  &Back"},
        {"ID_frmLabelWizard_cmdNext", "&Next  >"},
        {"ID_LabelWizardCommon_Overview1", "1.    Select a label layout and a printer"},
        {"ID_LabelWizardCommon_Overview4", "Print your label"},
        {"ID_frmLabelWizard_lblOverviewStep1_2", "3.    Add and position text, bar codes and other objects"},
        {"ID_FRM_LABELWIZARD_QB_DATA", "QuickBooks\xc2\xae Data"},
        {"ID_frmQBFilter_String4", " Transaction date: "},
        {"ID_frmQBFilter_String3", " Select Top:"},
        {"ID_FRMEDSPROMPT6_String4", "&Ignore "},
        {"ID_FRMEDSPROMPT6_String3", "Enter the value for "},
        {"ID_EXTRA_String14", "There are too many Thermal Printers defined. The maximum allowable is "},
        {"ID_EXTRA_String18", "The spooler could not be initialized for this port:  "},
        {"ID_EXTRA_String19",
         " Please make sure it is available, and re-run the Thermal Printer Setup Wizard for this printer."},
        {"ID_EXTRA_String50", "If it is directly attached, select Local Printer.  "},
        {"ID_EXTRA_String153", "Error occurred while trying to store graphic named: '"},
        {"ID_EXTRA_String184", " is invalid and out of the range of greater than 0 and less than "},
        {"ID_EXTRA_String193", "(dpi)  =  "},
        {"ID_EXTRA_String80",
         " * The User Setup String is sent at the beginning of each print job.  Specify settings for print "
         "speed, darkness, inverting, etc here.  Comand formats are in your printer's ZPLII reference guide."},
        {"ID_EXTRA_String127a", "2 or 3"},
        {"ID_EXTRA_String32544", "ERROR: Clipboard format could not be registered.."},
        {"ID_EXTRA_String32558", "ERROR: The specified number of rows/columns is invalid for MicroPDF417"},
        {"ID_GLOBAL_FILTER_PROMPT", "<Prompt>"},
        {"ID_GLOBAL_FILTER_IGNORE", "<Ignore>"},
        {"ID_CLS_FILTER_ISBLANK", "IsNull"},
        {"ID_BAS_MDISTART_CMDLINEPARAM_NoSplash", "-NoSplash"},
        {"ID_BAS_MDISTART_CMDLINE_ODBC1",
         "VTRN32.EXE   LABEL1.LAB -ODBC \"ODBC;DSN=Fieldkeep;Trusted_connection=Yes\""},
        {"ID_CLS_ATOM_RESIZE_BC_BY_MODIFYING",
         "Please select 'Format\\Properties' and select the Bar Code tab.  Resize the bar code by modifying "
         "the Bar Width and Bar Height properties."},
        {"ID_FRMEDS_String132",
         "Parentheses () and brackets [] cannot be used in the table\\column names. Please make necessary "
         "changes on your external data source first."},
        {"ID_FRMEDS_String18", ""},
        {"ID_QuickBooks_WORD", "QuickBooks\xc2\xae"},
    };
    for (const Row& row : rows) {
        // Text gives null for an unknown name, and null turns into the same empty bytes as an
        // entry whose text is empty. Asking Contains first keeps the two apart.
        ASSERT_TRUE(g_objPtResource.Contains(row.name)) << row.name;
        EXPECT_EQ(g_objPtResource.Text(row.name).toUtf8(), row.utf8) << row.name;
    }
}

TEST(classPtResource, AccessorsReturnTheirIdentifiersText)
{
    // The ampersand belongs to the caption: it marks the access key.
    EXPECT_EQ(g_objPtResource.ID_BTN_CANCEL(), QStringLiteral("&Cancel"));
    EXPECT_EQ(g_objPtResource.ID_BTN_OK(), QStringLiteral("&OK"));
    EXPECT_EQ(g_objPtResource.ID_UNKNOWN_WORD(), QStringLiteral("Unknown"));
    EXPECT_EQ(g_objPtResource.ID_EXTRA_StringElse(), QStringLiteral("ERROR: Unknown error."));
    EXPECT_EQ(g_objPtResource.ID_frmProp_lblDesc_50(), QStringLiteral("Suffix String"));
    // A catalogue of one's own reads the same texts.
    const classPtResource own;
    // A separately constructed catalogue needs no loading call of its own before its texts can be
    // read.
    EXPECT_EQ(own.ID_BAS_GLOBALS1_FYI(), g_objPtResource.ID_BAS_GLOBALS1_FYI());
}

TEST(classPtResource, LookupByNameIgnoresCaseAndRefusesUnknownNames)
{
    // The three calls pass a narrow string, a UTF-16 literal and a QString; each kind of argument
    // has to ignore case.
    EXPECT_EQ(g_objPtResource.Text("id_btn_cancel"), QStringLiteral("&Cancel"));
    EXPECT_EQ(g_objPtResource.Text(u"ID_BTN_CANCEL"), QStringLiteral("&Cancel"));
    EXPECT_EQ(g_objPtResource.Text(QStringLiteral("Id_Btn_Cancel")), QStringLiteral("&Cancel"));
    // Near misses: a name one letter short or one too long, a bare prefix, a missing prefix,
    // numbers just outside a family or in its gap, and names with non-ASCII bytes. The last
    // literal is split in two because A is a hex digit and would otherwise be read as part of the
    // \x87 escape.
    for (const char* unknown : {"", "ID_", "ID_BTN_CANCE", "ID_BTN_CANCELX", "ID_EXTRA_String201", "ID_EXTRA_String0",
                                "ID_EXTRA_String32527", "ID_EXTRA_String", "BTN_CANCEL", "ID_BTN_CANCEL\xc2\xae",
                                "ID_BTN_\xc3\x87" "ANCEL"}) {
        EXPECT_FALSE(g_objPtResource.Contains(unknown)) << unknown;
        // Null and not merely empty, so that a caller can tell an unknown name from an entry
        // without text.
        EXPECT_TRUE(g_objPtResource.Text(unknown).isNull()) << unknown;
    }
    // A name of 300 characters must be refused like any other unknown one.
    EXPECT_FALSE(g_objPtResource.Contains(QString(300, QLatin1Char('A'))));
    EXPECT_FALSE(g_objPtResource.Contains(QStringLiteral("ID_BTN_CANCEL\u00e9")));
    // kPtIdCount is one past the last valid PtId. The text must then be null and the name an empty
    // string, not whatever lies behind the tables.
    EXPECT_TRUE(g_objPtResource.Text(static_cast<PtId>(kPtIdCount)).isNull());
    EXPECT_STREQ(classPtResource::Name(static_cast<PtId>(kPtIdCount)), "");
}

// ID_EXTRA_String1 to 200, with 127a between 127 and 128.
TEST(classPtResource, ThermalPrinterFamilyIsComplete)
{
    // 200 is the last number of this family; ID_EXTRA_String201 is among the refused names in the
    // lookup test.
    for (int n = 1; n <= 200; ++n) {
        const QString name = QStringLiteral("ID_EXTRA_String%1").arg(n);
        EXPECT_TRUE(g_objPtResource.Contains(name)) << name.toStdString();
        EXPECT_FALSE(g_objPtResource.Text(name).isEmpty()) << name.toStdString();
    }
    // Find returns an optional, so this has to hold before it is dereferenced in the next lines.
    ASSERT_TRUE(g_objPtResource.Find("ID_EXTRA_String127a").has_value());
    const int i127a = static_cast<int>(*g_objPtResource.Find("ID_EXTRA_String127a"));
    // 127, 127a and 128 must be direct neighbours in PtId. An entry placed between them would
    // break one of the two checks.
    EXPECT_EQ(static_cast<int>(*g_objPtResource.Find("ID_EXTRA_String127")) + 1, i127a);
    EXPECT_EQ(static_cast<int>(*g_objPtResource.Find("ID_EXTRA_String128")) - 1, i127a);
}

// Engine errors 32500 to 32560: 32527 and 32528 have no text of their own.
TEST(classPtResource, EngineErrorFamilyHasItsGaps)
{
    const QSet<int> gaps = {32527, 32528};
    int longest = 0;
    // The loop starts ten numbers before the family and ends ten after it, so names such as 32499
    // and 32561 are checked to be absent. Of the 61 numbers from 32500 to 32560, 59 have a text.
    for (int n = 32490; n <= 32570; ++n) {
        const QString name = QStringLiteral("ID_EXTRA_String%1").arg(n);
        const bool expected = n >= 32500 && n <= 32560 && !gaps.contains(n);
        EXPECT_EQ(g_objPtResource.Contains(name), expected) << n;
        if (expected) {
            const QString text = g_objPtResource.Text(name);
            // The common prefix is part of each stored text and counts towards the length limit
            // checked after the loop.
            EXPECT_TRUE(text.startsWith(QStringLiteral("ERROR: "))) << n;
            // The size is converted to int because std::max needs both arguments to be of one
            // type.
            longest = std::max(longest, int(text.size()));
        }
    }
    EXPECT_LE(longest, 128); // shown in a field of that length
    EXPECT_EQ(g_objPtResource.ID_EXTRA_String32529(), QStringLiteral("ERROR: Out of Memory."));
    EXPECT_EQ(g_objPtResource.ID_EXTRA_String32560(), QStringLiteral("ERROR: Incomplete number of character"));
    EXPECT_EQ(g_objPtResource.ID_EXTRA_String32540(),
              QStringLiteral("ERROR: Two-dimensional symbologies are not supported in this version."));
}

TEST(classPtResource, PropertyTitlesFollowTheirIndex)
{
    // The position in this list is the number at the end of the identifier, so the order matters.
    // Some titles occur twice on purpose: Prompt Order at 17 and 48, Prefix String at 45 and 49,
    // Suffix String at 46 and 50.
    const char* const titles[] = {
        "Object Name", "Left", "Top", "Width", "Height", "Rotation", "Picture File Name", "Picture Stretch",
        "Link to File", "Visible", "Fore Color", "Draw Mode", "Draw Style", "Draw Width", "Fill Color",
        "Fill Style", "Value", "Prompt Order", "Justify", "Alignment", "Font", "Auto Size", "Symbology",
        "Bar Width", "Char Density", "Specify Bar Height", "Bar Height", "Check Digit", "Show In Caption",
        "Ratio", "UCC/EAN-128", "UCC Check Digit", "Append", "Append Position", "Start Character",
        "Stop Character", "Show Start/Stop", "Columns", "Rows", "Error Level", "Truncate", "Mode",
        "Postal Code", "Country Code", "Class of Service", "Prefix String", "Suffix String", "Bar Code Value",
        "Prompt Order", "Prefix String", "Suffix String"};
    // Ties the list to the bound of the loop below: a title added or removed stops the build,
    // where a short list would otherwise be read past its end.
    static_assert(std::size(titles) == 51);
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(g_objPtResource.Text(QStringLiteral("ID_frmProp_lblDesc_%1").arg(i)), QString::fromUtf8(titles[i]))
            << i;
}
