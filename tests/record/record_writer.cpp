// A program that records through the real store, for the tests that need a process of its
// own: one killed at a random moment, two recording at once, one run by another user.
//
//   record_writer write FILE COUNT TAG [wait]
//                                        records COUNT answers (0: until killed), ten to a
//                                        run, typed "TAG-n"; prints "committed TAG-n" after
//                                        each has been committed. With "wait" it prints
//                                        "opened" and waits for a line on its input first.
//   record_writer open FILE              opens the record: "opened" or "fault: REASON"
//   record_writer hold FILE TAG          starts a run, records one answer, prints "holding"
//                                        and keeps the run open until its input ends
//
// Exit status 0, or 3 after printing "fault: REASON".

#include "core/learner_record.h"
#include "record/record_store.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

void say(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

int reportFault(RecordStore &store)
{
    const std::optional<RecordFault> fault = store.takeFault();
    say(u"fault: "_s + (fault ? fault->reason : u"none given"_s));
    return 3;
}

RecordedAnswer answer(const QString &typed, int n)
{
    return {u"1"_s, u"1a"_s, {u"szó%1"_s.arg(n % 7), 0, 1}, typed,
        n % 3 == 0 ? VerdictKey::Rejected : VerdictKey::Accepted,
        n % 3 == 0 ? QStringList{u"harmony"_s} : QStringList(), {u"harmony"_s}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const QString mode = arguments.at(1);
    RecordStore store(arguments.at(2));
    if (!store.open(RecordStore::Opening::CreateFile))
        return reportFault(store);

    if (mode == u"open"_s) {
        say(u"opened"_s);
        return 0;
    }
    if (mode == u"hold"_s && arguments.size() == 4) {
        store.runStarted(u"1"_s, u"1a"_s);
        store.answerChecked(answer(arguments.at(3), 0));
        say(u"holding"_s);
        char buffer[64];
        while (std::fgets(buffer, sizeof buffer, stdin)) { }
        return 0;
    }
    if (mode == u"write"_s && (arguments.size() == 5 || arguments.size() == 6)) {
        if (arguments.size() == 6 && arguments.at(5) == u"wait"_s) {
            say(u"opened"_s);
            char buffer[64];
            if (!std::fgets(buffer, sizeof buffer, stdin))
                return 2;
        }
        const int count = arguments.at(3).toInt();
        const QString tag = arguments.at(4);
        for (int n = 0; count == 0 || n < count; ++n) {
            if (n % 10 == 0)
                store.runStarted(u"1"_s, u"1a"_s);
            const QString typed = u"%1-%2"_s.arg(tag).arg(n);
            const RecordedAnswer a = answer(typed, n);
            store.itemShown(a.item);
            store.answerChecked(a);
            if (!store.isOpen())
                return reportFault(store);
            say(u"committed "_s + typed);
            if (n % 10 == 9)
                store.runCompleted();
        }
        return 0;
    }
    return 2;
}
