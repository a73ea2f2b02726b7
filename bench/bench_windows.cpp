// Window transitions and learner input, measured on the real windows (offscreen platform).
#include "bench_report.h"

#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "message_recorder.h"
#include "ui/message_service.h"
#include "ui/text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

using namespace zumpo;
using namespace Qt::Literals::StringLiterals;

namespace
{

// Lets deferred deletes and queued focus events run, as the event loop would after a click.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget *findWindow(const QString &name)
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        if (w->isVisible() && w->objectName() == name)
            return w;
    }
    return nullptr;
}

template <typename W>
W *window(const QString &name)
{
    return qobject_cast<W *>(findWindow(name));
}

void typeKey(QWidget *box, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &release);
}

// 100,000 characters with long runs of spaces between short words.
QString longAnswerText()
{
    QString text;
    text.reserve(100'000);
    while (text.size() < 100'000) {
        text += u"h\u00E1zunk"_s;
        text += QString(500, u' ');
    }
    text.truncate(100'000);
    return text;
}

double ms(double ns)
{
    return ns / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    MessageRecorder recorder;
    seedRandom(20261222);
    resetAppValues();
    resetSession();
    showMainMenu();
    settle();
    bool ok = true;

    // Menu -> drill -> sentences -> gap text -> Exit, each a create + show + close.
    std::vector<double> toD1, toD4, toD5, toMenu;
    for (int cycle = 0; cycle < 31; ++cycle) {
        QElapsedTimer t;
        t.start();
        goToExercise(Destination::Exercise1a, findWindow(u"alap"_s));
        settle();
        toD1.push_back(double(t.nsecsElapsed()));
        t.restart();
        window<DrillWindow>(u"d1"_s)->gridButton(Grid2)->click();
        settle();
        toD4.push_back(double(t.nsecsElapsed()));
        t.restart();
        window<MissingWordWindow>(u"d4"_s)->gridButton(Grid4)->click();
        settle();
        toD5.push_back(double(t.nsecsElapsed()));
        t.restart();
        window<GapTextWindow>(u"d5"_s)->exitButton()->click();
        settle();
        toMenu.push_back(double(t.nsecsElapsed()));
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    ok = bench::report("transition menu -> d1 (median of 31)", ms(median(toD1)), "ms", 16) && ok;
    ok = bench::report("transition d1 -> d4", ms(median(toD4)), "ms", 16) && ok;
    ok = bench::report("transition d4 -> d5", ms(median(toD5)), "ms", 16) && ok;
    ok = bench::report("transition d5 -> menu (Exit)", ms(median(toMenu)), "ms", 16) && ok;

    // Drill: a mapped key, a wrong Next, a right Next.
    goToExercise(Destination::Exercise1a, findWindow(u"alap"_s));
    settle();
    auto *drill = window<DrillWindow>(u"d1"_s);
    drill->startButton->click();
    settle();
    drill->answerBox->setFocus();
    // One word's worth of keys at a time, as a learner types an answer.
    int typed = 0;
    const double key = bench::medianNanoseconds(201, 10, [&] {
        if (typed++ % 10 == 0)
            drill->answerBox->setText(u" h"_s);
        typeKey(drill->answerBox, u'\'');
    });
    ok = bench::report("mapped key press into an answer box", ms(key), "ms", 0.2) && ok;
    const double drillWrong = bench::medianNanoseconds(31, 20, [&] {
        drill->answerBox->setText(u" wrong"_s);
        drill->nextButton->click();
        settle();
    });
    ok = bench::report("d1 Next, wrong answer", ms(drillWrong), "ms", 16) && ok;
    // 40 right answers, fewer than the 48 of a core run, each timed on its own.
    const double drillRight = bench::medianNanoseconds(40, 1, [&] {
        drill->answerBox->setText(session().drill.expectedAnswer);
        drill->nextButton->click();
        settle();
    });
    ok = bench::report("d1 Next, right answer and next item", ms(drillRight), "ms", 16) && ok;

    // Sentences: a wrong Next, a right Next, and Next on a 100,000-character answer.
    drill->gridButton(Grid2)->click();
    settle();
    auto *sentences = window<MissingWordWindow>(u"d4"_s);
    sentences->startButton->click();
    settle();
    const double sentenceWrong = bench::medianNanoseconds(31, 20, [&] {
        sentences->answerBox->setText(u" kert x"_s);
        sentences->nextButton->click();
        settle();
    });
    ok = bench::report("d4 Next, wrong answer", ms(sentenceWrong), "ms", 16) && ok;
    const QString longText = longAnswerText();
    const double sentenceLong = bench::medianNanoseconds(11, 1, [&] {
        sentences->answerBox->setText(longText);
        sentences->nextButton->click();
        settle();
    });
    ok = bench::report("d4 Next, 100,000 characters in the answer box", ms(sentenceLong), "ms", 50)
        && ok;

    // Gap text: a wrong Next on a gap, and on a gap holding 100,000 characters.
    sentences->gridButton(Grid4)->click();
    settle();
    auto *gaps = window<GapTextWindow>(u"d5"_s);
    gaps->startButton->click();
    settle();
    gaps->gaps[0]->setFocus();
    settle();
    const double gapWrong = bench::medianNanoseconds(31, 20, [&] {
        gaps->gaps[0]->setText(u"Budapest x"_s);
        gaps->nextButton->click();
        settle();
    });
    ok = bench::report("d5 Next on a gap, wrong answer", ms(gapWrong), "ms", 16) && ok;
    const double gapLong = bench::medianNanoseconds(11, 1, [&] {
        gaps->gaps[0]->setText(longText);
        gaps->nextButton->click();
        settle();
    });
    ok = bench::report("d5 Next on a gap holding 100,000 characters", ms(gapLong), "ms", 50) && ok;

    return ok ? 0 : 1;
}
