// Parses a qbXML response of 5,000 customers into the QuickBooks cache (read,
// flatten, convert, replace the table's rows in one transaction). Goal: under
// one second (bench_qb_parse --benchmark_min_time=4: about 0.5 s on a loaded 8-core machine).

#include "data/QBStatusModel.h"
#include "data/modQuickBooksUtils.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Shared by the response builder, the record check and the item count, so changing it here keeps
// all three in step.
constexpr int kCustomers = 5000;

QString Response()
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" ?>\n<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs requestID=\"1\" "
                                 "statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">\n");
    // Each record numbers itself from i. QString::arg with one argument replaces every %1 in the
    // text, so for i = 7 the ListID is 80007-1071512345, the name Customer 7 and the balance 7.25.
    // A digit must not follow %1 directly, since Qt reads place markers of up to two digits.
    for (int i = 0; i < kCustomers; ++i)
        xml += QStringLiteral("<CustomerRet>\n <ListID>8000%1-1071512345</ListID>\n"
                              " <TimeCreated>2005-03-01T10:20:30-08:00</TimeCreated>\n"
                              " <TimeModified>2005-03-01T10:20:30-08:00</TimeModified>\n <EditSequence>107151</EditSequence>\n"
                              " <Name>Customer %1</Name>\n <FullName>Customer %1</FullName>\n <IsActive>true</IsActive>\n"
                              " <CompanyName>Company %1 &amp; Sons</CompanyName>\n"
                              " <BillAddress>\n  <Addr1>%1 Cypress Hill Rd</Addr1>\n  <City>Bayshore</City>\n"
                              "  <State>CA</State>\n  <PostalCode>94326</PostalCode>\n </BillAddress>\n"
                              " <Phone>415-555-6579</Phone>\n <Email>c%1@example.com</Email>\n"
                              " <Balance>%1.25</Balance>\n <Notes>Gate code %1</Notes>\n</CustomerRet>\n")
                   .arg(i);
    xml += QStringLiteral("</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n");
    return xml;
}

void QBParse5000Customers(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("QuickBooksInterfaceFile.lat"));
    QString error;
    // The cache must exist before the first parse. Seeding it here, ahead of the loop, keeps its
    // cost out of the measured time.
    if (!modQuickBooksUtils::WriteCacheSeed(cache, QStringLiteral("US"), error)) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    QBStatusModel model;
    model.sXML = Response();
    QBStatusModel::Options options;
    options.bCustomFields = false;
    for (auto _ : state) {
        const QBParseOutcome out = model.ParseResponseXML(QStringLiteral("Customer"), cache, options);
        // A parse that returns another count would give a meaningless time. SkipWithError also
        // ends the range-for loop, so no break is needed.
        if (out.nRecords != kCustomers)
            state.SkipWithError(out.sMessage.toUtf8().constData());
    }
    // Makes the reported rate customers per second, not responses per second.
    state.SetItemsProcessed(state.iterations() * kCustomers);
}
BENCHMARK(QBParse5000Customers)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
