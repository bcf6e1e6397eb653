#pragma once
// One fetch of one QuickBooks table into the cache: checks the table and the
// cache, makes sure the qbXML version is known, opens a session, asks for the
// custom-field definitions where the table has them, builds and sends the
// query, and hands the response to the fetch status window, whose parse
// fills the cache table. Outcome in ErrorStatus and ErrorMsg; no box of its
// own.

#include "data/QBStatusModel.h"
#include "data/classDOMXMLBuilder.h"
#include "data/classQbXMLRPWrapper.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IQBDataSource;

class classQBdata {
public:
    explicit classQBdata(IQBDataSource* eds = nullptr);

    bool Refresh(const QString& strRefreshSubjectName, bool& bMultiTable, bool& bTop10);

    bool ErrorStatus() const { return m_bErrorStatus; }
    void SetErrorStatus(bool b) { m_bErrorStatus = b; }
    // The framed message of the last failure.
    QString ErrorMsg() const { return m_sErrorMsg; }
    // Maps the QuickBooks texts it knows to the program's messages and frames them.
    void SetErrorMsg(const QString& v);
    // The last Refresh ended by the user's cancel (the cache kept its rows).
    bool Canceled() const { return m_bCanceled; }

    QString GetCustomFieldsXML() const;
    // The query request for a table, built as BuildXML builds it.
    void BuildXML(const QString& table, bool& bMultiTable, bool& bTop10);
    QString RequestXML() const { return m_sRequestXML; }
    QString ResponseXML() const { return m_sResponseXML; }
    void SetResponseXML(const QString& s) { m_sResponseXML = s; }
    void SetQBXMLVersion(const QString& s) { m_sQBXMLVersion = s; }

    // The fetch object's own parsers of the last response.
    // Stores the records (no custom fields, no line items); outcome in ErrorStatus/ErrorMsg.
    void ParseResponseXML(const QString& table);
    // Adds a text column for every value element the table lacks.
    void AddResponseColumns(const QString& table);
    // Writes the records as CSV (a header of the first record's columns) to sFile.
    void DumpResponseToTextFile(const QString& table, const QString& sFile);
    // Adds a text column of 255 characters when the table has none of that name.
    void AddColumn(const QString& sColumnName, const QString& strRefreshSubjectName);

    // The status line of the fetch status window.
    static void SetFetchStatusText(const QString& sText);

private:
    void AddQBXMLProlog();
    void AddQueryRq(const QString& table, bool& bMultiTable, bool& bTop10);
    void AddQBXMLEpilog();
    void failWith(const QString& text);

    QString m_sRequestXML;
    QString m_sResponseXML;
    QString m_sDumpHeader;   // header line of the text dump
    std::unique_ptr<classDOMXMLBuilder> m_builder;
    std::unique_ptr<classQbXMLRPWrapper> m_rpWrapper;
    int16_t m_nRequestID = 1;
    bool m_bErrorStatus = false;
    QString m_sErrorMsg;
    QString m_sQBXMLVersion;
    bool m_bFilterCanceled = false;
    bool m_bCanceled = false;
    IQBDataSource* m_eds;
};

// The DOCTYPE text of a qbXML version (with its trailing blank), empty when none.
QString QBDocType(const QString& sVersion);

// g_bQBLineItemFetch: the query being built asks for line items.
extern bool g_bQBLineItemFetch;

// The fetch status window as the fetch sees it (IQuickBooksWindows): it shows
// itself modally, runs the parse on its first showing and returns its
// outcome; without one the parse runs at once.
namespace QBStatusWindow {
QBParseOutcome Run(QBStatusModel& model, const QBStatusModel::Options& options);
void SetCount(const QString& sText);
}
