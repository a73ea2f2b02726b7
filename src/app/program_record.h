#pragma once

// The learner's record of one run of the program: made and installed as the record the
// exercises write to before any window opens, and opened in a call of its own once the main
// menu has first been painted, so that start-up waits neither for the file nor for the SQLite
// driver. Without a file name (--no-record) nothing is made: no store, no file, no driver.

#include <QString>

#include <memory>

namespace zumpo
{

class RecordStore;

class ProgramRecord
{
public:
    explicit ProgramRecord(const QString &file);
    ~ProgramRecord();
    ProgramRecord(const ProgramRecord &) = delete;
    ProgramRecord &operator=(const ProgramRecord &) = delete;

private:
    class Opener;
    std::unique_ptr<RecordStore> m_store;
    std::unique_ptr<Opener> m_opener;
};

} // namespace zumpo
