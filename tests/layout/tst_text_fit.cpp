// Every text of every window fits its control, at the scale factor the test runs under
// (QT_SCALE_FACTOR: ctest runs it at 1, 1.5 and 2), and every font draws the Hungarian
// accented letters itself, with no fallback font.

#include "exercises/gap_text/gap_text_material.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "message_recorder.h"
#include "ui/ani_button.h"
#include "ui/controls.h"
#include "ui/message_service.h"
#include "ui/panel_3d.h"
#include "ui/text_box.h"
#include "window_tour.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

// The nine accented lowercase vowels, then the same nine as capitals. Each is a single UTF-16
// unit, so a loop over QChar visits whole letters.
const QString HungarianLetters = u"\u00E1\u00E9\u00ED\u00F3\u00F6\u0151\u00FA\u00FC\u0171"
                                 u"\u00C1\u00C9\u00CD\u00D3\u00D6\u0150\u00DA\u00DC\u0170"_s;

// Less than half a pixel over is antialiasing, not clipping.
constexpr qreal Slack = 0.5;

// The factor this process was started with. An unset variable or one that is no number counts as
// 1, so the test also runs by hand without ctest.
qreal scaleFactor()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

// The room a control gives its text, and how it lays the text out there.
struct Room {
    // In the control's own coordinates, before anything outside the window is cut off.
    QRectF area;
    // Alignment and text flags joined in one int, as QFontMetricsF::boundingRect takes them.
    int flags = 0;
    QString text; // as drawn: access-key markers removed
};

// Rebuilds the style option here because QLineEdit keeps its initStyleOption protected, then asks
// the style for the contents rectangle and takes off what the edit itself reserves.
Room lineEditRoom(const QLineEdit *edit, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // A frameless edit must pass 0, or the style would subtract a frame that is not drawn.
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    area = area.marginsRemoved(edit->textMargins());
    // The line edit keeps two pixels free on either side, and the caret after the last letter.
    const int caret = edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, edit);
    // With a contents width of 100 and a caret 1 wide, 2 go on the left and 3 on the right, which
    // leaves 95.
    area.adjust(2, 0, -2 - caret, 0);
    return {QRectF(area), int(edit->alignment()), text};
}

// The button must be a QPushButton or an AniButton. The first gets its room from the style, the
// second names its own caption area.
Room buttonRoom(QAbstractButton *button, const QString &caption)
{
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        // The caption passed in, not the button's present text, so that captions it shows only
        // later can be measured.
        option.text = caption;
        // A style may set room aside around an auto-default button, which makes the contents
        // rectangle smaller.
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect area
            = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        // TextShowMnemonic makes the measurement treat the ampersand as a marker, so "&Start" is
        // as wide as "Start".
        return {QRectF(area), int(Qt::AlignCenter | Qt::TextShowMnemonic), caption};
    }
    auto *picture = qobject_cast<AniButton *>(button);
    Q_ASSERT(picture);
    return {QRectF(picture->captionArea()), int(Qt::AlignCenter | Qt::TextShowMnemonic), caption};
}

Room labelRoom(const QLabel *label, const QString &text)
{
    // With word wrap the text folds at the room's width, so a text that is too long shows up as
    // too much height.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return {QRectF(label->contentsRect().marginsRemoved(
                QMargins(label->margin(), label->margin(), label->margin(), label->margin()))),
        flags, text};
}

// What is wrong when text does not fit control, or an empty text when it fits.
QString misfit(QWidget *control, const QString &text)
{
    // The text is measured without being set on the control, so callers can try any text and leave
    // the window as it was. A kind of control not listed here counts as fitting.
    Room room;
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        room = lineEditRoom(edit, text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        room = buttonRoom(button, text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        room = labelRoom(label, text);
    else if (auto *panel = qobject_cast<Panel3D *>(control))
        room = {QRectF(panel->contentsRect()), int(Qt::AlignCenter | Qt::TextWordWrap), text};
    else
        return QString();

    // A few controls of the design reach past the window's edge: only their visible part
    // counts.
    const QWidget *window = control->window();
    // Maps the window's rectangle into the control's coordinates and intersects. A control 40 wide
    // at x 590 in a window 600 wide sees the window from -590 to 10, so 10 of its width counts.
    const QRectF visible
        = room.area & QRectF(QRect(control->mapFrom(window, QPoint(0, 0)), window->size()));
    const QFontMetricsF metrics(control->font());
    // Laid out in the whole room, since alignment works from there, and only then compared with
    // the visible part.
    const QRectF needed = metrics.boundingRect(room.area, room.flags, room.text);
    // Size and position are both tested. In a visible width of 100, a centred text of 100.8
    // reaches from -0.4 to 100.4 and passes the position test, but fails on width, where 100.5 is
    // the limit. A short text pushed over an edge passes on size and fails on position.
    if (text.isEmpty()
        || (needed.width() <= visible.width() + Slack && needed.height() <= visible.height() + Slack
            && visible.adjusted(-Slack, -Slack, Slack, Slack).contains(needed)))
        return QString();
    return u"%1 \"%2\" needs %3 x %4 at (%5, %6), has %7 x %8 at (%9, %10)"_s
        .arg(control->objectName(), text)
        .arg(needed.width(), 0, 'f', 1)
        .arg(needed.height(), 0, 'f', 1)
        .arg(needed.left(), 0, 'f', 1)
        .arg(needed.top(), 0, 'f', 1)
        .arg(visible.width())
        .arg(visible.height())
        .arg(visible.left())
        .arg(visible.top());
}

// The text a control shows as it stands.
QString shownText(const QWidget *control)
{
    // The kinds of control here are the ones misfit can measure; a new kind has to be added to
    // both.
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *panel = qobject_cast<const Panel3D *>(control))
        return panel->caption();
    // Plain containers end up here, and their empty text makes designedTextsFit pass over them.
    return QString();
}

} // namespace

// Opens windows through the tour and measures their texts against the controls' real geometry and
// fonts. designedTextsFit takes the texts a window shows when it opens; the drill, sentence and
// gap tests take the texts that exercises put in later, from the same tables and generators. The
// tests with a _data slot run once for each tour stop. Faults are gathered in a list and reported
// together, so one run names every misfit of a window.
class TestTextFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowsRunAtTheScaleFactor_data();
    void windowsRunAtTheScaleFactor();
    void designedTextsFit_data();
    void designedTextsFit();
    void drillItemsFit();
    void sentencesFit();
    void gapTextFits();
    void fontsDrawHungarianLetters_data();
    void fontsDrawHungarianLetters();

private:
    // Adds to faults and does not fail by itself; the calling test must check the list at its end.
    void checkAll(QWidget *control, const QStringList &texts, QStringList &faults);
    // Exists from init to cleanup, so each data row has a fresh one.
    std::unique_ptr<MessageRecorder> m_recorder;
};

void TestTextFit::initTestCase()
{
    qInfo("scale factor %g", scaleFactor());
}

void TestTextFit::init()
{
    m_recorder = std::make_unique<MessageRecorder>();
}

void TestTextFit::cleanup()
{
    // Comes before the reset, so the recorder is still there while the windows go.
    leaveNoWindow();
    m_recorder.reset();
}

// The stop's name is also the row's name, so a failure tells which window it was.
void TestTextFit::windowsRunAtTheScaleFactor_data()
{
    QTest::addColumn<QString>("stop");
    for (const QString &stop : tourStops())
        QTest::newRow(qPrintable(stop)) << stop;
}

void TestTextFit::windowsRunAtTheScaleFactor()
{
    QFETCH(QString, stop);
    QWidget *window = openStop(stop);
    QVERIFY(window);
    // Guards the other tests: if the platform ignored the factor, they would pass at the wrong
    // scale unnoticed.
    QCOMPARE(window->devicePixelRatioF(), scaleFactor());
}

void TestTextFit::designedTextsFit_data()
{
    QTest::addColumn<QString>("stop");
    for (const QString &stop : tourStops())
        QTest::newRow(qPrintable(stop)) << stop;
}

void TestTextFit::designedTextsFit()
{
    QFETCH(QString, stop);
    QWidget *window = openStop(stop);
    QVERIFY(window);
    QStringList faults;
    int checked = 0;
    // The search is recursive, so controls inside panels are found too.
    const QWidgetList controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const QString text = shownText(control);
        if (text.isEmpty() || neverShown(control))
            continue;
        ++checked;
        const QString fault = misfit(control, text);
        if (!fault.isEmpty())
            faults << fault;
    }
    // A window in which nothing was measured fails here; its empty fault list would otherwise
    // pass.
    QVERIFY(checked > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestTextFit::checkAll(QWidget *control, const QStringList &texts, QStringList &faults)
{
    for (const QString &text : texts) {
        const QString fault = misfit(control, text);
        if (!fault.isEmpty())
            faults << fault;
    }
}

void TestTextFit::drillItemsFit()
{
    // Every noun as shown, every expected and accepted form as typed behind it, every hint.
    auto *window = qobject_cast<DrillWindow *>(openStop(u"d1 1a"_s));
    // The cast also gives null when the stop opened another kind of window, and the test ends
    // before using it.
    QVERIFY(window);
    QStringList nouns;
    QStringList answers;
    const auto &rows = nounTableRows();
    for (int row = 0; row < NounRowCount; ++row) {
        const QString noun = rows.at(std::size_t(row)).nounView().toString();
        // The leading spaces belong to the measured text: two before the noun in the label, one
        // before whatever stands in the answer box.
        nouns << u"  "_s + noun;
        answers << u" "_s + noun;
        // Persons count from 1. The generated answer and the accepted forms may overlap; a form
        // measured twice does no harm beyond a repeated fault.
        for (Person person = 1; person <= 3; ++person) {
            answers << u" "_s + generateAnswer(row, person);
            for (const QStringView form : acceptedFormsOf(row, person))
                answers << u" "_s + form.toString();
        }
    }
    QStringList faults;
    checkAll(window->nounLabel, nouns, faults);
    checkAll(window->answerBox, answers, faults);
    checkAll(window->suffixHint,
        {u"-nk/-unk/-\u00FCnk"_s, u"-(o)tok/-(a)tok/-(e)tek/-(\u00F6)t\u00F6k"_s,
            u"-uk/-juk/-\u00FCk/-j\u00FCk"_s},
        faults);
    checkAll(window->variantTag, {u"1a."_s, u"1b."_s, u"1c."_s, u"1a-c."_s}, faults);
    // The button shows one caption at a time, so designedTextsFit alone would miss the other.
    checkAll(window->startButton, {u"&Start"_s, u"&Restart"_s}, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestTextFit::sentencesFit()
{
    // Each of the 33 sentences on its line of three boxes, with its hint and its answers.
    auto *window = qobject_cast<MissingWordWindow *>(openStop(u"d4"_s));
    QVERIFY(window);
    MissingWordLists lists;
    fillLists(lists);
    QStringList openings;
    QStringList answers;
    QStringList rests;
    QStringList hints;
    // The lists run in parallel: one index gives a sentence's opening, word, answer and rest.
    for (int i = 0; i < ItemCount; ++i) {
        const std::size_t at = std::size_t(i);
        openings << lists.sentenceStartList[at];
        answers << u" "_s + lists.wordList[at];
        // For these items both pronouns are measured in place of the stored answer.
        if (isPronounChoiceItem(i))
            answers << u" Nekik"_s << u" \u00D6n\u00F6knek"_s;
        else
            answers << u" "_s + lists.answerList[at];
        rests << u" "_s + lists.sentenceEndList[at];
        // A hint item shows its word with two spaces before and three dots after, which is wider
        // than the word alone.
        hints << (isHintItem(i) ? u"  "_s + lists.wordList[at] + u"..."_s : lists.wordList[at]);
    }
    QStringList faults;
    checkAll(window->openingBox, openings, faults);
    checkAll(window->answerBox, answers, faults);
    checkAll(window->restBox, rests, faults);
    checkAll(window->hintLabel, hints, faults);
    checkAll(window->titleLabel,
        {u"2.  Answer the questions according to the signs."_s,
            u"2. Put in the missing word or suffix."_s},
        faults);
    checkAll(window->startButton, {u"&Start"_s, u"&Restart"_s}, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestTextFit::gapTextFits()
{
    // Each gap holds its stored text, its base word and its answer whole.
    auto *window = qobject_cast<GapTextWindow *>(openStop(u"d5"_s));
    QVERIFY(window);
    QStringList faults;
    // Three texts for each of 20 gaps, each measured against its own gap, as widths may differ.
    for (int gap = 0; gap < 20; ++gap)
        checkAll(window->gaps.at(std::size_t(gap)),
            {designText(gap), baseWord(gap), gapAnswer(gap)}, faults);
    checkAll(window->startButton, {u"&Start"_s, u"&Restart"_s}, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestTextFit::fontsDrawHungarianLetters_data()
{
    QTest::addColumn<QString>("stop");
    for (const QString &stop : tourStops())
        QTest::newRow(qPrintable(stop)) << stop;
}

void TestTextFit::fontsDrawHungarianLetters()
{
    QFETCH(QString, stop);
    QWidget *window = openStop(stop);
    QVERIFY(window);
    // Keyed by the font's description, so widgets that share a font cost one check.
    QHash<QString, QFont> fonts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren leaves out the window itself, whose own font counts too.
    widgets.prepend(window);
    for (const QWidget *widget : std::as_const(widgets))
        fonts.insert(widget->font().key(), widget->font());

    QStringList faults;
    for (const QFont &font : std::as_const(fonts)) {
        // QFont holds what was asked for, QFontInfo what was found. The checks below compare the
        // two.
        const QFontInfo resolved(font);
        // The size reads -1 for a font set in points.
        const QString who = u"%1 %2px%3%4"_s.arg(resolved.family())
                                .arg(font.pixelSize())
                                .arg(font.bold() ? u" bold"_s : QString())
                                .arg(font.italic() ? u" italic"_s : QString());
        // The families the scripts install, not whatever the system falls back to.
        if (!resolved.family().startsWith(u"Liberation ")
            && !resolved.family().startsWith(u"DejaVu "))
            faults << who + u": not an installed design family"_s;
        if (resolved.bold() != font.bold() || resolved.italic() != font.italic())
            faults << who + u": style not matched"_s;
        // A design font names its family alone, and gets it: with a list, or a family not
        // there, every face it loads costs a search for fallbacks. (The desktop's own font,
        // in the menus, is resolved by the desktop.)
        const bool designFamily
            = font.family().startsWith(u"Liberation ") || font.family().startsWith(u"DejaVu ");
        // The list must hold the one family found. Liberation Sans followed by DejaVu Sans is a
        // fault even when Liberation Sans is the one used.
        if (designFamily && font.families() != QStringList{resolved.family()})
            faults << who + u": asks for "_s + font.families().join(u", ") + u", gets another"_s;
        // A raw font stands for one physical face, so a letter borrowed from a fallback font
        // counts as missing.
        const QRawFont raw = QRawFont::fromFont(font);
        if (!raw.isValid()) {
            faults << who + u": no font file"_s;
            // Without a face, every one of the 18 letters would add a fault of its own.
            continue;
        }
        const QFontMetricsF metrics(font);
        for (const QChar letter : HungarianLetters) {
            if (!raw.supportsCharacter(letter) || !metrics.inFontUcs4(letter.unicode()))
                faults << who + u": no glyph for "_s + letter;
        }
    }
    QVERIFY(!fonts.isEmpty());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
