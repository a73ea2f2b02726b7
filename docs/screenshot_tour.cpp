// Plays each window into a typical state on a real (virtual) X display and saves a picture
// of it, frame included: docs/screenshots.sh runs it under Xvfb with a window manager.
//
//   zumpo_screenshots OUTPUT_DIR
//
// splash.png (the splash on its first picture), menu.png (the main menu over the
// background), about.png, drill.png (exercise 1a-c during a run), sentences.png (exercise 2
// with an item on show and a few logged sentences), gap_text.png (exercise 4 with some gaps
// solved), wrong_answer.png (the box of a wrong answer with two mistakes, the letters marked);
// with a learner's record in a temporary file: summary.png (exercise 1's completion
// box with the summary of the run), review.png (a review of the items due), progress.png (My
// progress after twelve days of practice).

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/progress_window.h"
#include "app/session.h"
#include "app/window_icon.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "exercises/possessive_drill/possessive_rules.h"
#include "message_recorder.h"
#include "record/record_store.h"
#include "typing.h"
#include "ui/message_service.h"
#include "ui/text_box.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using zumpo::testing::typeText;

namespace
{

QDir g_output;
bool g_ok = true;
// The time the learner's record writes down.
QDateTime g_now = QDateTime(QDate(2024, 3, 1), QTime(17, 0));

// Lets the window manager place and draw the frames, and the program paint.
void settle(int ms = 700)
{
    QTest::qWait(ms);
}

void closeAll()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->parentWidget())
            window->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetAppValues();
    resetSession();
    settle(200);
}

// The screen as the window manager shows it, cut to the window with its frame and a rim
// of the desktop; the whole screen when window is null.
void shoot(QWidget *window, const QString &file)
{
    settle();
    QScreen *screen = QGuiApplication::primaryScreen();
    QPixmap picture = screen->grabWindow(0);
    if (window) {
        const qreal ratio = picture.devicePixelRatio();
        const QRect frame = window->frameGeometry().adjusted(-12, -12, 12, 12);
        const QRect device(frame.topLeft() * ratio, (QSizeF(frame.size()) * ratio).toSize());
        picture = picture.copy(device.intersected(picture.rect()));
    }
    const QString path = g_output.filePath(file);
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        g_ok = false;
        return;
    }
    std::printf("%s %dx%d\n", qPrintable(path), picture.width(), picture.height());
}

void answer(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QCoreApplication::processEvents();
    box->selectAll();
    typeText(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void splashScene()
{
    closeAll();
    AboutWindow *splash = AboutWindow::showWindow();
    // Held on its first picture: neither the next picture nor the menu comes.
    splash->splashTimer->stop();
    splash->animationTimer->stop();
    shoot(splash, u"splash.png"_s);
}

void menuScene()
{
    closeAll();
    showMainMenu();
    shoot(nullptr, u"menu.png"_s);
}

void aboutScene()
{
    closeAll();
    app().aboutShownOnce = 1; // as after the splash
    auto *menu = qobject_cast<MainMenu *>(showMainMenu());
    menu->showAbout();
    // Held on its first picture, as the splash.
    AboutWindow::instance()->animationTimer->stop();
    // Centred over the menu, where it opens.
    shoot(AboutWindow::instance(), u"about.png"_s);
}

void drillScene()
{
    closeAll();
    auto *window
        = qobject_cast<DrillWindow *>(goToExercise(Destination::Exercise1ac, showMainMenu()));
    settle(300);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    DrillState &state = session().drill;
    for (int item = 0; item < 7; ++item) {
        // One slip on the way: the item is then logged with its star.
        if (item == 3)
            answer(window->answerBox, state.expectedAnswer + u"x"_s);
        answer(window->answerBox, state.expectedAnswer);
    }
    // The learner is half-way through the next answer.
    const QString expected = state.expectedAnswer;
    window->answerBox->setFocus();
    window->answerBox->setText(u" "_s + expected.left(expected.size() - 2));
    shoot(window, u"drill.png"_s);
}

void wrongAnswerScene(MessageService &quiet)
{
    closeAll();
    auto *window
        = qobject_cast<DrillWindow *>(goToExercise(Destination::Exercise1a, showMainMenu()));
    settle(300);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    DrillState &state = session().drill;
    // On to "kert", answered right until it is drawn.
    const int kert = lexiconRowOf(u"kert");
    while (state.itemRow != kert)
        answer(window->answerBox, state.expectedAnswer);
    // The real box this time, taken while it is open and then closed as OK would.
    setMessageService(nullptr);
    QTimer::singleShot(300, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            std::fprintf(stderr, "no wrong-answer box to take\n");
            g_ok = false;
            return;
        }
        shoot(box, u"wrong_answer.png"_s);
        box->accept();
    });
    // The harmony of the ending and a capital letter.
    answer(window->answerBox, u"Kertunk"_s);
    setMessageService(&quiet);
}

void sentencesScene()
{
    closeAll();
    auto *window
        = qobject_cast<MissingWordWindow *>(goToExercise(Destination::Exercise2, showMainMenu()));
    settle(300);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    MissingWordState &state = session().missingWord;
    for (int item = 0; item < 4; ++item)
        answer(window->answerBox, state.answerList[std::size_t(state.itemIndex)]);
    shoot(window, u"sentences.png"_s);
}

void gapTextScene()
{
    closeAll();
    auto *window
        = qobject_cast<GapTextWindow *>(goToExercise(Destination::Exercise4, showMainMenu()));
    settle(300);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int gap = 0; gap < 7; ++gap) {
        answer(window->gaps.at(std::size_t(gap)), gapAnswer(gap));
        settle(50);
    }
    // The next gap is on its way to its answer, with the legend called up.
    QTest::mouseClick(window->charButton(), Qt::LeftButton);
    TextBox *gap = window->gaps.at(7);
    gap->setFocus();
    QCoreApplication::processEvents();
    gap->end(false);
    typeText(gap, u"e"_s);
    shoot(window, u"gap_text.png"_s);
}

// A record of its own for each scene, in a temporary folder, installed as the program's.
std::unique_ptr<RecordStore> freshRecord(const QTemporaryDir &folder, const QString &name)
{
    auto store = std::make_unique<RecordStore>(folder.filePath(name), [] { return g_now; });
    if (!store->open(RecordStore::Opening::CreateFile)) {
        std::fprintf(stderr, "could not open a record in %s\n", qPrintable(folder.path()));
        g_ok = false;
        return store;
    }
    store->setSyncForTest(false);
    setLearnerRecord(store.get());
    return store;
}

// A wrong answer to the item that its diagnosis names as the kind asked for, if one of a few
// edits makes one.
QString wrongAnswer(int row, Person person, QStringView kind)
{
    const QString form = generateAnswer(row, person);
    QStringList candidates;
    for (const auto &[from, to] : {std::pair{u"atok"_s, u"etek"_s}, {u"otok"_s, u"etek"_s},
             {u"etek"_s, u"atok"_s}, {u"ötök"_s, u"otok"_s}, {u"atok"_s, u"otok"_s},
             {u"otok"_s, u"atok"_s}, {u"unk"_s, u"ünk"_s}, {u"ünk"_s, u"unk"_s}}) {
        if (form.endsWith(from))
            candidates << form.chopped(from.size()) + to;
    }
    for (Person other = 1; other <= 3; ++other)
        candidates << generateAnswer(row, other);
    for (const QString &candidate : std::as_const(candidates)) {
        const Diagnosis found = diagnosePossessive(drillQuestion(row, person), candidate);
        if (!found.isEmpty() && found.constFirst().kind.key == kind)
            return candidate;
    }
    return {};
}

// Twelve days of practice in exercise 1: two runs of 24 items a day, fewer misses each day,
// the linking vowel and the j missed longest.
void writeTwelveDays(RecordStore &store)
{
    seedRandom(2024);
    for (int day = 0; day < 12; ++day) {
        g_now = QDateTime(QDate(2024, 2, 19).addDays(day + day / 5), QTime(17, 0));
        for (int n = 0; n < 48; ++n) {
            if (n % 24 == 0)
                store.runStarted(u"1"_s, u"1a-c"_s);
            const int row = randomChoice(0, CoreRowCount - 1);
            const Person person = randomChoice(1, 3);
            const QStringList rules = possessiveRuleKeys(row, person);
            const RecordItem item{
                nounTableRows()[std::size_t(row)].nounView().toString(), 0, person};
            double miss = 0.45 - 0.03 * day;
            if (rules.contains(u"linking-vowel"_s) || rules.contains(u"j"_s))
                miss += 0.15;
            store.itemShown(item);
            const QString form = generateAnswer(row, person);
            if (randomUnit() < miss) {
                store.answerChecked(
                    {u"1"_s, u"1a-c"_s, item, form + u"x"_s, VerdictKey::Rejected, {}, rules});
                store.answerChecked(
                    {u"1"_s, u"1a-c"_s, item, form, VerdictKey::AcceptedAfterWrongTry, {}, rules});
            } else {
                store.answerChecked(
                    {u"1"_s, u"1a-c"_s, item, form, VerdictKey::Accepted, {}, rules});
            }
            g_now = g_now.addSecs(25);
            if (n % 24 == 23)
                store.runCompleted();
        }
    }
}

// While a real box is open: its picture, then OK.
void shootTheNextBox(const QString &file)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, file] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        shoot(box, file);
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(50);
}

void summaryScene(const QTemporaryDir &folder)
{
    closeAll();
    const auto store = freshRecord(folder, u"summary.sqlite"_s);
    auto *window
        = qobject_cast<DrillWindow *>(goToExercise(Destination::Exercise1b, showMainMenu()));
    settle(300);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    const DrillState &state = session().drill;
    // Four slips on the way, each of a kind the diagnosis names.
    const QList<QStringView> slips{u"harmony", u"linking-vowel", u"harmony", u"other-person"};
    qsizetype slipped = 0;
    for (int step = 0; step < 100 && window->itemOnShow(); ++step) {
        if (slipped < slips.size()) {
            const QString wrong = wrongAnswer(state.itemRow, state.person, slips.at(slipped));
            if (!wrong.isEmpty()) {
                answer(window->answerBox, wrong);
                ++slipped;
            }
        }
        // The last item's answer brings the completion box, real this time.
        const bool last = state.correctCount == state.itemTotal - 1 && !state.wrongFlag;
        MessageService *quiet = &messages();
        if (last) {
            setMessageService(nullptr);
            shootTheNextBox(u"summary.png"_s);
        }
        answer(window->answerBox, state.expectedAnswer);
        if (last)
            setMessageService(quiet);
    }
    setLearnerRecord(nullptr);
}

void reviewScene(const QTemporaryDir &folder)
{
    closeAll();
    const auto store = freshRecord(folder, u"review.sqlite"_s);
    writeTwelveDays(*store);
    g_now = g_now.addDays(1);
    auto *window
        = qobject_cast<DrillWindow *>(goToExercise(Destination::Exercise1a, showMainMenu()));
    settle(300);
    window->optionsMenu->popup(window->mapToGlobal(QPoint(0, 0)));
    settle(200);
    window->optionsMenu->hide();
    window->reviewAction->trigger();
    const DrillState &state = session().drill;
    for (int item = 0; item < 4 && window->itemOnShow(); ++item)
        answer(window->answerBox, state.expectedAnswer);
    // The learner is half-way through the next answer.
    const QString expected = state.expectedAnswer;
    window->answerBox->setFocus();
    window->answerBox->setText(u" "_s + expected.left(expected.size() - 2));
    shoot(window, u"review.png"_s);
    setLearnerRecord(nullptr);
}

void progressScene(const QTemporaryDir &folder)
{
    closeAll();
    const auto store = freshRecord(folder, u"progress.sqlite"_s);
    writeTwelveDays(*store);
    auto *menu = qobject_cast<MainMenu *>(showMainMenu());
    settle(300);
    menu->progressAction->trigger();
    shoot(ProgressWindow::instance(), u"progress.png"_s);
    setLearnerRecord(nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"zumpo"_s);
    QGuiApplication::setDesktopFileName(u"org.example.zumpo"_s);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    g_output = QDir(QString::fromLocal8Bit(argv[1]));
    if (!g_output.mkpath(u"."_s)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    installWindowIcon();
    seedRandom(11);
    // No message box stands in the way; the pictures show the windows themselves.
    MessageRecorder quiet;

    splashScene();
    menuScene();
    aboutScene();
    drillScene();
    wrongAnswerScene(quiet);
    sentencesScene();
    gapTextScene();
    const QTemporaryDir records;
    summaryScene(records);
    reviewScene(records);
    progressScene(records);
    closeAll();
    return g_ok ? 0 : 1;
}
