#pragma once
// Printing from the data source's records: the record loop (PrintExtFile, one or more
// labels per record on the next free positions, sheet after sheet) and the record side of a
// job (the data source checked, the records fetched, the loop run).

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class classAtomCol;
class classEDS;
class classRSStuff;
class IPrintJob;
class IProgressPrinting;

namespace RecordPrinting {

// The record loop over an initialized record set: 0 printed or cancelled, 1 nothing to print,
// else the failing printer step's status or the error number.
int16_t PrintExtFile(classAtomCol& list, IPrintJob& job, IProgressPrinting& progress, classRSStuff& rsMeta,
                     classEDS& eds);

// The record set the next job prints instead of fetching its own (the record grid hands in
// its marked or unmarked rows). Taken by that job.
void UseForNextJob(std::shared_ptr<classRSStuff> rsMeta);
// The record set of the job that runs (null between jobs): the other print loops' records.
classRSStuff* CurrentRecords();

// The record side of one print job on the current document: made by classAtomCol::PrintAll when
// objects take external data, alive until the job ends.
class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    // The data source is set up; otherwise the user was told (and may have gone to its setup).
    bool Ready();
    // Fetches the records (print-time filter values may be asked); false ends the request. A
    // preview passes bStopOnCancel false: a Cancel in a prompt then acts as Ignore.
    bool Fill(int16_t intForceFetchData, bool bStopOnCancel = true);
    // The record loop; its status.
    int16_t Print(classAtomCol& list, IPrintJob& job, IProgressPrinting& progress);
    classRSStuff* Records() const { return m_rs.get(); }

private:
    classEDS* m_eds = nullptr;
    std::shared_ptr<classRSStuff> m_rs;
};

}
